/*
 * Fills three panels of the quest result from the result data: the player's own score and rating
 * change, the member with the best score, and the time attack with its targets and rewards. Each
 * setup writes its texts at once and gives loads and layout tweens to the task queue, which learns
 * of their end through a done callback. The done flag marks a panel that has nothing left to
 * reveal: the score and the best member set it within setup, while a time attack with rewards sets
 * it in onEnterFrame after the last one. There, setup must come first, as it counts the rewards
 * that onEnterFrame and finish then reveal through one shared index.
 */
#include "scene/quest/result/ScorePanels.h"

#include "base/StringUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "effects/skeleton/SkeletonModel.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "protocol/VyxConstants.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/result/ResultPhase.h"
#include "scene/quest/result/RewardPanels.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"
#include "ui/ItemIcon.h"
#include "ui/PopupBalloon.h"

namespace vyx {
namespace {

// The value passes through a double, which holds whole numbers exactly up to 2^53.
std::string commas(std::int64_t value) {
  return StringUtil::getNumStringCommas(static_cast<double>(value));
}

// The lookup is dereferenced at once, so the layout must hold a ColorTextField of that name under
// the parent.
ColorTextField& textIn(const DisplayObject& parent, std::string_view name) {
  return *DisplayTreeUtil::get<ColorTextField>(parent, name);
}

}  // namespace

ScorePanel::ScorePanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase,
                       ResultTouchField& touchableField, Action callback)
    : PanelBase(std::move(sprite), control, phase, touchableField, std::move(callback)) {
  detailButton = DisplayTreeUtil::get<ContainerButton>(*displaySprite, "btn_detail");
  detailButton->addEventListener(Event::TRIGGERED, bind([this] {
                                   // The constructor's parameter hides the member of the same
                                   // name, so this-> is needed to test the member at the time of
                                   // the tap. A tap while a dialog is shown does nothing.
                                   if (this->phase && !this->phase->isShownDialog())
                                     this->phase->showQuizScoreDetails();
                                 }));
}

void ScorePanel::setup(const Ref<TaskQueue>& queue) {
  const ResultInfo& info = resultData();
  // Without a record at the player's index the score reads 0 and the new rating falls back to the
  // initial one.
  const Ref<PlayerQuizRecord> own = info.quizRecords().getOr(control->getMyPlayerIndex());
  textIn(*displaySprite, "getPoint").setText(commas(own ? own->quizScore : 0));
  // Both ratings go through shownRating before they are compared, so the arrow agrees with the two
  // numbers on the screen: a change too small to alter the shown value counts as none.
  const std::int32_t before = VyxConstants::shownRating(info.lastQuizRating);
  const std::int32_t after = VyxConstants::shownRating(
      own ? own->quizGenreRatings.getOr(0, VyxConstants::QUIZ_RATING_INITIAL) : VyxConstants::QUIZ_RATING_INITIAL);
  textIn(*displaySprite, "originalValue").setText(commas(before));
  textIn(*displaySprite, "chagedValue").setText(commas(after));
  const Ref<Image> arrow = DisplayTreeUtil::get<Image>(*displaySprite, "arrow");
  if (after == before) {
    arrow->setVisible(false);
  } else {
    const bool up = after > before;
    // The callback keeps its own reference to the arrow, because the local one is gone if the
    // texture arrives after setup has returned.
    TextureCollector::loadTextureForTask(queue, up ? "result0@arrow2_up" : "result0@arrow2_down",
                                         bind([arrow](const Ref<Texture>& texture) { arrow->setTexture(texture); }));
    TweenAnimator::startItself(arrow, up ? "up" : "down", true);
  }
  done = true;
}

void ScorePanel::setButtonEnabled(bool enabled) {
  detailButton->setEnableWithDrawCache(enabled);
}

MvpPanel::MvpPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase, ResultTouchField& touchableField,
                   Action callback)
    : PanelBase(std::move(sprite), control, phase, touchableField, std::move(callback)) {
  leaderBookSkeletonModel = DisplayTreeUtil::get<SkeletonModel>(*displaySprite, "player");
}

// Goes through the records by player index and skips empty records and players who are not
// visible. Only a strictly higher score replaces the choice: 300, 500, 500 gives index 1, and
// index 2 if player 1 is not visible. The test for a negative index comes first, so records[-1] is
// never read.
std::int32_t MvpPanel::chooseMvp(const RecordList<PlayerQuizRecord>& records,
                                 const std::function<bool(std::int32_t)>& visible) {
  std::int32_t chosen = -1;
  for (int i = 0; i < records.size(); ++i) {
    if (!records[i] || !visible(i)) continue;
    if (chosen < 0 || records[i]->quizScore > records[chosen]->quizScore) chosen = i;
  }
  return chosen;
}

