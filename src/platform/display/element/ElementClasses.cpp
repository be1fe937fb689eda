/*
 * Keeps the registry that maps layout names to element classes, in one shared state that add()
 * fills and find() and all() read.
 */
#include "platform/display/element/ElementClasses.h"

#include <map>

namespace vyx {
namespace {

struct State {
  std::map<std::string, ElementClass, std::less<>> classes;
};

}  // namespace

void ElementClasses::add(ElementClass elementClass) {
  ElementClass& entry = runLong<State>().classes[elementClass.name];
  // Assigning into the existing map node keeps pointers from find() valid; they then show the new
  // class.
  entry = std::move(elementClass);
}

const ElementClass* ElementClasses::find(std::string_view name) {
  const auto& classes = runLong<State>().classes;
  const auto found = classes.find(name);
  return found != classes.end() ? &found->second : nullptr;
}

std::vector<const ElementClass*> ElementClasses::all() {
  std::vector<const ElementClass*> list;
  for (const auto& [name, elementClass] : runLong<State>().classes) list.push_back(&elementClass);
  return list;
}

}  // namespace vyx
