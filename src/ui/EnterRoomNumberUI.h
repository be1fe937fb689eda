#pragma once

#include <optional>

#include "platform/display/Sprite.h"
#include "ui/RoomEntry.h"

namespace vyx {

class ContainerButton;

/// The title's panel in which a guest names a room. It only reads the entry.
class EnterRoomNumberUI : public Object {
public:
  /// Gets none for a text that names no room, and is not called on cancel.
  using EntryCallback = Callback<void(const std::optional<RoomEntry>&)>;

  /// Wraps and hides the root of the layout "_EnterRoomNum", which the caller puts on display.
  EnterRoomNumberUI(Ref<Sprite> displaySprite, EntryCallback callback);
  ~EnterRoomNumberUI() override;

  const Ref<Sprite>& getDisplaySprite() const { return displaySprite_; }
  void show();

protected:
  void onDispose() override;

private:
  void updateDecideButton();
  void decide();
  void hide(const Action& hidden = {});

  const Ref<Sprite> displaySprite_;
  const EntryCallback callback_;
  const Ref<TextInput> number_;
  const Ref<ContainerButton> decide_;
  bool open_ = false;
};

}  // namespace vyx
