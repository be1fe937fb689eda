#pragma once

#include <mutex>

#include "base/Json.h"
#include "tools/content/Files.h"

namespace vyx::content {

/// The icon set that drawings name their figures from. It is read at the first use, from any thread.
class Icons {
public:
  static constexpr double SIZE = 512;

  explicit Icons(Path file) : file_(std::move(file)) {}

  /// SVG shapes in a square of `SIZE`, filled with "currentColor". An unknown name throws.
  std::string body(std::string_view name) const;

private:
  Path file_;
  mutable std::mutex mutex_;
  mutable Json icons_;
};

}  // namespace vyx::content
