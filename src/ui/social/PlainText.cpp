/*
 * Puts a space into each "@[" of a typed text.
 */
#include "ui/social/PlainText.h"

#include "base/StringUtil.h"

namespace vyx {

std::string plainText(std::string_view typed) {
  return StringUtil::replaceAll(typed, "@[", "@ [");
}

}  // namespace vyx
