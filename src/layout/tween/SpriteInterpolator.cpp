/*
 * Plans and plays the change from the current layout to the next. `plan` compares the two by
 * element name and fills a `Morph` with tweens for the leaving and the entering elements. The
 * leaving ones play first; when they end, `Morph::change` calls `onChange` and starts the entering
 * ones. The latest morph is remembered, so that a new call can force its change before planning
 * from the current layout. `derive` works out appearing and leaving tweens from the written
 * entries and keeps them for later changes.
 */
#include "layout/tween/SpriteInterpolator.h"

#include <algorithm>

#include "base/Logger.h"
#include "layout/tween/TweenBuilder.h"
#include "layout/tween/TweenEntry.h"
#include "sorv/display/ContainerButton.h"

namespace vyx {
namespace {

using Entry = BuiltLayout::Entry;
using NameMap = std::unordered_map<std::string_view, const Entry*>;

struct Step {
  Ref<DisplayObject> element;
  Json tweenData;
};

// The keys are views of the elements' names, so the layout must outlive the map. Of several
// elements with one name, the first is kept.
NameMap namesOf(const BuiltLayout& layout) {
  NameMap names;
  for (const Entry& entry : layout.params) names.emplace(entry.element->name(), &entry);
  return names;
}

void reset(const Entry& entry) {
  for (std::size_t i = 0; i < entry.pose.size(); ++i) {
    entry.element->setProperty(BuiltLayout::POSE_PROPERTIES[i], entry.pose[i]);
  }
  // A disabled button's dimming belongs to its state, not to its pose: a button banned before the change stays dim.
  if (const auto button = entry.element.as<ContainerButton>(); button && !button->enabled()) {
    button->setState(ButtonState::Disabled);
  }
}

/// Null when the two are the same.
Json followEntry(const BuiltLayout::Pose& start, const BuiltLayout::Pose& end, double time) {
  Json::Members from;
  Json::Members to{{"repeatCount", 1}};
  // Equal values are left out. If a single one differs, say 10 against 50, `from` holds the 10 and
  // `properties` the 50 beside the repeat count.
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (start[i] == end[i]) continue;
    from.emplace_back(BuiltLayout::POSE_PROPERTIES[i], start[i]);
    to.emplace_back(BuiltLayout::POSE_PROPERTIES[i], end[i]);
  }
  if (from.empty()) return {};
  return Json::object({{"time", time}, {"from", Json::object(from)}, {"properties", Json::object(to)}});
}

// Plays an appearing entry backwards: a fade from 0 to 1 becomes one from 1 to 0 of the same
// length, and the two deltas change places. Tween settings are no properties to start from, so
// they are dropped, except for the curve, which is carried over.
Json reversal(const Json& appear) {
  Json::Members from = appear["properties"].members();
  std::erase_if(from, [](const Json::Member& member) { return isTweenSetting(member.first); });
  Json::Members to = appear["from"].members();
  if (const Json* curve = appear["properties"].find("transition")) to.emplace_back("transition", *curve);
  return Json::object({{"time", appear["time"].numberOr(0)},
                       {"from", Json::object(from)},
                       {"properties", Json::object(to)},
                       {"fromDelta", appear["delta"]},
                       {"delta", appear["fromDelta"]}});
}

/// Null without entries. A single one needs no time.
Json listOf(Json::Array entries) {
  if (entries.empty()) return {};
  if (entries.size() == 1 && !entries[0].find("time")) entries[0] = entries[0].with("time", 0);
  return Json::array(std::move(entries));
}

/// Calls `next` when the finite tweens have ended; at once when there are none.
void playAll(const Ref<DisplayObject>& base, const std::vector<Step>& steps, const Action& next) {
  // What still runs reports now, and not in the middle of the new starts.
  for (const Step& step : steps) TweenAnimator::finishTween(step.element);
  TweenBuilder::Join join(next);
  for (const Step& step : steps) TweenAnimator::startPrimevally(base, step.element, step.tweenData, join.proxy());
  if (!join.arm()) next();
}

}  // namespace

struct SpriteInterpolator::Morph : RefCounted {
  void change() {
    // Reached from the end of the leaving tweens and from the next call, whichever is first; the
    // flag stops the second.
    if (std::exchange(changed, true)) return;
    // Only an early change finds these still running; they would spoil their layout for its next showing.
    for (const Step& step : leaving) TweenAnimator::cancelTween(step.element);
    if (layoutToReset) {
      for (const Entry& entry : layoutToReset->params) {
        if (entry.element->followPosition()) reset(entry);
      }
    }
    onChange();
    playAll(incoming->object, entering, bindStatic([root = incoming->object, done = onComplete] { done(*root); }));
  }

