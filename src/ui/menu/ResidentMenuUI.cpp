/*
 * Builds the menu from its layouts and then drives both bars, the mission banner and the guide
 * callout as one scene. Requests that change the bars before they exist are mostly parked in
 * `pending_` and run in order at the end of `onMenuBuilt`; `refresh` and the tutorial locks return
 * instead. Notices follow a common path: check the flag, ask the server, play the talk if the
 * answer has one, then go on to the guide or the callback. While `clearSequence_` is set, the
 * banner is left alone until the cleared mission has been shown.
 */
#include "ui/menu/ResidentMenuUI.h"

#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/records/GachaRecords.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "ui/Navigator.h"
#include "ui/menu/GuideDialog.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

constexpr std::string_view CALLOUT_LAYOUT = "_GuideCallout";
constexpr std::string_view BALLOON_LAYOUT = "_PopupBalloon";

bool isSet(int flags, int bit) {
  return (flags & bit) != 0;
}

/// Covers the screen, takes the talk away and reveals what lay below, then goes on.
void popTalk(const Ref<BaseScene>& talk, const Action& then) {
  // With no talk there is nothing to cover or remove, so the next step runs directly. Otherwise
  // `then` runs right after the reveal has been started, and is not handed to it as a callback.
  if (!talk) return then();
  Engine::closeTransition(bindStatic([talk, then] {
                            Engine::popScene(talk);
                            Engine::openTransition({}, TransitionEffect::TYPE_FADE);
                            then();
                          }),
                          TransitionEffect::TYPE_FADE);
}

}  // namespace

ResidentMenuUI::ResidentMenuUI() : BaseScene(TYPE_FREE) {
  addEventListener(Engine::REFRESHED_SCENE_CONTAINER, bind(&ResidentMenuUI::refresh));
}

void ResidentMenuUI::createAndSetup(const Ref<TaskQueue>& queue) {
  // The stored queue also marks that the setup has begun, so a second call builds nothing twice.
  // It is kept because `onBalloonBuilt` adds the menu's own layout to it later.
  if (setupQueue_) return;
  setupQueue_ = queue;
  // The lower bar copies the balloon as it is built, so the balloon comes first.
  Engine::setupLayoutForTask(queue, BALLOON_LAYOUT, bind(&ResidentMenuUI::onBalloonBuilt),
                             TextureCollector::CACHEMODE_GLOBAL);
  // The callout does not depend on the bars and may be ready before or after them, which is why
  // its methods test `guideCallout_` and not `isBuilt()`.
  Engine::setupLayoutForTask(queue, CALLOUT_LAYOUT, bind(&ResidentMenuUI::onCalloutBuilt),
                             TextureCollector::CACHEMODE_GLOBAL);
}

void ResidentMenuUI::onBalloonBuilt(const Ref<BuiltLayout>& layout) {
  menuBalloonExtractor_ = SpriteExtractor::forGross(layout->object, layout);
  Engine::setupLayoutForTask(setupQueue_, LAYOUT_NAME, bind(&ResidentMenuUI::onMenuBuilt),
                             TextureCollector::CACHEMODE_GLOBAL);
}

void ResidentMenuUI::onMenuBuilt(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  // Stays hidden until the scene is pushed; `setupProgressForPermanent` then makes it visible.
  displaySprite->setVisible(false);
  const auto group = layout->get<Sprite>("layoutGroup");
  // `isBuilt()` looks at this field alone, so it turns true here while the lower bar and the
  // banner are still null. Nothing that runs before both are made may rely on it.
  upperPart_ = make<UpperPart>(DisplayTreeUtil::get<Sprite>(*group, "_UpperMenu"));
  lowerPart_ = make<LowerPart>(DisplayTreeUtil::get<Sprite>(*group, "_LowerMenu"), duplicateMenuBalloonSprite());
  // The shop's balloon, whatever its text, stays between the two bars.
  lowerPart_->keepBalloonsBelow(upperPart_->getDisplaySprite()->getBounds(group.get()).bottom());
  // The banner's sprite lies inside the upper bar, so it can only be seen while that bar is
  // visible too.
  missionBanner_ =
      make<MissionBannerUI>(DisplayTreeUtil::get<Sprite>(*upperPart_->getDisplaySprite(), "_MissionListItem"));
  missionBanner_->setGuideOpener(
      bindStatic([](const Ref<GuideDef>& guide, int page) { GuideDialog::show(guide, page, {}); }));
  addChild(displaySprite);
  scenePermanent = true;
  updateVisibles(visibleFlags_);
  missionBanner_->updateRecommendMission();
  refresh();
  // The parked requests run last, so a visible state asked for early replaces the flags applied
  // above. The list is emptied before the first one runs, so a request that calls `whenBuilt`
  // again is carried out at once and does not change the list being walked.
  for (const Action& action : std::exchange(pending_, {})) action();
}

