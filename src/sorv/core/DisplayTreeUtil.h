#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "base/TextForm.h"

namespace vyx {

class DisplayObject;
class DisplayObjectContainer;

/// Finding and measuring in a display tree. Points and rectangles are values, so they need no pools.
class DisplayTreeUtil {
public:
  DisplayTreeUtil() = delete;

  /// The first descendant of that name, depth first. Null when there is none or it is no `T`.
  template <class T = DisplayObject>
  static Ref<T> find(const DisplayObject& parent, std::string_view name) {
    return dynamic_cast<T*>(findFirst(parent, name));
  }
  /// As `find`, for an element that must be there: throws, with the name.
  template <class T = DisplayObject>
  static Ref<T> get(const DisplayObject& parent, std::string_view name) {
    auto found = find<T>(parent, name);
    if (!found) throwMissing(parent, name);
    return found;
  }

  /// Where the children that were added to the object are: in a scroll container's view port, or else in the object
  /// itself. Null for what is no container.
  static DisplayObjectContainer* contentOf(DisplayObject& object);

  static void moveChildToFront(DisplayObject& child);
  /// The object and all its descendants.
  static int countChildren(const DisplayObject& object);
  /// False for null.
  static bool safeDispose(const Ref<DisplayObject>& object);

  // The given coordinates are cut to whole points.
  static Point getCoordGlobal(const DisplayObject& object, double x = 0, double y = 0);
  static Point getCoordLocal(const DisplayObject& object, double x = 0, double y = 0);
  static Rect getBounds(const DisplayObject& object, const DisplayObject& targetSpace);
  static Point getCenter(const DisplayObject& object, const DisplayObject& targetSpace);
  /// Moves the object back into the visible scene, by whole points. The left and top edges win.
  static void reviseInBounds(DisplayObject& object);

  static std::int32_t absForInt(std::int32_t value);
  static int bitCount(std::int32_t value);

  /// -1, 0 or 1 for two chat sequence numbers, of which the last four elements count as unsigned 16-bit digits.
  /// An empty one comes before all others.
  static int compareSeq(std::span<const std::int16_t> first, std::span<const std::int16_t> second);
  static int compareSeq(std::span<const std::int32_t> first, std::span<const std::int32_t> second);

  /// Each key of a map followed by a comma.
  template <class Map>
  static std::string toObjectKeyString(const Map& map) {
    std::string keys;
    for (const auto& entry : map) keys += textForm(entry.first) + ",";
    return keys;
  }

private:
  static DisplayObject* findFirst(const DisplayObject& parent, std::string_view name);
  [[noreturn]] static void throwMissing(const DisplayObject& parent, std::string_view name);
};

}  // namespace vyx
