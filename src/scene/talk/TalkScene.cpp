/*
 * Sets a talk scene up and moves it from sentence to sentence. setupProgress fills one queue with
 * the layout, the first background and cast, and what the script will need; when it is done,
 * start() shows the scene and schedules the first nextSentence. Each nextSentence clears the
 * previous sentence by initSentence, picks the following entry by the last answer and hands it to
 * loadSentence. Running out of entries ends the talk through finish(). The slots tie the parts
 * together: each holds the group, sprite, model and id of one opponent.
 */
#include "scene/talk/TalkScene.h"

#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "effects/skeleton/AnimationSearch.h"
#include "effects/skeleton/SkeletonSkitModel.h"
#include "effects/skeleton/SkeletonSkitSprite.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/input/TouchEvent.h"
#include "protocol/records/GachaRecords.h"
#include "scene/talk/TalkCast.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/TypingTextField.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

// The pause before the first sentence: this one counts from the end of the opening transition of a
// pushed scene, the one below from start() when the talk was not pushed.
constexpr double FIRST_SENTENCE_DELAY = 0.3;
constexpr double SWITCHED_START_DELAY = 1.3;
/// The centre of the design canvas, on which the skits stand so that they sit on their groups' pivots.
constexpr Point SKIT_POSITION(320, 568);

template <class T = DisplayObject>
Ref<T> childOf(const DisplayObjectContainer& parent, std::string_view name) {
  Ref<T> child = parent.getChildByName(name).as<T>();
  // A missing part stops the set-up with its name in the message, instead of showing up later as a
  // null reference in the middle of a talk.
  if (!child) throwError(("the talk layout has no " + std::string(name)).c_str());
  return child;
}

}  // namespace

void TalkScene::show(const Ref<TalkDef>& talkDef, EndCallback callback, Action pushCallback, bool disableStartEffect,
                     int transition, bool useLoading, bool result, const Ref<RefCounted>& extra) {
  // Captures by value, since with the start effect it runs after this function has returned, when
  // the screen is covered. pushCallback comes before the scene is made, while the caller's scene
  // is still the current one.
  const Action push = bindStatic([=] {
    if (pushCallback) pushCallback();
    Engine::pushScene(make<TalkScene>(talkDef, callback, true, transition, useLoading, result, extra),
                      TransitionEffect::TYPE_NONE, true);
  });
  if (disableStartEffect) return push();
  Engine::closeTransition(push, TransitionEffect::TYPE_FADE);
}

void TalkScene::showTutorial(const Ref<TalkDef>& talkDef, EndCallback callback, int transition, bool useLoading) {
  Engine::pushScene(make<TalkScene>(talkDef, std::move(callback), true, transition, useLoading),
                    TransitionEffect::TYPE_NONE, true);
}

std::optional<std::string> TalkScene::searchAnimation(const SkeletonModel* model, std::string_view animation) {
  return vyx::searchAnimation(model, animation);
}

std::optional<std::string> TalkScene::searchSpeakAnimation(const SkeletonModel& model, std::string_view animation) {
  return vyx::searchSpeakAnimation(model, animation);
}

// A null definition is replaced by an empty one, so the methods use talkDef_ without testing it.
TalkScene::TalkScene(Ref<TalkDef> talkDef, EndCallback callback, bool isPushScene, int transition, bool /*useLoading*/,
                     bool result, Ref<RefCounted> extra)
    : BaseScene(TYPE_COVER_ALL),
      talkDef_(talkDef ? std::move(talkDef) : make<TalkDef>()),
      callback_(std::move(callback)),
      isPushScene_(isPushScene),
      transition_(transition),
      resultTalk_(result),
      extraObject_(std::move(extra)) {}

TalkScene::~TalkScene() = default;

std::int32_t TalkScene::currentId(std::int32_t slot) const {
  if (slot == TalkDef::FRONT) return currentFrontId_;
  const Slot* opponent = slotOf(slot);
  // 0 when the slot is not an opponent's.
  return opponent ? opponent->id : 0;
}

