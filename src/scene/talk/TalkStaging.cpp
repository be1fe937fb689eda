// The staging that events use: music and sounds, emotions, pictures, the speaker's focus, the background's pan and
// screen effects; and the lookups from a slot to its part of the scene.
#include "data/master/GameSetting.h"
#include "effects/player/EffectPlayerManager.h"
#include "effects/skeleton/ScriptResourceName.h"
#include "effects/skeleton/SkeletonSkitModel.h"
#include "effects/skeleton/SkeletonSkitSprite.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "scene/talk/EmotionSkeletonModel.h"
#include "scene/talk/PictureSprite.h"
#include "scene/talk/TalkCast.h"
#include "scene/talk/TalkScene.h"
#include "sorv/text/ApplicationContext.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

constexpr std::uint32_t LIT = 0xFFFFFF;
// Half brightness, 128 of 255 in each channel, for the slots that are not speaking.
constexpr std::uint32_t DIMMED = 0x808080;
// Used when a sentence gives no time for the pan.
constexpr double BACKGROUND_PAN_TIME = 0.4;

}  // namespace

// Starts, fades or stops the music. A positive paramInt gives the default name, which a "name"
// item overrides. `fade` is optional because its mere presence selects the fading calls, even when
// its text is no number and it becomes 0.
void TalkScene::music(const TalkSentenceParam& sentence) {
  std::string name = sentence.paramInt > 0 ? std::to_string(sentence.paramInt) : std::string();
  double volume = SoundManager::musicVolume();
  std::optional<double> fade;
  double startTime = 0;
  std::int32_t loops = SoundManager::ENDLESS;
  const TalkParams params(sentence.paramStr);
  for (const auto& [key, value] : params.items()) {
    // An item with an empty value changes nothing, so "noloop" needs some value to count, though
    // its content is not read.
    if (value.empty()) continue;
    if (key == "name") name = value;
    if (key == "volume") volume = TalkParams::leadingNumber(value).value_or(volume);
    if (key == "fade") fade = TalkParams::leadingNumber(value).value_or(0);
    if (key == "startTime") startTime = TalkParams::leadingNumber(value).value_or(0);
    if (key == "noloop") loops = 0;
  }
  if (!name.empty()) name = scriptResourceName(name);
  // No usable name means silence: a fade out if one was asked for, otherwise a stop. Both return
  // before the volume is touched.
  if (name.empty()) {
    if (fade) return SoundManager::fadeOutMusic(*fade);
    SoundManager::stopMusic();
    return;
  }
  if (!fade) {
    SoundManager::playMusic(name, loops, startTime);
  } else if (name != SoundManager::getplayingMusicName()) {
    SoundManager::fadeInMusic(name, *fade, loops, startTime);
  }
  // Capped from above, so a script volume of 1.5 is set as 1.0.
  SoundManager::setMusicVolume(std::min(volume, 1.0));
}

void TalkScene::soundEffect(const std::string& name) {
  const std::string effect = scriptResourceName(name);
  if (!effect.empty()) SoundManager::playEffect(effect, -1);
}

// Returns the first idle model and makes a new one only if all are busy, so emotions that overlap
// get separate models. The cache keeps its own reference to each.
Ref<EmotionSkeletonModel> TalkScene::getEmotionSkeletonModel() {
  for (const Ref<EmotionSkeletonModel>& model : emotionSkeletonModelCache_) {
    if (!model->isUsing()) return model;
  }
  return emotionSkeletonModelCache_.emplace_back(make<EmotionSkeletonModel>());
}

void TalkScene::finishEmotions() {
  for (const Ref<EmotionSkeletonModel>& model : emotionSkeletonModelCache_) {
    if (model->isUsing()) model->finish();
  }
}

TalkScene::Slot* TalkScene::slotOf(std::int32_t speaker) {
  // Casting const away is allowed here because this overload runs on a non-const scene, whose
  // slots are not const either.
  return const_cast<Slot*>(std::as_const(*this).slotOf(speaker));
}

