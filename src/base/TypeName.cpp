/*
 * Demangles a type's name and cuts off its namespaces, keeping the raw name when demangling fails.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vyx {

std::string typeName(std::type_index type) {
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     std::free);
  const std::string name = plain ? plain.get() : type.name();
  // Searches only before a "<", so "vyx::Ref<vyx::Xml>" gives "Ref<vyx::Xml>".
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace vyx
