/*
 * Lists what is visible on the stage and finds where it can be touched. `all` walks the display
 * tree, and the other lists filter its result and so keep its order, topmost first. `reach` asks
 * the stage's own hit test, so an element that is covered counts as out of reach.
 */
#include "support/engine/Shown.h"

#include <algorithm>

#include "base/StringUtil.h"
#include "base/TypeName.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"

namespace vyx::shown {
namespace {

void collect(const Ref<DisplayObject>& object, std::vector<Ref<DisplayObject>>& found) {
  if (!object->visible() || object->isDisposed()) return;
  if (const auto* container = object->asContainer()) {
    // A clear quad is there to be touched; a clear container has not appeared yet.
    if (object->alpha() == 0) return;
    const auto& children = container->children();
    // Later children lie on top, so they are taken first, and the container itself comes after
    // them.
    std::for_each(children.rbegin(), children.rend(), [&](const auto& child) { collect(child, found); });
  }
  found.push_back(object);
}

bool isNamed(const DisplayObject& object, const std::string& name) {
  return object.name() == name || typeName(typeid(object)) == name;
}

bool isAt(const DisplayObject& object, std::vector<std::string> steps) {
  if (!isNamed(object, steps.back())) return false;
  steps.pop_back();
  // Walks outwards and skips what the path does not name. For "TitleScene/quad" the object must be
  // the quad, and the scene may be several parents away.
  for (const DisplayObject* outer = object.parent(); outer && !steps.empty(); outer = outer->parent()) {
    if (isNamed(*outer, steps.back())) steps.pop_back();
  }
  return steps.empty();
}

bool lands(const DisplayObject& element, Point point) {
  const DisplayObject* hit = Display::stage().hitTest(point);
  // Everything lies within the stage, so a hit on the stage itself would make the last test true
  // for each element.
  if (!hit || hit == &Display::stage()) return false;
  // A finger on a label lands on the button around it, so any hit within the label's parent will
  // do.
  const bool isLabel = dynamic_cast<const TextField*>(&element) != nullptr;
  return hit->isWithin(isLabel ? element.parent() : &element) || element.isWithin(hit);
}

}  // namespace

std::vector<Ref<DisplayObject>> all() {
  std::vector<Ref<DisplayObject>> found;
  collect(&Display::stage(), found);
  return found;
}

std::vector<Ref<DisplayObject>> at(std::string_view path) {
  const auto steps = StringUtil::split(path, "/");
  auto found = all();
  std::erase_if(found, [&](const auto& object) { return !isAt(*object, steps); });
  return found;
}

std::vector<Ref<TextField>> texts() {
  std::vector<Ref<TextField>> fields;
  for (const auto& object : all()) {
    if (auto field = object.as<TextField>()) fields.push_back(field);
  }
  return fields;
}

std::optional<Point> reach(const DisplayObject& element) {
  const Rect bounds = element.getBounds(nullptr);
  // Something may cover the middle, so a quarter and three quarters of the height are tried too.
  for (const double down : {0.5, 0.25, 0.75}) {
    const Point point(bounds.center().x, bounds.y + bounds.height * down);
    if (lands(element, point)) return point;
  }
  return std::nullopt;
}

}  // namespace vyx::shown
