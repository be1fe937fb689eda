#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"

namespace vyx {

class InvalidMarkupError : public Error {
public:
  explicit InvalidMarkupError(std::string_view code)
      : Error("Invalid color code in text: '" + std::string(code) + "'") {}
  std::string_view name() const override { return "ArgumentError"; }
};

/// A character that is shown, with what the codes before it ask for. What is absent is left to the layout.
struct MarkedChar {
  char32_t code = 0;
  /// See `CharLocationInfo::idx`.
  int idx = 0;
  int waitCount = 0;
  std::optional<std::uint32_t> color;
  std::optional<double> scale;
  std::optional<double> typingSpeed;
  bool followsSizeCode = false;
};

/// A text with the hook's placeholders resolved and its "@[code]" markup read (see docs/layouts.md). It keeps its
/// memory from one text to the next.
class MarkedText {
public:
  /// Throws `InvalidMarkupError` for a code without a meaning, except in editor mode.
  void read(std::string_view text);
  /// Passes over such codes.
  void readLeniently(std::string_view text);
  /// Takes a text with such a code as it is written, markup and all, and answers what was wrong with it.
  [[nodiscard]] std::optional<std::string> readSafely(std::string_view text);

  const std::vector<MarkedChar>& chars() const { return chars_; }
  /// The same characters as a text.
  const std::string& plainText() const { return plainText_; }
  /// Whether a code or a left-out character comes after the last of them.
  bool hasHiddenEnd() const { return hiddenEnd_; }

private:
  enum class Mode { Strict, Lenient, Literal };

  void parse(std::string_view text, Mode mode);
  /// False for a code without a meaning.
  bool open(std::string_view code);
  void close();

  std::string source_;
  std::string plainText_;
  std::vector<MarkedChar> chars_;
  /// The open codes, within `source_`.
  std::vector<std::string_view> codes_;
  MarkedChar next_;
  bool hiddenEnd_ = false;
};

}  // namespace vyx
