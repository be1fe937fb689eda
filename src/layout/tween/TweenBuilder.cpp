#include "layout/tween/TweenBuilder.h"

#include <algorithm>
#include <set>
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
  /// Only of a synchronised tween; one of the builder's names.
  std::string_view templateName;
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

/// A tween of this builder: made once, it is played again once nobody holds it any more.
struct PlayedTween final : Tween {
  explicit PlayedTween(DisplayObject& target) : Tween(target, 0), ended(bindStatic([this] { onEnded(); })) {}

  void onEnded();

  DisplayObject* element = nullptr;
  /// Given to each play, so that playing again makes no new callback.
  Action ended;
};

/// Buffers lent to one call each: a callback inside may need another of its own.
template <class T>
struct Spare {
  Spare() {
    if (!pool().empty()) {
      items = std::move(pool().back());
      pool().pop_back();
    }
  }
  ~Spare() {
    items.clear();
    pool().push_back(std::move(items));
  }
  Spare(const Spare&) = delete;
  Spare& operator=(const Spare&) = delete;

  static std::vector<std::vector<T>>& pool() {
    static std::vector<std::vector<T>> spare;
    return spare;
  }

  std::vector<T> items;
};

/// Beyond this many idle tweens, or idle joins, the rest are let go.
constexpr std::size_t MAX_SPARE = 64;

struct State : Object {
  void finishOwn(Event& event) { TweenBuilder::stopTween(endWatch(event, finishOwnListener), FINISH); }
  void finishAll(Event& event) { TweenBuilder::stopAll(endWatch(event, finishAllListener), FINISH); }

  static DisplayObject& endWatch(Event& event, const EventListener& watch) {
    auto& element = static_cast<DisplayObject&>(*event.currentTarget());
    element.removeEventListener(Event::REMOVED_FROM_STAGE, watch);
    return element;
  }

  static constexpr PostProcess FINISH = TweenAnimator::POSTPROCESS_FINISH;
  std::unordered_map<const DisplayObject*, Animated> animated;
  std::uint64_t serial = 0;
  /// Entries of elements that stand still, kept with their records' room.
  std::vector<std::unordered_map<const DisplayObject*, Animated>::node_type> idle;
  std::vector<Ref<PlayedTween>> tweens;
  /// The names of synchronised templates, kept once for the run, so that records need no copies.
  std::set<std::string, std::less<>> names;
  std::vector<Ref<TweenBuilder::Join::Waiting>> joins;
  // Made once: adding the same listener again adds nothing.
  EventListener finishOwnListener = bind(&State::finishOwn);
  EventListener finishAllListener = bind(&State::finishAll);
};

Ref<PlayedTween> freeTween(DisplayObject& element) {
  auto& spare = runLong<State>().tweens;
  // Held by nobody but this list: off every clock and out of every record.
  const auto found = std::ranges::find_if(spare, [](const Ref<PlayedTween>& tween) { return tween->refCount() == 1; });
  if (found == spare.end()) {
    auto made = make<PlayedTween>(element);
    if (spare.size() < MAX_SPARE) spare.push_back(made);
    return made;
  }
  return *found;
}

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
void takeRecords(const DisplayObject& element, Selected selected, std::vector<Record>& taken) {
  auto& state = runLong<State>();
  const auto found = state.animated.find(&element);
  if (found == state.animated.end()) return;
  auto& records = found->second.records;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (selected(records[i])) {
      taken.push_back(std::move(records[i]));
    } else if (kept++ != i) {
      records[kept - 1] = std::move(records[i]);
    }
  }
  records.resize(kept);
  if (!records.empty()) return;
  auto node = state.animated.extract(found);
  if (state.idle.size() >= MAX_SPARE) return;
  node.mapped().element = nullptr;
  state.idle.push_back(std::move(node));
}

void end(DisplayObject& element, std::vector<Record>& records, PostProcess kind) {
  Spare<TweenCallback> due;
  for (const Record& record : records) {
    EngineCore::tweenJuggler().remove(record.tween);
    if (kind == TweenAnimator::POSTPROCESS_FINISH) record.tween->forceToEnd();
    if (kind == TweenAnimator::POSTPROCESS_CANCEL || !record.callback) continue;
    const bool isNew = std::ranges::find(due.items, record.callback) == due.items.end();
    if (isNew && !isHeldBack(element, record.callback)) due.items.push_back(record.callback);
  }
  // Let the tweens go before anyone is called, so that the callbacks can play them again.
  records.clear();
  for (const TweenCallback& callback : due.items) callback(element);
}

void PlayedTween::onEnded() {
  Spare<Record> records;
  takeRecords(
      *element, [this](const Record& record) { return record.tween == this; }, records.items);
  end(*element, records.items, TweenAnimator::POSTPROCESS_FINISH);
}