const TalkScene::Slot* TalkScene::slotOf(std::int32_t speaker) const {
  switch (speaker) {
    case TalkDef::LEFT: return &left_;
    case TalkDef::RIGHT: return &right_;
    case TalkDef::CENTER: return &center_;
    default: return nullptr;
  }
}

Ref<DisplayObject> TalkScene::getTarget(const TalkSentenceParam& sentence) const {
  switch (sentence.speaker) {
    case TalkDef::NONE: return root_;
    case TalkDef::FRONT: return playerGroup_;
    case TalkDef::WINDOW: return windowGroup_;
    case TalkDef::BACKGROUND: return backgroundImage_;
    case TalkDef::FILL: return fillQuad_;
    case TalkDef::SHUTTER: return shutterImage_;
    case TalkDef::PICTURE_IMAGE:
      // With no picture up, the empty group stands in, so the caller still gets an object.
      return pictureGroup_->numChildren() > 0 ? pictureGroup_->getChildAt(0) : Ref<DisplayObject>(pictureGroup_);
    default: {
      const Slot* slot = slotOf(sentence.speaker);
      return slot ? Ref<DisplayObject>(slot->group) : nullptr;
    }
  }
}

Ref<DisplayObjectContainer> TalkScene::getParent(const TalkSentenceParam& sentence) const {
  switch (sentence.speaker) {
    case TalkDef::FRONT: return playerGroup_;
    case TalkDef::WINDOW: return windowGroup_;
    case TalkDef::LEFT:
    case TalkDef::RIGHT:
    case TalkDef::CENTER: return slotOf(sentence.speaker)->group;
    case TalkDef::NONE:
    case TalkDef::BACKGROUND:
    case TalkDef::FILL:
    case TalkDef::SHUTTER:
    case TalkDef::PICTURE_IMAGE: return root_;
    default: return nullptr;
  }
}

Ref<SkeletonModel> TalkScene::getTargetSkeletonModel(const TalkSentenceParam* sentence) const {
  if (!sentence) return nullptr;
  if (sentence->speaker == TalkDef::FRONT) return frontIcon_;
  if (sentence->speaker == TalkDef::BACKGROUND) return backgroundSkeleton_;
  const Slot* slot = slotOf(sentence->speaker);
  return slot ? Ref<SkeletonModel>(slot->model) : nullptr;
}

Ref<DisplayObject> TalkScene::getTargetSprite(const TalkSentenceParam& sentence) const {
  if (sentence.speaker == TalkDef::FRONT) return currentFrontId_ != 0 ? Ref<DisplayObject>(frontIcon_) : nullptr;
  if (sentence.speaker == TalkDef::BACKGROUND) return backgroundSkeleton_;
  const Slot* slot = slotOf(sentence.speaker);
  return slot ? Ref<DisplayObject>(slot->skit) : nullptr;
}

std::int32_t TalkScene::getSpeakerId(const TalkSentenceParam& sentence) const {
  return currentId(sentence.speaker);
}

// Gives the place for an emotion: the anchor of the front group or slot, moved to the head if a
// shown model has such a bone. Speakers without either get the pivot of the root.
Point TalkScene::getEmotionPoint(const TalkSentenceParam& sentence) const {
  const auto anchor = [](const DisplayObject& group) {
    const Point at = Engine::getCoordGlobal(group);
    return Point(at.x + group.pivotX(), at.y + group.pivotY());
  };
  if (sentence.speaker == TalkDef::FRONT) return anchor(*playerGroup_);
  const Slot* slot = slotOf(sentence.speaker);
  if (!slot) return Point(root_->pivotX(), root_->pivotY());
  Point point = anchor(*slot->group);
  const SkeletonSkitModel* model = slot->model.get();
  if (model && model->isShown() && model->existsBoneAtName("head")) {
    const Point head = model->getBonePositionAtName("head");
    point = Point(point.x + head.x, point.y + head.y);
    // Only the centre slot applies its group's scale, to the finished sum. With an anchor of (300,
    // 400), a head at (0, -150) and a scale of 0.8, the point goes from (300, 250) to (240, 200).
    if (sentence.speaker == TalkDef::CENTER) {
      point = Point(point.x * slot->group->scaleX(), point.y * slot->group->scaleY());
    }
  }
  return point;
}

