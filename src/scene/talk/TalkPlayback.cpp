// How a sentence plays once its event is applied: words, voice, lip sync and times; taps, choices, the skip, the end
// of the talk, the reward, the party room of a result talk, and the release of it all.
#include <algorithm>
#include <limits>

#include "base/StringUtil.h"
#include "base/Utf.h"
#include "data/master/GameSetting.h"
#include "effects/movie/MoviePlayer.h"
#include "effects/skeleton/SkeletonSkitModel.h"
#include "effects/skeleton/SkeletonSkitSprite.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/display/Quad.h"
#include "platform/display/animation/DelayedCall.h"
#include "platform/display/input/TouchEvent.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/GachaRecords.h"
#include "resources/ResourcePath.h"
#include "scene/talk/EmotionSkeletonModel.h"
#include "scene/talk/TalkCast.h"
#include "scene/talk/TalkScene.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/TypingTextField.h"
#include "sound/SoundManager.h"
#include "ui/MessageDialog.h"
#include "ui/book/ArchiveGetSkitUI.h"

namespace vyx {
namespace {

/// A script's absurd time is as long as the clock can count, and none below 0.
std::uint32_t millis(double seconds) {
  const double millis = seconds * 1000;
  // Written as a negation so that NaN, which fails every comparison, also becomes 0. The cap below
  // is needed because casting a double that does not fit is undefined: 1.5 gives 1500, while
  // 5000000 seconds would be 5000000000 and is cut to 4294967295.
  if (!(millis > 0)) return 0;
  return millis >= std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                             : static_cast<std::uint32_t>(millis);
}

}  // namespace

// Sets the current sentence going. existsWords and getTextField read currentSentence_ rather than
// the argument, so both must be the same sentence. Loading takes time, hence the first check: the
// talk may have ended or been disposed of meanwhile.
void TalkScene::startSentence(const Ref<TalkSentenceParam>& sentence) {
  if (isDisposed() || finished_) return;
  // The frame step is detached while a sentence loads, so a skip confirmed in that time is noticed
  // here.
  if (requestSkip_) return finish();
  const TalkSentenceParam& s = *sentence;
  const bool words = existsWords();
  Ref<Record> def;
  if (words) def = setForcusCharacter(s, true);

  const std::int32_t rsrc = talkCastResource(def);
  if (s.voiceId >= 0 && words && rsrc >= 0) {
    // The handle arrives by callback; until then soundParam_ is unset and the frame step does not
    // look for the voice's end.
    SoundManager::playVoice(makePathFromVoiceName(rsrc, s.voiceId), true, 0, 0,
                            bind([this](const SoundHandle& voice) { soundParam_ = voice; }));
    TweenAnimator::startItself(voiceIcon_, "start");
    setVoiceVolumeForMusic(true);
  }
  if (words) {
    TypingTextField& field = getTextField();
    field.setTypingSpeed(TYPING_SPEED);
    field.setSoundEffectName(getWordSoundEffect(s));
    // Cleared before canStartText is asked, which refuses once the text is on display. If the
    // focus hold is still running, the text is set but not started, and onEnterFrame starts it
    // later.
    textDisplay_ = false;
    // At this point the flag still carries the wish of the previous sentence with words; it is
    // replaced further down by this sentence's own, for the next one. Moving that assignment up
    // would join the wrong pair.
    if (connectWords_) {
      field.addText(s.words);
      field.restartText(0);
      textDisplay_ = true;
    } else {
      field.setText(s.words);
      if (canStartText()) {
        field.startText(0);
        textDisplay_ = true;
      }
    }
    arrowIcon_->setVisible(false);
    talking_ = true;
    connectWords_ = s.nextWordsConnect;
    startLipSync(s);
  }
  // The wait is a minimum that other waits may lengthen, the forced time a deadline at which the
  // talk moves on. Both count from now: a waitTime of 1.5 keeps the sentence for at least 1500 ms,
  // unless a forced time or a skip cuts it short.
  if (s.waitTime > 0) setSentenceTime(millis(s.waitTime));
  if (s.forceTime > 0) sentenceForceTime_ = Engine::now + millis(s.forceTime);
  attachFrameStep();
}

// The flag keeps the listener single, however often this is called; initSentence takes it off
// again between sentences.
void TalkScene::attachFrameStep() {
  if (frameStepAttached_ || !root_) return;
  frameStepAttached_ = true;
  root_->addEventListener(Event::ENTER_FRAME, bind(&TalkScene::onEnterFrame));
}

void TalkScene::detachFrameStep() {
  if (!frameStepAttached_) return;
  frameStepAttached_ = false;
  root_->removeEventListener(Event::ENTER_FRAME, bind(&TalkScene::onEnterFrame));
}

// Drives the running sentence once a frame, in a fixed order: a confirmed skip first, then
// sentences without words, which leave early, then typing, lip sync, choices, the end of the voice
// and the forced time.
void TalkScene::onEnterFrame() {
  if (!currentSentence_) return;
  if (requestSkip_) {
    getTextField().startText(TypingTextField::SHOW_ALL);
    arrowIcon_->setVisible(true);
    finish();
    // With `skip` the speaking sprite keeps its present animation, as the talk is over.
    return endLipSync(true);
  }
  if (!existsWords()) {
    // A choice without words still offers its answers, so that a talk without a skip button cannot stall on it.
    if (choicesPhase_ == CHOICES_PHASE_WAITING) {
      if (!isWaiting()) showChoices();
    } else if (choicesPhase_ == CHOICES_PHASE_DONE) {
      // The answers are on display and wait for the player; only a forced time moves on without
      // one. A time of 0 means that there is none.
      if (sentenceForceTime_ > 0 && Engine::now >= sentenceForceTime_) nextSentence();
    } else if (!isWaiting()) {
      // Without words there is nothing to tap away, so the sentence ends by itself as soon as its
      // wait is over, which without a wait is the first frame.
      nextSentence();
    }
    return;
  }
  TypingTextField& field = getTextField();
  if (canStartText()) {
    field.startText(0);
    textDisplay_ = true;
  }
  switchLipSync();
  // textDisplay_ is needed beside getTyping: during the focus hold nothing is being typed either,
  // and the arrow or the answers would appear before the words.
  if (!field.getTyping() && !isWaiting() && textDisplay_) {
    if (choicesPhase_ == CHOICES_PHASE_WAITING) {
      showChoices();
    } else if (!arrowIcon_->visible() && choicesPhase_ == CHOICES_PHASE_NONE) {
      arrowIcon_->setVisible(true);
    }
  }
  if (soundParam_ && !SoundManager::isPlayingVoice(soundParam_)) {
    TweenAnimator::startItself(voiceIcon_, "stop");
    setVoiceVolumeForMusic(false);
  }
  // Checked last and regardless of typing, voice or open answers. A choice cut off this way goes
  // on with no answer in choice_.
  if (sentenceForceTime_ > 0 && Engine::now >= sentenceForceTime_) nextSentence();
}

// The labels come from the parameter text: "Yes,No" puts "Yes" on the first button and "No" on the
// second. A missing label leaves its button with empty text, and one with a line break turns the
// single-line mode off.
void TalkScene::showChoices() {
  const std::vector<std::string> labels = StringUtil::split(currentSentence_->paramStr, ",");
  const auto label = [&labels](ColorTextField& text, std::size_t index) {
    const std::string value = index < labels.size() ? labels[index] : std::string();
    text.setOnelineMode(value.find('\n') == std::string::npos);
    text.setText(value);
  };
  label(*yesText_, 0);
  label(*noText_, 1);
  yesButton_->setVisible(true);
  noButton_->setVisible(true);
  // From here choose() accepts an answer; before, it refuses.
  choicesPhase_ = CHOICES_PHASE_DONE;
}

// The first tap during typing completes the text, the next one moves on. Taps do nothing while the
// words are held back, while a wait runs, during a movie, and at a choice, which must be answered
// by its buttons.
void TalkScene::onTouch(Event& event) {
  if (!event.as<TouchEvent>().getTouch(*touchableField_, TouchPhase::Ended)) return;
  if (!talking_ || isPlayingMovie()) return;
  TypingTextField& field = getTextField();
  if (field.getTyping()) return field.startText(TypingTextField::SHOW_ALL);
  if (!textDisplay_) return;
  if (choicesPhase_ == CHOICES_PHASE_NONE && !isWaiting()) nextSentence();
}

void TalkScene::onYes() {
  choose(CHOICES_YES);
}

void TalkScene::onNo() {
  choose(CHOICES_NO);
}

// The phase check also takes care of a double tap: nextSentence resets the phase through
// initSentence, so a second button press for the same choice is ignored.
void TalkScene::choose(std::string_view answer) {
  if (choicesPhase_ != CHOICES_PHASE_DONE) return;
  choice_ = std::string(answer);
  nextSentence();
}

// Asks, and on a yes merely sets requestSkip_. The talk is ended by the next onEnterFrame or
// startSentence, and finish() takes away the loading display shown here under this scene's key.
void TalkScene::onTriggeredSkipButton() {
  const auto onAnswer = [this](int result) {
    // The talk plays on behind the question, and may have ended, or gone, by the answer.
    if (result == MessageDialog::RESULT_NEGATIVE || finished_ || isDisposed()) return;
    Engine::showLoading(this);
    requestSkip_ = true;
  };
  MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM, GameSetting::getUIText("%talk.skip.message"),
                      bind(onAnswer));
}

