#pragma once

#include <span>
#include <vector>

#include "base/TextForm.h"

namespace vyx {

class StringUtil {
public:
  /// What `trim`, `getNumStringCommas` and `findUrls` match. They scan by hand, because the standard engine recurses
  /// once per character and other players' texts reach them.
  static constexpr std::string_view trimRegExp = R"(^\s*|\s*$)";
  static constexpr std::string_view regExpNum = R"((\d)(?=(\d{3})+(?!\d)))";
  static constexpr std::string_view regExpUrl = R"(https?:\/\/[-_.!~*'()\w;\/?:@&=+$,%#]+)";

  /// Replaces every "%1" by the first argument, then every "%2" of the result by the second, and so on.
  template <class... Args>
  static std::string format(std::string_view fmt, const Args&... arguments) {
    return formatList(fmt, std::vector<std::string>{textForm(arguments)...});
  }
  static std::string formatList(std::string_view fmt, std::span<const std::string> arguments);
  /// Replaces each "{0}", "{1}" ... by the argument of that zero-based number, in one pass, so that an argument's own
  /// braces stay as they are. A number without an argument, and any other brace, is left as written.
  template <class... Args>
  static std::string formatIndexed(std::string_view fmt, const Args&... arguments) {
    return formatIndexedList(fmt, std::vector<std::string>{textForm(arguments)...});
  }
  static std::string formatIndexedList(std::string_view fmt, std::span<const std::string> arguments);

  static std::string getNumStringCommas(double num);
  /// The number, padded in front with the first characters of `fmt`: ("000", 7) gives "007".
  static std::string decimalFormat(std::string_view fmt, std::int32_t args);
  /// Trims every line; empty lines vanish together with the breaks around them.
  static std::string trim(std::string_view s);
  static std::string replaceAll(std::string_view input, std::string_view replace, std::string_view replaceWith);
  static std::string replaceFirst(std::string_view input, std::string_view replace, std::string_view replaceWith);
  static std::string removeAll(std::string_view input, std::string_view remove);
  static bool startsWith(std::string_view input, std::string_view prefix) { return input.starts_with(prefix); }
  static bool endsWith(std::string_view input, std::string_view suffix) { return input.ends_with(suffix); }
  /// The UTF-16 index of the first match of the regular expression `key`, or -1.
  static int searchIgnoreCase(std::string_view input, std::string_view key);
  static std::vector<std::string> findUrls(std::string_view text);
  static bool parseBoolean(std::string_view value);

  template <class T>
  static std::string clean(const T& string) {
    return textForm(string);
  }

  /// Empty pieces are kept. An empty separator gives the single characters.
  static std::vector<std::string> split(std::string_view text, std::string_view separator);
  static std::string join(std::span<const std::string> pieces, std::string_view separator);
  /// Of the ASCII letters only.
  static std::string toLower(std::string_view text);
};

}  // namespace vyx