void TalkScene::controlPicture(const TalkSentenceParam& sentence, const Loaded* content) {
  const TalkParams params(sentence.paramStr);
  if (!content) return hidePicture(params, {});
  // The parts are copied out because the bound step below may run only after a hide tween, when
  // `content` may be gone.
  const Ref<Texture> texture = content->texture;
  const Ref<EffectPlayer> effect = content->effect;
  const std::int32_t pos = sentence.paramInt;
  hidePicture(params, bind([this, params, texture, effect, pos] {
                auto picture = make<PictureSprite>(texture, effect, *pictureGroup_);
                picture->start(Point(0, 0), params);
                if (picture->isTopView()) setPictureForefront();
                picture->showPicture(params.get("tweenName"), pos);
              }));
}

// Clears the way for a new picture, or just hides when there is no callback. "change" replaces the
// first picture, and "finish" hides those with that resource name. A callback with neither runs at
// once and the old pictures stay, while no callback and no "finish" hides them all.
void TalkScene::hidePicture(const TalkParams& params, const Action& callback) {
  if (pictureGroup_->numChildren() == 0) {
    if (callback) callback();
    return;
  }
  if (params.has("change")) return changePicture(params, callback);
  const std::string finishName = params.get("finish");
  if (callback && finishName.empty()) return callback();

  std::vector<Ref<PictureSprite>> hiding;
  for (const Ref<DisplayObject>& child : pictureGroup_->children()) {
    const auto picture = child.as<PictureSprite>();
    if (picture && (finishName.empty() || picture->resourceName() == finishName)) hiding.push_back(picture);
  }
  // The new picture comes once, when the last of those it replaces has gone.
  auto left = std::make_shared<std::size_t>(hiding.size());
  // The count is complete before the first hide starts, so a picture that reports back at once
  // cannot trigger the callback early. With two pictures it goes from 2 to 1 to 0, and the second
  // report runs the callback.
  const Action last = callback ? Action(bindStatic([left, callback] {
    if (--*left == 0) callback();
  }))
                               : Action();
  for (const Ref<PictureSprite>& picture : hiding) picture->hidePicture(params.get("tweenName"), last);
}

// Hides child 0 only and leaves further pictures as they are. If that child is not a
// PictureSprite, the callback runs without a wait.
void TalkScene::changePicture(const TalkParams& params, const Action& callback) {
  const auto first = pictureGroup_->getChildAt(0).as<PictureSprite>();
  if (!first) {
    if (callback) callback();
    return;
  }
  first->hidePicture(params.get("tweenName"), callback);
}

// Takes the highest index among the group itself and the three slots. With the pictures at 3 and
// the slots at 4, 5 and 6, the group goes to 6; if it is already the highest, it keeps its place.
void TalkScene::setPictureForefront() {
  int highest = root_->getChildIndex(pictureGroup_);
  for (const Slot* slot : {&left_, &right_, &center_}) highest = std::max(highest, root_->getChildIndex(slot->group));
  root_->setChildIndex(pictureGroup_, highest);
}

