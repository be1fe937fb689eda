#pragma once

#include <forward_list>
#include <string>

#include "base/CallbackList.h"
#include "base/Event.h"

namespace vyx {

using EventListener = Callback<void(Event&)>;

/// Listeners by event type. Disposing removes them all.
class EventDispatcher : public Object {
public:
  void addEventListener(std::string_view type, EventListener listener);
  /// Called at most once: it is taken off before it runs. `removeEventListener` removes it until then.
  void addEventListenerOnce(std::string_view type, EventListener listener);
  void removeEventListener(std::string_view type, const EventListener& listener);
  /// Of one type, or of all without one.
  void removeEventListeners(std::string_view type = {});
  bool hasEventListener(std::string_view type) const;

  /// A bubbling event visits the ancestors as they stood when it was sent.
  virtual void dispatchEvent(Event& event);
  void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {});
  /// Calls this object's listeners alone and leaves the event's target as it is.
  void invokeEvent(Event& event);

protected:
  /// Where a bubbling event goes next.
  virtual EventDispatcher* eventParent() const { return nullptr; }
  /// The first listener of this type has come. Listeners of a type may come and go after it; its channel stays.
  virtual void onChannelOpened(std::string_view /*type*/) {}
  void onDispose() override;

private:
  struct Channel {
    std::string type;
    CallbackList<Event&> listeners;
    // Those of `listeners` that go after their first call.
    std::vector<EventListener> once;

    bool takeOnce(const EventListener& listener);
  };

  Channel& channel(std::string_view type);

  Channel* findChannel(std::string_view type);

  // A list, because a channel must stay where it is while its listeners add others.
  std::forward_list<Channel> channels_;
};

}  // namespace vyx
