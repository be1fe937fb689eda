#pragma once

#include "platform/controls/list/ListCollection.h"
#include "platform/controls/list/VirtualList.h"

namespace vyx {

/// A scrolling list of a collection's items. Rows report their own taps; the list only keeps the index that its owner
/// calls selected, -1 for none.
class List : public VirtualList {
public:
  VYX_PROPERTIES;

  /// Null for none. Another collection starts at the top.
  const Ref<ListCollection>& dataProvider() const { return collection_; }
  void setDataProvider(const Ref<ListCollection>& collection);

  /// For rows of several kinds: the function names the factory for an item and its index. An unknown name stands for
  /// the ordinary factory.
  void setFactoryIDFunction(Callback<std::string(const ListItem&, int)> function);
  void setItemRendererFactoryWithID(std::string_view id, RendererFactory factory);

  /// -1 when none is selected, as at first and once another collection is given.
  int selectedIndex() const { return selectedIndex_; }
  /// An index that names no item selects none.
  void setSelectedIndex(int index);

  /// Brings that row as near to the middle as it can, at the next validation. An index past the end is ignored.
  void scrollToDisplayIndex(int index, double seconds = 0) { scrollToRow(0, index, seconds); }

protected:
  void collectRows(std::vector<Row>& rows) override;

private:
  int kindNamed(std::string_view id) const;

  Ref<ListCollection> collection_;
  int selectedIndex_ = -1;
  Callback<std::string(const ListItem&, int)> factoryIdFunction_;
  std::vector<std::string> factoryIds_;
};

}  // namespace vyx
