/*
 * Checks that typed text parses into a pair holding the negated leading digits, first for a player
 * (after P), second for a room; zero, missing digits or numbers above 2147483647 give nothing.
 */
#include "ui/RoomEntry.h"

#include <gmock/gmock.h>

namespace vyx {
namespace {

TEST(RoomEntry, ReadsARoomOrAPlayerFromTheLeadingDigits) {
  const std::pair<const char*, std::array<std::int32_t, 2>> cases[] = {
      {"4567", {0, -4567}},
      {"P00123", {-123, 0}},
      {"p12", {-12, 0}},
      {"12P3", {0, -12}},
      {"2147483647", {0, -2147483647}},
  };
  for (const auto& [text, pair] : cases) EXPECT_EQ(RoomEntry::parse(text).value().pair(), pair) << text;
  for (const char* text : {"", "P", "0", "P0", "000", "PP1", "2147483648", "9999999999"})
    EXPECT_FALSE(RoomEntry::parse(text)) << text;
}

}  // namespace
}  // namespace vyx
