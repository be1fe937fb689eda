#include "scene/quest/ui/MainCharacterUI.h"

#include "layout/tween/TweenAnimator.h"
#include "platform/display/input/TouchEvent.h"
#include "runtime/EngineCore.h"
#include "scene/quest/ui/TutorialUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/TypingTextField.h"

namespace vyx {
namespace {

void tweenThen(const Ref<DisplayObject>& element, std::string_view name, const Action& then) {
  if (!TweenAnimator::startItself(element, name, true, TweenCallback(then))) then();
}

std::string_view placement(std::int32_t layout) {
  if (layout == ProxyDef::LAYOUT_BOTTOM) return "down";
  if (layout == ProxyDef::LAYOUT_TOP) return "up";
  return "center";
}

}  // namespace

MainCharacterUI::MainCharacterUI(Ref<Sprite> display, QuestSceneControl* control, TutorialUI& player)
    : PanelUIBase(std::move(display), control, player) {
  text_ = DisplayTreeUtil::get<TypingTextField>(*getDisplaySprite(), "text");
  text2_ = DisplayTreeUtil::get<TypingTextField>(*getDisplaySprite(), "text2");
  arrow_ = DisplayTreeUtil::get(*getDisplaySprite(), "arrow");
  setVisible(false);
}

TypingTextField& MainCharacterUI::field() const {
  return sentence && sentence->speaker > 0 ? *text2_ : *text_;
}

void MainCharacterUI::clearTexts() {
  for (const Ref<TypingTextField>& field : {text_, text2_}) {
    field->stopText();
    field->setText("");
  }
}

void MainCharacterUI::init() {
  lastLayout_ = 0;
  lastSpeaker_ = 0;
}

void MainCharacterUI::setup() {
  PanelUIBase::setup();
  clearTexts();
  arrow_->setVisible(false);
  TweenAnimator::startItself(arrow_, "start", true);
}

void MainCharacterUI::initSentence(const Ref<ProxySentenceParam>& value) {
  PanelUIBase::initSentence(value);
  run(false);
  clearTexts();
  arrow_->setVisible(false);
  moved_ = false;
  if (player) player->stopVoice();
}

void MainCharacterUI::cleanupSentence(TutorialSteps& steps) {
  const bool layoutChanges = sentence->layout != lastLayout_ && lastLayout_ > 0;
  if (!layoutChanges) return;
  tweenThen(getDisplaySprite(), "hide", bind([this, done = steps.add()] {
              shown_ = false;
              done();
            }));
}

void MainCharacterUI::setupSentence(TutorialSteps& steps) {
  const bool layoutIsNew = (sentence->layout != lastLayout_ && sentence->layout > 0) || !shown_;
  if (!layoutIsNew || sentence->words.empty()) return;
  const Action done = steps.add();
  tweenThen(getDisplaySprite(), placement(sentence->layout), bind([this, done] {
              tweenThen(getDisplaySprite(), "show", bind([this, done] {
                          shown_ = true;
                          done();
                        }));
            }));
}

void MainCharacterUI::startSentence() {
  PanelUIBase::startSentence();
  lastSpeaker_ = sentence->speaker;
  lastLayout_ = sentence->layout;
  TypingTextField& words = field();
  words.setText(sentence->words);
  words.startText(TYPING_SPEED);
  if (player) player->playVoice();
  run(true);
}

void MainCharacterUI::run(bool on) {
  if (on == running_) return;
  running_ = on;
  if (on) {
    getDisplaySprite()->addEventListener(Event::ENTER_FRAME, bind(&MainCharacterUI::onFrame));
  } else {
    getDisplaySprite()->removeEventListener(Event::ENTER_FRAME, bind(&MainCharacterUI::onFrame));
  }
}

void MainCharacterUI::onFrame() {
  if (!sentence || !player) return;
  if (!arrow_->visible() && !field().getTyping()) arrow_->setVisible(true);
  player->stopVoiceIfFinished();
  if (isForcedTimeUp() && !std::exchange(moved_, true)) player->nextSentence();
}

void MainCharacterUI::onTouch(TouchEvent& event) {
  const auto* quad = dynamic_cast<DisplayObject*>(event.currentTarget());
  const Touch* touch = quad ? event.getTouch(*quad, TouchPhase::Ended) : nullptr;
  if (!touch || !sentence || !player || moved_) return;
  if (field().getTyping()) return field().restartText(TypingTextField::SHOW_ALL);
  moved_ = true;
  player->nextSentence();
}

void MainCharacterUI::finishParagraph(TutorialSteps& steps) {
  run(false);
  if (!isVisible()) return;
  tweenThen(getDisplaySprite(), "hide", bind([this, done = steps.add()] {
              setVisible(false);
              if (player) player->stopVoice();
              shown_ = false;
              done();
            }));
}

void MainCharacterUI::onDispose() {
  run(false);
  PanelUIBase::onDispose();
}

}  // namespace vyx
