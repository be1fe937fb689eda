/*
 * Breaks what the text readers react to by putting one space into it, as "@[" becomes "@ [".
 */
#include "data/PlainText.h"

#include "base/StringUtil.h"
#include "data/VyxTextProcessor.h"
#include "sorv/core/SorvGlobal.h"

namespace vyx {

std::string plainText(std::string_view typed) {
  std::string text = StringUtil::replaceAll(typed, "@[", "@ [");
  for (const std::string_view tag : VyxTextProcessor::TAGS) {
    text = StringUtil::replaceAll(text, tag, "< " + std::string(tag.substr(1)));
  }
  // A "%" that names no text stays as typed.
  if (text.size() > 1 && text.starts_with('%') && SorvGlobal::getUIText(text)) text.insert(1, " ");
  return text;
}

}  // namespace vyx
