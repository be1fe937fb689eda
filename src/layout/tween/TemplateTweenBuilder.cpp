/*
 * Plays the unnamed tween entries of a built layout's elements on the global juggler and keeps a
 * record of each tween. `start` drops earlier records of the elements it is meant for, plays anew
 * and listens for the root leaving the stage, which stops what runs beneath it. `stop` also writes
 * back the values saved when a tween was applied; a restart and `onDispose` just take the tweens
 * off the juggler.
 */
#include "layout/tween/TemplateTweenBuilder.h"

#include <algorithm>

#include "base/Logger.h"
#include "layout/LayoutFormat.h"
#include "layout/tween/TweenEntry.h"
#include "layout/tween/TweenTemplate.h"
#include "platform/display/animation/Juggler.h"

namespace vyx {

std::vector<std::string> TemplateTweenBuilder::getTweenNameList(const Json& tween, std::vector<std::string> results) {
  const Json data = layoutformat::parsed(tween);
  // Takes an element with `tweenData` as well as bare entries.
  const Json* inner = data.find("tweenData");
  for (const Json& entry : entriesOf(inner ? *inner : data)) {
    const Json& name = entry[TWNAME];
    if (name.isText() && std::ranges::count(results, name.text()) == 0) results.push_back(name.text());
  }
  return results;
}

bool TemplateTweenBuilder::hasNamedTween(const Json& tween, std::string_view name) {
  return std::ranges::count(getTweenNameList(tween), name) > 0;
}

void TemplateTweenBuilder::start(DisplayObject& root, const BuiltLayout& layout,
                                 const std::vector<std::string>& names) {
  // Without this a second start would leave two tweens working on the same properties.
  take(root, names);
  if (names.empty()) {
    for (const auto& entry : layout.params) play(entry.element, entry.data["tweenData"]);
  }
  for (const std::string& name : names) {
    // A named element plays alone, without its children, and a path that finds nothing is skipped.
    if (const auto element = findByPath(root, name)) play(element, layout.dataOf(*element)["tweenData"]);
  }
  root.addEventListener(Event::REMOVED_FROM_STAGE, bind(&TemplateTweenBuilder::onSpriteRemoved));
}

void TemplateTweenBuilder::stop(DisplayObject& root, const std::vector<std::string>& names) {
  for (const Record& record : take(root, names)) {
    for (const auto& [property, value] : record.saved) property->setNumber(*record.element, value);
  }
}

void TemplateTweenBuilder::play(const Ref<DisplayObject>& element, const Json& tweenData) {
  for (const Json& written : entriesOf(tweenData)) {
    if (written.find(TWNAME)) continue;
    const std::string_view templateName = written[STD].textOr({});
    const Json expanded = expandEntry(written);
    if (expanded.isNull()) Logger::trace("[TemplateTweenBuilder] Missing std name: {}", templateName);
    for (const Json& entry : entriesOf(expanded)) playEntry(element, entry, templateName);
  }
}

void TemplateTweenBuilder::playEntry(const Ref<DisplayObject>& element, const Json& entry,
                                     std::string_view templateName) {
  if (!entry.find("time")) return Logger::trace("[TemplateTweenBuilder] Missing tween param: time");
  // The template name is kept just for entries that need synchronizing; an empty one keeps the
  // record out of the search below.
  Record record{element, nullptr, {}, std::string(TweenTemplate::needsSynchronize(entry) ? templateName : "")};
  record.tween = applyEntry(*element, entry, &record.saved);
  // The first tween still running with the same template and total time sets the pace. The new
  // record joins the list after the search, so it cannot find itself.
  const auto leader = std::ranges::find_if(records_, [&](const Record& other) {
    return !other.templateName.empty() && other.templateName == record.templateName &&
           other.tween->totalTime() == record.tween->totalTime() && !other.tween->leavesJuggler();
  });
  if (leader != records_.end()) {
    record.tween->synchronizeWith(*leader->tween);
    Logger::trace("Tween: {} synchronized", templateName);
  }
  Juggler::global().add(record.tween);
  records_.push_back(std::move(record));
}

/// Takes the records of the named elements, or of the whole subtree, off the list and off the clock.
std::vector<TemplateTweenBuilder::Record> TemplateTweenBuilder::take(DisplayObject& root,
                                                                     const std::vector<std::string>& names) {
  const auto isMeant = [&](const Ref<DisplayObject>& element) {
    if (names.empty()) return element->isWithin(&root);
    return std::ranges::any_of(names, [&](const std::string& name) { return findByPath(root, name) == element; });
  };
  std::vector<Record> taken;
  // The list is emptied and the records not meant are put back in their old order.
  for (Record& record : std::exchange(records_, {}))
    (isMeant(record.element) ? taken : records_).push_back(std::move(record));
  for (const Record& record : taken) Juggler::global().remove(record.tween);
  return taken;
}

void TemplateTweenBuilder::onSpriteRemoved(Event& event) {
  auto& root = static_cast<DisplayObject&>(*event.currentTarget());
  // `start` adds the listener again, so it serves for one removal.
  root.removeEventListener(Event::REMOVED_FROM_STAGE, bind(&TemplateTweenBuilder::onSpriteRemoved));
  // Without names this covers the root and its whole subtree.
  stop(root);
  Logger::trace("[TemplateTweenBuilder] onSpriteRemoved: {}", root.name());
}

void TemplateTweenBuilder::onDispose() {
  for (const Record& record : std::exchange(records_, {})) Juggler::global().remove(record.tween);
  Object::onDispose();
}

}  // namespace vyx
