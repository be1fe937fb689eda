#pragma once

#include "protocol/Value.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/GachaRecords.h"
#include "protocol/records/HubRecords.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/RuleDef.h"
#include "protocol/records/ScriptRecords.h"
#include "protocol/records/SkillRecords.h"
#include "protocol/records/ValueTables.h"

namespace vyx {

/// The texts of the interface.
struct DictDef : RecordOf<TypeTags::ID_DictDef> {
  TextMap<std::string> uitext;
  TextMap<Value> message;        ///< reserved
  TextMap<Value> textplain;      ///< reserved
  TextMap<std::string> others;   ///< links
  TextMap<Value> voice;          ///< reserved
  TextMap<Value> guide;          ///< reserved
  IntList inviteRewardRobos;     ///< reserved
  IntList guideLocalizeImages;   ///< reserved
  IntList noticeLocalizeImages;  ///< reserved
  ValueList notice;              ///< reserved
  std::int32_t hintNum = 0;      ///< reserved

  void visitFields(FieldVisitor& v) override;
};

/// The feature flags.
struct ScreeningDef : RecordOf<TypeTags::ID_ScreeningDef> {
  static constexpr std::int32_t FLAG_TEXTURE_TRACE_ENABLED = 0;
  static constexpr std::int32_t FLAG_FOR_APPLE_REVIEW = 1;
  static constexpr std::int32_t FLAG_FOR_TV_PLAY = 2;
  static constexpr std::int32_t FLAG_GUILD_DISABLED = 3;
  static constexpr std::int32_t FLAG_RENTAL_DISABLED = 4;
  static constexpr std::int32_t FLAG_APPRAISAL_DISABLED = 5;
  static constexpr std::int32_t FLAG_QUIZ_POST_DISABLED = 6;

  ByteList flags;

  /// 0 to 255; 0 for an index without a flag.
  int getFlagValue(int index) const { return flags.getOr(index); }

  void visitFields(FieldVisitor& v) override;
};

/// The cached resources that one refresh makes stale: their numbers or names, by family.
struct RefreshCacheDef : RecordOf<TypeTags::ID_RefreshCacheDef> {
  std::int32_t id = 0;  ///< a larger one is newer
  IntList ability;
  IntList battleitem;
  IntList boost;
  TextList effect;
  IntList emo;
  IntList field;
  IntList gacha;
  TextList image;
  TextList music;
  TextList other;
  IntList planet;
  IntList stage;
  TextList test;
  TextList ui;
  IntList upgrade;
  IntList voice;
  IntList robo;
  TextList dialog;

  void visitFields(FieldVisitor& v) override;
};

/// What a resource file must hold.
struct FileInfoDef : RecordOf<TypeTags::ID_FileInfoDef> {
  std::string path;
  std::int32_t size = 0;
  std::int32_t hash = 0;

  void visitFields(FieldVisitor& v) override;
};

struct LoadingTipsDef : RecordOf<TypeTags::ID_LoadingTipsDef> {
  std::int32_t id = 0;  ///< a multiple of 10 begins a series
  std::string message;

  void visitFields(FieldVisitor& v) override;
};

/// Nothing uses it, but the master data cannot be read past it without its shape.
struct ReservedEntryDef : RecordOf<TypeTags::ID_ReservedEntryDef> {
  std::int32_t id = 0;
  std::int32_t number = 0;
  std::string text;

  void visitFields(FieldVisitor& v) override;
};

/// Nothing uses it, but the master data cannot be read past it without its shape.
struct ReservedGroupDef : RecordOf<TypeTags::ID_ReservedGroupDef> {
  std::int32_t id = 0;
  std::string name;
  RecordList<ReservedEntryDef> entries;

  void visitFields(FieldVisitor& v) override;
};

/// The master data. Its maps are keyed by the ids of their records unless noted.
struct GameDef : RecordOf<TypeTags::ID_GameDef> {
  std::int32_t version = 0;
  Ref<DictDef> dict;
  TextMap<Value> dictionaries;  ///< reserved
  Ref<RuleDef> rule;
  Ref<ScreeningDef> screening;
  RecordMap<RefreshCacheDef> refreshCacheMap;
  RecordMap<CharaDef> charaMap;
  RecordMap<BookDef> bookMap;
  RecordMap<CollaboQuizDef> collaboQuizMap;
  RecordMap<SkillDef> skillMap;
  RecordMap<QuizGenreDef> quizGenreMap;
  RecordMap<BattleItemDef> battleItemMap;
  std::int32_t quizGenreIdMax = 0;
  std::int32_t battleItemIdMax = 0;
  RecordMap<ZoneGroupDef> zoneGroupMap;
  RecordMap<ZoneDef> zoneMap;
  RecordMap<StoryGroupDef> storyGroupMap;
  RecordMap<StoryDef> storyMap;
  RecordMap<GuideDef> guideMap;
  RecordMap<JacketDef> jacketMap;
  RecordMap<UnsealerDef> unsealerMap;
  RecordMap<CharaMessageDef> charaMessageMap;
  Ref<PlayerRankDef> playerRank;
  RecordMap<ExpTableDef> expTableMap;
  RecordMap<ShopGachaDef> gachaTable;
  RecordMap<ReservedGroupDef> reservedMap;       ///< reserved
  RecordMap<FriendAbilityDef> friendAbilityMap;  ///< by cell index
  RecordMap<GuildAbilityDef> guildAbilityMap;    ///< by cell index
  RecordMap<MaterialDef> materialMap;
  RecordMap<TriggerDef> triggerMap;
  RecordMap<EventBannerSettingDef> homeSceneBannerTable;
  RecordMap<EventBannerSettingDef> reservedBannerMap;  ///< reserved
  RecordList<FileInfoDef> fileInfos;
  RecordList<LoadingTipsDef> loadingTips;
  std::string locale;  ///< reserved

  void visitFields(FieldVisitor& v) override;
};

}  // namespace vyx
