#include "scene/comic/ComicScene.h"

#include <fmt/core.h>

#include <cmath>

#include "base/Number.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/input/TouchEvent.h"
#include "scene/comic/ComicPages.h"
#include "sound/SoundManager.h"
#include "ui/MessageDialog.h"

namespace vyx {
namespace {

constexpr double START_DELAY = 1.3;
constexpr double HURRIED_TIME_SCALE = 10;

/// Unlike the opening music, that of a step plays only once.
void changeMusic(const ComicSentenceParam& sentence) {
  const TextMap<std::string> parameters = sentence.parameters();
  std::string name = parameters.get("name");
  if (name.empty() && sentence.paramInt > 0) name = std::to_string(sentence.paramInt);
  const double volume = parseNumber(parameters.get("volume")).value_or(SoundManager::musicVolume());
  const std::optional<double> fade = parseNumber(parameters.get("fade"));

  if (name.empty()) {
    if (fade) return SoundManager::fadeOutMusic(*fade);
    SoundManager::stopMusic();
    return;
  }
  if (fade) {
    SoundManager::fadeInMusic(name, *fade);
  } else {
    SoundManager::playMusic(name);
  }
  SoundManager::setMusicVolume(volume);
}

}  // namespace

void ComicScene::show(const Ref<ComicDef>& comicDef, EndCallback callback) {
  Engine::pushScene(make<ComicScene>(comicDef, std::move(callback)), TransitionEffect::TYPE_FADE);
}

ComicScene::ComicScene(Ref<ComicDef> comicDef, EndCallback callback)
    : BaseScene(TYPE_COVER_ALL),
      comicDef_(std::move(comicDef)),
      callback_(std::move(callback)),
      steps_(stepsOf(*comicDef_)),
      pages_(make<ComicPages>(comicDef_->name, comicDef_->paragraph.size())) {}

ComicScene::~ComicScene() = default;

std::vector<ComicScene::Step> ComicScene::stepsOf(const ComicDef& comic) {
  std::vector<Step> steps;
  for (int page = 0; page < comic.paragraph.size(); ++page) {
    const Ref<ComicParagraphParam>& paragraph = comic.paragraph[page];
    if (!paragraph) continue;
    int number = 0;
    for (const Ref<ComicSentenceParam>& sentence : paragraph->sentences) {
      if (sentence) steps.push_back({page, ++number, sentence});
    }
  }
  return steps;
}

void ComicScene::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, "ComicLayout", bind(&ComicScene::bindLayout));
  pages_->preloadFirst(queue);
  for (const Step& step : steps_) {
    if (step.sentence->voiceId >= 0) preloadVoice(step.sentence->voiceId);
  }
  queue->registerOnProgress(bind([this](double ratio) {
    if (ratio >= 1) start();
  }));
  queue->startTask(onProgress);
}

void ComicScene::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  pageGroup_ = layout->get<Sprite>("pageGroup");
  touchableField_ = layout->get("touchableField");
  touchableField_->addEventListener(TouchEvent::TOUCH, bind(&ComicScene::onTouch));
  layout->get("btn_skip")->addEventListener(Event::TRIGGERED, bind(&ComicScene::onTriggeredSkipButton));
}

void ComicScene::preloadVoice(std::int32_t voiceId) {
  queue->addTask(bind([this, path = getVoicePath(voiceId)] {
    SoundManager::loadVoice(SoundManager::getVoiceId(path), path, bind([this] { queue->taskDone(); }));
  }));
}

std::string ComicScene::getVoicePath(std::int32_t voiceId) const {
  return fmt::format("rsrc/voice/comic/{}/{}.mp3", comicDef_->name, voiceId);
}

void ComicScene::start() {
  addChild(displaySprite);
  if (comicDef_->music > 0) {
    SoundManager::playMusicId(comicDef_->music, SoundManager::ENDLESS);
  } else {
    SoundManager::stopMusic();
  }
  const Action begin = bind([this] { juggler->delayCall(bind(&ComicScene::nextSentence), START_DELAY); });
  if (steps_.empty()) return begin();
  pages_->turnTo(steps_.front().page, pageGroup_, begin);
}

void ComicScene::nextSentence() {
  if (nextStep_ == steps_.size()) return finish();
  phase_ = Phase::Loading;
  sentenceForceTime_.reset();
  stopVoice();
  const Step& step = steps_[nextStep_++];
  pages_->turnTo(step.page, pageGroup_, bind([this, &step] { startSentence(step); }));
}

void ComicScene::startSentence(const Step& step) {
  const ComicSentenceParam& sentence = *step.sentence;
  if (sentence.event == ComicDef::EVENT_MUSIC) changeMusic(sentence);
  if (requestSkip_) return finish();
  if (sentence.voiceId >= 0) {
    SoundManager::playVoice(getVoicePath(sentence.voiceId), true, 0, 0,
                            bind([this](const SoundHandle& voice) { voice_ = voice; }));
  }
  TweenAnimator::startItself(pageGroup_, "show");
  animate(step);
}

void ComicScene::animate(const Step& step) {
  const ComicSentenceParam& sentence = *step.sentence;
  const std::string name =
      sentence.event == ComicDef::EVENT_ANIMATION ? sentence.paramStr : std::to_string(step.number);
  const Action completed = bind([this, forceTime = sentence.forceTime] { finishAnimating(forceTime); });
  SkeletonModel& model = pages_->model();

  phase_ = Phase::Animating;
  if (!model.containsAnimation(name)) {
    // The model only logs it, and the step completes once, at once: a model without its skeleton would never call.
    model.changeAnimation(name, false);
    return completed();
  }
  model.changeAnimation(name, false, completed);
  if (sentence.event == ComicDef::EVENT_APPEND_LOOP) model.appendAnimation(name + "_loop");
}

void ComicScene::finishAnimating(double forceTime) {
  if (!isPlaying()) return;
  phase_ = Phase::Animated;
  pages_->model().changeTimeScale(1);
  // Rounded, because the time came as a 32-bit real, in which 0.7 is a little less.
  if (forceTime > 0)
    sentenceForceTime_ = Engine::now + static_cast<std::uint32_t>(toInt32(std::round(forceTime * 1000)));
}

void ComicScene::advanceTime(double dt) {
  BaseScene::advanceTime(dt);
  if (!isPlaying()) return;
  if (requestSkip_) return finish();
  if (sentenceForceTime_ && Engine::now >= *sentenceForceTime_) nextSentence();
}

void ComicScene::stopVoice() {
  SoundManager::stopVoice(std::exchange(voice_, {}));
}

void ComicScene::onTouch(Event& event) {
  if (!event.as<TouchEvent>().getTouch(*touchableField_, TouchPhase::Ended)) return;
  if (phase_ == Phase::Animated) return nextSentence();
  if (phase_ == Phase::Animating) pages_->model().changeTimeScale(HURRIED_TIME_SCALE);
}

void ComicScene::onTriggeredSkipButton() {
  const auto onAnswer = [this](int result) {
    // The comic plays on behind the question, and may have ended by now.
    if (result == MessageDialog::RESULT_NEGATIVE || phase_ == Phase::Ended) return;
    Engine::showLoading(this);
    requestSkip_ = true;
  };
  MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM, GameSetting::getUIText("%talk.skip.message"),
                      bind(onAnswer));
}

void ComicScene::finish() {
  phase_ = Phase::Ended;
  pages_->close();
  stopVoice();
  Engine::hideLoading(this);
  callback_(*this);
}

void ComicScene::onDispose() {
  pages_->dispose();
  BaseScene::onDispose();
}

}  // namespace vyx
