/*
 * Looks up texts and definitions in the master data, which `def()` gives and which is null until
 * it has been read. UI texts come from the package's own table until then; a key found nowhere
 * ends as the marked key or as nothing, depending on the method. The story and character lookups
 * use `def()` unchecked, so they must wait for the data.
 */
#include "data/master/GameSetting.h"

#include "base/Json.h"
#include "base/Logger.h"
#include "base/StringMap.h"
#include "base/TextForm.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "platform/host/Files.h"
#include "platform/host/Folders.h"

namespace vyx {
namespace {

// The member pointer picks the table, so that one lookup serves both kinds of text. The result
// points into the loaded dictionary, and the callers copy the text out at once.
const std::string* findText(TextMap<std::string> DictDef::*table, std::string_view key) {
  const Ref<GameDef>& data = GameSetting::def();
  return data ? ((*data->dict).*table).find(key) : nullptr;
}

/// The key itself, marked, where the texts lack it. Once the master data has been read the lack is missing content,
/// and is logged; before, a screen made early looks its texts up again when the data comes.
std::string missing(std::string_view key) {
  if (GameSetting::def()) Logger::warn("No text for the key {}", key);
  return "?" + std::string(key);
}

std::string orMissing(const std::string* text, std::string_view key) {
  return text ? *text : missing(key);
}

std::optional<std::string> orNothing(const std::string* text) {
  return text ? std::optional(*text) : std::nullopt;
}

/// The texts of the package's own, for a dialog that shows before any master data has been read.
const StringMap<std::string>& builtInTexts() {
  // Filled once, on the first call. A file that cannot be read leaves the table empty for the rest
  // of the run.
  static const StringMap<std::string> texts = [] {
    StringMap<std::string> table;
    try {
      const Json file = Files::readJson(Folders::package() + "/" + std::string(GameSetting::BUILT_IN_TEXTS));
      for (const auto& [key, value] : file.members()) {
        if (value.isText()) table.emplace(key, value.text());
      }
    } catch (const std::exception& error) {
      Logger::warn("The package's own texts cannot be read: {}", error);
    }
    return table;
  }();
  return texts;
}

}  // namespace

std::string GameSetting::getUIText(std::string_view key) {
  std::optional<std::string> text = getUITextWithOutKey(key);
  return text ? std::move(*text) : missing(key);
}

std::optional<std::string> GameSetting::getUITextWithOutKey(std::string_view key) {
  // The package's texts count only until the master data is there; afterwards a key missing from
  // it stays missing, even if the package has it.
  if (!def()) {
    const auto found = builtInTexts().find(key);
    if (found != builtInTexts().end()) return found->second;
  }
  return orNothing(findText(&DictDef::uitext, key));
}

std::string GameSetting::getUITextOr(std::string_view key, std::string_view general) {
  std::optional<std::string> text = getUITextWithOutKey(key);
  // Only the general key can end up marked and logged; the lack of the special one is silent.
  return text ? std::move(*text) : getUIText(general);
}

std::string GameSetting::getOtherText(std::string_view key) {
  return orMissing(findText(&DictDef::others, key), key);
}

std::optional<std::string> GameSetting::getOtherTextWithOutKey(std::string_view key) {
  return orNothing(findText(&DictDef::others, key));
}

Ref<StoryDef> GameSetting::getStoryByZoneId(std::int32_t zoneId) {
  for (const auto& [id, story] : def()->storyMap) {
    if (story && story->zones.contains(zoneId)) return story;
  }
  return nullptr;
}

Ref<CharaDef> GameSetting::getChara(std::int32_t id) {
  Ref<CharaDef> chara = def()->charaMap.get(id);
  if (!chara || chara->genderCharaIds.isNull()) return chara;
  const std::int32_t gender = UserDataWrapper::wrapper().getGender();
  // The player's gender is the index: with the ids 101 and 102, gender 1 gives character 102. That
  // one is read straight from the map, so its own gender list is not followed. A gender outside
  // the list gives null.
  return chara->genderCharaIds.hasIndex(gender) ? def()->charaMap.get(chara->genderCharaIds[gender]) : nullptr;
}

Ref<Record> GameSetting::getCharaOrBook(std::int32_t id) {
  if (isChara(id)) return getChara(id);
  return getBook(id);
}

std::int32_t GameSetting::getNextExpForBook(const BookData& book) {
  const Ref<BookDef> definition = getBook(book.bookId);
  // An unknown book or table ends in 0 rather than in a null access.
  const Ref<ExpTableDef> table = definition ? getExpTable(definition->expTableType) : nullptr;
  return table ? table->points.getOr(book.level) : 0;
}

int GameSetting::getScreeningFlagValue(int index) {
  return def() && def()->screening ? def()->screening->getFlagValue(index) : 0;
}

std::string GameSetting::getRuleLocale() {
  return def() ? rule()->locale : std::string();
}

std::int32_t GameSetting::getItemNum(const ItemParam& item) {
  switch (item.kind) {
    case ItemParam::KIND_BOOK:
    case ItemParam::KIND_BATTLE:
    case ItemParam::KIND_MATERIAL:
    case ItemParam::KIND_GACHA_TICKET:
    case ItemParam::KIND_BOOST_TICKET:
    case ItemParam::KIND_TRIGGER:
    case ItemParam::KIND_JACKET:
    case ItemParam::KIND_UNSEALER: return item.num;
    // Money and metal carry their amount in `id`, not in `num`: a money item with id 500 counts as
    // 500.
    case ItemParam::KIND_MONEY:
    case ItemParam::KIND_FREE_METAL:
    case ItemParam::KIND_CHARGE_METAL: return item.id;
    default: return 0;
  }
}

std::string GameSetting::getItemIconNameByParam(std::int32_t kind, std::int32_t id) {
  switch (kind) {
    case ItemParam::KIND_BOOK: return getBook(id) ? VyxUtil::getBookSmallIconName(getBook(id)->rsrc) : std::string();
    case ItemParam::KIND_MONEY:
    case ItemParam::KIND_MISSION: return "common0@many";
    case ItemParam::KIND_BATTLE: return "battleItem0@item" + textForm(id);
    case ItemParam::KIND_MATERIAL:
    case ItemParam::KIND_TRIGGER: return "material0@item" + textForm(id);
    case ItemParam::KIND_FREE_METAL:
    case ItemParam::KIND_CHARGE_METAL: return "common0@veltra";
    case ItemParam::KIND_GACHA_TICKET:
    case ItemParam::KIND_GACHA_CATEGORY_TICKET: return "common0@gachaTicket";
    default: return {};
  }
}

// Appends to `out` and returns it, so earlier results are kept and calls for several types can be
// chained.
std::vector<std::string> GameSetting::getMissionConditions(std::string_view type, std::string_view condition,
                                                           std::vector<std::string> out) {
  for (std::size_t name = condition.find(type); name != std::string_view::npos;) {
    // Skips the type and one character for the opening bracket: for "clear" in
    // "clear(12),clear(15)" the argument runs from 6 to 8 and adds "12", and the next round adds
    // "15".
    const std::size_t start = name + type.size() + 1;
    const std::size_t end = condition.find(')', start);
    // An argument without its closing bracket ends the search and is not added.
    if (end == std::string_view::npos) break;
    out.emplace_back(condition.substr(start, end - start));
    name = condition.find(type, end + 1);
  }
  return out;
}

}  // namespace vyx
