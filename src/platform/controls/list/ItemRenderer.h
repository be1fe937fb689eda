#pragma once

#include "platform/controls/LayoutGroup.h"
#include "platform/controls/list/ListItem.h"

namespace vyx {

class VirtualList;

/// One row or header of a list, used again and again for other items. Build it in `initialize` and fill it in
/// `commitData`; it is measured after each. A tap on a touchable child dispatches `Event::TRIGGERED` from the renderer,
/// without bubbling.
class ItemRenderer : public LayoutGroup {
public:
  ItemRenderer();

  /// May be empty.
  const ListItem& data() const { return data_; }
  /// Has it filled again, even for the same item.
  void setData(ListItem data);
  /// Within its group, if the list has groups; -1 for a header.
  int index() const { return index_; }
  int groupIndex() const { return groupIndex_; }
  /// Null outside a list.
  VirtualList* owner() const { return owner_.get(); }

protected:
  /// Never before `initialize`.
  virtual void commitData() {}
  void draw() override;

private:
  friend class VirtualList;

  void onRowTouch(Event& event);

  ListItem data_;
  Weak<VirtualList> owner_;
  int index_ = -1;
  int groupIndex_ = 0;
  bool dataChanged_ = false;
};

}  // namespace vyx