// Moves the focus by comparing the new speaker with prevSpeaker_: the old plate leaves with the
// tween that fits its position, and the new name is set only after that, so the text does not
// change while the old plate is still in view.
Ref<Record> TalkScene::setForcusCharacter(const TalkSentenceParam& sentence, bool words) {
  const int s = sentence.speaker;
  const Ref<Record> def =
      s >= TalkDef::FRONT && s <= TalkDef::CENTER ? GameSetting::getCharaOrBook(currentId(s)) : nullptr;
  // The same speaker again needs no tween, but the caller still gets the record.
  if (s == prevSpeaker_) return def;
  // The bound steps may run after this call has returned, so they hold a reference to the
  // sentence. It must therefore be an object already managed by Ref, not a local one.
  const Ref<TalkSentenceParam> kept(const_cast<TalkSentenceParam*>(&sentence));
  const auto plate = [this](std::string_view name, const Action& then = {}) {
    TweenAnimator::startItself(namePlate_, name, true, then);
  };
  const auto front = [this](std::string_view name) { TweenAnimator::startItself(frontIcon_, name, true); };
  const Action clearName = bind([this] { speakerName_->setText(""); });

  if (s == TalkDef::FRONT) {
    const Action show = bind([this, kept, def, plate, front] {
      setSpeakerName(*kept, def);
      plate("lower");
      front("show");
    });
    // After NONE there is no plate to take out, so the new one comes in directly.
    if (prevSpeaker_ == TalkDef::NONE) {
      show();
    } else {
      plate("hide_left", show);
    }
    setWaitAnimationTime();
  } else if (s >= TalkDef::LEFT && s <= TalkDef::CENTER) {
    const Action show = bind([this, kept, def, plate] {
      setSpeakerName(*kept, def);
      plate("left");
    });
    if (prevSpeaker_ == TalkDef::FRONT) {
      front("hide");
      plate("hide_lower", show);
      if (words) setWaitAnimationTime();
    } else if (prevSpeaker_ == TalkDef::NONE) {
      show();
    } else {
      plate("hide_left", show);
    }
    // Stacking and tint change at once and do not wait for the plate.
    raiseAndLight(s);
  } else if (s == TalkDef::NONE || s == TalkDef::FILL) {
    if (prevSpeaker_ == TalkDef::FRONT) {
      front("hide");
      plate("hide_lower", clearName);
      if (words) setWaitAnimationTime();
    } else {
      plate("hide_left", clearName);
    }
    // FILL brings all slots back to full light, while NONE leaves the tints of the last speaker.
    if (s == TalkDef::FILL) lightAll();
  } else {
    return def;
  }
  prevSpeaker_ = s == TalkDef::FILL ? TalkDef::NONE : s;
  return def;
}

// A name written in the sentence wins and is shown as it stands. Otherwise the cast name goes
// through replaceText, and without a record the plate is blank.
void TalkScene::setSpeakerName(const TalkSentenceParam& sentence, const Ref<Record>& def) {
  if (!sentence.speakerName.empty()) return speakerName_->setText(sentence.speakerName);
  speakerName_->setText(def ? ApplicationContext::replaceText(talkCastName(def)) : std::string());
}

void TalkScene::raiseAndLight(int speaker) {
  Slot* speaking = slotOf(speaker);
  int highest = -1;
  for (Slot* slot : {&left_, &right_, &center_}) {
    if (slot != speaking) highest = std::max(highest, root_->getChildIndex(slot->group));
  }
  // The speaker moves only if another slot lies above it, and then just as far as the highest of
  // them.
  if (highest > root_->getChildIndex(speaking->group)) root_->setChildIndex(speaking->group, highest);
  for (Slot* slot : {&left_, &right_, &center_}) {
    if (slot->model) slot->model->changeColor(slot == speaking ? LIT : DIMMED);
  }
}

void TalkScene::lightAll() {
  for (Slot* slot : {&left_, &right_, &center_}) {
    if (slot->model) slot->model->changeColor(LIT);
  }
}