// loadParagraph only adds to the queue, so it can be called before the layout exists. The progress
// callback must be registered before startTask, as it is what calls start().
void TalkScene::setupProgress(const ProgressCallback& onProgress) {
  ignoreLipSyncWords_ = GameSetting::getUIText("talk.ignore.lipsync.words");
  Engine::setupLayoutForTask(queue, "TalkLayout", bind(&TalkScene::bindLayout));
  // The ids stand at the positions of the slot values by which loadParagraph reads them; a new
  // order here would fetch the voices of the wrong speakers.
  loadParagraph(
      sentenceMap_, talkDef_->paragraph,
      {0, talkDef_->speakerFrontId, talkDef_->speakerLeftId, talkDef_->speakerRightId, talkDef_->speakerCenterId});
  queue->registerOnProgress(bind([this](double ratio) {
    if (ratio >= 1) start();
  }));
  queue->startTask(onProgress);
}

// Runs as the layout is ready and binds its parts to the members by name. It also adds the loading
// of the first background and cast to the same queue, so start() waits for those too.
void TalkScene::bindLayout(const Ref<BuiltLayout>& layout) {
  root_ = layout->root();
  displaySprite = root_;
  const DisplayObjectContainer& root = *root_;
  backgroundImage_ = childOf<Image>(root, "bg");
  backgroundSkeleton_ = childOf<SkeletonModel>(root, "bgSkeletonModel");
  pictureGroup_ = childOf<Sprite>(root, "picture");
  left_.group = layout->get<Sprite>("opponentLeft");
  center_.group = layout->get<Sprite>("opponentCenter");
  right_.group = layout->get<Sprite>("opponentRight");
  fillQuad_ = childOf<Quad>(root, "fill");
  screenEffectGroup_ = childOf<Sprite>(root, "screenEffect");
  shutterImage_ = childOf<Quad>(root, "shutter");
  emotionGroup_ = childOf<Sprite>(root, "emotion");
  playerGroup_ = childOf<Sprite>(root, "playerGroup");
  frontIcon_ = childOf<SkeletonModel>(*playerGroup_, "player");
  namePlate_ = layout->get<Sprite>("namePlate");
  speakerName_ = layout->get<ColorTextField>("name");
  windowGroup_ = layout->get<Sprite>("windowGroup");
  yesButton_ = childOf<ContainerButton>(*windowGroup_, "button_yes");
  noButton_ = childOf<ContainerButton>(*windowGroup_, "button_no");
  yesText_ = childOf<ColorTextField>(*yesButton_, "text_yes");
  noText_ = childOf<ColorTextField>(*noButton_, "text_no");
  typingTextField_ = layout->get<TypingTextField>("text");
  typingTextFieldFront_ = layout->get<TypingTextField>("text2");
  arrowIcon_ = layout->get("arrow");
  voiceIcon_ = layout->get("voice");
  skipButton_ = layout->get("btn_skip");

  TweenAnimator::startItself(arrowIcon_, "start");
  arrowIcon_->setVisible(false);
  speakerName_->setText("");
  typingTextField_->setText("");
  typingTextFieldFront_->setText("");
  yesButton_->addEventListener(Event::TRIGGERED, bind(&TalkScene::onYes));
  noButton_->addEventListener(Event::TRIGGERED, bind(&TalkScene::onNo));
  if (talkDef_->cannotSkip) skipButton_->setVisible(false);

  // An invisible field that takes the taps, widened by the margin on both sides: a width of 640
  // with a margin of 50 gives 740, from -50 to 690.
  touchableField_ = make<Quad>(Engine::designWidth + 2 * Engine::designWidthMargin, Engine::designHeight);
  touchableField_->setX(-Engine::designWidthMargin);
  touchableField_->setAlpha(0);
  touchableField_->addEventListener(TouchEvent::TOUCH, bind(&TalkScene::onTouch));
  layout->get<Sprite>("touchableFieldGroup")->addChild(touchableField_);

  // Kept hidden until start(), so that a half-loaded stage is not seen.
  root_->setVisible(false);
  addChild(root_);

  // The first occupants load in a queue of their own, which the outer queue counts as one task. It
  // is filled before the task that starts it is added.
  const Ref<TaskQueue> inner = make<TaskQueue>();
  loadInitialOccupants(inner);
  queue->addTask(bind([this, inner] {
    inner->registerOnProgress(bindStatic([queue = queue](double ratio) {
      if (ratio >= 1) queue->taskDone();
    }));
    inner->startTask();
  }));
}