// The one end of a talk, reached when the sentences run out or by a skip. finished_ is set first,
// so a sentence still loading or a delayed nextSentence finds it and does nothing, and the
// callback is called at most once.
void TalkScene::finish() {
  if (finished_) return;
  finished_ = true;
  talking_ = false;
  detachFrameStep();
  stopVoice();
  TweenAnimator::startItself(voiceIcon_, "stop");
  setVoiceVolumeForMusic(false);
  Engine::hideLoading(this);
  // Whoever waited for the end has gone, as a room does when it is left while its talk comes on: nobody would take
  // the talk away, so it leaves by itself.
  if (callback_ && !callback_.isLive() && isPushScene_) {
    const auto scenes = Engine::getScenes();
    if (std::ranges::find(scenes, this) != scenes.end()) return Engine::popScene(this);
  }
  callback_(Ref<BaseScene>(this));
}

void TalkScene::stopVoice() {
  SoundManager::stopVoice(soundParam_);
  clearSoundParam();
}

// Remembers the model's present animation and changes to the speaking one that matches it. When
// there is no model, no such animation or no sprite, speakSprite_ stays unset, and the other lip
// sync methods then do nothing.
void TalkScene::startLipSync(const TalkSentenceParam& sentence) {
  const Ref<SkeletonModel> model = getTargetSkeletonModel(&sentence);
  if (!model || !model->isLoaded()) return;
  originAnimation_ = model->state();
  const std::optional<std::string> speak = searchSpeakAnimation(*model, originAnimation_);
  if (!speak) return;
  speakSprite_ = getTargetSprite(sentence);
  if (!speakSprite_) return;
  changeAnimation(speakSprite_, *speak);
  speaking_ = true;
}

