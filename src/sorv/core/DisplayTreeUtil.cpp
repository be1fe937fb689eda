/*
 * Searches, counts, disposes and measures display objects, and holds a few integer helpers. The
 * tree walks recurse through one helper that yields an empty list for an object without children,
 * so leaves need no special case. Lookup by name is split: an untyped search finds the object, the
 * header's templates cast it, and the error path searches again only to word its message. Pulling
 * an object back into view measures on the scene, then converts the shift into the space where the
 * object's x and y count.
 */
#include "sorv/core/DisplayTreeUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "sorv/core/SorvGlobal.h"

namespace vyx {
namespace {

constexpr std::size_t SEQUENCE_DIGITS = 4;

// The result is a view and not a copy, so the child list must not change while a caller walks it.
std::span<const Ref<DisplayObject>> childrenOf(const DisplayObject& object) {
  const auto* container = const_cast<DisplayObject&>(object).asContainer();
  return container ? container->children() : std::span<const Ref<DisplayObject>>();
}

/// How far to move along one axis, given how far the limit's two edges lie from the object's.
double correction(double toNearEdge, double toFarEdge) {
  // An object 5.7 before the near edge gives 5, even if its far edge sticks out too; one 8.3 past
  // the far edge gives -8; one inside gives 0. Cutting to whole points can leave less than one
  // point outside.
  return std::trunc(toNearEdge) > 0 ? std::trunc(toNearEdge) : std::min(std::trunc(toFarEdge), 0.0);
}

/// Orders as the sequence number does.
template <class T>
std::pair<bool, std::uint64_t> sequenceKey(std::span<const T> sequence) {
  std::uint64_t value = 0;
  for (const T digit : sequence.last(std::min(sequence.size(), SEQUENCE_DIGITS))) {
    // The cast drops the sign extension, so -1 counts as 65535 and cannot spill into the higher
    // digits. {1, 2} becomes 1 * 65536 + 2 = 65538.
    value = value << 16 | static_cast<std::uint16_t>(digit);
  }
  // The flag is compared before the value, which puts an empty sequence ahead of {0} although both
  // have the value 0.
  return {!sequence.empty(), value};
}

template <class T>
int compareSequences(std::span<const T> first, std::span<const T> second) {
  const auto order = sequenceKey(first) <=> sequenceKey(second);
  return std::is_gt(order) - std::is_lt(order);
}

}  // namespace

// A child is tested before its own descendants, and those before its next sibling. The parent
// itself is not tested.
DisplayObject* DisplayTreeUtil::findFirst(const DisplayObject& parent, std::string_view name) {
  for (const auto& child : childrenOf(parent)) {
    if (child->name() == name) return child.get();
    if (DisplayObject* found = findFirst(*child, name)) return found;
  }
  return nullptr;
}

void DisplayTreeUtil::throwMissing(const DisplayObject& parent, std::string_view name) {
  // A hit here means that the name exists and only the caller's cast failed.
  const auto* problem = findFirst(parent, name) ? "is of another class" : "not found";
  throw Error(fmt::format("element \"{}\" {} in \"{}\"", name, problem, parent.name()));
}

DisplayObjectContainer* DisplayTreeUtil::contentOf(DisplayObject& object) {
  const auto* scroller = dynamic_cast<ScrollContainer*>(&object);
  return scroller ? &scroller->viewPort() : object.asContainer();
}

void DisplayTreeUtil::moveChildToFront(DisplayObject& child) {
  if (auto* parent = child.parent()) parent->setChildIndex(&child, parent->numChildren() - 1);
}

int DisplayTreeUtil::countChildren(const DisplayObject& object) {
  // The object counts itself, so a leaf gives 1.
  int count = 1;
  for (const auto& child : childrenOf(object)) count += countChildren(*child);
  return count;
}

bool DisplayTreeUtil::safeDispose(const Ref<DisplayObject>& object) {
  if (!object) return false;
  object->dispose();
  return true;
}

Point DisplayTreeUtil::getCoordGlobal(const DisplayObject& object, double x, double y) {
  return object.localToGlobal({std::trunc(x), std::trunc(y)});
}

Point DisplayTreeUtil::getCoordLocal(const DisplayObject& object, double x, double y) {
  return object.globalToLocal({std::trunc(x), std::trunc(y)});
}

Rect DisplayTreeUtil::getBounds(const DisplayObject& object, const DisplayObject& targetSpace) {
  return object.getBounds(&targetSpace);
}

Point DisplayTreeUtil::getCenter(const DisplayObject& object, const DisplayObject& targetSpace) {
  return object.getBounds(&targetSpace).center();
}

void DisplayTreeUtil::reviseInBounds(DisplayObject& object) {
  // The display root is the stage's child.
  const DisplayObject* root = &object;
  while (root->parent() && root->parent()->parent()) root = root->parent();
  // The bounds and the placement matrix below must use the same space, or the shift would be
  // carried back wrongly.
  const DisplayObject* space = root == &object ? nullptr : root;
  const Rect limit = SorvGlobal::services().getSceneBounds();
  const Rect bounds = object.getBounds(space);
  const Point shift(correction(limit.x - bounds.x, limit.right() - bounds.right()),
                    correction(limit.y - bounds.y, limit.bottom() - bounds.bottom()));
  if (shift == Point()) return;
  // The shift is measured on the scene, but x and y place the object in its parent's or its leader's space, which may
  // be scaled or turned: the shift is carried back into that space. A space squeezed flat cannot be corrected.
  Matrix back = object.placementMatrix(space);
  if (std::abs(back.determinant()) < 1e-12) return;
  back = back.inverted();
  // Only the matrix's linear part is applied, since an offset moves points but not distances.
  // Under a parent scaled by 2, a shift of 10 becomes a step of 5.
  const Point step(back.a * shift.x + back.c * shift.y, back.b * shift.x + back.d * shift.y);
  object.setX(object.x() + step.x);
  object.setY(object.y() + step.y);
}

std::int32_t DisplayTreeUtil::absForInt(std::int32_t value) {
  // Negating as unsigned avoids signed overflow. The smallest value has no positive counterpart
  // and comes back unchanged, still negative.
  return value < 0 ? static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(value)) : value;
}

int DisplayTreeUtil::bitCount(std::int32_t value) {
  // A negative number counts its two's complement bits: -1 gives 32.
  return std::popcount(static_cast<std::uint32_t>(value));
}

int DisplayTreeUtil::compareSeq(std::span<const std::int16_t> first, std::span<const std::int16_t> second) {
  return compareSequences(first, second);
}

int DisplayTreeUtil::compareSeq(std::span<const std::int32_t> first, std::span<const std::int32_t> second) {
  return compareSequences(first, second);
}

}  // namespace vyx
