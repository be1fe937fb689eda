/*
 * Reveals a list of books one by one as a chain of steps: flash, character, rarity, name and gain,
 * each started when the one before ends. setup queues the skeletons, backdrop and icons and has to
 * come before any of the start methods. currentIndex_ picks the item, its parameters and its
 * skeleton together. waitingSkip_ and waitingNext_ tell what a tap may do at the moment, while
 * skipRequired_ makes the remaining steps run through without waiting. The caller's callback runs
 * after the last book or after a skip.
 */
#include "ui/book/ArchiveGetSkitUI.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "engine/transitions/TransitionEffect.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/animation/DelayedCall.h"
#include "platform/display/input/TouchEvent.h"
#include "platform/host/Random.h"
#include "protocol/ResponseMismatchError.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

using Sounds = SoundEffectConstants;

constexpr double FLASH_SOUND_DELAY = 0.3;
constexpr double FILL_FLASH_SECONDS = 1;
constexpr double RARITY_DELAY = 2;
constexpr std::int32_t PAID_WITH_MONEY_SHIFT = 5;
constexpr std::int32_t PAID_WITH_TICKET_SHIFT = 10;
constexpr std::int32_t VARIANT_RARITY = 3;
constexpr double VARIANT_CHANCE = 0.5;
constexpr std::int32_t RARITY_RARE = BookDef::RARE_4;
/// The shop's backdrop, for a reveal without a battle's.
constexpr std::string_view BACKDROP_SKELETON = "bg-gacha_skel";

/// The points gained and the points after, of a book already owned; nothing for a new one.
std::optional<std::pair<std::int32_t, std::int32_t>> pointsOf(const Value& param) {
  // A param such as [x, [10, 60]] means 10 points gained and 60 afterwards. Any other shape gives
  // nothing, and the book is then treated as new.
  const Value gain = param.getOr(1);
  if (!gain.isArray() || gain.size() < 2 || !gain[0].isInteger() || !gain[1].isInteger()) return std::nullopt;
  return std::pair(gain[0].integer(), gain[1].integer());
}

}  // namespace

ArchiveGetSkitUI::ArchiveGetSkitUI(Ref<Sprite> sprite, SceneControl& control)
    : UIBase(std::move(sprite), &control), control_(control) {
  const Sprite& root = *displaySprite;
  bg0_ = DisplayTreeUtil::get<Image>(root, "bg0");
  bg_ = DisplayTreeUtil::get<SkeletonModel>(root, "bg");
  group_ = DisplayTreeUtil::get<Sprite>(root, "sprite");
  chara_ = DisplayTreeUtil::get<SkeletonModel>(*group_, "chara");
  glow_ = DisplayTreeUtil::get(*group_, "glow");
  int i = 0;
  // The three flashes fill places 0 to 2, which is why playOn subtracts 2 from the rarity.
  for (const char* name : {"flash2", "flash3", "flash4"}) flashes_[i++] = DisplayTreeUtil::get(*group_, name);
  rare_ = DisplayTreeUtil::get<SkeletonModel>(*group_, "rare");
  get_ = DisplayTreeUtil::get(*group_, "get");
  getPP_ = DisplayTreeUtil::get<Sprite>(*group_, "getPP");
  nameSprite_ = DisplayTreeUtil::get<Sprite>(*group_, "nameSprite");
  classIcon_ = DisplayTreeUtil::get<Image>(*nameSprite_, "class");
  name_ = DisplayTreeUtil::get<ColorTextField>(*nameSprite_, "name");
  quad_ = DisplayTreeUtil::get(*group_, "quad");
  fill_ = DisplayTreeUtil::get(root, "fill");
  skip_ = DisplayTreeUtil::get<ContainerButton>(root, "btn_skip");
  quad_->setTouchable(true);
  quad_->addEventListener(TouchEvent::TOUCH, bind(&ArchiveGetSkitUI::onTouch));
  skip_->addEventListener(Event::TRIGGERED, bind([this] {
                            // Noted even when doSkip can do nothing yet, so that the step now
                            // running, or the next one, picks it up. The second flag keeps result
                            // music from starting on the way out.
                            skipRequired_ = true;
                            notResultMusic_ = true;
                            doSkip(true);
                          }));
  // The fill must not take the touches meant for the parts below it.
  fill_->setTouchable(false);
  setVisible(false);
}

