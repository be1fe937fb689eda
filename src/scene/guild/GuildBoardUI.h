#pragma once

#include <vector>

#include "layout/SpriteExtractor.h"
#include "protocol/records/PlayerRecords.h"
#include "sorv/display/ContainerButton.h"
#include "ui/social/AbilityBoard.h"

namespace vyx {

class GuildScene;

/// The guild's ability board: each placed member on their slot, and every slot with its guild ability. The leader
/// places a waiting member on an empty slot; kicked and departed members leave theirs.
class GuildBoardUI : public AbilityBoard {
public:
  GuildBoardUI(GuildScene& scene, const RecordList<UserProfileData>& members, Ref<UserProfileData> leaderProfile,
               bool isGuildLeader);

  void initData(const RecordList<UserProfileData>& members, Ref<UserProfileData> leaderProfile, bool isGuildLeader);
  void setup(const Ref<Sprite>& display, Action finishCallback = {});
  void setGuildMemberItemScale(double scale);
  /// Puts the member on the slot and gives the member's cell; null, and no change, for one who is no longer a member.
  Ref<BoardData> setGuildMemberInfo(const Ref<UserProfileData>& member, int slot);
  bool removeGuildMember(std::int32_t encodedUid);
  void clearSelection();

  Ref<UserProfileData> memberAt(int slot) const;
  Ref<ContainerButton> buttonAt(int slot) const;
  int selectedSlot() const { return selected_ ? selected_->index() : -1; }

  bool isGuildLeader = false;

private:
  struct Slot {
    Ref<UserProfileData> member;
    Ref<ContainerButton> button;
  };

  void build();
  void fillSlot(int slot, const Ref<UserProfileData>& member);
  void onSlotTap(int slot);
  void afterCentring(int slot);

  GuildScene& scene_;
  RecordList<UserProfileData> members_;
  Ref<UserProfileData> leader_;
  Ref<Sprite> display_;
  Ref<SpriteExtractor> item_;
  std::vector<Slot> slots_;
  Ref<ContainerButton> selected_;
  Action finished_;
  bool setupPending_ = true;
  bool built_ = false;
};

}  // namespace vyx
