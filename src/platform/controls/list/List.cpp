/*
 * Turns the items that pass a collection's filter into rows, one for one, and gives them a kind
 * that selects their renderer factory. Changes to the collection or to the way kinds are chosen
 * mark the rows stale, and `collectRows` rebuilds them later. A kind is derived from the position
 * of its name in `factoryIds_`, so names are only appended.
 */
#include "platform/controls/list/List.h"

#include <algorithm>

namespace vyx {
namespace {

void setJsonItems(List& list, const Json& items) {
  list.setDataProvider(make<ListCollection>(items.items()));
}

}  // namespace

const PropertyList& List::classProperties() {
  static const PropertyList list(VirtualList::classProperties(),
                                 {property<nullptr, &setJsonItems>("dataProvider"),
                                  property<&List::selectedIndex, &List::setSelectedIndex>("selectedIndex")});
  return list;
}

void List::setDataProvider(const Ref<ListCollection>& collection) {
  invalidateRows();
  if (collection == collection_) return;
  if (collection_) collection_->removeEventListener(Event::CHANGE, bind(&List::invalidateRows));
  collection_ = collection;
  if (collection_) collection_->addEventListener(Event::CHANGE, bind(&List::invalidateRows));
  // An index into the former collection would point to an unrelated item in this one.
  selectedIndex_ = -1;
  rewind();
}

void List::setSelectedIndex(int index) {
  const int count = collection_ ? static_cast<int>(collection_->data().size()) : 0;
  selectedIndex_ = index >= 0 && index < count ? index : -1;
}

void List::setFactoryIDFunction(Callback<std::string(const ListItem&, int)> function) {
  factoryIdFunction_ = std::move(function);
  invalidateRows();
}

void List::setItemRendererFactoryWithID(std::string_view id, RendererFactory factory) {
  // The name must be listed first, so that the next line finds its new kind. A known name keeps
  // its kind and gets another factory.
  if (kindNamed(id) == ITEM_KIND) factoryIds_.emplace_back(id);
  setFactory(kindNamed(id), std::move(factory));
  invalidateRows();
}

int List::kindNamed(std::string_view id) const {
  const auto found = std::ranges::find(factoryIds_, id);
  // With "a" and "b" listed, "b" is `ITEM_KIND + 2`.
  return found != factoryIds_.end() ? ITEM_KIND + 1 + static_cast<int>(found - factoryIds_.begin()) : ITEM_KIND;
}

void List::collectRows(std::vector<Row>& rows) {
  for (int index = 0; collection_ && index < collection_->length(); ++index) {
    const ListItem item = collection_->getItemAt(index);
    rows.push_back({item, factoryIdFunction_ ? kindNamed(factoryIdFunction_(item, index)) : ITEM_KIND, 0, index});
  }
}

}  // namespace vyx