void playEntry(DisplayObject& element, const Json& entry, const TweenCallback& callback, std::string_view name) {
  if (!entry.find("time")) return Logger::warn("Missing tween param: time");
  const Ref<PlayedTween> tween = freeTween(element);
  applyEntry(*tween, element, entry);
  if (!TweenTemplate::needsSynchronize(entry)) name = {};
  if (const Tween* leader = name.empty() ? nullptr : findInStep(name, tween->totalTime()))
    tween->synchronizeWith(*leader);
  // The record holds the element for as long as the tween is on the clock.
  tween->element = &element;
  tween->setOnComplete(tween->ended);
  EngineCore::tweenJuggler().add(tween);

  auto& state = runLong<State>();
  auto found = state.animated.find(&element);
  if (found == state.animated.end() && !state.idle.empty()) {
    auto node = std::move(state.idle.back());
    state.idle.pop_back();
    node.key() = &element;
    found = state.animated.insert(std::move(node)).position;
  } else if (found == state.animated.end()) {
    found = state.animated.try_emplace(&element).first;
  }
  Animated& animated = found->second;
  if (!animated.element) {
    animated.element = &element;
    animated.serial = ++state.serial;
  }
  if (!name.empty()) {
    const auto known = state.names.find(name);
    name = known != state.names.end() ? *known : *state.names.emplace(name).first;
  }
  animated.records.push_back({tween, callback, name});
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
  Spare<Record> records;
  takeRecords(element, isStopped, records.items);
  end(element, records.items, kind);
}

void TweenBuilder::stopAll(DisplayObject& root, PostProcess kind) {
  auto& animated = runLong<State>().animated;
  // Endless tweens leave the clock without a word when their element is disposed off the stage.
  std::erase_if(animated, [](const auto& item) {
    return item.second.element->isDisposed() &&
           std::ranges::all_of(item.second.records, [](const Record& record) { return record.tween->leavesJuggler(); });
  });
  Spare<std::pair<std::uint64_t, DisplayObject*>> below;
  for (const auto& [element, entry] : animated) {
    if (element->isWithin(&root)) below.items.emplace_back(entry.serial, entry.element.get());
  }
  std::ranges::sort(below.items);
  for (const auto& [serial, element] : below.items) stopTween(*element, kind);
}

bool TweenBuilder::isRunning(const DisplayObject& element) {
  return runLong<State>().animated.contains(&element);
}

void TweenBuilder::finishOwnOnLeaving(DisplayObject& element) {
  element.addEventListener(Event::REMOVED_FROM_STAGE, runLong<State>().finishOwnListener);
}

void TweenBuilder::finishAllOnLeaving(DisplayObject& root) {
  root.addEventListener(Event::REMOVED_FROM_STAGE, runLong<State>().finishAllListener);
}

void TweenBuilder::Join::Waiting::report(DisplayObject& element) {
  if (std::erase(elements, &element) == 0 || !elements.empty()) return;
  const TweenCallback due = std::exchange(callback, nullptr);
  due(element);
}

TweenBuilder::Join::Join(TweenCallback callback) {
  if (!callback) return;
  auto& joins = runLong<State>().joins;
  // A join is free again once no record and no call holds its proxy; what it was to call is then let go.
  for (const Ref<Waiting>& join : joins) {
    if (join->proxy.shareCount() == 1) join->callback = nullptr;
  }
  const auto found =
      std::ranges::find_if(joins, [](const Ref<Waiting>& join) { return join->proxy.shareCount() == 1; });
  if (found != joins.end()) {
    waiting_ = *found;
  } else {
    waiting_ = make<Waiting>();
    if (joins.size() < MAX_SPARE) {
      // The list keeps it for the run, so that its proxy need not.
      waiting_->proxy = bindStatic([waiting = waiting_.get()](DisplayObject& element) { waiting->report(element); });
      joins.push_back(waiting_);
    } else {
      waiting_->proxy = nullptr;
    }
  }
  waiting_->elements.clear();
  waiting_->callback = std::move(callback);
  proxy_ = waiting_->proxy ? waiting_->proxy
                           : bindStatic([waiting = waiting_](DisplayObject& element) { waiting->report(element); });
}

bool TweenBuilder::Join::arm() {
  if (!proxy_) return false;
  for (const auto& [element, entry] : runLong<State>().animated) {
    if (entry.holdsBack(proxy_)) waiting_->elements.push_back(element);
  }
  if (waiting_->elements.empty()) waiting_->callback = nullptr;
  return !waiting_->elements.empty();
}

}  // namespace vyx
