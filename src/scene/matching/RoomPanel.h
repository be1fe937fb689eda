#pragma once

#include <array>

#include "layout/BuiltLayout.h"
#include "platform/display/animation/DelayedCall.h"
#include "scene/matching/CommunityMenu.h"
#include "scene/matching/PanelBase.h"
#include "scene/matching/PlayerSprite.h"
#include "ui/battle/EmotionManager.h"
#include "ui/book/AbilityCalculatdInfoCallout.h"
#include "ui/room/RoomDetail.h"

namespace vyx {

/// The party room: four seats with the player in the first, the room's kind, play style and number, the ready button,
/// the chat and stamps. It polls the room's detail and takes the room's pushed events; the server alone starts the
/// quest.
class RoomPanel : public PanelBase {
public:
  static constexpr int SEATS = 4;
  static constexpr int DETAIL_TICKS = 10;
  /// How long the ready button waits for the room to tell of the player's change before it takes touches again.
  static constexpr double READY_RELEASE_SECONDS = 10;

  /// One seat of the current detail.
  struct Seat {
    int index = 0;
    Ref<UserProfileData> profile;
    std::int32_t state = 0;
    std::int32_t encodedUid() const { return profile ? profile->encodedUid : 0; }
  };

  explicit RoomPanel(MatchingScene& scene) : PanelBase(scene) {}

  void load(const Ref<TaskQueue>& queue) override;
  void setup(const Ref<TaskQueue>& queue, const std::optional<PanelArgs>& args) override;
  void finish() override;
  void pushReceived(std::int32_t type, const IntList& pushedArgi, const Value& pushedData) override;
  void onDelayedCall() override;
  void onFocusGainedFinish() override;

  const Ref<MatchingRoomInfo>& currentInfo() const { return currentInfo_; }
  bool isReady() const { return ready_; }
  bool isLeaveRequired() const { return leaveRequired_; }
  const std::array<std::optional<Seat>, SEATS>& seats() const { return seats_; }
  const std::array<Ref<PlayerSprite>, SEATS>& playerSprites() const { return playerSpriteList_; }
  const Ref<CommunityMenu>& communityMenu() const { return communityMenu_; }

protected:
  void onDispose() override;

private:
  void bindLayout(const Ref<BuiltLayout>& layout);
  void enter(const PanelArgs& args);
  void requestDetail();
  void onDetail(const Value& answer, const IntList& cause);
  void updateRoomDetail(const Ref<MatchingRoomInfo>& info, const IntList& cause);
  void completeSetupQueue();
  void playMemberSounds(const std::array<std::int32_t, SEATS>& before);
  void processArgi(const IntList& cause);
  void updateEditButton();
  void cautionLeader(const MatchingRoomInfo& info);
  void allButtonEnabled();
  void allButtonDisabled();
  void setButtons(bool enabled);
  void onReady();
  void armReadyRelease();
  void dropReadyRelease();
  void releaseReady();
  void onPrepare();
  void onStart(const Ref<QuestMatchingResult>& result);
  void onChat(const Value& record);
  void onStamp(const Value& record);
  void backAction();
  void onEdit();
  std::int32_t syncLevel() const;

  Ref<MatchingRoomInfo> currentInfo_;
  bool ready_ = false;
  bool leaveRequired_ = false;
  Ref<TaskQueue> queue_;
  bool enableCautionDialog_ = true;
  bool lastExistsLeader_ = false;
  std::array<Ref<PlayerSprite>, SEATS> playerSpriteList_;
  std::array<std::optional<Seat>, SEATS> seats_;
  Ref<EmotionManager> emotionManager_;
  Ref<AbilityCalculatdInfoCallout> abilityCallout_;
  Ref<CommunityMenu> communityMenu_;
  Ref<Sprite> partyInfo_;
  Ref<Image> playStyleImage_;
  Ref<ColorTextField> roomNumber_;
  Ref<ContainerButton> changeButton_;
  Ref<ContainerButton> backButton_;
  Ref<ContainerButton> readyButton_;
  Ref<DisplayObject> ticketSprite_;
  Ref<DelayedCall> readyRelease_;
};

}  // namespace vyx
