#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vyx {

/// The shortest decimal text that reads back as the same number; no exponent from 1e-6 up to 1e21.
std::string numberText(double number);

/// Cut toward zero and wrapped to 32 bits; 0 for what is not finite. A plain cast is undefined for such numbers.
std::int32_t toInt32(double number);

/// The whole text as a number; none when anything else is in it or it is out of range.
std::optional<double> parseNumber(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text, int base = 10);

}  // namespace vyx
