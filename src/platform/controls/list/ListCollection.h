#pragma once

#include <ranges>
#include <vector>

#include "base/EventDispatcher.h"
#include "platform/controls/list/ListItem.h"

namespace vyx {

/// The items of a list. Every change dispatches `Event::CHANGE`, after which lists fill their visible rows again.
/// Indexes count the items that pass the filter.
class ListCollection : public EventDispatcher {
public:
  using Filter = Callback<bool(const ListItem&)>;

  ListCollection() = default;
  /// `make<ListCollection>(books)`: of any range of records or values.
  template <std::ranges::range Items>
  explicit ListCollection(const Items& items) {
    setData(items);
  }

  /// All items, filtered or not. Whoever changes them, or a record among them, calls `updateAll`.
  std::vector<ListItem>& data() { return data_; }
  template <std::ranges::range Items>
  void setData(const Items& items) {
    std::vector<ListItem> fresh;
    for (const auto& item : items) fresh.emplace_back(item);
    data_ = std::move(fresh);
    updateAll();
  }
  /// Also applies the filter again.
  void updateAll();
  /// Null for none.
  void setFilterFunction(Filter filter);

  int length() const { return static_cast<int>(items().size()); }
  /// Those that pass the filter.
  const std::vector<ListItem>& items() const;
  /// Throws when there is none.
  const ListItem& getItemAt(int index) const;
  /// -1 when it is not there.
  int getItemIndex(const ListItem& item) const;

  void addItem(ListItem item);
  void addItemAt(ListItem item, int index);
  void setItemAt(ListItem item, int index);
  void removeItem(const ListItem& item);
  void removeItemAt(int index);
  void removeAll();

private:
  std::vector<ListItem>::iterator placeOf(int index);

  std::vector<ListItem> data_;
  Filter filter_;
  mutable std::vector<ListItem> filtered_;
  mutable bool filteredIsStale_ = true;
};

}  // namespace vyx
