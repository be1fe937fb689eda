#pragma once

#include <string>

#include "base/Ref.h"

namespace vyx {

/// Whose certificates HTTPS and wss accept. Verification itself cannot be switched off.
struct TlsTrust {
  /// A PEM file that takes the place of the system's authorities; empty for those.
  std::string authoritiesFile;

  static TlsTrust& get() { return runLong<TlsTrust>(); }
};

}  // namespace vyx
