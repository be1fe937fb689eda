#include "base/Ref.h"

#include "base/Error.h"

namespace vyx {

void RefCounted::onUnreferenced() noexcept {
  delete this;
}

void throwNullReference(const char* where) {
  const std::string_view signature = where;
  const auto start = signature.rfind("T = ");
  const auto type = start == std::string_view::npos ? signature : signature.substr(start + 4);
  throw Error("null reference to " + std::string(type.substr(0, type.rfind(']'))));
}

}  // namespace vyx
