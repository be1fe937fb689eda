/*
 * Builds the home screen and runs what happens on each visit to it. The queue builds the layout
 * hidden, and start() reveals it with music and moving sky once the queue is complete. After the
 * opening transition the visit takes one of two ways: the day's present followed by waiting mails,
 * or the tutorial's callout. Touch input is locked from the display until the present's answer is
 * dealt with. Touches on the character play a random animation with its matching voice, and a
 * counter discards voices that finish loading too late.
 */
#include "scene/home/HomeScene.h"

#include "base/Checked.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "effects/skeleton/AnimationSearch.h"
#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/host/Random.h"
#include "protocol/PacketUtil.h"
#include "resources/ResourcePath.h"
#include "sorv/display/ImageButton.h"
#include "sorv/display/MultidirectionalTileScroller.h"
#include "ui/Hub.h"
#include "ui/Navigator.h"
#include "ui/banner/BannerManager.h"
#include "ui/mail/DialogSystemMailChecker.h"
#include "ui/present/DailyBonusDialog.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

constexpr std::string_view IDLE = "idle_loop";

// The answer of the day's present: the reward or null, the calendar, -, the boost times, -, the small talk.
constexpr int PRESENT_REWARD = 0;
constexpr int PRESENT_CALENDAR = 1;
constexpr int PRESENT_BOOST_TIMES = 3;
constexpr int PRESENT_SMALL_TALK = 5;

}  // namespace

HomeScene::HomeScene() : BaseScene(TYPE_COVER_ALL) {}

void HomeScene::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, LAYOUT_NAME, bind(&HomeScene::onBuilt));
  queue->registerOnProgress(bind([this](double ratio) {
    // Music, skeleton and scroller are fields filled by onBuilt, so they may only be started once
    // the queue has run to its end.
    if (ratio >= 1) start();
  }));
  queue->startTask(onProgress);
}

void HomeScene::onBuilt(const Ref<BuiltLayout>& layout) {
  root_ = layout->root();
  formationBtn_ = layout->get<ImageButton>("btn0");
  archiveBtn_ = layout->get<ImageButton>("btn1");
  appraisalBtn_ = layout->get<ImageButton>("btn2");
  quizMakeBtn_ = layout->get<ImageButton>("btn3");
  itemConfirmBtn_ = layout->get<ImageButton>("btn4");
  formationBtn_->addEventListener(Event::TRIGGERED, bindStatic([] { Navigator::get().toFormation(); }));
  archiveBtn_->addEventListener(Event::TRIGGERED, bindStatic([] {
                                  // The page change is passed as the callback of the hub's state
                                  // change instead of being called directly, so the hub decides
                                  // when it runs.
                                  Hub::get().sendChangeState(Hub::STATE_OTHER,
                                                             bindStatic([] { Navigator::get().toArchiveList(); }));
                                }));
  itemConfirmBtn_->addEventListener(Event::TRIGGERED, bindStatic([] {
                                      Hub::get().sendChangeState(Hub::STATE_OTHER,
                                                                 bindStatic([] { Navigator::get().toItemList(); }));
                                    }));
  appraisalBtn_->setVisible(!GameSetting::hasScreeningFlag(ScreeningDef::FLAG_APPRAISAL_DISABLED));
  quizMakeBtn_->setVisible(!GameSetting::hasScreeningFlag(ScreeningDef::FLAG_QUIZ_POST_DISABLED));

  layout->get("sprite")->setVisible(!GameSetting::hasScreeningFlag(ScreeningDef::FLAG_FOR_APPLE_REVIEW));
  bannerButton_ = layout->get<ImageButton>("banner");
  bannerManager_ = make<BannerManager>(bannerButton_, GameSetting::def()->homeSceneBannerTable, queue);
  // A banner that falls due later waits for the next visit.
  if (!bannerManager_->hasShowingBanner()) bannerButton_->setVisible(false);

  skyScroller_ = layout->get<MultidirectionalTileScroller>("skyScroller");
  characterSkeleton_ = layout->get<SkeletonModel>("skeletonModel");
  characterSkeleton_->addTouchEvent(bind(&HomeScene::emotionCharcter));
  charaDef_ = GameSetting::getChara(HOME_CHARACTER);
  // Stays hidden until start(), which reveals it together with the idle animation and the music.
  root_->setVisible(false);
  addChild(root_);
}

void HomeScene::start() {
  root_->setVisible(true);
  characterSkeleton_->changeAnimation(IDLE);
  characterSkeleton_->show();
  SoundManager::playMusicId(HOME_MUSIC, SoundManager::ENDLESS);
  skyScroller_->play(SKY_SPEED, 0);
}

void HomeScene::addedToContainer() {
  Hub::get().show(Hub::VISIBLE_ON_ALL);
  bannerManager_->start();
  // The early return leaves out the tutorial's button limits for this visit. The lock taken here
  // is released by the present's answer, which transitionOpenFinished() requests under the same
  // condition; the two tests must stay alike, or the screen stays locked.
  if (UserDataWrapper::wrapper().isGetableLoginBonus()) return Engine::lockTouchInput(DAILY_BONUS_LOCK);
  Hub::get().setDisableButtonsForTutorial();
  setDisableButtonsForTutorial();
}

void HomeScene::transitionOpenFinished() {
  // Present and tutorial wait in the callback, so they do not start before the hub is done with
  // the mission skit.
  Hub::get().showClearMissionSkit(bind([this] {
    if (UserDataWrapper::wrapper().isGetableLoginBonus()) return checkLoginPresent();
    processTutorial();
  }));
}

