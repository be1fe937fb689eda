#pragma once

#include "base/Object.h"
#include "platform/display/Sprite.h"

namespace vyx {

class ColorTextField;

/// A one-line message in a small window across the middle of the screen, such as the wait for a party quiz that is
/// already running.
class SimpleMessageWindow : public Object {
public:
  explicit SimpleMessageWindow(const Ref<Sprite>& displaySprite);

  /// Sets the message; a window on show goes at once.
  void setup(const std::string& message);
  void show();
  void hide();
  const Ref<Sprite>& getDisplay() const { return container; }
  bool isEnabled() const { return container->visible(); }

protected:
  void onDispose() override;

private:
  void setEnabled(bool enabled);

  Ref<Sprite> container = make<Sprite>();
  Ref<Sprite> dialogSprite;
  Ref<ColorTextField> message;
};

}  // namespace vyx
