#include "layout/tween/TweenEntry.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/StringUtil.h"
#include "layout/tween/TweenTemplate.h"
#include "platform/display/DisplayObjectContainer.h"
#include "sorv/core/DisplayTreeUtil.h"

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

void presentValues(const Element& element, const Json& entry, SavedValues& values) {
  values.clear();
  for (const std::string_view group : TWEEN_GROUPS) {
    forEachValue(element, entry[group], [&](const Property& property, double) {
      values.emplace_back(&property, property.getNumber(element));
    });
  }
}

/// A layout's entries expanded once: they are played again and again, and their templates do not change.
struct Expanded {
  /// Keeps each entry, so that its identity is not given to another.
  std::unordered_map<const void*, std::pair<Json, Json>> entries;
  /// The size at which entries that only this table still holds are let go: soon, so that few outlive their layout.
  std::size_t sweepAt = 64;
};

/// Lets go of the entries of layouts that are gone, which only the table still holds.
void sweep(Expanded& table) {
  std::erase_if(table.entries, [](const auto& item) {
    const auto& [entry, expanded] = item.second;
    return entry.shareCount() <= (expanded.identity() == entry.identity() ? 2 : 1);
  });
  table.sweepAt = table.entries.size() + 16;
}

/// Layouts built anew bring new entries: past this many, the table starts again.
constexpr std::size_t MAX_EXPANDED = 1024;

/// The start values of the entry being applied. A setter may start another tween, which then takes a buffer of its own.
std::vector<SavedValues>& spareValues() {
  static std::vector<SavedValues> spare;
  return spare;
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
  auto& expandedTable = runLong<Expanded>();
  auto& table = expandedTable.entries;
  const void* identity = entry.identity();
  if (const auto found = table.find(identity); found != table.end()) return found->second.second;
  const Json* name = entry.find("std");
  Json expanded = name ? TweenTemplate::getTween(name->textOr({}), entry) : TweenTemplate::updateTweenData(entry, {});
  // A missing template may come with the assets: try again next time.
  if (expanded.isNull() || !identity) return expanded;
  if (table.size() >= expandedTable.sweepAt) sweep(expandedTable);
  if (table.size() >= MAX_EXPANDED) table.clear();
  table.emplace(identity, std::pair(entry, expanded));
  return expanded;
}

Ref<Tween> applyEntry(Element& element, const Json& entry, SavedValues* saved) {
  auto tween = make<Tween>(element, 0);
  applyEntry(*tween, element, entry, saved);
  return tween;
}

void applyEntry(Tween& reused, Element& element, const Json& entry, SavedValues* saved) {
  const Json& settings = entry["properties"];
  const auto curve = settings["transition"].textOr(Transitions::LINEAR);
  Tween* tween = &reused;
  tween->reset(element, tweenNumber(entry["time"]).value_or(0), curve);
  tween->setDelay(tweenNumber(settings["delay"]).value_or(0));
  tween->setRepeatCount(runsOf(entry));
  tween->setReverse(tweenNumber(settings["reverse"]).value_or(0) != 0);

  // A later end value replaces an earlier one, so what gets no other returns to where it is now.
  auto& spare = spareValues();
  SavedValues before;
  if (!spare.empty()) {
    before = std::move(spare.back());
    spare.pop_back();
  }
  presentValues(element, entry, before);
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
  spare.push_back(std::move(before));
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