void ArchiveGetSkitUI::setup(const Ref<TaskQueue>& queue, std::vector<ItemParam> items, ValueList params,
                             const Ref<ItemParam>& payItem, std::int32_t backgroundId) {
  items_ = std::move(items);
  params_ = std::move(params);
  payItem_ = payItem;
  backgroundId_ = backgroundId;
  rare_->hide();
  // Resources of an earlier reveal are dropped before the list is sized anew, so each place starts
  // empty.
  releaseSkeletons();
  skeletonDataList_.resize(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Ref<BookDef> def = GameSetting::getBook(items_[i].id);
    // Checked here because bookDef later reads the book without a check.
    if (!def) throw ResponseMismatchError("no book of id " + std::to_string(items_[i].id));
    const std::string name = VyxUtil::getBookSkillSkeletonName(def->id);
    queue->addTask(bind([this, i, name, done = queue->doneCallback()] {
      SkeletonModel::preload(name, bind([this, i, done](const SkeletonResource& resource) {
                               // A preload may end after finish has cleared the list; its resource
                               // is then ignored, but the task still reports that it is done.
                               if (i < skeletonDataList_.size()) skeletonDataList_[i] = resource;
                               done();
                             }));
    }));
  }
  // A positive id shows a still picture in place of the skeleton backdrop. Otherwise a backdrop
  // loaded by an earlier setup is used again without a new task.
  if (backgroundId_ > 0) {
    bg_->hide();
    TextureCollector::loadTextureForTask(queue, "bg-background" + StringUtil::decimalFormat("000", backgroundId_),
                                         bind([this](const Ref<Texture>& texture) { bg0_->setTexture(texture); }));
  } else if (bg_->isLoaded()) {
    bg_->show();
    bg_->changeAnimation("def_loop", true);
  } else {
    queue->addTask(bind([this, done = queue->doneCallback()] {
      bg_->load(std::string(BACKDROP_SKELETON), bind([this, done] {
                  bg_->show();
                  bg_->changeAnimation("def_loop", true);
                  done();
                }));
    }));
  }
  // The job icons are kept until disposal, so only the first setup queues them.
  if (iconsLoaded_) return;
  iconsLoaded_ = true;
  for (int job = 0; job < 4; ++job) {
    TextureCollector::loadTextureForTask(
        queue, "common0@classicon" + std::to_string(job),
        bind([this, job](const Ref<Texture>& texture) { jobIconTextureMap_[job] = texture; }));
  }
}

// Common to all three ways to start. The index is reset before setCannotTouch, which judges the
// current book.
void ArchiveGetSkitUI::begin(const Action& callback) {
  callback_ = callback;
  currentIndex_ = 0;
  waitingSkip_ = waitingNext_ = skipRequired_ = false;
  running_ = true;
  setVisible(true);
  setCannotTouch();
}

// Plays the full chain for every book, with the result music allowed.
void ArchiveGetSkitUI::start(const Action& callback, bool fadeout) {
  fadeout_ = fadeout;
  skip_->setVisible(true);
  notResultMusic_ = false;
  nextFunc_ = Next::Flash;
  begin(callback);
  showFlash();
}

// The caller's function stands in for the flash, and runNext calls it again for each later book.
// It must be set, since it is called without a check.
void ArchiveGetSkitUI::startWithFlashFunc(const Action& flashFunc, const Action& callback) {
  flashFunc_ = flashFunc;
  notResultMusic_ = true;
  nextFunc_ = Next::FillFlash;
  begin(callback);
  showFillFlash();
}

