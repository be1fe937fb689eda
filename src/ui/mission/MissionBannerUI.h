#pragma once

#include "protocol/records/ScriptRecords.h"
#include "ui/mission/MissionItem.h"

namespace vyx {

class DelayedCall;

/// The primal mission in the upper bar: its category, its text, its progress and the time left. Its info button
/// previews the rewards or opens the guide; its change button opens the mission list.
class MissionBannerUI : public MissionItem {
public:
  static constexpr std::int32_t HOUR_SECS = 3600;
  static constexpr std::int32_t MIN_SECS = 60;
  /// Where the upper bar places it, and where a slide brings it back.
  static constexpr double HOME_X = -90;

  explicit MissionBannerUI(const Ref<Sprite>& sprite);

  /// Keeps the banner body from taking touches, as it is built; a walk that enables every button of the bar calls it.
  void disableBody();
  void show();
  void hide();
  /// Arms the remaining-time display again, and sets the change button.
  void refresh();
  /// Redraws from the player's missions.
  void updateRecommendMission();
  /// Slides to the primal mission of the moment, without sound.
  void changeMission();
  /// What the mission list reports: 1 after a change.
  void processChangedMission(int result, bool noSound = false);
  Ref<ContainerButton> getButton() const { return infoButton(); }
  /// Opens a mission's guide pages at a page; the resident menu names the guide dialog here.
  void setGuideOpener(Callback<void(const Ref<GuideDef>&, int)> opener) { guideOpener_ = std::move(opener); }

  std::int32_t targetRemainSecs() const { return targetRemainSecs_; }
  bool isChangingMission() const { return changingMission_; }

protected:
  void onDispose() override;

private:
  void processInfoButton();
  void openList();
  void arm(std::int32_t target);
  void startPerMinute();
  void updateRemainTime();
  void cancel(Ref<DelayedCall>& call);
  void setChangeButton();

  std::int32_t targetRemainSecs_ = -1;
  Ref<DelayedCall> pendingRefresh_;
  Ref<DelayedCall> perMinute_;
  bool changingMission_ = false;
  Callback<void(const Ref<GuideDef>&, int)> guideOpener_;
};

}  // namespace vyx
