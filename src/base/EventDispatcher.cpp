/*
 * Keeps one channel of listeners per event type and sends events through them. Dispatching sets
 * the target, works out the route for a bubbling event and then invokes each object on it in turn.
 * One-time listeners stand in two lists of their channel, which have to be kept in step.
 */
#include "base/EventDispatcher.h"

#include <array>
#include <memory_resource>

namespace vyx {

void EventDispatcher::addEventListener(std::string_view type, EventListener listener) {
  channel(type).listeners.add(std::move(listener));
}

void EventDispatcher::addEventListenerOnce(std::string_view type, EventListener listener) {
  if (!listener) return;
  Channel& found = channel(type);
  // A listener that is already there keeps its standing: a lasting one does not turn into a
  // one-time one.
  if (found.listeners.contains(listener)) return;
  found.once.push_back(listener);
  found.listeners.add(std::move(listener));
}

void EventDispatcher::removeEventListener(std::string_view type, const EventListener& listener) {
  if (Channel* channel = findChannel(type)) {
    // A mark left behind would make the same listener, if added again for good, vanish after one
    // call.
    channel->takeOnce(listener);
    channel->listeners.remove(listener);
  }
}

void EventDispatcher::removeEventListeners(std::string_view type) {
  for (Channel& channel : channels_) {
    if (!type.empty() && channel.type != type) continue;
    // Only the contents go; the channel stays, as a dispatch may be under way in it.
    channel.listeners.clear();
    channel.once.clear();
  }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::any_of(channels_.begin(), channels_.end(),
                     [type](const Channel& channel) { return channel.type == type && !channel.listeners.empty(); });
}

void EventDispatcher::dispatchEvent(Event& event) {
  event.setTarget(this);
  if (!event.bubbles()) return invokeEvent(event);

  // Room on the stack for the route, so that ordinary chains need no heap allocation.
  std::array<std::byte, 1024> storage;
  std::pmr::monotonic_buffer_resource arena(storage.data(), storage.size());
  std::pmr::vector<EventDispatcher*> chain(&arena);
  // The route is complete before the first listener runs, so a listener that changes parents does
  // not alter it.
  for (EventDispatcher* link = this; link; link = link->eventParent()) chain.push_back(link);
  for (EventDispatcher* link : chain) {
    link->invokeEvent(event);
    // Checked between objects: after `stopPropagation` the remaining listeners of the current
    // object still run.
    if (event.isStopped()) break;
  }
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
  Event event(type, bubbles, std::move(data));
  dispatchEvent(event);
}

void EventDispatcher::invokeEvent(Event& event) {
  Channel* channel = findChannel(event.type());
  if (!channel) return;
  event.currentTarget_ = this;
  if (channel->once.empty()) return channel->listeners.callUntil([&event] { return event.stoppedAtOnce_; }, event);
  channel->listeners.forEach([&](const EventListener& listener) {
    if (event.stoppedAtOnce_) return;
    // Taken off before the call, so that a listener which sends the same type again is not called
    // twice.
    if (channel->takeOnce(listener)) channel->listeners.remove(listener);
    listener(event);
  });
}

void EventDispatcher::onDispose() {
  removeEventListeners();
}

EventDispatcher::Channel& EventDispatcher::channel(std::string_view type) {
  if (Channel* found = findChannel(type)) return *found;
  Channel& opened = channels_.emplace_front(Channel{std::string(type), {}, {}});
  // Runs before the listener that opened the channel is in it, so `hasEventListener` is still
  // false here.
  onChannelOpened(type);
  return opened;
}

bool EventDispatcher::Channel::takeOnce(const EventListener& listener) {
  const auto found = std::find(once.begin(), once.end(), listener);
  if (found == once.end()) return false;
  once.erase(found);
  return true;
}

EventDispatcher::Channel* EventDispatcher::findChannel(std::string_view type) {
  for (Channel& channel : channels_) {
    if (channel.type == type) return &channel;
  }
  return nullptr;
}

}  // namespace vyx
