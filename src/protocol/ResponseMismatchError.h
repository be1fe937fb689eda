#pragma once

#include "base/Error.h"

namespace vyx {

/// What the server sent does not have the expected shape.
class ResponseMismatchError : public Error {
public:
  explicit ResponseMismatchError(const std::string& message = {}, SourcePlace place = SourcePlace::current())
      : Error(message, place) {}

  std::string_view name() const override { return "ResponseMismatchError"; }
  std::string toString() const { return std::string(name()) + ": " + what(); }
};

}  // namespace vyx
