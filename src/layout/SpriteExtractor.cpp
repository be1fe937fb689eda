/*
 * Makes fresh elements by running the layout data of already built ones through the builder again.
 * An extractor holds either one container, which is searched by name, or a list of items from a
 * scroll container; `descendant` and `items` throw when called on the other kind. Either way the
 * element found is just the key with which `copy` looks up its data in the built layout.
 */
#include "layout/SpriteExtractor.h"

#include "base/Checked.h"
#include "layout/LayoutBuilder.h"
#include "platform/display/Button.h"
#include "platform/display/text/TextField.h"

namespace vyx {
namespace {

/// Null for what has no children of a layout, but at most parts of its own.
const DisplayObjectContainer* searchable(DisplayObject& object) {
  const bool closed = dynamic_cast<const Button*>(&object) || dynamic_cast<const TextField*>(&object) ||
                      object.hasProperty("particleName");
  return closed ? nullptr : DisplayTreeUtil::contentOf(object);
}

}  // namespace

Ref<SpriteExtractor> SpriteExtractor::forGross(const Ref<DisplayObject>& container, const Ref<BuiltLayout>& layout) {
  auto extractor = make<SpriteExtractor>(layout);
  extractor->container_ = &*container;
  return extractor;
}

Ref<SpriteExtractor> SpriteExtractor::forScrollContainer(const Ref<DisplayObjectContainer>& container,
                                                         const Ref<BuiltLayout>& layout, bool discardItems) {
  auto extractor = make<SpriteExtractor>(layout);
  DisplayObjectContainer& content = *DisplayTreeUtil::contentOf(*container);
  // Copied before `removeChildren`, so these references keep the items alive for later lookups.
  extractor->items_ = content.children();
  if (discardItems) content.removeChildren();
  return extractor;
}

Ref<DisplayObject> SpriteExtractor::getChildByNameRecursively(DisplayObject& container, std::string_view name) {
  std::vector<const DisplayObjectContainer*> open{DisplayTreeUtil::contentOf(container)};
  // The vector serves as a queue that grows while it is walked, so a name near the top wins over
  // the same name deeper down. An index is used because `push_back` may move the storage.
  for (std::size_t next = 0; next < open.size(); ++next) {
    if (!open[next]) continue;
    for (const auto& child : open[next]->children()) {
      if (child->name() == name) return child;
      open.push_back(searchable(*child));
    }
  }
  return nullptr;
}

const DisplayObject* SpriteExtractor::descendant(std::string_view name) const {
  if (!container_) throwError("invalid call for TYPE_SCROLL_CONTAINER");
  return getChildByNameRecursively(*container_, name).get();
}

const std::vector<Ref<DisplayObject>>& SpriteExtractor::items() const {
  if (container_) throwError("invalid call for TYPE_GROSS");
  return items_;
}

const DisplayObject* SpriteExtractor::itemAt(int index) const {
  return at(items(), index).get();
}

const DisplayObject* SpriteExtractor::item(std::string_view name) const {
  for (const auto& item : items()) {
    if (item->name() == name) return item.get();
  }
  return nullptr;
}

Ref<DisplayObject> SpriteExtractor::copy(const DisplayObject* original) const {
  if (!original) throwError("item not available.");
  const Json& data = layout_->dataOf(*original);
  if (data.isNull()) throwError("layout data was not found for item");
  // The element's data becomes the `layout` of a new document, so the element is built as a root.
  return LayoutBuilder::create(Json::object({{"layout", data}}), layout_->textureCache);
}

}  // namespace vyx
