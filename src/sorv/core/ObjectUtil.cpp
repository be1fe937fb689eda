/*
 * Builds labels and recursive dumps for log lines, and holds a text hash and a search in sorted
 * integers. A label comes from an address, so it is of no use as a lasting key.
 */
#include "sorv/core/ObjectUtil.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Logger.h"
#include "base/Utf.h"

namespace vyx {
namespace {

constexpr std::uint32_t HASH_FACTOR = 31;

std::string tagOf(const void* address) {
  return address ? fmt::format("@{}", address) : std::string();
}

}  // namespace

std::string ObjectUtil::getInstanceId(const RefCounted* object) {
  return tagOf(object);
}

std::string ObjectUtil::getInstanceId(const Json& value) {
  if (value.isText()) return "String:" + value.text();
  // "Unknown" is left for a value that is neither text nor null and has no identity.
  return value.isNull() || value.identity() ? tagOf(value.identity()) : "Unknown";
}

void ObjectUtil::dumpObject(const Json& value, const std::string& tab) {
  Logger::trace("{}dump: {}", tab, getInstanceId(value));
  int number = 0;
  const auto dump = [&](const std::string& key, const Json& part) {
    Logger::trace("{}{}: {} {}", tab, number++, key, part.isText() ? part.text() : part.toString());
    if (isDynamic(part)) dumpObject(part, tab + "\t");
  };
  for (const auto& [key, member] : value.members()) dump(key, member);
  // The key is made before the call advances the counter, so an item's key equals its printed
  // number.
  for (const Json& item : value.items()) dump(std::to_string(number), item);
}

std::int32_t ObjectUtil::hashCode(std::string_view text) {
  std::uint32_t hash = 0;
  // Unsigned arithmetic lets long texts wrap around without undefined behaviour. "ab" gives 31 *
  // 97 + 98 = 3105.
  for (const char16_t unit : utf::toUtf16(text)) hash = HASH_FACTOR * hash + unit;
  return static_cast<std::int32_t>(hash);
}

int ObjectUtil::binarySearch(std::span<const std::int32_t> sorted, std::int32_t key) {
  const auto found = std::ranges::lower_bound(sorted, key);
  const auto index = static_cast<int>(found - sorted.begin());
  // Searching 5 in {2, 4, 8} gives -2 - 1 = -3. The extra one keeps a miss at the front, -1, apart
  // from a hit at index 0.
  return found != sorted.end() && *found == key ? index : -index - 1;
}

}  // namespace vyx
