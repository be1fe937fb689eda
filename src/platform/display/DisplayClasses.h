#pragma once

namespace vyx {

/// Adds the display's own classes to `ElementClasses`, under their plain names.
void registerDisplayClasses();

}  // namespace vyx
