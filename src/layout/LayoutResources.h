#pragma once

#include "layout/LayoutFormat.h"

namespace vyx {

/// What a parameter of a resource kind stands for, through `AssetMediator`. `owner` is the element object that holds
/// it. Throws, with its name, for a resource that is missing.
PropertyValue resolveResource(const Json& resource, layoutformat::Kind kind, const Json& owner);

}  // namespace vyx
