// How each sentence's event changes the stage before its words begin.
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "effects/movie/MoviePlayer.h"
#include "effects/skeleton/SkeletonSkitModel.h"
#include "effects/skeleton/SkeletonSkitSprite.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "scene/talk/EmotionSkeletonModel.h"
#include "scene/talk/TalkScene.h"
#include "sorv/text/TypingTextField.h"

namespace vyx {
namespace {

constexpr double SHUTTER_SWEEP = 0.5;
constexpr double QUICK_SHUTTER_SWEEP = 0.25;
// Holds are in milliseconds, tween times in seconds. A full shutter takes 0.5 to close, 0.7 of
// delay and 0.5 to open, which makes 1700; the plain fade takes 0.2 out and 0.2 in, which makes
// 400.
constexpr std::uint32_t SHUTTER_HOLD = 1700;
constexpr std::uint32_t HALF_SHUTTER_HOLD = 300;
constexpr std::uint32_t FADE_HOLD = 400;
constexpr double BACKGROUND_FADE = 0.2;
constexpr double OPPONENT_MOVE = 0.2;

}  // namespace

// Applies the sentence's event, then starts the sentence once the queue is done. An event that
// adds tasks holds the words back until each reports taskDone, while the others act at once. An
// event whose resource did not load is skipped, and its sentence still starts.
void TalkScene::setupSentence(const Ref<TalkSentenceParam>& sentence, const Loaded& param) {
  if (isDisposed()) return;
  const Ref<TaskQueue> tasks = make<TaskQueue>();
  TalkSentenceParam& s = *sentence;
  switch (s.event) {
    case TalkDef::EVENT_CHANGE:
      if (param.skeleton || param.skit) changeCharacter(s, param, tasks);
      break;
    case TalkDef::EVENT_ANIMATION: changeAnimation(getTargetSprite(s), s.paramStr, &s); break;
    case TalkDef::EVENT_CHOICES: choicesPhase_ = CHOICES_PHASE_WAITING; break;
    case TalkDef::EVENT_BACKGROUND:
      if (param.texture) changeBackGround(s, param.texture);
      break;
    case TalkDef::EVENT_DISAPPEAR: disappear(s, tasks); break;
    case TalkDef::EVENT_TWEEN: tween(s); break;
    case TalkDef::EVENT_MUSIC: music(s); break;
    case TalkDef::EVENT_EMOTION: startEmotion(s); break;
    case TalkDef::EVENT_PICTURE_IMAGE:
      if (param.texture || param.effect) controlPicture(s, &param);
      break;
    case TalkDef::EVENT_OPPONENT_POS: moveOpponent(s); break;
    case TalkDef::EVENT_BACKGROUND_POS: moveBackgroundPos(s); break;
    case TalkDef::EVENT_SOUND: soundEffect(s.paramStr); break;
    case TalkDef::EVENT_FOCUS_CHARACTER:
      arrowIcon_->setVisible(false);
      typingTextField_->setText("");
      typingTextFieldFront_->setText("");
      setForcusCharacter(s);
      break;
    case TalkDef::EVENT_MOVIE: playMovie(param.movie); break;
    case TalkDef::EVENT_BACKGROUND_SKELETON:
      if (param.skeleton) changeBackGroundSkeleton(s, *param.skeleton, tasks);
      break;
    case TalkDef::EVENT_SCREEN_EFFECT: screenEffect(s); break;
    case TalkDef::EVENT_EXTRA:
      if (s.paramInt == 1) showGachaSkit();
      break;
    default: break;
  }
  // A character change plays the animation itself on the new figure. Its swap may still be pending
  // here, so playing it now could reach the old one.
  if (!s.anime.empty() && s.event != TalkDef::EVENT_CHANGE) changeAnimation(getTargetSprite(s), s.anime, &s);
  // Gives the queue at least one task, so an event that added none still reaches a ratio of 1 and
  // starts its sentence.
  tasks->addTask(tasks->doneCallback());
  tasks->registerOnProgress(bind([this, sentence](double ratio) {
    if (ratio >= 1) startSentence(sentence);
  }));
  tasks->startTask();
}

// Swaps the texture directly while the background is invisible. Otherwise the swap happens at the
// end of a fade out, or once the shutter has swept in, so the change itself is covered. Only these
// two set a sentence time.
void TalkScene::changeBackGround(const TalkSentenceParam& sentence, const Ref<Texture>& texture) {
  const TalkParams params(sentence.paramStr);
  if (backgroundImage_->alpha() <= 0) {
    backgroundImage_->setTexture(texture);
    return relocation(params);
  }
  if (!params.has("shutter")) {
    TweenAnimator::startTween(
        backgroundImage_, "FADEOUT_VARIABLE_ALPHA", {{"time", BACKGROUND_FADE}}, bind([this, params, texture] {
          changeBackGroundImage(params, texture);
          TweenAnimator::startTween(backgroundImage_, "FADEIN_VARIABLE_ALPHA", {{"time", BACKGROUND_FADE}});
        }));
    return setSentenceTime(FADE_HOLD);
  }
  // "quick" halves the sweeps but not the hold set below.
  const double sweep = params.has("quick") ? QUICK_SHUTTER_SWEEP : SHUTTER_SWEEP;
  const bool half = params.get("shutter") == "half";
  TweenAnimator::startTween(shutterImage_, "ALPHA_AND_MOVE_POS",
                            {{"alpha", 1}, {"x", -500}, {"fromX", 740}, {"y", 0}, {"fromY", 0}, {"time", sweep}},
                            bind([this, params, texture, sweep, half] {
                              changeBackGroundImage(params, texture);
                              // A half shutter stays where the first sweep left it, over the new
                              // background.
                              if (half) return;
                              // Counted from the end of the first sweep. At 0.5 the shutter rests
                              // for 0.7 and then moves for 0.5; its alpha drops only after 1.2,
                              // when the move is over.
                              const double delay = sweep + 0.2;
                              TweenAnimator::startTween(shutterImage_, "MOVE_POS_AND_ALPHA",
                                                        {{"alpha", 0},
                                                         {"delay", delay},
                                                         {"alphaDelay", delay + sweep},
                                                         {"x", 740},
                                                         {"fromX", -500},
                                                         {"y", 0},
                                                         {"fromY", 0},
                                                         {"time", sweep}});
                            }));
  setSentenceTime(half ? HALF_SHUTTER_HOLD : SHUTTER_HOLD);
}

void TalkScene::changeBackGroundImage(const TalkParams& params, const Ref<Texture>& texture) {
  backgroundImage_->setTexture(texture);
  // The old scale is cleared before the size is taken from the new texture; relocation then
  // applies the scale this sentence asks for.
  backgroundImage_->setScale(1);
  backgroundImage_->readjustSize();
  relocation(params);
}

void TalkScene::relocation(const TalkParams& params) {
  // The scale comes first, because the position is worked out from the image's resulting width and
  // height.
  backgroundImage_->setScale(params.number("scale", DEFAULT_BACK_GROUND_SCALING));
  resetBackGroundPosition();
}

void TalkScene::resetBackGroundPosition() {
  const double margin = Engine::designWidthMargin;
  // Centres the image on the design width, as the margin cancels out: width 640, margin 40 and an
  // image of 800 give -80, whose middle is 320. The bottom edges are aligned, so a taller image
  // runs over the top.
  backgroundImage_->setX((Engine::designWidth + 2 * margin - backgroundImage_->width()) / 2 - margin);
  backgroundImage_->setY(Engine::designHeight - backgroundImage_->height());
  backgroundPosition_ = TalkDef::POS_CENTER;
}

void TalkScene::changeBackGroundSkeleton(const TalkSentenceParam& sentence, const SkeletonResource& data,
                                         const Ref<TaskQueue>& queue) {
  // The task holds its own copies of the name and data, since it may run after the caller's
  // references have gone.
  queue->addTask(bind([this, name = sentence.paramStr, data, queue] {
    backgroundSkeleton_->finish();
    backgroundSkeleton_->setup(name, data);
    backgroundSkeleton_->show();
    backgroundSkeleton_->changeAnimation("def", true);
    queue->taskDone();
  }));
}

// Replaces the figure of the front icon or of a stage slot. Without an animation in the sentence
// the figure gets its idle one. Unless "hide" is given, the swap is a queued task, so the words
// wait for it.
void TalkScene::changeCharacter(const TalkSentenceParam& sentence, const Loaded& param, const Ref<TaskQueue>& queue) {
  const std::int32_t id = sentence.paramInt == TalkDef::EXTRA ? getExtraRewardId() : sentence.paramInt;
  const std::string animation = sentence.anime.empty() ? charaOrBookAnimation(id, "idle", &sentence) : sentence.anime;
  const TalkParams params(sentence.paramStr);

  if (sentence.speaker == TalkDef::FRONT) {
    if (!param.skeleton) return;
    const SkeletonResource data = *param.skeleton;
    queue->addTask(bind([this, queue, id, data, animation] {
      const Action switched = bind([this, queue, id, data, animation] {
        switchFrontIcon(id, data, animation);
        queue->taskDone();
      });
      // The icon needs hiding only if the front speaker spoke last; otherwise the new one is set
      // up at once.
      if (prevSpeaker_ != TalkDef::FRONT) return switched();
      TweenAnimator::startItself(frontIcon_, "hide", true, switched);
      TweenAnimator::startItself(namePlate_, "hide_lower", true, bind([this] { speakerName_->setText(""); }));
      typingTextField_->setText("");
      typingTextFieldFront_->setText("");
      arrowIcon_->setVisible(false);
      // The icon and name plate are now hidden, so the front no longer counts as the previous
      // speaker.
      prevSpeaker_ = TalkDef::NONE;
      setSentenceTime(ICON_ANIMATION_TIME);
    }));
    return;
  }

  Slot* slot = slotOf(sentence.speaker);
  if (!slot || !param.skit) return;
  const Ref<SkeletonSkitSprite> skit = param.skit;
  // A counted reference keeps the sentence alive until the hide tween ends. The const is cast away
  // only to build it; the callbacks just read.
  const Ref<TalkSentenceParam> kept(const_cast<TalkSentenceParam*>(&sentence));
  // With "hide" the swap happens at once on an invisible group, without tweens or a task, so the
  // words do not wait.
  if (params.has("hide")) {
    slot->group->setAlpha(0);
    swapSkit(*slot, skit, sentence, animation);
    slot->id = id;
    return setFloatTween(*slot, params);
  }
  // Hide, swap and show run in sequence, each from the end of the one before, and taskDone comes
  // last. Leaving out a step's callback would keep the sentence from starting. The slot is
  // captured by address, so it must stay in place until then.
  queue->addTask(bind([this, queue, slot, skit, kept, animation, id, params] {
    TweenAnimator::startItself(slot->group, "hide", false, bind([this, queue, slot, skit, kept, animation, id, params] {
                                 swapSkit(*slot, skit, *kept, animation);
                                 TweenAnimator::startItself(slot->group, "show", false,
                                                            bind([this, queue, slot, id, params] {
                                                              slot->id = id;
                                                              setFloatTween(*slot, params);
                                                              queue->taskDone();
                                                            }));
                               }));
  }));
}

void TalkScene::switchFrontIcon(std::int32_t id, const SkeletonResource& data, const std::string& animation) {
  frontIcon_->finish();
  frontIcon_->setup(VyxUtil::getCharaOrBookBustupSkeletonName(id), data);
  frontIcon_->show();
  frontIcon_->changeAnimation(animation, true);
  currentFrontId_ = id;
}

void TalkScene::swapSkit(Slot& slot, const Ref<SkeletonSkitSprite>& skit, const TalkSentenceParam& sentence,
                         const std::string& animation) {
  // A skit that is handed in again must not be finished, as it is about to be shown.
  if (slot.skit && slot.skit != skit) slot.skit->finish(true);
  slot.skit = skit;
  skit->setState("def");
  changeAnimation(skit, animation, &sentence);
  skit->show();
  slot.group->addChild(skit);
}

void TalkScene::setFloatTween(const Slot& slot, const TalkParams& params) {
  if (params.has("float")) {
    TweenAnimator::startTween(slot.group, "FLOAT");
  } else {
    // Ends a FLOAT left by an earlier sentence, so floating lasts only while the changes keep
    // asking for it.
    TweenAnimator::finishTween(slot.group);
  }
}

// Plays the animation if the sentence's model has it, or else the substitute that searchAnimation
// finds. A model that is not loaded, or has no substitute, leaves the target as it was. Without a
// model the name is used unchanged.
void TalkScene::changeAnimation(const Ref<DisplayObject>& target, std::string_view animation,
                                const TalkSentenceParam* sentence) {
  if (!target) return;
  const Ref<SkeletonModel> model = getTargetSkeletonModel(sentence);
  const bool held = model && model->containsAnimation(animation);
  std::optional<std::string> name = std::string(animation);
  if (model && !held) {
    if (!model->isLoaded()) return;
    name = searchAnimation(model.get(), animation);
    if (!name) return;
  }
  if (const auto skit = target.as<SkeletonSkitSprite>()) return skit->changeAnimation(*name, true);
  if (const auto single = target.as<SkeletonModel>()) {
    // Checked again, since the name may not have been tested at all when the sentence had no
    // model.
    if (single->containsAnimation(*name)) single->changeAnimation(*name, true);
  }
}

void TalkScene::disappear(const TalkSentenceParam& sentence, const Ref<TaskQueue>& queue) {
  const std::int32_t speaker = sentence.speaker;
  if (speaker == TalkDef::FRONT) {
    // Nothing is on show, so no task is added and the words are not delayed.
    if (currentFrontId_ == 0) return;
    queue->addTask(bind([this, queue] {
      TweenAnimator::startItself(frontIcon_, "hide", true, bind([this, queue] {
                                   frontIcon_->finish();
                                   currentFrontId_ = 0;
                                   queue->taskDone();
                                 }));
    }));
    return;
  }
  if (speaker == TalkDef::PICTURE_IMAGE) {
    queue->addTask(bind([this, queue, paramStr = sentence.paramStr] {
      // The picture's hide gets no callback and the task is done at once, so the words start while
      // it may still be fading.
      hidePicture(TalkParams(paramStr), {});
      queue->taskDone();
    }));
    return;
  }
  Slot* slot = slotOf(speaker);
  // An id of 0 marks an empty slot. The callback below uses the skit without a test, so id and
  // skit have to be cleared together.
  if (!slot || slot->id == 0) return;
  queue->addTask(bind([this, queue, slot] {
    TweenAnimator::startItself(slot->group, "hide", false, bind([queue, slot] {
                                 slot->skit->finish(true);
                                 slot->skit = nullptr;
                                 slot->id = 0;
                                 queue->taskDone();
                               }));
  }));
}

// Starts an emotion on a pooled model, or ends the running ones when the speaker is NONE.
void TalkScene::startEmotion(const TalkSentenceParam& sentence) {
  if (sentence.speaker == TalkDef::NONE) return finishEmotions();
  const TalkParams params(sentence.paramStr);
  const Point point = getEmotionPoint(sentence);
  const Ref<DisplayObjectContainer> parent = getParent(sentence);
  const Ref<EmotionSkeletonModel> model = getEmotionSkeletonModel();
  model->start(point, params, skeletonDataMap_);
  if (parent) {
    // The scale is set on the shared group, so emotions already showing in it follow the latest
    // speaker's scale too.
    emotionGroup_->setScaleX(parent->scaleX());
    emotionGroup_->setScaleY(parent->scaleY());
  }
  // A name without preloaded data leaves the model free, and it then stays out of the group. The
  // sound below plays either way.
  if (model->isUsing()) emotionGroup_->addChild(model);
  if (params.has("sound")) soundEffect(params.get("sound"));
}

void TalkScene::moveOpponent(TalkSentenceParam& sentence) {
  const Ref<DisplayObject> target = getTarget(sentence);
  if (!target) return;
  // The target lies paramInt quarter widths from the middle, and the tween wants the distance from
  // the current x. With a width of 640, paramInt 1 means 480, so a figure at 200 moves by 280.
  const double deltaX = Engine::designWidth / 2.0 + Engine::designWidth / 4.0 * sentence.paramInt - target->x();
  const TalkParams params(sentence.paramStr);
  // An invisible figure jumps to its place, since nobody would see it move; a "time" key overrides
  // either choice.
  double time = target->alpha() <= 0 ? 0 : OPPONENT_MOVE;
  if (params.has("time")) time = params.number("time", time);
  // Kept in the script, so that a sentence handed out again waits the same.
  if (sentence.waitTime == 0 && time > 0.1) sentence.waitTime = time - 0.1;
  finishTween(target);
  TweenAnimator::startTween(target, "MOVE_POS_LINEAR", {{"deltaX", deltaX}, {"deltaY", 0}, {"time", time}});
}

void TalkScene::playMovie(const Ref<MoviePlayer>& movie) {
  if (!movie) return;
  // Once it plays, the movie is held by the display list and no longer by movieList_.
  std::erase(movieList_, movie);
  addChild(movie);
  movie->play();
}

}  // namespace vyx