  Ref<BuiltLayout> incoming;
  /// The one that counts as current at the change.
  Ref<BuiltLayout> layoutToReset;
  std::vector<Step> leaving;
  std::vector<Step> entering;
  Action onChange;
  TweenCallback onComplete;
  bool changed = false;
};

Ref<DisplayObject> SpriteInterpolator::changeToNextSpriteDirectly(const Ref<BuiltLayout>& layout, double time,
                                                                  Action onChange, TweenCallback onComplete) {
  const auto morph = make<Morph>();
  morph->incoming = &*layout;
  morph->onChange = std::move(onChange);
  morph->onComplete = std::move(onComplete);
  // An earlier swap that came after this one would put the wrong layout on the screen.
  if (const auto earlier = std::exchange(lastMorph_, nullptr)) earlier->change();

  // Must run before `currLayout_` is replaced, as it compares the two layouts. A negative time
  // means the default, while 0 stays 0.
  plan(*morph, time < 0 ? DEFAULT_TIME : time);
  const auto outgoing = std::exchange(currLayout_, morph->incoming);
  lastMorph_ = morph;
  // Applies to a change that happens inside `playAll`, when nothing has to be waited for. One that
  // comes later finds the incoming layout set below.
  morph->layoutToReset = outgoing;
  // Without an outgoing layout `leaving` is empty, so no tween starts on the null base.
  playAll(outgoing ? outgoing->object : nullptr, morph->leaving, bindStatic([morph] { morph->change(); }));
  morph->layoutToReset = morph->incoming;
  return morph->incoming->object;
}

void SpriteInterpolator::dispose() {
  currLayout_ = nullptr;
  lastMorph_ = nullptr;
}

void SpriteInterpolator::plan(Morph& morph, double time) {
  const NameMap outgoing = currLayout_ ? namesOf(*currLayout_) : NameMap();
  const auto add = [](std::vector<Step>& steps, const Entry& entry, const Json& tweenData) {
    if (!tweenData.isNull()) steps.push_back({entry.element, tweenData});
  };
  if (currLayout_) {
    const NameMap incoming = namesOf(*morph.incoming);
    // The incoming layout may have been shown before and left away from its pose, so its elements
    // are put back before tweens are planned.
    std::ranges::for_each(morph.incoming->params, reset);
    for (const Entry& follower : currLayout_->params) {
      if (!follower.element->followPosition()) continue;
      if (const auto namesake = incoming.find(follower.element->name()); namesake != incoming.end()) {
        const Entry& next = *namesake->second;
        // Starts from where the old element is now, not from its stored pose, so an interrupted
        // move goes on without a jump.
        add(morph.entering, next, followEntry(BuiltLayout::poseOf(*follower.element), next.pose, time));
      } else {
        add(morph.leaving, follower, derive(follower.data["tweenData"]).disappear);
      }
    }
  }
  for (const Entry& entry : morph.incoming->params) {
    // A name that the outgoing layout has plays no appearing tween, even if its old element does
    // not follow. For a first layout all names are new.
    if (!outgoing.contains(entry.element->name())) add(morph.entering, entry, derive(entry.data["tweenData"]).appear);
  }
}

const SpriteInterpolator::Derived& SpriteInterpolator::derive(const Json& tweenData) {
  const auto [place, isNew] = derived_.try_emplace(tweenData.identity());
  Derived& derived = place->second;
  if (!isNew) return derived;
  Json::Array appear;
  Json::Array moveOut;
  for (const Json& written : entriesOf(tweenData)) {
    const Json expanded = expandEntry(written);
    if (expanded.isNull()) Logger::warn("[TemplateTweenBuilder] Missing std name: {}", written["std"].textOr({}));
    for (const Json& entry : entriesOf(expanded)) {
      // One written entry may expand into several. Those under `moveOut` are for leaving, unnamed
      // finite ones for appearing, and the rest are dropped.
      if (written["twname"].textOr({}) == "moveOut") moveOut.push_back(entry);
      if (!written.find("twname") && !isEndless(entry)) appear.push_back(entry);
    }
  }
  // A written `moveOut` takes precedence. Otherwise a single appearing entry is reversed; with
  // none or several, the element has no leaving tween. This must precede the move of `appear`
  // below.
  if (moveOut.empty() && appear.size() == 1) moveOut.push_back(reversal(appear[0]));
  return derived = {tweenData, listOf(std::move(appear)), listOf(std::move(moveOut))};
}

}  // namespace vyx
