/*
 * Keeps the throw for a bad list index out of the template header, which therefore needs neither
 * fmt nor the error type.
 */
#include "protocol/WireList.h"

#include <fmt/core.h>

#include "protocol/ResponseMismatchError.h"

namespace vyx {

void throwIndexMismatch(std::int64_t index, int size) {
  throw ResponseMismatchError(fmt::format("no element {} in an array of {}", index, size));
}

}  // namespace vyx
