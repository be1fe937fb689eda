#pragma once

#include <memory>

#include "platform/controls/list/List.h"
#include "platform/display/Quad.h"

namespace vyx {

/// A row that is a rectangle of the size that its item, a `Point`, gives.
class BoxRow : public ItemRenderer {
public:
  int commits = 0;

  static VirtualList::RendererFactory factory() {
    return bindStatic([] { return make<BoxRow>(); });
  }

protected:
  void initialize() override { addChild(box_); }
  void commitData() override {
    ++commits;
    box_->readjustSize(data().as<Point>().x, data().as<Point>().y);
  }

private:
  Ref<Quad> box_ = make<Quad>(1, 1);
};

/// A list of that many equal boxes.
inline Ref<List> makeBoxList(Point size, int count, Point rowSize) {
  const auto list = make<List>();
  list->setSize(size.x, size.y);
  list->setItemRendererFactory(BoxRow::factory());
  list->setDataProvider(make<ListCollection>(std::vector(count, rowSize)));
  return list;
}

/// Counts the events of one type.
inline std::shared_ptr<int> countEvents(EventDispatcher& sender, std::string_view type) {
  const auto count = std::make_shared<int>();
  sender.addEventListener(type, bindStatic([count] { ++*count; }));
  return count;
}

}  // namespace vyx
