/*
 * Runs a scene from the events of a skeleton's own animation. While shown, the model sits on the
 * global juggler, and each tick puts the followers back on their bones. An event either ends the
 * model, shakes the scene container or starts a named child, which joins the followers unless it
 * is fixed. Hiding or removing the model takes it off the juggler, and finishing also empties it.
 */
#include "effects/skeleton/SkeletonSkitModel.h"

#include "base/Number.h"
#include "effects/player/EffectPlayer.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/animation/Juggler.h"
#include "sorv/core/SorvGlobal.h"

namespace vyx {
namespace {

constexpr int DEFAULT_SHAKE_COUNT = 1;
constexpr double DEFAULT_SHAKE_TIME = 0.05;

// A missing key and a key without a value both give an empty text.
std::string textOf(const EventParam& param, std::string_view key) {
  const auto found = param.find(key);
  return found != param.end() ? found->second.value_or("") : "";
}

// The fallback replaces text that does not parse as well as NaN and infinity, so neither reaches a
// position or a tween.
double numberOf(const EventParam& param, std::string_view key, double fallback = 0) {
  const std::optional<double> number = parseNumber(textOf(param, key));
  return number && std::isfinite(*number) ? *number : fallback;
}

// The key alone is enough: "effect:a,fix" is fixed, while "fix:0" and "fix:false" are not. Since
// `textOf` gives an empty text for a bare key and for a missing one, `contains` has to tell them
// apart.
bool isFixed(const EventParam& param) {
  const std::string value = textOf(param, "fix");
  return param.contains("fix") && value != "false" && value != "0";
}

void shakeScreen(const EventParam& param) {
  const Ref<DisplayObject> screen = SorvGlobal::services().getSceneContainer();
  if (!screen) return;
  TweenAnimator::shake(screen, toInt32(numberOf(param, "repeat", DEFAULT_SHAKE_COUNT)), numberOf(param, "x"),
                       numberOf(param, "y"), numberOf(param, "time", DEFAULT_SHAKE_TIME));
}

}  // namespace

bool SkeletonSkitModel::isLoaded() const {
  for (const Ref<DisplayObject>& child : std::vector(children())) {
    if (const auto player = child.as<EffectPlayer>(); player && !player->isLoaded()) return false;
    if (const auto model = child.as<SkeletonModel>(); model && !model->isLoaded()) return false;
  }
  return SkeletonModel::isLoaded();
}

void SkeletonSkitModel::show() {
  SkeletonModel::show();
  // Without a skeleton there are no bones to follow, so the model is not put on the juggler.
  if (!skeletonAnimation()) return;
  // Behind the skeleton, so that the followers find the bones where this frame has put them.
  Juggler::global().remove(this);
  Juggler::global().add(this);
}

void SkeletonSkitModel::hide(int trackIndex) {
  SkeletonModel::hide(trackIndex);
  Juggler::global().remove(this);
}

// The argument is ignored: the base gets false and so releases the skeleton.
void SkeletonSkitModel::onRemove(bool /*cache*/) {
  Juggler::global().remove(this);
  SkeletonModel::onRemove(false);
}

void SkeletonSkitModel::finish(bool /*cache*/) {
  // Works on a copy, because a child that is itself a skit model leaves this parent as it
  // finishes.
  for (const Ref<DisplayObject>& child : std::vector(children().rbegin(), children().rend())) {
    if (const auto player = child.as<EffectPlayer>()) player->finishAll();
    if (const auto model = child.as<SkeletonModel>()) model->finish();
  }
  onRemove();
  followers_.clear();
  // Short of `dispose`, which is final.
  removeFromParent();
  removeChildren(0, -1, true);
  removeEventListeners();
  setShown(false);
}

void SkeletonSkitModel::advanceTime(double /*seconds*/) {
  for (const Follower& follower : followers_) place(follower);
}

// With the bone at (100, 40) and an offset of (5, -10) the actor goes to (105, 30). If the
// skeleton lacks the bone, the actor stays where it is.
void SkeletonSkitModel::place(const Follower& follower) const {
  if (const Bone* bone = findBone(follower.bone)) follower.actor->setPosition(bone->worldPosition() + follower.offset);
}

void SkeletonSkitModel::processUpdateEvent(const std::string& eventName, const std::optional<EventParam>& param) {
  if (eventName == "finish") {
    // With a listener, finishing is left to it, as in `SkeletonSkitSprite::onMemberFinished`. In
    // builder mode the event is not sent, so a model with a listener then just stays.
    if (!hasEventListener(FINISHED_EVENT)) finish();
    if (!SorvGlobal::isBuilderMode()) dispatchEventWith(FINISHED_EVENT);
  } else if (eventName == "shake") {
    shakeScreen(param.value_or(EventParam()));
  } else if (param && eventName.find("effect") != std::string::npos) {
    startActor(*param);
  }
}

void SkeletonSkitModel::startActor(const EventParam& param) {
  const std::string name = textOf(param, "effect");
  const Ref<DisplayObject> actor = name.empty() ? nullptr : getChildByName(name);
  const auto player = actor.as<EffectPlayer>();
  const auto model = actor.as<SkeletonModel>();
  if (!player && !model) return;

  const Follower follower{actor, textOf(param, "bone"), {numberOf(param, "x"), numberOf(param, "y")}};
  // Placed before it starts, and even if it is fixed, so that it does not first appear at an old
  // position.
  place(follower);
  // A looping animation sends the event at every pass.
  std::erase_if(followers_, [&](const Follower& other) { return other.actor == actor; });
  if (!isFixed(param)) followers_.push_back(follower);
  if (model) return model->show();
  player->init(this);
  player->start();
}

}  // namespace vyx
