#include "layout/tween/TweenEntry.h"

#include <cmath>

#include "base/StringUtil.h"
#include "layout/tween/TweenTemplate.h"
#include "platform/display/DisplayObjectContainer.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/core/EaseTransitions.h"

namespace vyx {
namespace {

/// Visits the keys of a group that the element has, with their numbers.
template <class Visit>
void forEachValue(const Element& element, const Json& group, Visit visit) {
  for (const auto& [name, value] : group.members()) {
    const Property* property = element.findProperty(name);
    const auto number = tweenNumber(value);
    if (property && property->getNumber && property->setNumber && number && !isTweenSetting(name)) {
      visit(*property, *number);
    }
  }
}

SavedValues presentValues(const Element& element, const Json& entry) {
  SavedValues values;
  for (const std::string_view group : TWEEN_GROUPS) {
    forEachValue(element, entry[group], [&](const Property& property, double) {
      values.emplace_back(&property, property.getNumber(element));
    });
  }
  return values;
}

int runsOf(const Json& entry) {
  // Up, so that half a run is not an endless one.
  return toInt32(std::ceil(tweenNumber(entry["properties"]["repeatCount"]).value_or(1)));
}

}  // namespace

std::optional<double> tweenNumber(const Json& value) {
  if (value.isBool()) return value.boolean();
  const auto number = value.isNumber() ? value.number() : parseNumber(value.textOr({}));
  return number && std::isfinite(*number) ? number : std::nullopt;
}

bool isEndless(const Json& entry) {
  return runsOf(entry) == Tween::ENDLESS;
}

Json expandEntry(const Json& entry) {
  if (const Json* name = entry.find("std")) return TweenTemplate::getTween(name->textOr({}), entry);
  return TweenTemplate::updateTweenData(entry, {});
}

Ref<Tween> applyEntry(Element& element, const Json& entry, SavedValues* saved) {
  EaseTransitions::setup();
  const Json& settings = entry["properties"];
  const auto curve = settings["transition"].textOr(Transitions::LINEAR);
  auto tween = make<Tween>(element, tweenNumber(entry["time"]).value_or(0), curve);
  tween->setDelay(tweenNumber(settings["delay"]).value_or(0));
  tween->setRepeatCount(runsOf(entry));
  tween->setReverse(tweenNumber(settings["reverse"]).value_or(0) != 0);

  // A later end value replaces an earlier one, so what gets no other returns to where it is now.
  const SavedValues before = presentValues(element, entry);
  for (const auto& [property, value] : before) tween->animate(property->name, value);
  forEachValue(element, entry["from"],
               [&](const Property& property, double value) { property.setNumber(element, value); });
  forEachValue(element, entry["fromDelta"], [&](const Property& property, double amount) {
    property.setNumber(element, property.getNumber(element) + amount);
  });
  forEachValue(element, settings,
               [&](const Property& property, double value) { tween->animate(property.name, value); });
  forEachValue(element, entry["delta"], [&](const Property& property, double amount) {
    tween->animate(property.name, property.getNumber(element) + amount);
  });
  if (saved) *saved = before;
  return tween;
}

Ref<DisplayObject> findByPath(DisplayObject& base, std::string_view path) {
  Ref<DisplayObject> reached = &base;
  for (const std::string& name : StringUtil::split(path, ".")) {
    const DisplayObjectContainer* container = reached ? DisplayTreeUtil::contentOf(*reached) : nullptr;
    reached = container ? container->getChildByName(name) : nullptr;
  }
  return reached;
}

}  // namespace vyx
