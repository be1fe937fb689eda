/*
 * Plays tutorial lines in a window with an optional animated figure of the speaker. Skeletons are
 * preloaded per speaker; then each sentence clears the old one, removes a figure or window that no
 * longer fits, brings in the new, and starts typing, voice and lip movement. Each of these stages
 * hands a completion action down its chain of tweens, so every path must call it. Speaker and
 * layout of the last started sentence decide what has to change, and a frame listener ends the lip
 * movement and handles forced times.
 */
#include "scene/quest/ui/MainCharacterUI.h"

#include "data/master/GameSetting.h"
#include "effects/skeleton/SkeletonModel.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/input/TouchEvent.h"
#include "protocol/records/BookRecords.h"
#include "runtime/EngineCore.h"
#include "scene/quest/ui/TutorialUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/TypingTextField.h"

namespace vyx {
namespace {

constexpr const char* IDLE = "idle";
// Key of the text that lists the characters on which the mouth rests.
constexpr const char* QUIET_WORDS = "talk.ignore.lipsync.words";

/// Plays the element's own tween of that name (of its whole subtree unless `once`) and then `then`.
void tweenThen(const Ref<DisplayObject>& element, std::string_view name, const Action& then, bool once = true) {
  // If no tween starts, the callback would not come, so the chain is carried on from here.
  if (!TweenAnimator::startItself(element, name, once, TweenCallback(then))) then();
}

// Gives the name of the window's placing tween; any layout other than bottom and top is centred.
std::string_view placement(std::int32_t layout) {
  if (layout == ProxyDef::LAYOUT_BOTTOM) return "down";
  if (layout == ProxyDef::LAYOUT_TOP) return "up";
  return "center";
}

// The search goes on from the cut, where the following text now lies. The part must not be empty,
// as an empty match would repeat without end.
void eraseAll(std::string& text, std::string_view part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

MainCharacterUI::MainCharacterUI(Ref<Sprite> display, QuestSceneControl* control, TutorialUI& player)
    : PanelUIBase(std::move(display), control, player) {
  text_ = DisplayTreeUtil::get<TypingTextField>(*getDisplaySprite(), "text");
  text2_ = DisplayTreeUtil::get<TypingTextField>(*getDisplaySprite(), "text2");
  arrow_ = DisplayTreeUtil::get(*getDisplaySprite(), "arrow");
  // Looked up with find because the figure may be missing from the layout; the code using it
  // checks for null.
  model_ = DisplayTreeUtil::find(*getDisplaySprite(), "chara").as<SkeletonModel>();
  quietWords_ = GameSetting::getUIText(QUIET_WORDS);
  setVisible(false);
}

// A character whose rsrc is 12 gives "chara-12-bustup_skel". A speaker of 0 or less, or one
// without a record, gives an empty name, which preload takes as having no figure.
std::string MainCharacterUI::modelName(std::int32_t speaker) {
  const Ref<Record> def = speaker > 0 ? GameSetting::getCharaOrBook(speaker) : nullptr;
  std::int32_t rsrc = 0;
  if (const auto* chara = dynamic_cast<const CharaDef*>(def.get())) rsrc = chara->rsrc;
  if (const auto* book = dynamic_cast<const BookDef*>(def.get())) rsrc = book->rsrc;
  if (!def) return {};
  return (GameSetting::isChara(speaker) ? "chara-" : "book-") + std::to_string(rsrc) + "-bustup_skel";
}

// Strips the markers before adding the suffix, so "idle", "idle_loop" and "idle_speak_loop" all
// lead to the same speaking animation.
std::string MainCharacterUI::speakingName(std::string_view animation) {
  std::string name(animation);
  eraseAll(name, "_speak");
  eraseAll(name, "_loop");
  return name + std::string(SPEAK_SUFFIX);
}

// Lines with a speaker are typed into text2_, those without one into text_.
TypingTextField& MainCharacterUI::field() const {
  return sentence && sentence->speaker > 0 ? *text2_ : *text_;
}

void MainCharacterUI::clearTexts() {
  // Both are cleared, since the next sentence may use the other field than the last.
  for (const Ref<TypingTextField>& field : {text_, text2_}) {
    field->stopText();
    field->setText("");
  }
}

void MainCharacterUI::init() {
  endModel();
  // Zero stands for no previous sentence, so cleanupSentence finds nothing to remove before the
  // first one.
  lastLayout_ = 0;
  lastSpeaker_ = 0;
  skeletons_.clear();
  asked_.clear();
}

void MainCharacterUI::preload(TutorialSteps& steps, const ProxySentenceParam& line) {
  const std::string name = modelName(line.speaker);
  // asked_ is filled at the request, not at the arrival, so a speaker with several lines is loaded
  // once even while the first load is under way. The step is added after this check, so skipped
  // lines leave nothing to wait for.
  if (name.empty() || !asked_.insert(line.speaker).second) return;
  SkeletonModel::preload(name, bind([this, speaker = line.speaker, done = steps.add()](const SkeletonResource& data) {
                           // A failed load still completes its step; showSpeaker then finds no
                           // data and goes on without the figure.
                           if (data.skeleton) skeletons_[speaker] = data;
                           done();
                         }));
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
  endLipSync();
}

// Takes away what the new sentence does not share with the last. The figure leaves on either
// change, the window just on a change of layout: going from speaker 5 to speaker 0 in the same
// layout removes the figure and keeps the window.
void MainCharacterUI::cleanupSentence(TutorialSteps& steps) {
  const bool speakerChanges = sentence->speaker != lastSpeaker_ && lastSpeaker_ > 0;
  const bool layoutChanges = sentence->layout != lastLayout_ && lastLayout_ > 0;
  if (!speakerChanges && !layoutChanges) return;
  const Action done = steps.add();
  const Action windowStep = bind([this, layoutChanges, done] {
    if (!layoutChanges) return done();
    tweenThen(getDisplaySprite(), "hide", bind([this, done] {
                // Makes setupSentence place and show the window again.
                shown_ = false;
                done();
              }));
  });
  dropModel(windowStep);
}

void MainCharacterUI::setupSentence(TutorialSteps& steps) {
  const bool layoutIsNew = (sentence->layout != lastLayout_ && sentence->layout > 0) || !shown_;
  const bool speakerIsNew = sentence->speaker != lastSpeaker_ && sentence->speaker > 0;
  const Action done = steps.add();
  // A window that is already in place, or a sentence without words, needs no window tweens.
  // Otherwise the window is placed, then shown, and the figure comes last.
  if (!layoutIsNew || sentence->words.empty()) return showSpeaker(layoutIsNew || speakerIsNew, done);
  tweenThen(getDisplaySprite(), placement(sentence->layout), bind([this, done] {
              tweenThen(getDisplaySprite(), "show", bind([this, done] {
                          shown_ = true;
                          showSpeaker(true, done);
                        }));
            }));
}

/// The figure of a new speaker, or of a window placed anew, comes in idle from its setup pose.
void MainCharacterUI::showSpeaker(bool anew, const Action& done) {
  const auto data = skeletons_.find(sentence->speaker);
  if (!anew || !model_ || data == skeletons_.end()) return done();
  model_->setup(modelName(sentence->speaker), data->second);
  model_->show();
  if (model_->containsAnimation(IDLE)) model_->changeAnimation(IDLE, true);
  // Passing false for once plays the tween on the figure's whole subtree.
  tweenThen(model_, "show", done, false);
}

void MainCharacterUI::startEventAfterSetup() {
  if (sentence->event != ProxyDef::TUTORIAL_EVENT_ANIMATION || !model_ || !model_->isLoaded()) return;
  model_->changeAnimation(sentence->paramStr);
}

void MainCharacterUI::startSentence() {
  PanelUIBase::startSentence();
  // Recorded here because cleanupSentence and setupSentence compare the new sentence with the
  // previous one.
  lastSpeaker_ = sentence->speaker;
  lastLayout_ = sentence->layout;
  TypingTextField& words = field();
  words.setText(sentence->words);
  words.startText(TYPING_SPEED);
  if (player) player->playVoice();
  startLipSync();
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
  // The arrow doubles as the mark that the end of typing has been handled, so this runs once a
  // sentence.
  if (!arrow_->visible() && !field().getTyping()) {
    arrow_->setVisible(true);
    endLipSync();
  }
  player->stopVoiceIfFinished();
  updateLipSync();
  // The forced time is tested first, so moved_ is not set before it is up. Sharing moved_ with
  // onTouch keeps a sentence from moving the player on twice.
  if (isForcedTimeUp() && !std::exchange(moved_, true)) player->nextSentence();
}

void MainCharacterUI::onTouch(TouchEvent& event) {
  const auto* quad = dynamic_cast<DisplayObject*>(event.currentTarget());
  const Touch* touch = quad ? event.getTouch(*quad, TouchPhase::Ended) : nullptr;
  if (!touch || !sentence || !player || moved_) return;
  // A touch during typing completes the words; the next one moves on.
  if (field().getTyping()) return field().restartText(TypingTextField::SHOW_ALL);
  moved_ = true;
  player->nextSentence();
}

void MainCharacterUI::finishParagraph(TutorialSteps& steps) {
  // Stops the frames first, so that a forced time cannot move the player on while the window is
  // leaving.
  run(false);
  const Action done = steps.add();
  const Action hide = bind([this, done] { hideWindow(done); });
  // The figure goes out before the window that holds it.
  if (lastSpeaker_ > 0) return dropModel(hide);
  hide();
}

void MainCharacterUI::hideWindow(const Action& done) {
  // A hidden window needs no tween, but the waiting step must still be completed.
  if (!isVisible()) return done();
  tweenThen(getDisplaySprite(), "hide", bind([this, done] {
              setVisible(false);
              if (player) player->stopVoice();
              shown_ = false;
              done();
            }));
}

// Ends the lip movement, plays the figure out and then unloads it; with no figure loaded it goes
// straight on.
void MainCharacterUI::dropModel(const Action& then) {
  endLipSync();
  if (!model_ || !model_->isLoaded()) return then();
  tweenThen(model_, "hide", bind([this, then] {
              endModel();
              then();
            }),
            false);
}

void MainCharacterUI::endModel() {
  endLipSync();
  if (model_) model_->finish();
}

void MainCharacterUI::startLipSync() {
  if (!model_ || !model_->isLoaded()) return;
  const std::string speaking = speakingName(model_->state());
  if (!model_->containsAnimation(speaking)) return;
  // A set silentAnimation_ means that lip movement is under way. Without a matching speaking
  // animation it stays empty, and updateLipSync leaves the figure alone.
  silentAnimation_ = model_->state();
  model_->changeAnimation(speaking, true);
  speaking_ = true;
}

/// The mouth rests at the typing's pauses and after the characters that are not spoken.
void MainCharacterUI::updateLipSync() {
  if (!silentAnimation_) return;
  const TypingTextField& words = field();
  if (words.getTypingWaitCount() > 0) return stopLipSync();
  const std::optional<std::string> last = words.getTypingWord();
  // quietWords_ is one string searched for the last typed piece, so an empty piece is ruled out
  // first, as it would be found in any text.
  if (!last || last->empty() || quietWords_.find(*last) != std::string::npos) return stopLipSync();
  restartLipSync();
}

void MainCharacterUI::stopLipSync() {
  if (!speaking_) return;
  // silentAnimation_ has a value here, because updateLipSync, the caller, returns early without
  // one.
  model_->changeAnimation(*silentAnimation_, true);
  speaking_ = false;
}

void MainCharacterUI::restartLipSync() {
  if (speaking_) return;
  const std::string speaking = speakingName(model_->state());
  if (!model_->containsAnimation(speaking)) return;
  model_->changeAnimation(speaking, true);
  speaking_ = true;
}

// Returns the mouth to rest before the animation's name is forgotten. A repeated call does
// nothing, so the several paths that end a sentence may each call it.
void MainCharacterUI::endLipSync() {
  if (!silentAnimation_) return;
  if (speaking_ && model_) model_->changeAnimation(*silentAnimation_, true);
  silentAnimation_.reset();
  speaking_ = false;
}

void MainCharacterUI::onDispose() {
  run(false);
  // Dropped without changing the animation back, unlike in endLipSync, since the figure is going
  // away.
  silentAnimation_.reset();
  skeletons_.clear();
  PanelUIBase::onDispose();
}

}  // namespace vyx
