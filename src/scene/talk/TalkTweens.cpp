// The tweens that scripts play on the parts of the stage, and the colours of the slots' models.
#include "base/Number.h"
#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "scene/talk/TalkScene.h"

namespace vyx {
namespace {

/// Tweens that finishing a target's tweens leaves running.
const std::vector<std::string> EXCEPTION_TWEEN_TEMPLATE{"FLOAT", "SPIN"};
// The colour a blinking model goes back to when its CHANGE_COLOR tween completes.
constexpr std::uint32_t LIT = 0xFFFFFF;
/// How far a zoomed target without a head drops, for each unit of scale.
constexpr double HEADLESS_ZOOM_DROP = 200;

// Takes the first entry with this key. A missing key gives the fallback, so an absent "blink" or
// "deltaX" counts as 0 unless the caller says otherwise.
double numberIn(const Json::Members& data, std::string_view key, double fallback = 0) {
  for (const auto& [name, value] : data) {
    if (name == key) return value.numberOr(fallback);
  }
  return fallback;
}

// Overwrites an existing entry where it stands and appends otherwise, so the key does not appear
// twice and numberIn finds the newest value.
void put(Json::Members& data, std::string_view key, Json value) {
  for (auto& [name, existing] : data) {
    if (name == key) {
      existing = std::move(value);
      return;
    }
  }
  data.emplace_back(std::string(key), std::move(value));
}

// True for a quad that is not an image. The second cast is what keeps images out, since the first
// one alone would accept any subclass of Quad.
bool isQuad(const DisplayObject& target) {
  return dynamic_cast<const Quad*>(&target) && !dynamic_cast<const Image*>(&target);
}

}  // namespace

// Turns the script's parameters into tween data, lets prepareTween add the starting values, and
// builds the completion from the result. Without parameters it starts nothing and just finishes
// what is running, with no exceptions.
void TalkScene::tween(const TalkSentenceParam& sentence) {
  Ref<DisplayObject> target = getTarget(sentence);
  if (!target) return;
  if (sentence.paramStr.empty()) return finishTween(target, false);
  std::string name;
  Json::Members data;
  const TalkParams params(sentence.paramStr);
  for (const auto& [key, value] : params.items()) {
    if (key == "name") {
      name = value;
    } else if (key == "color") {
      // Wrapped as the other numbers of a script are: a plain cast is undefined for a negative or huge one.
      const auto color = static_cast<std::uint32_t>(toInt32(TalkParams::leadingNumber(value).value_or(0)));
      // A plain quad takes its colour at once, and the tween data gets no "color" entry. For other
      // targets the colour travels in the data, where CHANGE_COLOR reads it.
      if (const auto quad = target.as<Quad>(); quad && isQuad(*target)) {
        quad->setColor(color);
      } else {
        put(data, "color", color);
      }
    } else if (key == "window") {
      // From here on the window group is the target, so a "color" parameter that stands before
      // "window" has already gone to the earlier target.
      target = windowGroup_;
    } else if (const std::optional<double> number = TalkParams::leadingNumber(value)) {
      put(data, key, *number);
    } else {
      put(data, key, value);
    }
  }
  // False means there is nothing to play, as when CHANGE_COLOR finds no model. The tweens already
  // running are then left alone.
  if (!prepareTween(sentence, target, name, data)) return;
  // Built after prepareTween, because the completion copies out of the data the previous scale and
  // pivots that were added there.
  const TweenCallback completion = completionOf(sentence, name, data);
  finishTween(target);
  TweenAnimator::startTween(target, name, data, completion);
}

void TalkScene::finishTween(const Ref<DisplayObject>& target, bool useException) {
  if (!target || target.as<Image>()) return;
  TweenAnimator::finishTween(target, useException ? EXCEPTION_TWEEN_TEMPLATE : std::vector<std::string>{});
}

bool TalkScene::prepareTween(const TalkSentenceParam& sentence, const Ref<DisplayObject>& target,
                             const std::string& name, Json::Members& data) {
  const bool background = sentence.speaker == TalkDef::BACKGROUND;
  // Moves the pivot to the centre of the target. The old pivots go into the data first, since the
  // completion of FADEOUT_SCALE needs them to undo this.
  const auto centrePivot = [&] {
    put(data, "pivotX", target->pivotX());
    put(data, "pivotY", target->pivotY());
    // Half the size as it shows, scaled, and not the middle of the picture itself: the talks are staged about it.
    const double scale = target->scaleX();
    target->setPivotX(target->width() / 2);
    target->setPivotY(target->height() / 2);
    // Adds pivot times scale in all, which offsets the new pivot. A picture 400 wide at scale 1.5
    // shows 600 wide, so the pivot is 300; from x 0 and pivot 0 it moves to 0 + 300 + 300 * 0.5 =
    // 450, and its left edge, 450 - 300 * 1.5, is still at 0.
    target->setX(target->x() + target->pivotX() + target->pivotX() * (scale - 1));
    target->setY(target->y() + target->pivotY() + target->pivotY() * (target->scaleY() - 1));
  };
  if (name == "CHANGE_COLOR") {
    return changeModelColor(sentence, static_cast<std::uint32_t>(numberIn(data, "color")));
  }
  if (name == "FADEOUT_SCALE") {
    // The fade grows the target by 0.7 from where it is, for example from 1 to 1.7. The scale
    // before it is kept for the completion to restore.
    put(data, "scale", target->scaleX() + 0.7);
    put(data, "prevScale", target->scaleX());
    if (background) centrePivot();
  } else if (name == "FADEIN_SCALE") {
    if (background) centrePivot();
  } else if (name == "REVERSE") {
    // A mirrored target has a negative scaleX, and its movement is mirrored with it: a deltaX of
    // 30 becomes -30.
    if (target->scaleX() < 0) put(data, "deltaX", -numberIn(data, "deltaX"));
  }
  return true;
}

// Chooses what happens when the named tween ends. The fade-outs listed here get their displacement
// undone, QUIVER goes on into a second tween, and names not handled here get an empty callback.
TweenCallback TalkScene::completionOf(const TalkSentenceParam& sentence, const std::string& name,
                                      const Json::Members& data) {
  // The reference keeps the sentence alive until the tween ends, which may be after the caller has
  // let go of it. The cast is needed because the reference holds a non-const object.
  const Ref<TalkSentenceParam> kept(const_cast<TalkSentenceParam*>(&sentence));
  if (name == "CHANGE_COLOR") {
    // Without "blink" the new colour stays on the model.
    if (numberIn(data, "blink") == 0) return {};
    return bind([this, kept](DisplayObject&) { changeModelColor(*kept, LIT); });
  }
  if (name == "ZOOM") {
    const Ref<SkeletonModel> model = getTargetSkeletonModel(&sentence);
    if (!model || sentence.speaker == TalkDef::FRONT) return {};
    const double scale = numberIn(data, "scale");
    return bind([model, scale](DisplayObject& target) {
      if (model->existsBoneAtName("head")) {
        const Point head = model->getBonePositionAtName("head");
        // Puts the head on the vertical middle line of the stage. With head.x at 40 and scaleX at
        // 2, the target lands 80 to the left of the middle.
        target.setX(EngineCore::designWidth / 2.0 - head.x * target.scaleX());
        target.setY(target.y() - head.y * scale);
      } else {
        target.setX(EngineCore::designWidth / 2.0);
        // At a scale of 1.5 the target drops by 300.
        target.setY(target.y() + HEADLESS_ZOOM_DROP * scale);
      }
    });
  }
  if (name == "FADEOUT_MOVE_X") {
    return bindStatic([deltaX = numberIn(data, "deltaX")](DisplayObject& target) { target.setX(target.x() - deltaX); });
  }
  if (name == "FADEOUT_BLOW") {
    return bindStatic([deltaX = numberIn(data, "deltaX"), deltaY = numberIn(data, "deltaY")](DisplayObject& target) {
      target.setX(target.x() - deltaX);
      target.setY(target.y() - deltaY);
      target.setRotation(0);
    });
  }
  if (name == "QUIVER") {
    return bindStatic([repeat = numberIn(data, "repeatCount"), deltaX = numberIn(data, "deltaX"),
                       deltaY = numberIn(data, "deltaY"), time = numberIn(data, "time")](DisplayObject& target) {
      // The shaking dies down in a second, weaker tween: a repeatCount of 10 and a deltaX of 8
      // continue as 5 and 4, over the same time value.
      TweenAnimator::startTween(
          Ref<DisplayObject>(&target), "SHAKE",
          {{"repeatCount", repeat / 2}, {"deltaX", deltaX / 2}, {"deltaY", deltaY / 2}, {"time", time}});
    });
  }
  if (name == "FADEOUT_SCALE") {
    return bindStatic([background = sentence.speaker == TalkDef::BACKGROUND, prevScale = numberIn(data, "prevScale"),
                       pivotX = numberIn(data, "pivotX"), pivotY = numberIn(data, "pivotY")](DisplayObject& target) {
      // The scale goes back for any speaker, but position and pivot just for the background, the
      // one case in which prepareTween moved them.
      target.setScale(prevScale);
      if (!background) return;
      target.setX(target.x() - target.pivotX());
      target.setY(target.y() - target.pivotY());
      target.setPivotX(pivotX);
      target.setPivotY(pivotY);
    });
  }
  return {};
}

// Colours the model at once. The result tells prepareTween whether there was a model, and so
// whether the tween is worth starting.
bool TalkScene::changeModelColor(const TalkSentenceParam& sentence, std::uint32_t color) {
  const Ref<SkeletonModel> model = getTargetSkeletonModel(&sentence);
  if (!model) return false;
  model->changeColor(color);
  return true;
}

}  // namespace vyx
