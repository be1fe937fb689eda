#include "base/Number.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace vyx {
namespace {

template <class T, class Mode>
std::optional<T> parseWhole(std::string_view text, Mode mode) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, mode);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// `digits` with the decimal point after `point` of them.
std::string placePoint(std::string digits, int point) {
  const int count = static_cast<int>(digits.size());
  if (point > 21 || point <= -6) return fmt::format("{}e{:+}", count > 1 ? digits.insert(1, ".") : digits, point - 1);
  if (point <= 0) return "0." + std::string(-point, '0') + digits;
  return point >= count ? digits + std::string(point - count, '0') : digits.insert(point, ".");
}

}  // namespace

std::string numberText(double number) {
  if (std::isnan(number)) return "NaN";
  if (number < 0) return "-" + numberText(-number);
  if (std::isinf(number)) return "Infinity";
  if (number == 0) return "0";

  char buffer[32];
  const std::string scientific(buffer,
                               std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific).ptr);
  const auto mark = scientific.find('e');
  std::string digits = scientific.substr(0, mark);
  std::erase(digits, '.');
  return placePoint(digits, std::stoi(scientific.substr(mark + 1)) + 1);
}

std::int32_t toInt32(double number) {
  if (std::abs(number) < 2147483648.0) return static_cast<std::int32_t>(number);
  if (!std::isfinite(number)) return 0;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, 4294967296.0)));
}

std::optional<double> parseNumber(std::string_view text) {
  const auto number = parseWhole<double>(text, std::chars_format::general);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int64_t> parseInteger(std::string_view text, int base) {
  return parseWhole<std::int64_t>(text, base);
}

}  // namespace vyx
