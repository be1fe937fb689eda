#pragma once

#include <string>
#include <typeindex>

namespace vyx {

/// A class's name without its namespaces, for log lines: `typeName(typeid(object))`.
std::string typeName(std::type_index type);

}  // namespace vyx
