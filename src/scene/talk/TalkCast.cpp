/*
 * Turns cast ids and definitions into resource numbers and names, and numbers into background
 * names. The id overload looks up the definition and leaves the rest to the record overload.
 */
#include "scene/talk/TalkCast.h"

#include "base/Logger.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "protocol/records/BookRecords.h"

namespace vyx {

std::int32_t talkCastResource(std::int32_t id) {
  return talkCastResource(GameSetting::getCharaOrBook(id));
}

std::int32_t talkCastResource(const Ref<Record>& def) {
  if (const auto chara = def.as<CharaDef>()) return chara->rsrc;
  if (const auto book = def.as<BookDef>()) return book->rsrc;
  return -1;
}

std::string talkCastName(const Ref<Record>& def) {
  if (const auto chara = def.as<CharaDef>()) return chara->name;
  if (const auto book = def.as<BookDef>()) return book->name;
  return {};
}

std::string talkBackgroundName(std::int32_t number) {
  // Number 7 gives "bg-background007"; zero is valid, and only negatives reach the warning.
  if (number >= 0) return "bg-background" + StringUtil::decimalFormat("000", number);
  Logger::warn("A talk names the background {}", number);
  return {};
}

}  // namespace vyx
