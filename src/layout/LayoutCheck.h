#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/Json.h"

namespace vyx {

struct LayoutReport {
  /// One line each, beginning with the path of the element.
  std::vector<std::string> problems;

  // What the layout names, for the caller to look up.
  std::set<std::string> textures;
  std::set<std::string> particles;
  std::set<std::string> subLayouts;
  std::set<std::string> templates;
  /// With their "%".
  std::set<std::string> textKeys;
};

/// Checks one layout file's classes, arguments, properties and tween entries against the classes registered in
/// `ElementClasses`. It creates no element, so it needs no window; once one call has returned, threads may share it.
LayoutReport checkLayout(const Json& layoutData);

}  // namespace vyx
