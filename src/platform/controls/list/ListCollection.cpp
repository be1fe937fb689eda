/*
 * Holds the complete items and, while a filter is set, a filtered copy that is built when first
 * read after a change. Edits go to the complete items and end in `updateAll`, which marks the copy
 * stale before it tells the listeners, so that they read the new state. `placeOf` translates an
 * index among the filtered items into a place among them all.
 */
#include "platform/controls/list/ListCollection.h"

#include <algorithm>

#include "base/Checked.h"

namespace vyx {

void ListCollection::updateAll() {
  filteredIsStale_ = true;
  dispatchEventWith(Event::CHANGE);
}

void ListCollection::setFilterFunction(Filter filter) {
  filter_ = std::move(filter);
  updateAll();
}

const std::vector<ListItem>& ListCollection::items() const {
  if (!filter_) return data_;
  if (std::exchange(filteredIsStale_, false)) {
    filtered_.clear();
    std::ranges::copy_if(data_, std::back_inserter(filtered_), filter_);
  }
  return filtered_;
}

const ListItem& ListCollection::getItemAt(int index) const {
  return at(items(), index);
}

int ListCollection::getItemIndex(const ListItem& item) const {
  const auto found = std::ranges::find(items(), item);
  return found != items().end() ? static_cast<int>(found - items().begin()) : -1;
}

std::vector<ListItem>::iterator ListCollection::placeOf(int index) {
  const ListItem& item = getItemAt(index);
  const auto place = filter_ ? std::ranges::find(data_, item) : data_.begin() + index;
  // The filtered copy still holds an item that was taken out of `data_` directly, without
  // `updateAll`.
  if (place == data_.end()) throwError("the items were changed without an update");
  return place;
}

void ListCollection::addItem(ListItem item) {
  data_.push_back(std::move(item));
  updateAll();
}

void ListCollection::addItemAt(ListItem item, int index) {
  // If 2 of 5 items pass the filter, index 2 appends after all 5, while index 1 inserts before the
  // second that passes.
  data_.insert(index == length() ? data_.end() : placeOf(index), std::move(item));
  updateAll();
}

void ListCollection::setItemAt(ListItem item, int index) {
  *placeOf(index) = std::move(item);
  updateAll();
}

void ListCollection::removeItem(const ListItem& item) {
  // Searches all items, so one that the filter hides is removed too.
  const auto found = std::ranges::find(data_, item);
  if (found == data_.end()) return;
  data_.erase(found);
  updateAll();
}

void ListCollection::removeItemAt(int index) {
  data_.erase(placeOf(index));
  updateAll();
}

void ListCollection::removeAll() {
  data_.clear();
  updateAll();
}

}  // namespace vyx