void MvpPanel::setup(const Ref<TaskQueue>& queue) {
  // Set before the early returns below, so that a panel without a best member or without a leader
  // book counts as complete too.
  done = true;
  const RecordList<PlayerQuizRecord>& records = resultData().quizRecords();
  const std::int32_t mvp = chooseMvp(records, [this](std::int32_t index) {
    // A player whose model can't be fetched counts as not visible and is passed over, rather than
    // ending the setup with an error.
    try {
      return control->getPlayerModel(index)->visible();
    } catch (const Error&) {
      return false;
    }
  });
  if (mvp < 0) return;
  const Ref<PlayerModel> player = control->getPlayerModel(mvp);
  textIn(*displaySprite, "point").setText(commas(records[mvp]->quizScore));
  textIn(*displaySprite, "name").setText(plainText(player->getPlayerName()));
  // A job without a label leaves the name and its mat in the state they already have.
  if (const auto label = ResultPhase::getJobLabel(player->getPlayerJob())) {
    TweenAnimator::startItself(DisplayTreeUtil::get(*displaySprite, "name"), *label, true);
    TweenAnimator::startItself(DisplayTreeUtil::get(*displaySprite, "mat_player"), *label, true);
  }
  TweenAnimator::startItself(DisplayTreeUtil::get(*displaySprite, "halo"), "show", true);
  const Ref<BookDef> book = player->getPlayerLeaderBookDef();
  if (!book) return;
  // The task ends when the model has loaded, not when the load starts. The model is shown and put
  // in its idle loop before done is called, so whatever waits for the queue finds it already
  // moving.
  queue->addTask(bind([this, book, done = queue->doneCallback()] {
    leaderBookSkeletonModel->load(VyxUtil::getBookLargeIconName(book->rsrc), bind([this, done] {
                                    leaderBookSkeletonModel->show();
                                    leaderBookSkeletonModel->changeAnimation("idle_loop");
                                    done();
                                  }));
  }));
}

void MvpPanel::show() {
  PanelBase::show();
  // The sound follows the start of the show by SOUND_DELAY. The callback captures nothing of the
  // panel, so it does not depend on the panel when it runs.
  control->getPhaseJuggler().delayCall(bindStatic([] { SoundManager::playEffect("battle_result_mvp"); }), SOUND_DELAY);
}

void TimeAttackTarget::setup(const TimeAttackParam& param, bool cleared) {
  // The seconds are widened to 64 bits before the multiplication, as the product in milliseconds
  // could overflow 32 bits.
  TimeAttackPanel::showTime(*displaySprite, static_cast<std::int64_t>(param.targetTimeSecs) * 1000);
  DisplayTreeUtil::get(*displaySprite, "check")->setVisible(cleared);
  displaySprite->setVisible(true);
}

TimeAttackRewardItemUI::TimeAttackRewardItemUI(Ref<Sprite> sprite) : QuestUIBase(std::move(sprite)) {
  button = DisplayTreeUtil::get<ContainerButton>(*displaySprite, "button");
  icon = make<ItemIcon>(DisplayTreeUtil::get<Sprite>(*button, "item"));
}

// num is how many rewards are shown together, not the place of this one, and must be at least 1:
// with three rewards each of them plays "pos2".
void TimeAttackRewardItemUI::setup(const ItemParam& item, int num) {
  std::optional<HAlign> align;
  const std::string text = rewardBalloonText(item, align);
  // An item without a text gets no listener, so a tap on it opens no balloon.
  if (!text.empty()) {
    button->addEventListener(Event::TRIGGERED, bind([this, text, align] {
                               PopupBalloon::fromPool(button, button, text, std::nullopt, align);
                             }));
  }
  icon->updateIconByItemParam(item);
  startTween("pos" + std::to_string(num - 1), true);
}

void TimeAttackRewardItemUI::onDispose() {
  icon->dispose();
  QuestUIBase::onDispose();
}

TimeAttackPanel::TimeAttackPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase,
                                 ResultTouchField& touchableField, Action callback)
    : PanelBase(std::move(sprite), control, phase, touchableField, std::move(callback)) {
  for (int i = 0; i < NUM_TARGETS; ++i) {
    timeAttackTargets.push_back(
        make<TimeAttackTarget>(DisplayTreeUtil::get<Sprite>(*displaySprite, "target" + std::to_string(i))));
  }
  bonusGroup = DisplayTreeUtil::get<Sprite>(*displaySprite, "bonus");
  for (int i = 0; i < NUM_TARGETS; ++i) {
    // The reward slots are looked up inside the bonus group, so hiding the group hides them all.
    rewardItems.push_back(
        make<TimeAttackRewardItemUI>(DisplayTreeUtil::get<Sprite>(*bonusGroup, "item" + std::to_string(i))));
  }
}