void HomeScene::processTutorial() {
  switch (UserDataWrapper::wrapper().getTutorialProgress()) {
    case Progress::PROGRESS_FIRST_DECK_EDIT: return Hub::get().showGuideCallout(formationBtn_, 0, "left");
    case Progress::PROGRESS_SECOND_STORY: return Hub::get().showGuideCalloutAtId(Hub::BTN_QUEST, 0, "top");
    default: return;
  }
}

// Leaves usable just the button that processTutorial() points at for the same progress, so the two
// switches must be changed together. In the second story step no button of this layout is exempt,
// since the callout there points at a button of the hub.
void HomeScene::setDisableButtonsForTutorial() {
  switch (UserDataWrapper::wrapper().getTutorialProgress()) {
    case Progress::PROGRESS_FIRST_DECK_EDIT:
      return Engine::setDisabledExceptSpecificButton(*root_, false, {formationBtn_});
    case Progress::PROGRESS_SECOND_STORY: return Engine::setDisabledExceptSpecificButton(*root_, false);
    default: return;
  }
}

void HomeScene::checkLoginPresent() {
  HttpConnector::main().sendRequest(PacketUtil::create(VyxServletConstants::PACKET_DAILY_PRESENT),
                                    bind(&HomeScene::onLoginPresent));
}

void HomeScene::onLoginPresent(const Value& answer) {
  // A missing answer reads as a null reward here and takes the else branch, so the touch lock is
  // released on that path too.
  if (const auto reward = answer.getOr(PRESENT_REWARD).as<LoginPresentRewardData>()) {
    // Items and params are parallel lists: item 0 is added with param 0, item 1 with param 1. The
    // loop runs over the items, so params must be at least as long.
    if (!reward->items.isNull() && !reward->param.isNull()) {
      for (int i = 0; i < reward->items.size(); ++i) {
        UserDataWrapper::wrapper().addItem(*at(reward->items, i), at(reward->param, i));
      }
    }
    // Unlocks before the mails are checked, because a mail dialog needs the player's touch. It is
    // handed to the bonus dialog, or run at once when there is no calendar to show.
    const Action next = bind([this] {
      Engine::unlockTouchInput(DAILY_BONUS_LOCK);
      phaseDialogSystemMail();
    });
    if (const auto calendar = answer[PRESENT_CALENDAR].as<LoginPresentDef>()) {
      DailyBonusDialog::show(calendar, reward->index, reward->sentMail, next);
    } else {
      next();
    }
  } else {
    Engine::unlockTouchInput(DAILY_BONUS_LOCK);
    phaseDialogSystemMail();
  }
  // Boost times and small talk are stored whether or not there was a reward, and without waiting
  // for the bonus dialog to be closed.
  if (const Value times = answer.getOr(PRESENT_BOOST_TIMES); !times.isNull()) {
    UserDataWrapper::wrapper().setBoostTicketTimes(times.ints());
  }
  if (const Value smallTalk = answer.getOr(PRESENT_SMALL_TALK); !smallTalk.isNull()) {
    UserDataWrapper::wrapper().setSmallTalkId(smallTalk[0].integer());
  }
}

void HomeScene::phaseDialogSystemMail(const Action& callback) {
  DialogSystemMailChecker::checkDialogMail(callback);
}

void HomeScene::emotionCharcter() {
  // Must come before the voice request below: it silences the last voice and raises the counter
  // which that request then captures.
  clearSoundParam();
  // Without a character definition or home animations a touch still answers with the jump, but
  // without a voice.
  if (!charaDef_ || charaDef_->homeAnimation.isNull() || charaDef_->homeAnimation.empty()) {
    TweenAnimator::finishTween(characterSkeleton_);
    TweenAnimator::startTween(characterSkeleton_, "JUMP");
    return;
  }
  const int animation = Random::below(charaDef_->homeAnimation.size());
  // A name that the search does not find in the skeleton leaves the current animation running;
  // voice and jump follow all the same.
  if (const auto name = searchAnimation(characterSkeleton_.get(), charaDef_->homeAnimation[animation])) {
    characterSkeleton_->changeAnimation(*name);
  }

  // Voices are grouped by the index of the animation: animation 2 draws at random from the voices
  // of entry 2. A missing or empty entry means a silent animation.
  const IntList voices = charaDef_->homeVoices.getOr(animation);
  if (!voices.isNull() && !voices.empty()) {
    const std::int32_t voice = voices[Random::below(voices.size())];
    SoundManager::playVoice(makePathFromVoiceName(charaDef_->rsrc, voice), true, 0, 0,
                            bind([this, touch = voiceTouches_](const SoundHandle& handle) {
                              // A voice that starts after a later touch is stopped at once.
                              if (touch != voiceTouches_) return SoundManager::stopVoice(handle);
                              soundParam_ = handle;
                            }));
  }
  // A jump still running is finished first, so quick touches do not start one jump on top of
  // another.
  TweenAnimator::finishTween(characterSkeleton_);
  TweenAnimator::startTween(characterSkeleton_, "JUMP");
}

// Stops the voice that is known, and by raising the counter also disowns one that is still loading
// and has no handle yet.
void HomeScene::clearSoundParam() {
  if (soundParam_) SoundManager::stopVoice(soundParam_);
  soundParam_ = {};
  ++voiceTouches_;
}

void HomeScene::onDispose() {
  // Also turns away a voice requested just before the scene closed.
  clearSoundParam();
  // The fields are null if the scene is disposed before its layout was built.
  if (skyScroller_) skyScroller_->stop();
  if (characterSkeleton_) characterSkeleton_->dispose();
  if (bannerManager_) bannerManager_->dispose();
  BaseScene::onDispose();
}

}  // namespace vyx
