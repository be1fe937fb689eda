#pragma once

#include <cstdint>
#include <string>

#include "protocol/Record.h"

namespace vyx {

/// The resource number of a character's or a book's art and voices; -1 for an id without a definition.
std::int32_t talkCastResource(std::int32_t id);
/// The resource number of a definition; -1 for none.
std::int32_t talkCastResource(const Ref<Record>& def);
/// Its name, empty for none.
std::string talkCastName(const Ref<Record>& def);
/// "bg-background" and the number in three digits; empty, with a warning, for a number that cannot name one.
std::string talkBackgroundName(std::int32_t number);

}  // namespace vyx