// Cuts off the rest instead of rounding: 83456 ms gives "01", "23" and "45". Minutes are not
// capped, so from 100 minutes on the first text has three digits. The time must not be negative.
std::array<std::string, 3> TimeAttackPanel::timeTexts(std::int64_t millis) {
  const auto twoDigits = [](std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  return {twoDigits(millis / 60000), twoDigits(millis % 60000 / 1000), twoDigits(millis % 1000 / 10)};
}

// Serves the party's time and the targets alike, so both sprites need the children "min", "sec"
// and "milliSec"; the last one shows hundredths.
void TimeAttackPanel::showTime(const Sprite& sprite, std::int64_t millis) {
  const auto texts = timeTexts(millis);
  textIn(sprite, "min").setText(texts[0]);
  textIn(sprite, "sec").setText(texts[1]);
  textIn(sprite, "milliSec").setText(texts[2]);
}

void TimeAttackPanel::setup(const Ref<TaskQueue>& queue) {
  showTime(*DisplayTreeUtil::get<Sprite>(*displaySprite, "time"), control->getTimeAttackElapsedTime());
  const Ref<ZoneDef> zone = GameSetting::getZone(control->getZoneId());
  const std::int32_t cleared = UserDataWrapper::wrapper().getClearedTimeAttackFlags().getOr(control->getZoneId());
  numTarget = 0;
  for (int i = 0; i < NUM_TARGETS; ++i) {
    // With no zone, or fewer parameters than slots, the param is null and the slot is hidden.
    const Ref<TimeAttackParam> param = zone ? zone->timeAttackParams.getOr(i) : nullptr;
    if (param) {
      // Bit i of the flags belongs to target i: a value of 5, binary 101, checks targets 0 and 2.
      timeAttackTargets[static_cast<std::size_t>(i)]->setup(*param, (cleared >> i) & 1);
      ++numTarget;
    } else {
      timeAttackTargets[static_cast<std::size_t>(i)]->setVisible(false);
    }
  }
  const RecordList<ItemParam>& rewards = resultData().timeAttackRewardItems;
  // There is one reward slot per target, so rewards beyond NUM_TARGETS are not shown.
  numRewards = std::min(rewards.size(), NUM_TARGETS);
  for (int i = 0; i < numRewards; ++i) {
    if (rewards[i]) rewardItems[static_cast<std::size_t>(i)]->setup(*rewards[i], numRewards);
  }
  bonusGroup->setVisible(numRewards > 0);
  // With no reward to reveal the panel is complete already; otherwise onEnterFrame sets the flag.
  if (numRewards == 0) done = true;
  // The layout is arranged by the number of targets in use, so three parameters play "num3".
  const std::string tween = "num" + std::to_string(numTarget);
  const auto waitFor = [&queue](const Ref<DisplayObject>& object, const std::string& name) {
    queue->addTask(bindStatic([object, name, done = queue->doneCallback()] {
      // If the tween does not start, its end callback can't be relied on, so the task reports done
      // itself; otherwise the queue would wait for it forever.
      if (!TweenAnimator::startItself(object, name, true, bindStatic([done] { done(); }))) done();
    }));
  };
  waitFor(DisplayTreeUtil::get(*displaySprite, "mat0"), tween);
  waitFor(DisplayTreeUtil::get(*displaySprite, "text"), tween);
  for (const Ref<TimeAttackTarget>& target : timeAttackTargets) waitFor(target->getDisplaySprite(), tween);
  waitFor(bonusGroup, numRewards > 0 ? tween : "num0");
}

// The caller must have checked that shownItemIndex is below numRewards. The index moves on with
// each call, so no reward is shown twice.
void TimeAttackPanel::reveal() {
  SoundManager::playEffect("battle_result_up");
  rewardItems[static_cast<std::size_t>(shownItemIndex++)]->show();
}

void TimeAttackPanel::onEnterFrame() {
  if (!done) {
    // The countdown starts at 0, so the first reward appears on the first call. After that it is
    // set back to the full interval: at 30 per frame the next one comes on the seventh frame, when
    // 200 has fallen to -10, and the overshoot is dropped.
    nextShowItemTime -= EngineCore::elapsed;
    if (nextShowItemTime <= 0 && shownItemIndex < numRewards) {
      reveal();
      nextShowItemTime = SHOW_ITEM_INTERVAL;
    }
    // Checked after the reveal, so the flag is set in the frame of the last reward and the base
    // class sees it in that same frame.
    if (shownItemIndex >= numRewards) done = true;
  }
  PanelBase::onEnterFrame();
}

// Reveals at once the rewards that onEnterFrame has not reached yet, each with its sound, before
// the base class finishes the panel.
void TimeAttackPanel::finish() {
  while (shownItemIndex < numRewards) reveal();
  PanelBase::finish();
}

// The targets and rewards were made by this panel's constructor, so they are disposed here, before
// the base class.
void TimeAttackPanel::onDispose() {
  for (const Ref<TimeAttackTarget>& target : timeAttackTargets) target->dispose();
  for (const Ref<TimeAttackRewardItemUI>& item : rewardItems) item->dispose();
  PanelBase::onDispose();
}

}  // namespace vyx
