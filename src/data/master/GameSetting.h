#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "protocol/VyxConstants.h"
#include "protocol/records/GameDef.h"

namespace vyx {

/// The master data: its loading and every lookup. A lookup reads the data of the moment; what it has handed out stays
/// valid across a reload. Before the first load the texts, the flags and the locale answer as missing; the rest throws.
class GameSetting {
public:
  GameSetting() = delete;

  /// Null until the first load has completed.
  static const Ref<GameDef>& def();
  static const Ref<RuleDef>& rule() { return def()->rule; }

  /// Loads the cached copy, or else the packaged one. If that cannot be read either, an error that says so reaches the
  /// frame loop.
  static void setup(Action completed);
  /// Downloads a version and purges the cached resources that it declares changed. After a failure the old data stays,
  /// and the player chooses between another try and the title.
  static void setupForVersion(std::int32_t version, Action completed);
  /// Puts the data in use, and hands its file list to the resource manager and its texts to the toolkit.
  static void install(const Ref<GameDef>& data);

  /// In the package: the dialogs' texts that serve until the master data has been read.
  static constexpr std::string_view BUILT_IN_TEXTS = "embedded/texts.json";

  // A missing text is "?" and its key, and once the master data is in use a warning. Before it, the package's own
  // texts serve.
  static std::string getUIText(std::string_view key);
  /// The same without the stand-in: nothing for a missing text, so that a caller can say something more general.
  static std::optional<std::string> getUITextWithOutKey(std::string_view key);
  /// The text of `key`, or where the texts lack it that of `general`: for keys made of a code that a server sends,
  /// which a spoilt answer can make any number.
  static std::string getUITextOr(std::string_view key, std::string_view general);
  static std::string getOtherText(std::string_view key);
  static std::optional<std::string> getOtherTextWithOutKey(std::string_view key);

  // A missing definition is null.
  static Ref<BookDef> getBook(std::int32_t id) { return def()->bookMap.get(id); }
  static Ref<SkillDef> getSkill(std::int32_t id) { return def()->skillMap.get(id); }
  static Ref<CharaMessageDef> getCharaMessage(std::int32_t id) { return def()->charaMessageMap.get(id); }
  static Ref<CollaboQuizDef> getCollaboQuiz(std::int32_t id) { return def()->collaboQuizMap.get(id); }
  static Ref<QuizGenreDef> getQuizGenre(std::int32_t id) { return def()->quizGenreMap.get(id); }
  static Ref<ZoneDef> getZone(std::int32_t id) { return def()->zoneMap.get(id); }
  static Ref<StoryDef> getStory(std::int32_t id) { return def()->storyMap.get(id); }
  static Ref<BattleItemDef> getBattleItem(std::int32_t id) { return def()->battleItemMap.get(id); }
  static Ref<MaterialDef> getMaterial(std::int32_t id) { return def()->materialMap.get(id); }
  static Ref<TriggerDef> getTrigger(std::int32_t id) { return def()->triggerMap.get(id); }
  static Ref<ShopGachaDef> getGacha(std::int32_t id) { return def()->gachaTable.get(id); }
  static Ref<GuideDef> getGuide(std::int32_t id) { return def()->guideMap.get(id); }
  static Ref<ExpTableDef> getExpTable(std::int32_t id) { return def()->expTableMap.get(id); }
  static Ref<StoryDef> getStoryByZoneId(std::int32_t zoneId);

  /// Valid until the next reload.
  static const RecordMap<ZoneGroupDef>& getZoneGroupMap() { return def()->zoneGroupMap; }
  static int getCollaboQuizNum() { return def()->collaboQuizMap.size(); }

  static bool isChara(std::int32_t id) { return id <= VyxConstants::ID_CHARA_MAX; }
  /// Of a character with variants, the one for the player's gender; that needs a login.
  static Ref<CharaDef> getChara(std::int32_t id);
  /// A `CharaDef` or a `BookDef`.
  static Ref<Record> getCharaOrBook(std::int32_t id);
  static bool existsCharaOrBook(std::int32_t id) { return static_cast<bool>(getCharaOrBook(id)); }
  /// The experience that leads from the book's level to the next; 0 when the master data has none.
  static std::int32_t getNextExpForBook(const BookData& book);

  // The index is a `ScreeningDef::FLAG_...`.
  static bool hasScreeningFlag(int index) { return getScreeningFlagValue(index) != 0; }
  static int getScreeningFlagValue(int index);
  static std::string getRuleLocale();

  /// The amount, wherever the item's kind carries it; 0 for a kind without one.
  static std::int32_t getItemNum(const ItemParam& item);
  // A texture name; empty for an item without an icon.
  static std::string getItemIconName(const ItemParam& item) { return getItemIconNameByParam(item.kind, item.id); }
  static std::string getItemIconNameByParam(std::int32_t kind, std::int32_t id);

  /// `out`, followed by the argument of each "type(argument)" in the condition.
  static std::vector<std::string> getMissionConditions(std::string_view type, std::string_view condition,
                                                       std::vector<std::string> out = {});
  static double getSequenceValue(const SequenceTable& table, std::int32_t index) { return table.valueAt(index); }
  static double getLinearValue(const LinearTable& table, std::int32_t index) { return table.valueAt(index); }
};

}  // namespace vyx
