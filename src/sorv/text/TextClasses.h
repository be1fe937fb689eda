#pragma once

namespace vyx {

/// Lets layouts name the toolkit's text fields.
void registerTextClasses();

}  // namespace vyx
