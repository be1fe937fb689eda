#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "layout/SpriteExtractor.h"
#include "ui/Hub.h"
#include "ui/menu/GuideCalloutUI.h"
#include "ui/menu/LowerPart.h"
#include "ui/menu/UpperPart.h"
#include "ui/mission/MissionBannerUI.h"
#include "ui/mission/MissionClearUI.h"

namespace vyx {

/// The menu that every top-level screen lays over itself: the upper bar with the player's figures, the lower bar that
/// leads between the screens, the tutorial's locks, callouts and guides, and the notices. One for the whole run.
class ResidentMenuUI : public BaseScene, public Hub {
public:
  static constexpr std::string_view LAYOUT_NAME = "MenuLayout";

  ResidentMenuUI();

  static ResidentMenuUI& instance() { return runLong<ResidentMenuUI>(); }

  void createAndSetup(const Ref<TaskQueue>& queue) override;
  /// Once "MenuLayout" has been built; until then whatever would change the bars waits.
  bool isBuilt() const { return static_cast<bool>(upperPart_); }

  void refresh() override;
  void updateUserInfo() override;
  void updateRecommendMission() override;
  void show(int visibleFlags) override;
  void setVisibleState(int visibleFlags) override;
  void updateVisibles(int visibleFlags);
  int visibleFlags() const { return visibleFlags_; }

  Ref<Sprite> duplicateMenuBalloonSprite() const;
  void updateMenuBalloon(ButtonId id, const std::string& text) override;
  void showMenuBalloon(ButtonId id) override;
  void hideMenuBalloon(ButtonId id) override;

  void setDisableButtonsForTutorial(int option = 0) override;
  void resetDisableButtonsForTutorial() override;
  void showGuideCallout(const Ref<DisplayObject>& target, int calloutProgress, const std::string& side = {}) override;
  void showGuideCalloutAtId(ButtonId id, int calloutProgress, const std::string& side = {}) override;
  void updateGuideCallout(const Ref<DisplayObject>& target, int calloutProgress, const std::string& side = {}) override;
  void finishGuideCallout() override;
  void showGuideDialog(int guideProgress, const Action& callback = {}) override;
  void showNoticeDialog(int flag, int guideProgress, const Action& callback = {}) override;
  void processShowNoticeTalk(int flag, int talkId, const Action& callback = {},
                             const ResponseCallback& responseCallback = {}) override;
  void showTutorialTalk(const Action& finishedCallback) override;
  void showClearMissionSkit(const Action& callback = {}) override;

  /// A button of either bar, or null.
  Ref<DisplayObject> getButton(ButtonId id) const;
  const Ref<UpperPart>& upperPart() const { return upperPart_; }
  const Ref<LowerPart>& lowerPart() const { return lowerPart_; }
  const Ref<GuideCalloutUI>& guideCallout() const { return guideCallout_; }
  const Ref<MissionBannerUI>& missionBanner() const { return missionBanner_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void setupProgressForPermanent(const ProgressCallback& onProgress) override;

private:
  void onBalloonBuilt(const Ref<BuiltLayout>& layout);
  void onMenuBuilt(const Ref<BuiltLayout>& layout);
  void onCalloutBuilt(const Ref<BuiltLayout>& layout);
  /// Now once the bars exist, else in order once they do.
  void whenBuilt(const Action& action);
  std::string calloutText(int calloutProgress) const;

  Ref<TaskQueue> setupQueue_;
  Ref<UpperPart> upperPart_;
  Ref<LowerPart> lowerPart_;
  Ref<MissionBannerUI> missionBanner_;
  /// While a cleared mission is shown; the banner then waits for its end.
  Ref<MissionClearUI> clearSequence_;
  Ref<GuideCalloutUI> guideCallout_;
  Ref<SpriteExtractor> menuBalloonExtractor_;
  std::vector<Action> pending_;
  int visibleFlags_ = VISIBLE_ON_ALL;
};

}  // namespace vyx