void ResidentMenuUI::onCalloutBuilt(const Ref<BuiltLayout>& layout) {
  guideCallout_ = make<GuideCalloutUI>(layout->root());
}

void ResidentMenuUI::whenBuilt(const Action& action) {
  if (isBuilt()) return action();
  pending_.push_back(action);
}

void ResidentMenuUI::setupProgress(const ProgressCallback& onProgress) {
  // Shown before its layout was built: the push waits for it.
  whenBuilt(bind([this, onProgress] { setupProgressForPermanent(onProgress); }));
}

// The menu's layout is all that the push waits for, so full progress is reported in the same call.
void ResidentMenuUI::setupProgressForPermanent(const ProgressCallback& onProgress) {
  displaySprite->setVisible(true);
  onProgress(1);
}

// Figures and badges

void ResidentMenuUI::refresh() {
  // Nothing is lost by returning here, since `onMenuBuilt` refreshes the bars itself once they
  // exist.
  if (!isBuilt()) return;
  updateUserInfo();
  upperPart_->refresh();
  lowerPart_->refresh();
  if (!clearSequence_) missionBanner_->refresh();
}

void ResidentMenuUI::updateUserInfo() {
  if (isBuilt()) upperPart_->updateUserInfo();
}

void ResidentMenuUI::updateRecommendMission() {
  whenBuilt(bind([this] {
    // A cleared mission keeps the banner until its sequence has closed.
    if (clearSequence_) return clearSequence_->setNextMissionInfo();
    missionBanner_->updateRecommendMission();
  }));
}

void ResidentMenuUI::showClearMissionSkit(const Action& callback) {
  const auto mission = UserDataWrapper::missionPart().getPrimalMission();
  // The callback runs straight away in three cases: the bars are not built, a sequence is already
  // running, or the current mission has not been cleared.
  if (!isBuilt() || clearSequence_ || !UserDataWrapper::missionPart().isClearedPrimalMission()) return callback();
  clearSequence_ = MissionClearUI::show(mission, bind([this, callback] {
                                          // Reset before anything else, so that the banner follows
                                          // refreshes again and the callback may start another
                                          // sequence.
                                          clearSequence_ = nullptr;
                                          missionBanner_->changeMission();
                                          if (callback) callback();
                                        }));
}

void ResidentMenuUI::show(int visibleFlags) {
  // Asked for before the push, so when both have to wait, the flags are applied first and the menu
  // appears with the right parts.
  whenBuilt(bind([this, visibleFlags] { updateVisibles(visibleFlags); }));
  Engine::pushScene(this);
}

void ResidentMenuUI::setVisibleState(int visibleFlags) {
  whenBuilt(bind([this, visibleFlags] { updateVisibles(visibleFlags); }));
}

void ResidentMenuUI::updateVisibles(int visibleFlags) {
  // The mask replaces the one before and is not added to it: a part whose bit is missing is
  // hidden, even if an earlier call had shown it.
  visibleFlags_ = visibleFlags;
  upperPart_->updateVisibles(visibleFlags);
  if (isSet(visibleFlags, VISIBLE_ON_MISSIONBANNER)) {
    missionBanner_->show();
  } else {
    missionBanner_->hide();
  }
  upperPart_->setVisible(isSet(visibleFlags, VISIBLE_ON_UPPER_SPRITE));
  lowerPart_->setVisible(isSet(visibleFlags, VISIBLE_ON_LOWER_SPRITE));
}

// Can be used only after `onBalloonBuilt` has made the extractor.
Ref<Sprite> ResidentMenuUI::duplicateMenuBalloonSprite() const {
  return menuBalloonExtractor_->duplicateAll<Sprite>();
}

