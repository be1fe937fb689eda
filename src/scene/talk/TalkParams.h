#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vyx {

/// The event parameters of a sentence: "key:value" items joined by ",", without blanks. A later key replaces an earlier
/// one; a flag counts as set when its value is not empty, whatever it says ("0" and "false" too).
class TalkParams {
public:
  explicit TalkParams(std::string_view paramStr);

  bool has(std::string_view key) const;
  /// Empty when absent.
  std::string get(std::string_view key) const;
  /// The leading number of the value; the fallback when there is none.
  double number(std::string_view key, double fallback = 0) const;
  std::int32_t integer(std::string_view key, std::int32_t fallback = 0) const;
  /// In the order of the text, repeats included; an item without ":" has an empty value.
  const std::vector<std::pair<std::string, std::string>>& items() const { return items_; }

  /// The leading number of a text, decimal or after "0x" hexadecimal; none when the text does not begin with one.
  static std::optional<double> leadingNumber(std::string_view text);

private:
  const std::string* find(std::string_view key) const;

  std::vector<std::pair<std::string, std::string>> items_;
};

}  // namespace vyx
