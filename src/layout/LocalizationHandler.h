#pragma once

#include <string_view>

namespace vyx {

class DisplayObject;

/// The layout builder's own small table of texts. The game's texts come from the master data instead.
class LocalizationHandler {
public:
  static constexpr std::string_view LOCALE = "en_US";

  /// Gives the element the key's text, or the key itself when the table has none.
  static void localize(DisplayObject& object, std::string_view key, std::string_view locale = LOCALE);
};

}  // namespace vyx