// Queues the background, the front speaker and the opponents; a part that is not given, or not
// known, is left out.
void TalkScene::loadInitialOccupants(const Ref<TaskQueue>& inner) {
  const std::string background = talkBackgroundName(talkDef_->background);
  if (!background.empty())
    inner->addTask(bind([this, inner, background] {
      TextureCollector::loadTextureRsrc(background, bind([this, inner](const Ref<Texture>& texture) {
                                          if (texture) {
                                            backgroundImage_->setTexture(texture);
                                            backgroundImage_->readjustSize();
                                          }
                                          // Scale and position are set even when the texture did
                                          // not come, so a later background finds the image in
                                          // place.
                                          backgroundImage_->setScale(DEFAULT_BACK_GROUND_SCALING);
                                          resetBackGroundPosition();
                                          inner->taskDone();
                                        }));
    }));
  const std::int32_t frontId = talkDef_->speakerFrontId;
  if (GameSetting::existsCharaOrBook(frontId)) {
    inner->addTask(bind([this, inner, frontId] {
      const std::string name = VyxUtil::getCharaOrBookBustupSkeletonName(frontId);
      SkeletonModel::preload(name, bind([this, inner, frontId, name](const SkeletonResource& data) {
                               if (data.skeleton) {
                                 frontIcon_->setup(name, data);
                                 frontIcon_->show();
                                 frontIcon_->changeAnimation("idle", true);
                                 // Noted only once the skeleton is there. After a failed load the
                                 // id stays as it was, and a later change to the same character is
                                 // not taken for already done.
                                 currentFrontId_ = frontId;
                               }
                               inner->taskDone();
                             }));
    }));
  }
  loadOpponent(inner, left_, talkDef_->speakerLeftId);
  loadOpponent(inner, right_, talkDef_->speakerRightId);
  loadOpponent(inner, center_, talkDef_->speakerCenterId);
  // Gives the queue a last task even when the talk names neither background nor cast; the outer
  // queue waits for this one to reach 1.
  inner->addTask(inner->doneCallback());
}

// The sprite and model are made before the id is checked, so an empty slot has them as well. The
// id and the place in the group follow after loading.
void TalkScene::loadOpponent(const Ref<TaskQueue>& inner, Slot& slot, std::int32_t id) {
  const Ref<SkeletonSkitSprite> skit = makeSkit(slot);
  slot.skit = skit;
  if (!GameSetting::existsCharaOrBook(id)) return;
  inner->addTask(bind([this, inner, &slot, skit, id] {
    const std::string name = VyxUtil::getCharaOrBookSkeletonName(id);
    SkeletonModel::preload(name, bind([this, inner, &slot, skit, id, name](const SkeletonResource& data) {
                             if (!data.skeleton) return inner->taskDone();
                             slot.model->setup(name, data);
                             waitForSkit(skit, bind([this, inner, &slot, skit, id] {
                                           skit->setState("def");
                                           skit->show();
                                           skit->changeAnimation(charaOrBookAnimation(id, "idle"));
                                           slot.group->addChild(skit);
                                           slot.id = id;
                                           inner->taskDone();
                                         }));
                           }));
  }));
}

// Replaces the slot's model but not its sprite: the caller decides when the returned sprite takes
// the old one's place.
Ref<SkeletonSkitSprite> TalkScene::makeSkit(Slot& slot) {
  slot.model = make<SkeletonSkitModel>();
  auto skit = make<SkeletonSkitSprite>();
  skit->setPosition(SKIT_POSITION);
  skit->addChild(slot.model);
  return skit;
}

// Looks at the models again through a callback of the engine until none is still loading, then
// runs `ready`. When they are loaded already, `ready` runs within this call.
void TalkScene::waitForSkit(const Ref<SkeletonSkitSprite>& skit, Action ready) {
  for (const Ref<SkeletonModel>& model : skit->skitModelList()) {
    if (!model->isLoaded()) {
      Engine::addSequentialCallback(bind([this, skit, ready] { waitForSkit(skit, ready); }));
      return;
    }
  }
  ready();
}

