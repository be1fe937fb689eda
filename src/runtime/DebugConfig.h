#pragma once

#include <string_view>

namespace vyx {

/// Switches that are set when the client is built.
class DebugConfig final {
public:
  /// Empty: not set.
  static constexpr std::string_view LOCAL_SERVER_TEST = {};
  static constexpr bool STAND_ALONE = false;
};

}  // namespace vyx