// Ends lip sync for this sentence: with speakSprite_ dropped, restartLipSync has nothing to act
// on. stopLipSync, in contrast, keeps the sprite, so that the mouth can move again after a pause.
void TalkScene::endLipSync(bool skip) {
  if (!speakSprite_) return;
  if (!skip) changeAnimation(speakSprite_, originAnimation_);
  speakSprite_ = nullptr;
  speaking_ = false;
}

void TalkScene::stopLipSync() {
  if (!speaking_ || !speakSprite_) return;
  changeAnimation(speakSprite_, originAnimation_);
  speaking_ = false;
}

void TalkScene::restartLipSync() {
  if (speaking_ || !speakSprite_ || !currentSentence_) return;
  const Ref<SkeletonModel> model = getTargetSkeletonModel(currentSentence_.get());
  // Looked up from originAnimation_, the resting state noted at the start of the sentence, not
  // from whatever the model shows now.
  const std::optional<std::string> speak = model ? searchSpeakAnimation(*model, originAnimation_) : std::nullopt;
  if (!speak) return;
  changeAnimation(speakSprite_, *speak);
  speaking_ = true;
}

// Follows the typing. With no typed word to report, lip sync ends for good; during a typing pause,
// or at an empty or ignored word, the mouth only rests.
void TalkScene::switchLipSync() {
  if (!speakSprite_) return;
  const TypingTextField& field = getTextField();
  const std::optional<std::string> last = field.getTypingWord();
  if (!last) return endLipSync();
  if (field.getTypingWaitCount() > 0) return stopLipSync();
  // The ignored words are one string and the test is a search within it: if it held ".,!", a typed
  // "," would rest the mouth and "a" would not.
  if (last->empty() || ignoreLipSyncWords_.find(*last) != std::string::npos) return stopLipSync();
  restartLipSync();
}

void TalkScene::setSentenceTime(std::uint32_t ms) {
  // Only ever lengthens the wait: at 5000 a wait of 1000 sets the end to 6000, and a following one
  // of 400 leaves it there. initSentence sets it back to 0.
  sentenceEndTime_ = std::max(sentenceEndTime_, Engine::now + ms);
}

