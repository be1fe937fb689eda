#pragma once

#include <string>

namespace vyx {

/// Where the client's files are. The paths are absolute and end without a slash.
class Folders {
public:
  /// Makes the writable folders: "storage" and "cache" in `dataDir`, or without one the user's XDG data and cache
  /// folders. Throws, with a line fit for the user, when the package is missing or a folder cannot be written.
  static void setUp(const std::string& packageDir, const std::string& dataDir = {});

  // These throw before `setUp`.
  /// The application package; read-only.
  static const std::string& package();
  /// Kept for good.
  static const std::string& storage();
  /// Downloads, which the system may delete.
  static const std::string& cache();
};

}  // namespace vyx
