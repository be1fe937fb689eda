#include "layout/tween/TweenBuilder.h"

#include <algorithm>
#include <unordered_map>

#include "base/Logger.h"
#include "layout/tween/TweenEntry.h"
#include "layout/tween/TweenTemplate.h"
#include "runtime/EngineCore.h"

namespace vyx {
namespace {

using PostProcess = TweenAnimator::PostProcess;

struct Record {
  Ref<Tween> tween;
  TweenCallback callback;
  /// Only of a synchronised tween.
  std::string templateName;
};

struct Animated {
  Ref<DisplayObject> element;
  std::uint64_t serial = 0;
  std::vector<Record> records;

  bool holdsBack(const TweenCallback& callback) const {
    return std::ranges::any_of(records, [&](const Record& record) {
      return record.callback == callback && record.tween->repeatCount() != Tween::ENDLESS;
    });
  }
};

struct State : Object {
  void finishOwn(Event& event) { TweenBuilder::stopTween(endWatch(event, &State::finishOwn), FINISH); }
  void finishAll(Event& event) { TweenBuilder::stopAll(endWatch(event, &State::finishAll), FINISH); }

  DisplayObject& endWatch(Event& event, void (State::*watch)(Event&)) {
    auto& element = static_cast<DisplayObject&>(*event.currentTarget());
    element.removeEventListener(Event::REMOVED_FROM_STAGE, bind(watch));
    return element;
  }

  static constexpr PostProcess FINISH = TweenAnimator::POSTPROCESS_FINISH;
  std::unordered_map<const DisplayObject*, Animated> animated;
  std::uint64_t serial = 0;
};

const Tween* findInStep(std::string_view templateName, double time) {
  for (const auto& [element, entry] : runLong<State>().animated) {
    for (const Record& record : entry.records) {
      const Tween& tween = *record.tween;
      if (record.templateName == templateName && tween.totalTime() == time && !tween.leavesJuggler()) return &tween;
    }
  }
  return nullptr;
}

bool isHeldBack(const DisplayObject& element, const TweenCallback& callback) {
  const auto& animated = runLong<State>().animated;
  const auto found = animated.find(&element);
  return found != animated.end() && found->second.holdsBack(callback);
}

/// The records leave the map before anything runs, since setters and callbacks may start and stop tweens.
template <class Selected>
std::vector<Record> takeRecords(const DisplayObject& element, Selected selected) {
  auto& animated = runLong<State>().animated;
  const auto found = animated.find(&element);
  if (found == animated.end()) return {};
  std::vector<Record> taken;
  auto& records = found->second.records;
  for (Record& record : std::exchange(records, {})) (selected(record) ? taken : records).push_back(std::move(record));
  if (records.empty()) animated.erase(found);
  return taken;
}

void end(DisplayObject& element, const std::vector<Record>& records, PostProcess kind) {
  std::vector<TweenCallback> due;
  for (const Record& record : records) {
    EngineCore::tweenJuggler().remove(record.tween);
    if (kind == TweenAnimator::POSTPROCESS_FINISH) record.tween->forceToEnd();
    if (kind == TweenAnimator::POSTPROCESS_CANCEL || !record.callback) continue;
    const bool isNew = std::find(due.begin(), due.end(), record.callback) == due.end();
    if (isNew && !isHeldBack(element, record.callback)) due.push_back(record.callback);
  }
  for (const TweenCallback& callback : due) callback(element);
}

void playEntry(DisplayObject& element, const Json& entry, const TweenCallback& callback, std::string_view name) {
  if (!entry.find("time")) return Logger::warn("Missing tween param: time");
  const auto tween = applyEntry(element, entry);
  if (!TweenTemplate::needsSynchronize(entry)) name = {};
  if (const Tween* leader = name.empty() ? nullptr : findInStep(name, tween->totalTime()))
    tween->synchronizeWith(*leader);
  // The record holds the element for as long as the tween is on the clock.
  tween->setOnComplete(bindStatic([&element, ended = tween.get()] {
    const auto records = takeRecords(element, [ended](const Record& record) { return record.tween == ended; });
    end(element, records, TweenAnimator::POSTPROCESS_FINISH);
  }));
  EngineCore::tweenJuggler().add(tween);

  auto& state = runLong<State>();
  Animated& animated = state.animated[&element];
  if (!animated.element) animated = {&element, ++state.serial, {}};
  animated.records.push_back({tween, callback, std::string(name)});
}

}  // namespace

void TweenBuilder::play(DisplayObject& element, const Json& tweenData, const TweenCallback& callback,
                        std::string_view templateName) {
  for (const Json& entry : entriesOf(tweenData)) playEntry(element, entry, callback, templateName);
}

void TweenBuilder::stopTween(DisplayObject& element, PostProcess kind, std::span<const std::string> exceptionTemplate) {
  const auto isStopped = [&](const Record& record) {
    return record.templateName.empty() || std::ranges::count(exceptionTemplate, record.templateName) == 0;
  };
  end(element, takeRecords(element, isStopped), kind);
}

void TweenBuilder::stopAll(DisplayObject& root, PostProcess kind) {
  auto& animated = runLong<State>().animated;
  // Endless tweens leave the clock without a word when their element is disposed off the stage.
  std::erase_if(animated, [](const auto& item) {
    return item.second.element->isDisposed() &&
           std::ranges::all_of(item.second.records, [](const Record& record) { return record.tween->leavesJuggler(); });
  });
  std::vector<std::pair<std::uint64_t, DisplayObject*>> below;
  for (const auto& [element, entry] : animated) {
    if (element->isWithin(&root)) below.emplace_back(entry.serial, entry.element.get());
  }
  std::ranges::sort(below);
  for (const auto& [serial, element] : below) stopTween(*element, kind);
}

bool TweenBuilder::isRunning(const DisplayObject& element) {
  return runLong<State>().animated.contains(&element);
}

void TweenBuilder::finishOwnOnLeaving(DisplayObject& element) {
  element.addEventListener(Event::REMOVED_FROM_STAGE, runLong<State>().bind(&State::finishOwn));
}

void TweenBuilder::finishAllOnLeaving(DisplayObject& root) {
  root.addEventListener(Event::REMOVED_FROM_STAGE, runLong<State>().bind(&State::finishAll));
}

TweenBuilder::Join::Join(TweenCallback callback) {
  if (!callback) return;
  waiting_ = make<Waiting>();
  proxy_ = bindStatic([waiting = waiting_, callback = std::move(callback)](DisplayObject& element) {
    if (std::erase(waiting->elements, &element) > 0 && waiting->elements.empty()) callback(element);
  });
}

bool TweenBuilder::Join::arm() {
  if (!proxy_) return false;
  for (const auto& [element, entry] : runLong<State>().animated) {
    if (entry.holdsBack(proxy_)) waiting_->elements.push_back(element);
  }
  return !waiting_->elements.empty();
}

}  // namespace vyx
