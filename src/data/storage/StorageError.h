#pragma once

#include "base/Error.h"

namespace vyx {

/// The store of the device id does not open.
class StorageError : public Error {
public:
  explicit StorageError(const std::string& message = {}, SourcePlace place = SourcePlace::current())
      : Error(message, place) {}

  std::string_view name() const override { return "StorageError"; }
  std::string toString() const { return std::string(name()) + ": " + what(); }
};

}  // namespace vyx
