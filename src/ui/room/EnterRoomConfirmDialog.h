#pragma once

#include <array>

#include "protocol/records/QuestRecords.h"
#include "ui/LayoutDialog.h"

namespace vyx {

/// A party as it was found: its area, leader, play style and members, before the player joins it.
class EnterRoomConfirmDialog : public LayoutDialog {
public:
  using JoinCallback = Callback<void(const std::array<std::int32_t, 2>& pair)>;

  /// `callback` gets [0, -room id] once the dialog has closed after a join; never on cancel.
  static Ref<EnterRoomConfirmDialog> show(const Ref<MatchingRoomInfo>& info, JoinCallback callback);
  EnterRoomConfirmDialog(Ref<MatchingRoomInfo> info, JoinCallback callback);

  /// "enterRoom.info.recruitingArea" with the story's chapter or the zone's name.
  static std::string areaText(const MatchingRoomInfo& info);

protected:
  void bindLayout(const BuiltLayout& layout) override;
  void addedToContainer() override;

private:
  void fillCard(const Ref<Sprite>& card, const Ref<TaskQueue>& pictures);
  void leave(bool join);

  const Ref<MatchingRoomInfo> info_;
  const JoinCallback callback_;
  Ref<Sprite> dialogSprite_;
  Ref<Sprite> zoneCard_;
  Ref<Sprite> storyCard_;
  bool leaving_ = false;
};

}  // namespace vyx
