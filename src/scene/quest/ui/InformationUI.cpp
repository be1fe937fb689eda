/*
 * Shows a tutorial sentence in a balloon, optionally tied to an element of the battle screen, and
 * moves the player on by frame or by touch. The sentence hooks first clear or place the balloon,
 * then show it, then start the typing. From then on a frame listener keeps it beside its anchor
 * and watches the times. That listener runs on after the player has moved on, so a balloon left on
 * screen still follows its element and can time out.
 */
#include "scene/quest/ui/InformationUI.h"

#include "layout/tween/TweenAnimator.h"
#include "platform/display/input/TouchEvent.h"
#include "runtime/EngineCore.h"
#include "scene/quest/ui/TutorialUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/TypingTextField.h"

namespace vyx {

InformationUI::InformationUI(Ref<Sprite> display, QuestSceneControl* control, TutorialUI& player)
    : PanelUIBase(std::move(display), control, player) {
  text_ = DisplayTreeUtil::get<TypingTextField>(*getDisplaySprite(), "text");
  setVisible(false);
}

bool InformationUI::isEmpty() const {
  return sentence && sentence->words.empty() && sentence->event == ProxyDef::TUTORIAL_EVENT_NONE;
}

void InformationUI::setup() {
  setVisible(true);
  // A locked balloon is still on screen from an earlier paragraph, so its words are kept.
  if (!locked) text_->setText("");
}

void InformationUI::initSentence(const Ref<ProxySentenceParam>& value) {
  PanelUIBase::initSentence(value);
  if (!isEmpty()) return;
  run(false);
  anchor_ = nullptr;
  anchorSeen_ = {};
  text_->setText("");
  endTime = 0;
  touchMode = false;
}

// Uses the emptiness of the new sentence as the order to take the old balloon away.
void InformationUI::cleanupSentence(TutorialSteps& steps) {
  if (shown_ && isEmpty()) hide(steps.add());
}

void InformationUI::startEventAfterCleanup() {
  if (sentence->event != ProxyDef::TUTORIAL_EVENT_CONNECT || !player) return;
  const Ref<DisplayObject> element = player->getQuestUI(sentence->paramStr);
  if (!element) return;
  anchor_ = element;
  // Taken together with the anchor, so that follow adds just the movement made after this placing.
  anchorSeen_ = element->position();
  // The element's height is taken in the balloon's own space: on a screen taller than the canvas, the stage's
  // height would also count the band above the canvas and put the balloon that much lower.
  const Ref<Sprite>& balloon = getDisplaySprite();
  const DisplayObject* space = balloon->parent();
  const Point at = space ? space->globalToLocal(DisplayTreeUtil::getCoordGlobal(*element)) : element->position();
  // Only the height comes from the element; across, the balloon is placed from the middle of the
  // canvas. With an element at y 200, parameters of 15 and -40 put it 15 right of the middle at y
  // 160.
  balloon->setPosition(EngineCore::designWidth / 2.0 + TutorialUI::getParamInt(*sentence, 0),
                       at.y + TutorialUI::getParamInt(*sentence, 1));
}

void InformationUI::setupSentence(TutorialSteps& steps) {
  if (shown_ || sentence->words.empty()) return;
  const Action done = steps.add();
  shown_ = true;
  // When no tween starts, no callback will come, so the step is completed here.
  if (!TweenAnimator::startItself(getDisplaySprite(), "show", true, TweenCallback(done))) done();
}

void InformationUI::startSentence() {
  PanelUIBase::startSentence();
  text_->setText(sentence->words);
  text_->startText(TYPING_SPEED);
  run(true);
  // After an advance, this is what lets onTouch and advance work again, so further touches between
  // two sentences are ignored.
  advanced_ = false;
}

void InformationUI::advance() {
  if (std::exchange(advanced_, true) || !player) return;
  player->nextSentence();
}

void InformationUI::run(bool on) {
  if (on == running_) return;
  running_ = on;
  if (on) {
    getDisplaySprite()->addEventListener(Event::ENTER_FRAME, bind(&InformationUI::onFrame));
  } else {
    getDisplaySprite()->removeEventListener(Event::ENTER_FRAME, bind(&InformationUI::onFrame));
  }
}

// Moves the balloon by the element's change since the last frame, which keeps their offset: an
// element going from x 100 to 110 takes it 10 to the right. Once the weak anchor is gone, the
// balloon stays where it is.
void InformationUI::follow() {
  const Ref<DisplayObject> anchor = anchor_.lock();
  if (!anchor) return;
  const Point now = anchor->position();
  const Ref<Sprite>& balloon = getDisplaySprite();
  balloon->setPosition(balloon->position() + (now - anchorSeen_));
  anchorSeen_ = now;
}

/// Only the sentence that is current may move the player on.
void InformationUI::onFrame() {
  follow();
  const bool current = player && player->currentSentence() == sentence;
  if (touchMode) {
    if (current && isForcedTimeUp()) advance();
    return;
  }
  if (forcedTime != 0) {
    if (current && isForcedTimeUp()) advance();
    return;
  }
  // Reached just in auto mode without a forced time. The advance comes on the first such frame,
  // and later frames serve the time-out below.
  if (current) advance();
  if (endTime != 0 && EngineCore::now >= endTime) {
    endTime = 0;
    hide(bind([this] { text_->setText(""); }));
  }
}

void InformationUI::onTouch(TouchEvent& event) {
  const auto* quad = dynamic_cast<DisplayObject*>(event.currentTarget());
  const Touch* touch = quad ? event.getTouch(*quad, TouchPhase::Ended) : nullptr;
  if (!touchMode || !touch || !sentence || advanced_) return;
  // The first touch completes the words; the next one moves on.
  if (text_->getTyping()) return text_->restartText(TypingTextField::SHOW_ALL);
  advance();
}

void InformationUI::hide(const Action& then) {
  shown_ = false;
  const auto done = [this, then] {
    // If the balloon has been shown again before the hide tween ends, shown_ is true and it must
    // stay visible.
    if (!shown_) setVisible(false);
    if (then) then();
  };
  if (!TweenAnimator::startItself(getDisplaySprite(), "hide", true, TweenCallback(bind(done)))) done();
}

void InformationUI::finishParagraph(TutorialSteps& steps) {
  if (shown_ && !locked) hide(steps.add());
}

void InformationUI::finish() {
  run(false);
  locked = false;
  if (shown_) hide();
}

void InformationUI::onDispose() {
  run(false);
  PanelUIBase::onDispose();
}

}  // namespace vyx