// Holds back the start of the text and the end of the sentence by the same span, so a sentence
// cannot be passed before its words may appear.
void TalkScene::setWaitAnimationTime() {
  textDisplayTime_ = Engine::now + FOCUS_HOLD;
  setSentenceTime(FOCUS_HOLD);
}

// lastMusicVolume_ is both the saved level and the mark that a voice is on, with 0 for no voice. A
// second call with `true` therefore keeps the first saved level, and a second `false` does
// nothing. Code that changes the music sets the field to 0, so that an old level is not put back
// over the new one.
void TalkScene::setVoiceVolumeForMusic(bool voiceOn) {
  if (voiceOn) {
    if (lastMusicVolume_ != 0) return;
    lastMusicVolume_ = SoundManager::musicVolume();
    // The music is kept at its level under a voice.
    SoundManager::setMusicVolume(std::min(lastMusicVolume_, 1.0));
    return;
  }
  if (lastMusicVolume_ == 0) return;
  SoundManager::setMusicVolume(std::min(lastMusicVolume_, 1.0));
  lastMusicVolume_ = 0;
}

std::string TalkScene::getWordSoundEffect(const TalkSentenceParam& sentence) const {
  // A text of at most one UTF-16 unit is typed silently. Otherwise the ticking is for speaker id 0
  // and for the ids that the talk lists.
  if (utf::length16(sentence.words) <= 1) return {};
  const std::int32_t id = getSpeakerId(sentence);
  const auto& ticking = talkDef_->useSoundEffectId;
  if (id == 0 || std::find(ticking.begin(), ticking.end(), id) != ticking.end())
    return std::string(SoundEffectConstants::TALK_CHARACTER);
  return {};
}

bool TalkScene::existsWords() const {
  // No current sentence counts as having words, so the initSentence of the first one performs its
  // complete reset.
  return !currentSentence_ || !currentSentence_->words.empty();
}

TypingTextField& TalkScene::getTextField() const {
  const bool front = currentSentence_ && currentSentence_->speaker == TalkDef::FRONT;
  return front ? *typingTextFieldFront_ : *typingTextField_;
}

bool TalkScene::canStartText() const {
  return !textDisplay_ && Engine::now >= textDisplayTime_;
}

bool TalkScene::isWaiting() const {
  // Strict, so an end time of 0, the state after initSentence, means no wait.
  return Engine::now < sentenceEndTime_;
}

bool TalkScene::isPlayingMovie() const {
  // Looks at the scene's direct children; a finished movie has removed itself by the callback set
  // in preloadMovie.
  for (const Ref<DisplayObject>& child : children()) {
    if (const auto movie = child.as<MoviePlayer>(); movie && movie->isPlaying()) return true;
  }
  return false;
}

// Asks repeatedly whether the player is still in a matching room, and stops at the first answer
// that names none. An answer that is no array, or has null as its second element, counts as that.
void TalkScene::checkRoomEntry() {
  if (isDisposed()) return;
  const Action poll = bind([this] {
    HttpConnector::main().sendRequest(PacketUtil::createWithInt(VyxServletConstants::GENERAL_DETAIL_MATCHING_ROOM, {0}),
                                      bind([this](const Value& answer) {
                                        const bool inRoom = answer.isArray() && !answer.getOr(1).isNull();
                                        // A late answer may find the call already taken off, by an
                                        // earlier answer or by onDispose.
                                        if (inRoom || !checkMatchingCall_) return;
                                        Juggler::global().remove(checkMatchingCall_);
                                        checkMatchingCall_ = nullptr;
                                      }));
  });
  checkMatchingCall_ = Juggler::global().repeatCall(poll, ROOM_POLL_INTERVAL);
  // Advancing by one whole interval brings the first request now instead of an interval later.
  checkMatchingCall_->advanceTime(ROOM_POLL_INTERVAL);
}

