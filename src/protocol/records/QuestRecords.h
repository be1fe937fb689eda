#pragma once

#include "protocol/Value.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/PlayerRecords.h"

namespace vyx {

/// One time-attack target of a zone.
struct TimeAttackParam : RecordOf<TypeTags::ID_TimeAttackParam> {
  std::int32_t targetTimeSecs = 0;
  ValueList rewards;  ///< reserved

  void visitFields(FieldVisitor& v) override;
};

/// A stage of the world map or of a story.
struct ZoneDef : RecordOf<TypeTags::ID_ZoneDef> {
  std::int32_t id = 0;
  std::string name;
  std::int32_t background = 0;
  std::int32_t syncLevel = 0;  ///< 0 for none
  bool event = false;
  std::int32_t proxyId = 0;  ///< the tutorial script
  std::int32_t storyGroupIndex = 0;
  std::int32_t numJoinable = 0;  ///< 1 for a solo zone
  std::int32_t requiredRank = 0;
  std::string condition;                         ///< the zones to clear first, as "QuestClear(id)"
  RecordList<ItemParam> requiredItems;           ///< to be held
  std::int32_t rankingId = 0;                    ///< reserved
  RecordList<TimeAttackParam> timeAttackParams;  ///< up to four
  bool timeAttack = false;

  bool isStory() const { return storyGroupIndex > 0; }
  bool isTutorial() const;

  void visitFields(FieldVisitor& v) override;
};

struct ZoneGroupDef : RecordOf<TypeTags::ID_ZoneGroupDef> {
  std::int32_t id = 0;
  IntList zones;  ///< in the order in which they open

  void visitFields(FieldVisitor& v) override;
};

struct StoryGroupDef : RecordOf<TypeTags::ID_StoryGroupDef> {};

/// A chain of zones.
struct StoryDef : RecordOf<TypeTags::ID_StoryDef> {
  std::int32_t id = 0;
  IntList zones;            ///< its stages in order
  std::int32_t areaId = 0;  ///< reserved
  std::int32_t background = 0;
  IntList chara;  ///< reserved

  void visitFields(FieldVisitor& v) override;
};

/// Reserved.
struct QuestDef : RecordOf<TypeTags::ID_QuestDef> {};

/// Reserved.
struct QuestSetupInfo : RecordOf<TypeTags::ID_QuestSetupInfo> {};

/// Reserved.
struct EventPreset : RecordOf<TypeTags::ID_EventPreset> {};

/// The presentation of one battle.
struct QuestData : RecordOf<TypeTags::ID_QuestData> {
  std::int32_t background = 0;  ///< above 0: in place of the zone's
  std::int32_t music = 0;       ///< above 0: in place of the usual one

  void visitFields(FieldVisitor& v) override;
};

/// The outcome of matching, from which a quest starts.
struct QuestMatchingResult : RecordOf<TypeTags::ID_QuestMatchingResult> {
  std::int32_t storyGroupId = 0;  ///< 0 for an ordinary zone
  std::int32_t storyId = 0;       ///< reserved
  std::int32_t zoneId = 0;
  std::int32_t roomType = 0;  ///< `VyxConstants::TYPE_ROOM_...`
  Ref<QuestData> questData;
  std::int32_t sessionId = 0;  ///< the battle's id on its server
  std::string hostGlobal;      ///< the battle server
  ValueList members;           ///< reserved
  bool galleryMode = false;    ///< the player only watches

  void visitFields(FieldVisitor& v) override;
};

/// A party room, as a list entry or in detail.
struct MatchingRoomInfo : RecordOf<TypeTags::ID_MatchingRoomInfo> {
  bool detail = false;       ///< reserved
  std::int32_t storyId = 0;  ///< 0 for an ordinary zone
  std::int32_t zoneId = 0;
  std::int32_t roomId = 0;
  std::int32_t leaderEncodedUid = 0;
  std::string leaderName;
  std::int32_t roomType = 0;    ///< `VyxConstants::TYPE_ROOM_...`
  std::int32_t playStyle = 0;   ///< `VyxConstants::TYPE_PLAYSTYLE_...`
  std::string message;          ///< reserved
  std::int32_t numMembers = 0;  ///< reserved
  ByteList memberStatuses;
  ByteList memberJobs;                         ///< reserved
  RecordList<UserProfileData> memberProfiles;  ///< null for an empty slot
  std::int32_t param = 0;                      ///< in the lists by player: that player's public id

  /// `VyxConstants::STATE_MEMBER_...`; lost for a slot without a state.
  std::int32_t memberStatus(int slot) const;

  void visitFields(FieldVisitor& v) override;
};

/// The types of ranking.
struct RankingDef : RecordOf<TypeTags::ID_RankingDef> {
  static constexpr std::int32_t TYPE_CLEAR = 1;
  static constexpr std::int32_t TYPE_RATING = 2;
  static constexpr std::int32_t TYPE_TIMEATTACK = 3;
};

/// One row of a ranking.
struct RankingRecord : RecordOf<TypeTags::ID_RankingRecord> {
  std::int32_t point = 0;
  std::int32_t uid = 0;  ///< the internal id, not the public one
  std::string playerName;
  std::int32_t param = 0;  ///< reserved

  void visitFields(FieldVisitor& v) override;
};

/// One ranking of one content.
struct RankingInfo : RecordOf<TypeTags::ID_RankingInfo> {
  std::int32_t contentIndex = 0;
  std::int32_t type = 0;
  std::int32_t myPoint = 0;
  std::int32_t myRoughPlace = 0;         ///< 0 or less: the player has no record
  RecordList<RankingRecord> topRecords;  ///< up to 20, the highest point first

  /// What a point of this ranking stands for: a count, a rating, or the milliseconds of a time attack.
  std::int64_t valueOf(std::int32_t point) const;

  void visitFields(FieldVisitor& v) override;
};

}  // namespace vyx
