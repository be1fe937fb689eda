/*
 * Turns exceptions into report text and raises the client's own errors.
 */
#include "base/Error.h"

#include <fmt/core.h>

namespace vyx {

std::string stackTrace(const std::exception& error) {
  const auto* own = dynamic_cast<const Error*>(&error);
  // Other exceptions carry no source place.
  if (!own) return error.what();
  std::string_view file = own->place().file_name();
  // Without a slash, `rfind` gives npos, which wraps to 0 and keeps the whole name.
  file.remove_prefix(file.rfind('/') + 1);
  return fmt::format("{}{}{}\n\tat {}:{}", own->name(), own->name().empty() ? "" : ": ", own->what(), file,
                     own->place().line());
}

void throwError(const char* message, SourcePlace place) {
  throw Error(message, place);
}

}  // namespace vyx
