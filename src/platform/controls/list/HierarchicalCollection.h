#pragma once

#include <vector>

#include "base/EventDispatcher.h"
#include "platform/controls/list/ListItem.h"

namespace vyx {

struct ListGroup {
  /// A group without one has no header row.
  ListItem header;
  std::vector<ListItem> children;
};

/// The groups of a grouped list. Its owner changes them directly and then calls `updateAll`.
class HierarchicalCollection : public EventDispatcher {
public:
  std::vector<ListGroup> groups;

  /// Lists fill their visible rows again, and keep their position.
  void updateAll() { dispatchEventWith(Event::CHANGE); }
};

}  // namespace vyx
