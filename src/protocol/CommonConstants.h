/*
 * Names the integer codes of two separate groups whose values overlap, so a bare number does not
 * tell which is meant.
 */
#pragma once

#include "protocol/Record.h"

namespace vyx {

/// Platform and gender codes.
struct CommonConstants : RecordOf<TypeTags::ID_CommonConstants> {
  // Unknown is negative because 0 is taken: a zeroed field reads as iOS.
  static constexpr std::int32_t PLATFORM_UNKNOWN = -1;
  static constexpr std::int32_t PLATFORM_IOS = 0;
  static constexpr std::int32_t PLATFORM_ANDROID = 1;
  static constexpr std::int32_t PLATFORM_WINDOWS = 2;
  static constexpr std::int32_t PLATFORM_OTHER = 3;

  static constexpr std::int32_t GENDER_MALE = 0;
  static constexpr std::int32_t GENDER_FEMALE = 1;
};

}  // namespace vyx
