/*
 * Flattens a collection's groups into the single run of rows that the base list lays out, a header
 * directly before its children. A new collection or a change event marks the rows stale, and
 * `collectRows` then builds them again. `pinnedRow` depends on that order to find a header by
 * arithmetic.
 */
#include "platform/controls/list/GroupedList.h"

namespace vyx {
namespace {

void setJsonGroups(GroupedList& list, const Json& groups) {
  const auto collection = make<HierarchicalCollection>();
  for (const Json& group : groups.items()) {
    const Json::Array& children = group["children"].items();
    collection->groups.push_back({group["header"].isNull() ? ListItem() : ListItem(group["header"]),
                                  std::vector<ListItem>(children.begin(), children.end())});
  }
  list.setDataProvider(collection);
}

}  // namespace

const PropertyList& GroupedList::classProperties() {
  static const PropertyList list(
      VirtualList::classProperties(),
      {
          property<nullptr, &setJsonGroups>("dataProvider"),
          property<&GroupedList::stickyHeader, &GroupedList::setStickyHeader>("stickyHeader"),
      });
  return list;
}

void GroupedList::setDataProvider(const Ref<HierarchicalCollection>& collection) {
  // Comes before the comparison, so giving the same collection again still refreshes the rows,
  // without a rewind.
  invalidateRows();
  if (collection == collection_) return;
  if (collection_) collection_->removeEventListener(Event::CHANGE, bind(&GroupedList::invalidateRows));
  collection_ = collection;
  if (collection_) collection_->addEventListener(Event::CHANGE, bind(&GroupedList::invalidateRows));
  rewind();
}

void GroupedList::collectRows(std::vector<Row>& rows) {
  if (!collection_) return;
  int group = 0;
  for (const auto& [header, children] : collection_->groups) {
    if (header) rows.push_back({header, HEADER_KIND, group, -1});
    int index = 0;
    for (const ListItem& child : children) rows.push_back({child, ITEM_KIND, group, index++});
    ++group;
  }
}

int GroupedList::pinnedRow(int row) const {
  // Row 7 with index 2 has its header at row 4; a header, with index -1, finds itself. Without a
  // header this lands just before the group, which the checks turn into -1.
  const int header = row - rows()[row].index - 1;
  return stickyHeader_ && header >= 0 && rows()[header].group == rows()[row].group ? header : -1;
}

}  // namespace vyx
