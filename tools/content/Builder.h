#pragma once

#include "tools/content/Files.h"

namespace vyx::content {

struct BuildOptions {
  Path source;
  /// Receives package/, static/ and content-cache/.
  Path out;
  /// The icons.json of the icon set.
  Path icons;
};

struct BuildReport {
  /// How many products were not up to date.
  int made = 0;
  /// Each names its source file.
  std::vector<std::string> errors;
};

/// Brings the package and the server's static area up to date with the sources, on all cores.
BuildReport build(const BuildOptions& options);

}  // namespace vyx::content