void ResidentMenuUI::updateMenuBalloon(ButtonId id, const std::string& text) {
  whenBuilt(bind([this, id, text] { lowerPart_->updateBalloon(id, text); }));
}

void ResidentMenuUI::showMenuBalloon(ButtonId id) {
  whenBuilt(bind([this, id] { lowerPart_->showBalloon(id); }));
}

void ResidentMenuUI::hideMenuBalloon(ButtonId id) {
  whenBuilt(bind([this, id] { lowerPart_->hideBalloon(id); }));
}

Ref<DisplayObject> ResidentMenuUI::getButton(ButtonId id) const {
  if (!isBuilt()) return nullptr;
  // The upper bar answers first; the lower bar is asked when it has no button of that id.
  if (auto button = upperPart_->getButton(id)) return button;
  return lowerPart_->getButton(id);
}

// Tutorial locks

void ResidentMenuUI::setDisableButtonsForTutorial(int option) {
  if (!isBuilt()) return;
  // The banner is listed so that the walk leaves it as it is; it is no button.
  const Ref<DisplayObject> menu = getButton(BTN_MENU);
  const Ref<DisplayObject> banner = missionBanner_->getDisplaySprite();
  const int progress = UserDataWrapper::wrapper().getTutorialProgress();
  // Until the first draw the tutorial points at the bar's buttons, where the shop's balloon would lie under or over its
  // pointer; the balloon waits for the tutorial to let the bar go.
  lowerPart_->holdBalloons(progress >= NoticeFlagData::PROGRESS_FIRST_DECK_EDIT &&
                           progress <= NoticeFlagData::PROGRESS_FIRST_GACHA_PLAY);
  // The boolean given to the walk turns the meaning of the list round: with false the list names
  // what the lock spares, with true, as for the third story, it names the buttons to lock.
  switch (progress) {
    case NoticeFlagData::PROGRESS_FIRST_DECK_EDIT:
      return Engine::setDisabledExceptSpecificButton(*displaySprite, false, {menu, banner});
    case NoticeFlagData::PROGRESS_SECOND_STORY:
      return Engine::setDisabledExceptSpecificButton(*displaySprite, false, {getButton(BTN_QUEST), menu, banner});
    case NoticeFlagData::PROGRESS_FIRST_GACHA_PLAY:
      return Engine::setDisabledExceptSpecificButton(*displaySprite, false, {getButton(BTN_SHOP), menu, banner});
    case NoticeFlagData::PROGRESS_THIRD_STORY: {
      std::vector<Ref<DisplayObject>> locked = {getButton(BTN_GUILD), getButton(BTN_FRIEND)};
      // With option 1 the quest and shop buttons are locked as well, which leaves home as the
      // lower bar's only button not on the list.
      if (option == 1) locked.insert(locked.end(), {getButton(BTN_QUEST), getButton(BTN_SHOP)});
      Engine::setDisabledExceptSpecificButton(*displaySprite, true, locked);
      // The walk reaches the banner's body too, which is a button only in its layout.
      return missionBanner_->disableBody();
    }
    // Any other progress frees the bars, and also releases the balloon if the range test above has
    // just held it.
    default: return resetDisableButtonsForTutorial();
  }
}

void ResidentMenuUI::resetDisableButtonsForTutorial() {
  if (!isBuilt()) return;
  lowerPart_->holdBalloons(false);
  Engine::setDisabledExceptSpecificButton(*displaySprite, true);
  // Has to follow the walk, which has just enabled the banner's body along with the real buttons.
  missionBanner_->disableBody();
}

// Guide callouts and guides

std::string ResidentMenuUI::calloutText(int calloutProgress) const {
  const Ref<GuideDef> guide = UserDataWrapper::missionPart().getGuideDef();
  // Without a guide, or for an index outside its texts, the callout gets an empty text: with three
  // texts, 0 to 2 are valid and 3 gives an empty one.
  if (!guide || calloutProgress < 0 || calloutProgress >= guide->calloutTexts.size()) return {};
  return guide->calloutTexts[calloutProgress];
}