// Pans the background from the stored position to the new one, and can fade slots out and in along
// with it. If the position is unchanged, "in" and "out" have no effect either.
void TalkScene::moveBackgroundPos(const TalkSentenceParam& sentence) {
  const std::int32_t p = sentence.paramInt;
  if (p == backgroundPosition_) return;
  // In real numbers: a script's position may lie anywhere in its 32 bits.
  const double direction = static_cast<double>(backgroundPosition_) - p;
  // One step is 90 percent of the overhang on one side. With an image 1400 wide and a visible
  // width of 1000 that is 400 / 2 * 0.9 = 180, so going from position 0 to 1 gives a delta of
  // -180.
  const double distance = (backgroundImage_->width() - (Engine::designWidth + 2 * Engine::designWidthMargin)) / 2 * 0.9;
  const double delta = distance * direction;
  const TalkParams params(sentence.paramStr);
  const double moveTime = params.has("time") ? params.number("time", BACKGROUND_PAN_TIME) : BACKGROUND_PAN_TIME;
  TweenAnimator::startTween(backgroundImage_, "MOVE_POS_LINEAR",
                            {{"deltaX", delta}, {"deltaY", 0}, {"time", moveTime}});
  backgroundPosition_ = p;

  // A slot's own name selects it whatever its state. Any other text selects the slots whose model
  // is shown and whose alpha matches: above 0 for "out", otherwise for "in".
  const auto groupsFor = [this](const std::string& key, bool visible) {
    std::vector<const Slot*> groups;
    for (const Slot* slot : {&left_, &right_, &center_}) {
      const bool named = (key == "LEFT" && slot == &left_) || (key == "RIGHT" && slot == &right_) ||
                         (key == "CENTER" && slot == &center_);
      const bool any = key != "LEFT" && key != "RIGHT" && key != "CENTER";
      const bool shown =
          slot->model && slot->model->isShown() && (visible ? slot->group->alpha() > 0 : slot->group->alpha() <= 0);
      if (named || (any && shown)) groups.push_back(slot);
    }
    return groups;
  };
  if (params.has("out")) {
    for (const Slot* slot : groupsFor(params.get("out"), true)) {
      const Ref<Sprite> group = slot->group;
      // A tween still running on the group is finished first, so that it does not compete with the
      // new one for the position.
      finishTween(group);
      // The group slides twice as far as the background, in half the time. Once it has faded, the
      // same distance is taken off again: with a delta of -180, a group at 300 ends at -60 and is
      // put back to 300.
      TweenAnimator::startTween(group, "FADEOUT_MOVE_X", {{"deltaX", 2 * delta}, {"time", moveTime / 2}},
                                bindStatic([group, delta] { group->setX(group->x() - 2 * delta); }));
    }
  }
  if (params.has("in")) {
    for (const Slot* slot : groupsFor(params.get("in"), false)) {
      if (slot->model) slot->model->changeColor(LIT);
      // The delay lets the leaving groups go first: with a time of 0.4 they use the first 0.2 and
      // the arrivals the second.
      TweenAnimator::startTween(slot->group, "FADEIN_MOVE_X_DELAY",
                                {{"delay", moveTime / 2}, {"deltaX", 2 * delta}, {"time", moveTime / 2}});
    }
  }
}

void TalkScene::screenEffect(const TalkSentenceParam& sentence) {
  if (sentence.paramStr.empty()) {
    // Works on a copy of the list, because removing an effect from its parent changes the
    // children.
    const std::vector<Ref<DisplayObject>> shown = screenEffectGroup_->children();
    for (const Ref<DisplayObject>& child : shown) {
      if (const auto effect = child.as<EffectPlayer>()) {
        effect->removeFromParent();
        effect->finishAll();
        effect->dispose();
      }
    }
    return;
  }
  const TalkParams params(sentence.paramStr);
  const std::string name = scriptResourceName(params.get("name"));
  if (name.empty()) return;
  const std::int32_t x = params.integer("x");
  const std::int32_t y = params.integer("y");
  // Kept optional so that the colour 0, which is black, differs from no colour at all.
  const std::optional<std::uint32_t> color =
      params.has("color") ? std::optional(static_cast<std::uint32_t>(params.integer("color"))) : std::nullopt;
  // The script's x and y are added to the position the effect already has. It joins the group
  // before it starts, and is tinted after that.
  EffectPlayerManager::acquireEffectPlayer(name, false, bind([this, x, y, color](const Ref<EffectPlayer>& effect) {
                                             effect->setX(effect->x() + x);
                                             effect->setY(effect->y() + y);
                                             screenEffectGroup_->addChild(effect);
                                             effect->start();
                                             if (color) effect->changeColor(*color);
                                           }));
}

}  // namespace vyx
