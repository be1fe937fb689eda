#pragma once

#include "layout/BuiltLayout.h"

namespace vyx {

class DisplayObjectContainer;

/// Makes fresh copies of a built layout's elements, as its file describes them. What cannot be copied throws.
class SpriteExtractor : public RefCounted {
public:
  /// Copies the container or its descendants.
  static Ref<SpriteExtractor> forGross(const Ref<DisplayObject>& container, const Ref<BuiltLayout>& layout);
  /// Copies the container's present children, which `discardItems` takes out of it.
  static Ref<SpriteExtractor> forScrollContainer(const Ref<DisplayObjectContainer>& container,
                                                 const Ref<BuiltLayout>& layout, bool discardItems = true);
  explicit SpriteExtractor(Ref<BuiltLayout> layout) : layout_(std::move(layout)) {}

  template <class T = DisplayObject>
  Ref<T> duplicateAll() const {
    return typed<T>(copy(container_.get()));
  }
  template <class T = DisplayObject>
  Ref<T> duplicateContainer(std::string_view name) const {
    return typed<T>(copy(descendant(name)));
  }
  template <class T = DisplayObject>
  Ref<T> duplicateScrollContainerItemAt(int index = 0) const {
    return typed<T>(copy(itemAt(index)));
  }
  template <class T = DisplayObject>
  Ref<T> duplicateScrollContainerItem(std::string_view name) const {
    return typed<T>(copy(item(name)));
  }

  /// Breadth first, and not into buttons, text fields or emitters. Null when there is none.
  static Ref<DisplayObject> getChildByNameRecursively(DisplayObject& container, std::string_view name);

private:
  template <class T>
  static Ref<T> typed(const Ref<DisplayObject>& object) {
    auto result = object.as<T>();
    if (!result) throwError("the item is of another class");
    return result;
  }

  const DisplayObject* descendant(std::string_view name) const;
  const std::vector<Ref<DisplayObject>>& items() const;
  const DisplayObject* itemAt(int index) const;
  const DisplayObject* item(std::string_view name) const;
  Ref<DisplayObject> copy(const DisplayObject* original) const;

  Ref<BuiltLayout> layout_;
  /// Null for the items of a scroll container.
  Ref<DisplayObject> container_;
  std::vector<Ref<DisplayObject>> items_;
};

}  // namespace vyx