std::string TalkScene::charaOrBookAnimation(std::int32_t id, std::string_view animation,
                                            const TalkSentenceParam* sentence) const {
  // Books have animations of their own for talks: "idle" becomes "talk_idle_loop" and "smile"
  // becomes "talk_smile". Characters, and whoever speaks in front, keep the plain name.
  if ((sentence && sentence->speaker == TalkDef::FRONT) || GameSetting::isChara(id)) return std::string(animation);
  if (animation == "idle") return "talk_idle_loop";
  return "talk_" + std::string(animation);
}

Ref<GachaResult> TalkScene::extraResult() const {
  const Ref<GachaResult> result = extraObject_.as<GachaResult>();
  // Callers read items[0] without a test, so a result whose first item is missing counts as none.
  return result && !result->items.empty() && result->items[0] ? result : nullptr;
}

std::int32_t TalkScene::getExtraRewardId() const {
  if (const Ref<GachaResult> result = extraResult(); result && result->items[0]->id != 0) return result->items[0]->id;
  const std::int32_t job = UserDataWrapper::data() ? UserDataWrapper::wrapper().getCurrentDeckIndex() : 0;
  const auto& books = TalkDef::TUTORIAL_PRESENT_ARCHIVE;
  // The deck index is clamped to the list: with three books an index of 5 gives the last and -1
  // the first. Without user data it is 0.
  return books[static_cast<std::size_t>(std::clamp<std::int32_t>(job, 0, books.size() - 1))];
}

void TalkScene::start() {
  // Added only now, so a skip cannot be asked for while the talk is still being set up.
  skipButton_->addEventListener(Event::TRIGGERED, bind(&TalkScene::onTriggeredSkipButton));
  root_->setVisible(true);
  if (talkDef_->music > 0) {
    SoundManager::playMusicId(talkDef_->music, SoundManager::ENDLESS);
    if (talkDef_->volume > 0) SoundManager::setMusicVolume(std::min(talkDef_->volume, 1.0));
  } else if (talkDef_->volume == -1) {
    SoundManager::stopMusic();
  }
  // No level saved from earlier music may be put back over the one just set.
  lastMusicVolume_ = 0;
  initTalk();
  // A pushed scene begins after the screen has opened; one that was not pushed opens nothing and
  // starts its delay at once.
  if (isPushScene_) {
    Engine::openTransition(bind([this] { juggler->delayCall(bind(&TalkScene::nextSentence), FIRST_SENTENCE_DELAY); }),
                           transition_);
  } else {
    juggler->delayCall(bind(&TalkScene::nextSentence), SWITCHED_START_DELAY);
  }
  if (resultTalk_) checkRoomEntry();
}

void TalkScene::initTalk() {
  initSentence();
  TweenAnimator::startItself(frontIcon_, "init", true);
  TweenAnimator::startItself(namePlate_, "hide", true);
}

// initSentence comes first because it judges by currentSentence_, which must still be the old
// sentence then. The answer is used for one step and cleared, so it cannot steer a later choice.
void TalkScene::nextSentence() {
  if (finished_) return;
  initSentence();
  TalkSentenceEntry* entry = sentenceMap_.next(choice_);
  choice_.reset();
  currentSentence_ = entry ? entry->sentence : nullptr;
  if (!currentSentence_) return finish();
  // Joined words are added to the text on display, so that text must stay. A sentence without
  // words leaves it alone too.
  if (!connectWords_ && !currentSentence_->words.empty()) {
    typingTextField_->setText("");
    typingTextFieldFront_->setText("");
  }
  loadSentence(entry);
}

void TalkScene::initSentence() {
  // Voice and emotions are ended only after a sentence with words. They play on through the silent
  // events that follow it, such as a change of background, and a running movie also spares the
  // voice.
  const bool hadWords = existsWords();
  talking_ = false;
  detachFrameStep();
  if (hadWords && !isPlayingMovie()) {
    stopVoice();
    TweenAnimator::startItself(voiceIcon_, "stop");
    setVoiceVolumeForMusic(false);
  }
  yesButton_->setVisible(false);
  noButton_->setVisible(false);
  choicesPhase_ = CHOICES_PHASE_NONE;
  // Times of 0 mean no wait, no deadline and no focus hold.
  sentenceEndTime_ = sentenceForceTime_ = textDisplayTime_ = 0;
  endLipSync();
  if (hadWords) finishEmotions();
}

}  // namespace vyx
