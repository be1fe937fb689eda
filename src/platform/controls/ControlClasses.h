#pragma once

namespace vyx {

/// Makes the controls and their layouts known to layouts by name.
void registerControlClasses();

}  // namespace vyx
