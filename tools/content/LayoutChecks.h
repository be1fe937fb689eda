#pragma once

#include "tools/content/Plan.h"

namespace vyx::content {

/// What is wrong with a layout: classes and properties that the client lacks, and names that the plan does not make.
std::vector<std::string> problemsOf(const Json& layout, const Plan& plan);

}  // namespace vyx::content