void ResidentMenuUI::showGuideCallout(const Ref<DisplayObject>& target, int calloutProgress, const std::string& side) {
  if (!guideCallout_ || !target) return;
  GuideCalloutUI::showForTutorial(guideCallout_, target, side, calloutText(calloutProgress));
}

void ResidentMenuUI::showGuideCalloutAtId(ButtonId id, int calloutProgress, const std::string& side) {
  // Only the lower bar is asked. Before it exists the target is null, which `showGuideCallout`
  // ignores.
  showGuideCallout(isBuilt() ? lowerPart_->getButton(id) : nullptr, calloutProgress, side);
}

void ResidentMenuUI::updateGuideCallout(const Ref<DisplayObject>& target, int calloutProgress,
                                        const std::string& side) {
  if (guideCallout_ && target) guideCallout_->show(target, side, calloutText(calloutProgress));
}

void ResidentMenuUI::finishGuideCallout() {
  // A pop takes whatever is on top, which may by now be another scene.
  if (guideCallout_ && Engine::getTopScene() == guideCallout_) Engine::popScene(guideCallout_);
}

void ResidentMenuUI::showGuideDialog(int guideProgress, const Action& callback) {
  // When the mission has no guide, the dialog runs the callback at once, so the caller goes on
  // either way.
  GuideDialog::show(UserDataWrapper::missionPart().getGuideDef(), guideProgress, callback);
}

// Notices

void ResidentMenuUI::showNoticeDialog(int flag, int guideProgress, const Action& callback) {
  if (!UserDataWrapper::wrapper().checkNoticeFlag(flag)) return callback();
  // Captured by value, because the answer and the end of the talk may come long after this method
  // has returned.
  const auto onAnswer = [guideProgress, callback](const Value& answer) {
    // This answer holds the guide's id first and the talk, if any, second; the one in
    // `processShowNoticeTalk` has its talk first.
    const std::int32_t guideId = answer[0][0].integer();
    const auto showGuide = [guideId, guideProgress, callback] {
      GuideDialog::showNotice(guideId, guideProgress, callback);
    };
    const auto talk = answer.getOr(1).as<TalkDef>();
    if (!talk) return showGuide();
    // The guide opens only after the talk's scene has been popped, so the talk is not left beneath
    // it.
    Navigator::get().showTalk(
        talk, bindStatic([showGuide](const Ref<BaseScene>& scene) { popTalk(scene, bindStatic(showGuide)); }));
  };
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Requests::GENERAL_SHOW_NOTICE, {flag}),
                                    bindStatic(onAnswer));
}

void ResidentMenuUI::processShowNoticeTalk(int flag, int talkId, const Action& callback,
                                           const ResponseCallback& responseCallback) {
  // Without the flag no request is sent and `responseCallback` does not run, only `callback`.
  if (!UserDataWrapper::wrapper().checkNoticeFlag(flag)) return callback();
  const auto onAnswer = [callback, responseCallback](const Value& answer) {
    const Value extra = answer.getOr(1);
    // Runs before the talk, and also when the answer has none, so what came with the answer is
    // handled before `callback` goes on. Unlike in `showNoticeDialog`, the finished talk is not
    // popped here; `callback` decides what follows it.
    responseCallback(extra);
    const auto talk = answer.getOr(0).as<TalkDef>();
    if (!talk) return callback();
    // The talk shows the books that came with it, in place of the placeholder reward.
    Navigator::get().showTalk(talk, bindStatic([callback](const Ref<BaseScene>&) { callback(); }), {}, false,
                              TransitionEffect::TYPE_FADE, true, false, extra.as<GachaResult>());
  };
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Requests::GENERAL_GET_NOTICETALK, {flag, talkId}),
                                    bindStatic(onAnswer));
}

void ResidentMenuUI::showTutorialTalk(const Action& finishedCallback) {
  // Without a talk to show, the tutorial goes on at once; otherwise it goes on after `popTalk` has
  // taken the finished talk away.
  if (!tutorialTalkDef) return finishedCallback();
  Navigator::get().showTutorialTalk(tutorialTalkDef, bindStatic([finishedCallback](const Ref<BaseScene>& scene) {
                                      popTalk(scene, finishedCallback);
                                    }),
                                    TransitionEffect::TYPE_WIPE);
}

}  // namespace vyx