// The first book starts at the character without a flash; those after it go through showFlash.
void ArchiveGetSkitUI::startCharacter(const Action& callback, bool fadeout) {
  fadeout_ = fadeout;
  skip_->setVisible(true);
  notResultMusic_ = true;
  nextFunc_ = Next::Flash;
  begin(callback);
  group_->setAlpha(1);
  quad_->setAlpha(1);
  setupCharacter();
  showCharacter();
}

// Valid only while currentIndex_ points at an item; past the end, at() throws.
const BookDef& ArchiveGetSkitUI::bookDef() const {
  return *GameSetting::getBook(items_.at(currentIndex_).id);
}

void ArchiveGetSkitUI::setupCharacter() {
  // Ends what the previous book left running before the next skeleton is set up.
  chara_->finish();
  chara_->setup(VyxUtil::getBookSkillSkeletonName(bookDef().id), skeletonDataList_.at(currentIndex_));
  chara_->show();
  chara_->changeAnimation("center", true);
}

void ArchiveGetSkitUI::showFlash() {
  if (!notResultMusic_) SoundManager::stopMusic();
  control_.getSceneJuggler().delayCall(bind([this] { playEffect(Sounds::GACHA_START); }), FLASH_SOUND_DELAY);
  chara_->finish();
  chara_->setup(VyxUtil::getBookSkillSkeletonName(bookDef().id), skeletonDataList_.at(currentIndex_));
  chara_->show();
  chara_->changeAnimation("center", true, bind([this] {
                            // The first book fades in through a scene transition; later ones
                            // remove the fill that doNext put up.
                            if (fadeout_) {
                              if (currentIndex_ == 0) {
                                Engine::openTransition({}, TransitionEffect::TYPE_FADE, true);
                              } else {
                                TweenAnimator::startItself(fill_, "hide", true);
                              }
                            }
                            // A skip pressed before this point found no step to cut short, so it
                            // is honoured here.
                            if (skipRequired_) return showRarity(true);
                            waitingSkip_ = true;
                            // The animation number is the rarity plus a shift for the kind of
                            // payment. Rarity 3 gives "start3", paid with money "start8", and with
                            // a gacha ticket "start13".
                            std::int32_t number = bookDef().rarity;
                            if (payItem_ && payItem_->kind == ItemParam::KIND_MONEY) number += PAID_WITH_MONEY_SHIFT;
                            if (payItem_ && payItem_->kind == ItemParam::KIND_GACHA_TICKET)
                              number += PAID_WITH_TICKET_SHIFT;
                            std::string animation = "start" + std::to_string(number);
                            // From rarity 3 on, a random value of at least 0.5 picks the second
                            // variant, such as "start8_b".
                            if (bookDef().rarity >= VARIANT_RARITY && Random::next() >= VARIANT_CHANCE)
                              animation += "_b";
                            bg_->changeAnimation(animation, false, bind([this] {
                                                   // A tap during the flash has already led to
                                                   // showRarity, which clears the flag; without this
                                                   // check the character would be shown a second time.
                                                   if (waitingSkip_) showCharacter();
                                                 }));
                          }));
}

void ArchiveGetSkitUI::showFillFlash() {
  flashFunc_();
  // Neither waiting flag is set on this path, so a tap has no effect until showGet has finished.
  control_.getSceneJuggler().delayCall(bind([this] {
                                         setupCharacter();
                                         showCharacter();
                                       }),
                                       FILL_FLASH_SECONDS);
}

void ArchiveGetSkitUI::playOn(const char* tween, bool /*once*/) {
  TweenAnimator::startItself(group_, tween, true);
  TweenAnimator::startItself(chara_, tween);
  const std::int32_t rarity = bookDef().rarity;
  // Rarity 0 or 1 uses the glow, 2 to 4 use flashes 0 to 2, and anything higher has no light of
  // its own.
  const Ref<DisplayObject> glow = rarity <= 1 ? glow_ : rarity <= 4 ? flashes_[rarity - 2] : nullptr;
  if (glow) TweenAnimator::startItself(glow, tween);
  TweenAnimator::startItself(quad_, tween);
}

