#pragma once

#include <array>

#include "layout/BuiltLayout.h"
#include "scene/matching/PanelBase.h"
#include "sorv/display/ContainerButton.h"

namespace vyx {

/// Making a room, or, from the party room, changing the kind and play style of the player's own.
class CreatePanel : public PanelBase {
public:
  static constexpr int PLAYSTYLE_NUM = 6;

  explicit CreatePanel(MatchingScene& scene) : PanelBase(scene) {}

  void load(const Ref<TaskQueue>& queue) override;
  /// No room: a new one. A room: that room's settings.
  void setup(const Ref<TaskQueue>& queue, const std::optional<PanelArgs>& args) override;
  void onDelayedCall() override;

  std::int32_t type() const { return type_; }
  std::int32_t playStyle() const { return playStyle_; }

protected:
  void onDispose() override;

private:
  void bindLayout(const Ref<BuiltLayout>& layout);
  void chooseType(std::int32_t type);
  void choosePlayStyle(std::int32_t style);
  void leaveFor(std::int32_t requestId);
  void back();

  Ref<ContainerButton> createButton_;
  Ref<ContainerButton> okButton_;
  Ref<ContainerButton> backButton_;
  Ref<ContainerButton> recommendPermitButton_;
  Ref<ContainerButton> recommendRefuseButton_;
  Ref<ContainerButton> rentalButton_;
  std::array<Ref<ContainerButton>, PLAYSTYLE_NUM> playStyleButtonList_;
  std::int32_t type_ = 0;
  std::int32_t playStyle_ = 0;
  bool editMode_ = false;
};

}  // namespace vyx
