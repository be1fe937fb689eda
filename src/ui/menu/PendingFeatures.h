#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace vyx {

/// Where the hub hands over to the features of its bars and of home that are still being built. Each of them is one
/// function here, to be replaced by the feature's own entry once it exists; until then a button says that its feature
/// is still being built, and a step of a sequence goes on as if there were nothing to show.
namespace PendingFeatures {

/// The upper bar's chat button.
void openChat();

}  // namespace PendingFeatures

}  // namespace vyx