void ArchiveGetSkitUI::showCharacter() {
  playEffect(Sounds::GACHA_SHOW_CHARACTER);
  if (backgroundId_ <= 0) bg_->changeAnimation("def_loop");
  group_->setAlpha(1);
  quad_->setAlpha(1);
  playOn("show", false);
  // Kept so that showRarity can cancel it. After a flash waitingSkip_ is still set, so a tap can
  // cut this delay short.
  rarityCall_ = control_.getSceneJuggler().delayCall(bind([this] { showRarity(false); }), RARITY_DELAY);
}

void ArchiveGetSkitUI::showRarity(bool endStates) {
  waitingSkip_ = false;
  // A tap one second into the delay arrives here early; if the call stayed in the juggler, the
  // rarity would be shown again a second later.
  if (rarityCall_) control_.getSceneJuggler().remove(rarityCall_);
  rarityCall_ = nullptr;
  if (backgroundId_ <= 0) bg_->changeAnimation("def_loop");
  const std::int32_t rarity = bookDef().rarity;
  playEffect(rarity == RARITY_RARE ? Sounds::GACHA_GET_RARE : Sounds::GACHA_GET_NORMAL);
  if (endStates) {
    // The skipped steps jump to their end poses, and the sounds that belong to them are silenced
    // below.
    playOn("shown", false);
    for (const std::string_view effect : {Sounds::GACHA_START, Sounds::GACHA_SHOW_CHARACTER}) {
      const auto found = soundParamMap_.find(effect);
      if (found == soundParamMap_.end()) continue;
      SoundManager::stopEffect(found->second);
      soundParamMap_.erase(found);
    }
  }
  // Fixed for this step, so that showName runs exactly once, either right away or at the end of
  // the animation, even if skip is pressed in between.
  const bool skipNoted = skipRequired_;
  const std::string animation = "start" + std::to_string(rarity);
  rare_->show();
  rare_->changeAnimation(animation, true, bind([this, animation, skipNoted] {
                           rare_->changeAnimation(animation + "_loop");
                           if (!skipNoted) showName();
                         }));
  if (skipNoted) showName();
}

void ArchiveGetSkitUI::showName() {
  const bool skipNoted = skipRequired_;
  const BookDef& def = bookDef();
  // The job is clamped to the four icons that setup loads.
  if (const Ref<Texture>& icon = jobIconTextureMap_.at(std::clamp(def.job, 0, 3))) classIcon_->setTexture(icon);
  name_->setText(ColorTextField::getPlainText(def.name));
  const bool started = TweenAnimator::startItself(nameSprite_, "showName", false, bind([this, skipNoted] {
                                                    if (!skipNoted) showGet();
                                                  }));
  // If the tween could not start, no end would be reported and the chain would stop here, so the
  // next step is called directly.
  if (skipNoted || !started) showGet();
}

void ArchiveGetSkitUI::showGet() {
  cannotTouch_ = false;
  const auto points = pointsOf(params_.getOr(currentIndex_));
  const auto done = [this] {
    // The tween may end after a skip or finish has closed the reveal; music and waiting must not
    // begin then.
    if (!running_) return;
    if (!notResultMusic_) SoundManager::playMusic(Sounds::GACHA_RESULT, SoundManager::ENDLESS);
    waitingNext_ = true;
  };
  bool started = false;
  // A gain of zero counts as a new book and plays "get".
  if (points && points->first > 0) {
    DisplayTreeUtil::get<ColorTextField>(*getPP_, "point")->setText(std::to_string(points->first));
    // The earlier total is worked out backwards: 60 after a gain of 10 shows 50. The subtraction
    // is done in 64 bits so it cannot overflow, and a negative result is shown as 0.
    DisplayTreeUtil::get<ColorTextField>(*getPP_, "before")
        ->setText(std::to_string(std::max<std::int64_t>(0, std::int64_t{points->second} - points->first)));
    DisplayTreeUtil::get<ColorTextField>(*getPP_, "after")->setText(std::to_string(points->second));
    started = TweenAnimator::startItself(getPP_, "Exchange", true, bind(done));
  } else {
    started = TweenAnimator::startItself(get_, "get", true, bind(done));
  }
  if (!started) done();
  // Passing true ends the whole reveal, so books still to come are not shown after a skip.
  if (skipRequired_) doNext(true);
}