/// The reveal of the talk's reward book, above the talk, which goes on beside it by its own timing.
void TalkScene::showGachaSkit() {
  // The values are gathered here and captured by copy, as the layout and the loads finish after
  // this method has returned. Two queues run in turn: revealQueue_ builds the layout, then
  // revealLoads_ fetches what the reveal asks for in its setup.
  std::vector<ItemParam> items;
  ValueList params;
  Ref<ItemParam> payItem;
  if (const Ref<GachaResult> reward = extraResult()) {
    items.push_back(*reward->items[0]);
    if (!reward->param.empty()) params.push_back(reward->param[0]);
    payItem = reward->payItem;
  } else {
    // A book newly obtained: its parameter holds no points.
    items.emplace_back(ItemParam::KIND_BOOK, getExtraRewardId(), 1);
    params.push_back(Value::array({Value(make<BookData>()), Value::ofInt(10)}));
  }
  if (reveal_) reveal_->dispose();
  reveal_ = nullptr;
  revealQueue_ = make<TaskQueue>();
  Engine::setupLayoutForTask(revealQueue_, "_ArchiveGetSkit", bind([this](const Ref<BuiltLayout>& layout) {
                               reveal_ = make<ArchiveGetSkitUI>(layout->root(), *this);
                             }));
  revealQueue_->registerOnProgress(bind([this, items, params, payItem](double ratio) {
    if (ratio < 1 || !reveal_) return;
    reveal_->getDisplaySprite()->setName("ArchiveGetSkit");
    addChild(reveal_->getDisplaySprite());
    revealLoads_ = make<TaskQueue>();
    reveal_->setup(revealLoads_, items, params, payItem);
    revealLoads_->startTask(bind([this](double done) {
      if (done >= 1) reveal_->startCharacter(bind([this] { finishGachaSkit(); }), false);
    }));
  }));
  revealQueue_->startTask();
}

// Brings back the music of the talk after the reveal, then takes the reveal away behind a fade.
void TalkScene::finishGachaSkit() {
  if (talkDef_->music > 0) {
    SoundManager::playMusicId(talkDef_->music, SoundManager::ENDLESS);
    if (talkDef_->volume > 0) SoundManager::setMusicVolume(std::min(talkDef_->volume, 1.0));
  } else {
    SoundManager::playMusicId(1, SoundManager::ENDLESS);
  }
  lastMusicVolume_ = 0;
  // Whatever happens to the talk meanwhile, the screen is uncovered again.
  Engine::closeTransition(bindStatic([reveal = reveal_] {
                            if (reveal && !reveal->isDisposed()) {
                              reveal->finish();
                              reveal->getDisplaySprite()->removeFromParent();
                            }
                            Engine::openTransition({}, TransitionEffect::TYPE_FADE);
                          }),
                          TransitionEffect::TYPE_FADE);
}

// May run before bindLayout has, so the parts that come from the layout are tested before use.
void TalkScene::onDispose() {
  // A skip that was confirmed as the scene went leaves no loading key behind.
  if (requestSkip_ && !finished_) Engine::hideLoading(this);
  if (checkMatchingCall_) Juggler::global().remove(checkMatchingCall_);
  checkMatchingCall_ = nullptr;
  if (root_) detachFrameStep();
  if (backgroundSkeleton_) backgroundSkeleton_->dispose();
  if (shutterImage_) shutterImage_->dispose();
  // The list has every player made at set-up, including those of branches that were not taken.
  for (const Ref<MoviePlayer>& movie : movieList_) movie->dispose();
  movieList_.clear();
  if (skipButton_) skipButton_->removeEventListeners(Event::TRIGGERED);
  if (touchableField_) touchableField_->removeEventListeners(TouchEvent::TOUCH);
  if (yesButton_) yesButton_->removeEventListeners(Event::TRIGGERED);
  if (noButton_) noButton_->removeEventListeners(Event::TRIGGERED);
  if (frontIcon_) frontIcon_->dispose();
  for (Slot* slot : {&center_, &left_, &right_}) {
    if (slot->skit) slot->skit->dispose();
    if (slot->model) slot->model->finish();
  }
  if (reveal_) reveal_->dispose();
  clearSoundParam();
  disposeSentenceMap(sentenceMap_);
  for (const Ref<EmotionSkeletonModel>& model : emotionSkeletonModelCache_) model->dispose();
  emotionSkeletonModelCache_.clear();
  skeletonDataMap_.clear();
  juggler->purge();
  BaseScene::onDispose();
}

// Descends into both answers, taken or not, and leaves the level empty with its index back at the
// start.
void TalkScene::disposeSentenceMap(TalkSentenceLevel& level) {
  for (TalkSentenceEntry& entry : level.paragraph) {
    if (entry.mapYes) disposeSentenceMap(*entry.mapYes);
    if (entry.mapNo) disposeSentenceMap(*entry.mapNo);
  }
  level.paragraph.clear();
  level.index = 0;
}

}  // namespace vyx
