#pragma once

#include "platform/controls/list/ListCollection.h"
#include "platform/controls/list/VirtualList.h"

namespace vyx {

/// A scrolling list of a collection's items. It has no selection: rows report their own taps.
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

  /// Brings that row as near to the middle as it can, at the next validation. An index past the end is ignored.
  void scrollToDisplayIndex(int index, double seconds = 0) { scrollToRow(0, index, seconds); }

protected:
  void collectRows(std::vector<Row>& rows) override;

private:
  int kindNamed(std::string_view id) const;

  Ref<ListCollection> collection_;
  Callback<std::string(const ListItem&, int)> factoryIdFunction_;
  std::vector<std::string> factoryIds_;
};

}  // namespace vyx
