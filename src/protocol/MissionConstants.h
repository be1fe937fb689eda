#pragma once

#include "protocol/Record.h"

namespace vyx {

/// The constants that `MissionConstants`, `MissionDef` and `MissionParam` share.
struct MissionCodes {
  static constexpr std::int32_t TYPE_NONE = 0;
  static constexpr std::int32_t TYPE_ACCUMULATION = 1;
  static constexpr std::int32_t TYPE_ONETIME = 2;
  static constexpr std::int32_t TYPE_COUNTER = 3;

  static constexpr std::int32_t CATEGORY_DAILY = 0;
  static constexpr std::int32_t CATEGORY_TUTORIAL = 1;
  static constexpr std::int32_t CATEGORY_SPECIAL = 2;

  // Stands before "(zone id)" in a condition text.
  static constexpr std::string_view CONDITION_QUEST_CLEAR = "QuestClear";
};

/// The mission codes as a record without fields.
struct MissionConstants : RecordOf<TypeTags::ID_MissionConstants>, MissionCodes {};

}  // namespace vyx
