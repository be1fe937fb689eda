#include "engine/OwnerKey.h"

#include <fmt/core.h>

#include "base/TypeName.h"

namespace vyx {

std::string OwnerKey::toString() const {
  if (const auto* number = std::get_if<int>(&value_)) return std::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* type = std::get_if<std::type_index>(&value_)) return typeName(*type);
  // The object may be long gone, so only its address can be told.
  return fmt::format("{}", static_cast<const void*>(std::get<const Object*>(value_)));
}

}  // namespace vyx
