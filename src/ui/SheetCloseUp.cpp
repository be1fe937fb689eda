/*
 * Records the layout's places once, then sets each of them from that record, less the room when
 * the part is hidden.
 */
#include "ui/SheetCloseUp.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {

SheetCloseUp::SheetCloseUp(Ref<DisplayObject> sheet, std::vector<Ref<DisplayObject>> part,
                           std::vector<Ref<DisplayObject>> below)
    : sheet_(std::move(sheet)), mat_(DisplayTreeUtil::get(*sheet_, "mat")), part_(std::move(part)) {
  for (const auto& object : below) below_.push_back({object, object->y()});
  height_ = mat_->height();
  pivotY_ = sheet_->pivotY();
  if (!part_.empty() && !below_.empty()) {
    // With the part's top at 100 and the next object at 160 the room is 60. Objects level with the
    // part or above it give 0.
    room_ = std::max(0.0, below_.front().y - part_.front()->getBounds(sheet_.get()).y);
  }
}

void SheetCloseUp::setShown(bool shown) {
  for (const auto& object : part_) object->setVisible(shown);
  const double room = shown ? 0 : room_;
  mat_->setHeight(height_ - room);
  for (const auto& place : below_) place.object->setY(place.y - room);
  sheet_->setPivotY(pivotY_ - room / 2);
}

}  // namespace vyx
