#pragma once

#include "platform/controls/list/HierarchicalCollection.h"
#include "platform/controls/list/VirtualList.h"

namespace vyx {

/// A list whose rows come in groups, each under a header. Older rows that come in above, at any position, leave the
/// rows in view where they are.
class GroupedList : public VirtualList {
public:
  VYX_PROPERTIES;

  GroupedList() { setKeepsViewAtStart(true); }

  /// Null for none. Another collection starts at the top.
  const Ref<HierarchicalCollection>& dataProvider() const { return collection_; }
  void setDataProvider(const Ref<HierarchicalCollection>& collection);
  void setHeaderRendererFactory(RendererFactory factory) { setFactory(HEADER_KIND, std::move(factory)); }

  /// The header of the topmost group stays in view until the next pushes it out.
  bool stickyHeader() const { return stickyHeader_; }
  void setStickyHeader(bool value) { change(stickyHeader_, value); }

  /// Brings that row, or with -1 the header, as near to the middle as it can, at the next validation. A row that does
  /// not exist then is ignored.
  void scrollToDisplayIndex(int group, int index = -1, double seconds = 0) { scrollToRow(group, index, seconds); }

protected:
  void collectRows(std::vector<Row>& rows) override;
  int pinnedRow(int row) const override;

private:
  static constexpr int HEADER_KIND = 1;

  Ref<HierarchicalCollection> collection_;
  bool stickyHeader_ = false;
};

}  // namespace vyx