void ArchiveGetSkitUI::doNext(bool skip) {
  waitingNext_ = false;
  // Already points at the next book here, so bookDef must not be used until the size has been
  // checked.
  ++currentIndex_;
  if (!notResultMusic_) SoundManager::stopMusic();
  SoundManager::stopEffectAll();
  soundParamMap_.clear();
  if (currentIndex_ < static_cast<int>(items_.size()) && !skip) {
    // Touches stay blocked while the old book is hidden; runNext then decides afresh for the new
    // one.
    cannotTouch_ = true;
    if (fadeout_) TweenAnimator::startItself(fill_, "show", true);
    const bool started = TweenAnimator::startItself(group_, "hide", false, bind(&ArchiveGetSkitUI::runNext));
    if (!started) runNext();
    return;
  }
  running_ = false;
  skip_->setVisible(false);
  // Taken out of the member before the call, so the callback may start another reveal without its
  // own callback being cleared. It must have been set, as it is called without a check.
  const Action callback = std::exchange(callback_, nullptr);
  callback();
}

void ArchiveGetSkitUI::runNext() {
  rare_->hide();
  // Both gain displays are reset, whichever of them the last book used.
  TweenAnimator::startItself(get_, "hide", true);
  TweenAnimator::startItself(getPP_, "hide", true);
  setCannotTouch();
  nextFunc_ == Next::Flash ? showFlash() : showFillFlash();
}

void ArchiveGetSkitUI::doSkip(bool skip) {
  if (!running_) return;
  // The first tap only completes the current book; the next one, once waitingNext_ is set, moves
  // on.
  if (waitingSkip_) return showRarity(true);
  if (waitingNext_) doNext(skip);
}

void ArchiveGetSkitUI::onTouch(Event& event) {
  // Only the beginning of a touch counts, so one press cannot act twice.
  if (!event.as<TouchEvent>().getTouch(*quad_, TouchPhase::Began)) return;
  if (!cannotTouch_) doSkip(false);
}

/// A new book, and a book of the highest rarity, are shown to the end before a touch counts.
void ArchiveGetSkitUI::setCannotTouch() {
  // Keeps bookDef within the list.
  if (currentIndex_ >= static_cast<int>(items_.size())) return;
  const auto points = pointsOf(params_.getOr(currentIndex_));
  const bool owned = points && points->first > 0;
  cannotTouch_ = !owned || bookDef().rarity == RARITY_RARE;
}

void ArchiveGetSkitUI::playEffect(std::string_view name) {
  // The callback may come later than this call, so it holds its own copy of the name. A sound
  // played again replaces its former handle.
  const std::string key(name);
  SoundManager::playEffect(name, 0, 0, bind([this, key](const SoundHandle& handle) { soundParamMap_[key] = handle; }));
}

void ArchiveGetSkitUI::finish() {
  setVisible(false);
  TweenAnimator::startItself(group_, "hide");
  chara_->finish();
  releaseSkeletons();
  // Clearing this makes doSkip and the end of showGet do nothing from now on; the caller's
  // callback is not called.
  running_ = false;
}

void ArchiveGetSkitUI::releaseSkeletons() {
  skeletonDataList_.clear();
}

void ArchiveGetSkitUI::onDispose() {
  SoundManager::stopEffectAll();
  releaseSkeletons();
  jobIconTextureMap_ = {};
  if (displaySprite) displaySprite->removeFromParent(true);
  if (chara_) chara_->dispose();
  // Dropped so that whatever the two functions captured is released with this object.
  callback_ = nullptr;
  flashFunc_ = nullptr;
  UIBase::onDispose();
}

}  // namespace vyx
