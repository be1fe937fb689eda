/*
 * Starts and ends tweens on display elements, taking them from an element's own user data, from a
 * template found by name or from data passed in. Each start registers a listener that finishes the
 * tweens on leaving the stage, then hands its entries to `TweenBuilder::play`, which records every
 * tween with its callback. The ending methods select those records by element, so nothing is
 * stored here. Finishing sets values and calls back at once, and a callback may start tweens or
 * change the tree, so the methods fetch what they still need before they finish anything.
 */
#include "layout/tween/TweenAnimator.h"

#include <algorithm>

#include "base/Logger.h"
#include "layout/LayoutFormat.h"
#include "layout/tween/TemplateTweenBuilder.h"
#include "layout/tween/TweenBuilder.h"
#include "layout/tween/TweenEntry.h"
#include "layout/tween/TweenTemplate.h"
#include "platform/host/Random.h"

namespace vyx {
namespace {

bool playNamed(DisplayObject& element, std::string_view twname, const TweenCallback& callback) {
  bool matched = false;
  // Held for the whole loop, because the entries and `templateName` are views into this data while
  // `play` runs property setters.
  const Json tweenData = element.userObject()["tweenData"];
  for (const Json& entry : entriesOf(tweenData)) {
    // An entry without a name reads as empty text, so an empty `twname` selects the unnamed
    // entries.
    if (entry[TemplateTweenBuilder::TWNAME].textOr({}) != twname) continue;
    const std::string_view templateName = entry[TemplateTweenBuilder::STD].textOr({});
    const Json expanded = expandEntry(entry);
    if (expanded.isNull()) {
      Logger::warn("[TemplateTweenBuilder] Missing std name:{} {}", templateName, callback ? "callback" : "null");
      continue;
    }
    TweenBuilder::play(element, expanded, callback, templateName);
    matched = true;
  }
  return matched;
}

bool playNamedBelow(DisplayObject& root, std::string_view twname, const TweenCallback& callback) {
  bool matched = playNamed(root, twname, callback);
  if (const DisplayObjectContainer* container = root.asContainer()) {
    for (int i = 0; i < container->numChildren(); ++i) {
      // `|=` does not short-circuit, so the children after a first match are still visited and
      // played.
      matched |= playNamedBelow(*container->getChildAt(i), twname, callback);
    }
  }
  return matched;
}

Json templateOrWarning(std::string_view name, const TweenVariables& variables) {
  Json tweenData = TweenTemplate::getTween(name, Json::object(variables));
  if (tweenData.isNull()) Logger::warn("[TweenAnimator] {}", std::string(name) + " not found");
  return tweenData;
}

}  // namespace

bool TweenAnimator::startItself(const Target& object, std::string_view twname, bool once,
                                const TweenCallback& callback) {
  // Here and below: finishing calls back, and a callback may empty the reference that was passed.
  DisplayObject& element = *object;
  // What is finished reaches as far as what is about to play: the element alone, or its whole
  // subtree.
  if (once) {
    finishTween(object);
  } else {
    finishItself(object);
  }
  return startItselfWithoutFinish(&element, twname, once, callback);
}

bool TweenAnimator::startItselfWithoutFinish(const Target& object, std::string_view twname, bool once,
                                             const TweenCallback& callback) {
  TweenBuilder::finishAllOnLeaving(*object);
  // All tweens of this start carry the one proxy. With two children whose tweens take 0.2 and 0.5
  // seconds, the first report is swallowed and the callback comes once, after 0.5, with the second
  // child.
  TweenBuilder::Join join(callback);
  const bool matched = (once ? playNamed : playNamedBelow)(*object, twname, join.proxy());
  // Must follow the playing: it collects the elements from the records just made. Armed earlier it
  // would find none and drop the callback, as it does when all the tweens are endless.
  join.arm();
  return matched;
}

void TweenAnimator::finishItself(const Target& object) {
  TweenBuilder::stopAll(*object, POSTPROCESS_FINISH);
}

bool TweenAnimator::startTween(const Target& target, std::string_view templateName, const TweenVariables& variables,
                               const TweenCallback& callback) {
  const Json tweenData = templateOrWarning(templateName, variables);
  // Returns before anything is touched, so a missing template leaves the running tweens and
  // listeners as they were.
  if (tweenData.isNull()) return false;
  TweenBuilder::finishOwnOnLeaving(*target);
  TweenBuilder::play(*target, tweenData, callback, templateName);
  return true;
}

void TweenAnimator::finishTween(const Target& target, const std::vector<std::string>& exceptionTemplate) {
  TweenBuilder::stopTween(*target, POSTPROCESS_FINISH, exceptionTemplate);
}

void TweenAnimator::stopTween(const Target& target) {
  TweenBuilder::stopTween(*target, POSTPROCESS_STOP);
}

void TweenAnimator::cancelTween(const Target& target) {
  TweenBuilder::stopTween(*target, POSTPROCESS_CANCEL);
}

bool TweenAnimator::start(const Target& base, const Names& names, std::string_view templateName,
                          const TweenVariables& variables, const TweenCallback& callback) {
  const Json tweenData = templateOrWarning(templateName, variables);
  if (tweenData.isNull()) return false;
  std::vector<Target> targets;
  for (const std::string& name : names) {
    // All names are resolved before the first finish, and the references keep the elements alive
    // even if a callback takes them out of the tree.
    if (auto target = findByPath(*base, name)) {
      targets.push_back(std::move(target));
    } else {
      Logger::warn("[TweenAnimator] {}", "sprite: " + name + " not found");
    }
  }
  TweenBuilder::finishAllOnLeaving(*base);
  for (const Target& target : targets) finishTween(target);
  // A single name needs no join, since the records of one element already call an equal callback
  // once, after the last finite tween. A name given twice plays the template twice on its element,
  // but is waited for as one.
  TweenBuilder::Join join(names.size() > 1 ? callback : nullptr);
  for (const Target& target : targets) {
    TweenBuilder::play(*target, tweenData, join.proxy() ? join.proxy() : callback, templateName);
  }
  join.arm();
  return !targets.empty();
}

void TweenAnimator::stop(const Target& base, const Names& names, PostProcess kind) {
  // With no names the loop below does nothing; with names, their descendants keep running, and a
  // path that leads nowhere is skipped silently.
  if (names.empty()) TweenBuilder::stopAll(*base, kind);
  for (const std::string& name : names) {
    if (const auto target = findByPath(*base, name)) TweenBuilder::stopTween(*target, kind);
  }
}

void TweenAnimator::startPrimevally(const Target& base, const Target& target, const Json& tweenData,
                                    const TweenCallback& callback) {
  const Json entries = layoutformat::parsed(tweenData);
  DisplayObject& root = *base;
  DisplayObject& element = *target;
  finishTween(target);
  TweenBuilder::finishAllOnLeaving(root);
  // Goes without a template name, so these tweens are not synchronised and no exception list
  // spares them.
  TweenBuilder::play(element, entries, callback);
}

bool TweenAnimator::isRunning(const Target& base, std::string_view name) {
  const Target target = name.empty() ? base : findByPath(*base, name);
  // A path that leads nowhere counts as not running.
  return target && TweenBuilder::isRunning(*target);
}

void TweenAnimator::shake(const Target& target, int repeatCount, double dx, double dy, double time) {
  DisplayObject& element = *target;
  // Running tweens jump to their end values first, so that the shake starts from there and not
  // from halfway.
  finishTween(target);
  startTween(&element, "SHAKE", {{"repeatCount", repeatCount}, {"deltaX", dx}, {"deltaY", dy}, {"time", time}});
}

void TweenAnimator::shakeRandom(const Target& target, int repeatCount, int maxX, double minX, double maxY, double minY,
                                double time) {
  // The minimum is a floor and not the start of a range: with `maxX` 10 and `minX` 4, a draw of
  // 0.7 gives 7, but 0.25 gives 2.5, which is raised to 4.
  const double dx = std::max(maxX * Random::next(), minX);
  const double dy = std::max(maxY * Random::next(), minY);
  shake(target, repeatCount, dx, dy, time);
}

std::vector<std::string> TweenAnimator::getTweenNameList(const Json& tween, std::vector<std::string> results) {
  return TemplateTweenBuilder::getTweenNameList(tween, std::move(results));
}

bool TweenAnimator::hasNamedTween(const Json& tween, std::string_view name) {
  return TemplateTweenBuilder::hasNamedTween(tween, name);
}

}  // namespace vyx
