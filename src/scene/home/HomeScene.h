#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "protocol/records/BookRecords.h"
#include "sound/SoundManager.h"

namespace vyx {

class ImageButton;
class MultidirectionalTileScroller;
class SkeletonModel;

/// The reading room, to which the player returns between quests: the sky, the library's keeper, the buttons to the
/// deck, the archive and the items, the event banner and the whole menu. Once open it runs the tutorial's callouts or,
/// after the tutorial, the day's login present and the mails that wait.
class BannerManager;

class HomeScene : public BaseScene {
public:
  static constexpr std::string_view LAYOUT_NAME = "HomeLayout";
  static constexpr std::int32_t HOME_CHARACTER = 1;
  static constexpr std::int32_t HOME_MUSIC = 1;
  static constexpr double SKY_SPEED = 0.07;
  /// Held from the display until the login present's answer has been dealt with.
  static constexpr const char* DAILY_BONUS_LOCK = "DailyBonus";

  HomeScene();

  bool needsForceClearCache() const override { return true; }

  void checkLoginPresent();
  void phaseDialogSystemMail(const Action& callback = {});

  const Ref<ImageButton>& formationButton() const { return formationBtn_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void transitionOpenFinished() override;
  void onDispose() override;

private:
  void onBuilt(const Ref<BuiltLayout>& layout);
  void start();
  void processTutorial();
  void setDisableButtonsForTutorial();
  void onLoginPresent(const Value& answer);
  void emotionCharcter();
  void clearSoundParam();

  Ref<Sprite> root_;
  Ref<ImageButton> formationBtn_;
  Ref<ImageButton> archiveBtn_;
  Ref<ImageButton> appraisalBtn_;
  Ref<ImageButton> quizMakeBtn_;
  Ref<ImageButton> itemConfirmBtn_;
  Ref<ImageButton> bannerButton_;
  Ref<BannerManager> bannerManager_;
  Ref<MultidirectionalTileScroller> skyScroller_;
  Ref<SkeletonModel> characterSkeleton_;
  Ref<CharaDef> charaDef_;
  SoundHandle soundParam_;
  /// Counts the voices forgotten, so that one still loading when a later touch comes is not kept.
  int voiceTouches_ = 0;
};

}  // namespace vyx
