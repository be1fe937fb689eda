#pragma once

#include <span>

#include "base/FileHash.h"
#include "base/Json.h"
#include "base/Ref.h"
#include "base/TextForm.h"

namespace vyx {

/// Labels and dumps for log lines, hashes and a binary search.
class ObjectUtil {
public:
  ObjectUtil() = delete;

  /// "@" and a tag that tells live objects apart; empty for null.
  static std::string getInstanceId(const RefCounted* object);
  static std::string getInstanceId(const Json& value);

  /// Each value followed by a blank.
  template <class... Values>
  static std::string concatString(const Values&... values) {
    return (std::string() + ... + (textForm(values) + " "));
  }

  /// Writes the value and all that is in it to the debug console.
  static void dumpObject(const Json& value, const std::string& tab = {});
  static bool isDynamic(const Json& value) { return !value.members().empty() || !value.items().empty(); }

  /// Over the text's UTF-16 units.
  static std::int32_t hashCode(std::string_view text);
  static std::int32_t hashValueExt(ByteView bytes) { return vyx::hashValueExt(bytes); }
  static std::int32_t samplingHash(ByteView bytes, std::int32_t count) { return vyx::samplingHash(bytes, count); }

  /// The index of the key in an ascending list, or minus the insertion point minus one.
  static int binarySearch(std::span<const std::int32_t> sorted, std::int32_t key);
};

}  // namespace vyx
