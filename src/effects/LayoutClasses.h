#pragma once

namespace vyx {

/// Registers every class that a layout may name, of all layers: the client builds, and the content build checks
/// layouts against, the same list.
void registerLayoutClasses();

}  // namespace vyx
