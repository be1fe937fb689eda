#pragma once

#include "base/Ref.h"

namespace vyx {

/// The base of an interface through which a lower layer reaches a higher one. `app/` installs the implementation once;
/// until then `get` gives the interface itself, whose functions answer as for a client that has not started.
template <class Interface>
class Seam {
public:
  virtual ~Seam() = default;

  static Interface& get() { return installed_ ? *installed_ : runLong<Interface>(); }
  static void install(Interface* implementation) { installed_ = implementation; }
  static bool isInstalled() { return installed_ != nullptr; }

private:
  static inline Interface* installed_ = nullptr;
};

}  // namespace vyx
