#pragma once

#include "protocol/Value.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/GachaRecords.h"
#include "protocol/records/ItemRecords.h"

namespace vyx {

/// The deck that is lent to a guest in a rental room.
struct RentalData : RecordOf<TypeTags::ID_RentalData> {
  Ref<JobData> jobData;
  RecordList<BookData> bookList;

  void visitFields(FieldVisitor& v) override;
};

/// The player's pending notices and tutorial progress.
struct NoticeFlagData : RecordOf<TypeTags::ID_NoticeFlagData> {
  // The low four bits of a flag.
  static constexpr std::int32_t FLAG_NOTSET = 0;
  static constexpr std::int32_t FLAG_SET = 1;
  static constexpr std::int32_t FLAG_DONE = 2;

  // Its high four bits.
  static constexpr std::int32_t TYPE_NONE = 0;
  static constexpr std::int32_t TYPE_GARAGE = 1;
  static constexpr std::int32_t TYPE_GACHA = 2;
  static constexpr std::int32_t TYPE_UPGRADE = 3;
  static constexpr std::int32_t TYPE_GHOSTBATTLE = 4;
  static constexpr std::int32_t TYPE_WORLD = 5;

  // The indexes of the flags.
  static constexpr std::int32_t NOTICE_FIRST_GACHA_PLAY = 0;
  static constexpr std::int32_t NOTICE_CLASS_AND_RANK = 1;
  static constexpr std::int32_t NOTICE_BOOK_DETAIL = 2;
  static constexpr std::int32_t NOTICE_UNLOCK = 3;
  static constexpr std::int32_t NOTICE_FRIEND = 4;
  static constexpr std::int32_t NOTICE_UNION = 5;

  static constexpr std::int32_t NOTICEFLAGS_LENGTH = 16;
  static constexpr std::int32_t NOTICE_GUIDE_BASE_ID = 10;

  // The step at which the player stands.
  static constexpr std::int32_t PROGRESS_CHECKED_TERMS_OF_SERVICE = 0;
  static constexpr std::int32_t PROGRESS_WATCHED_DEMO_MOVIE = 1;
  static constexpr std::int32_t PROGRESS_GENDER_AND_NAME = 2;
  static constexpr std::int32_t PROGRESS_FIRST_LOGIN = 3;
  static constexpr std::int32_t PROGRESS_FIRST_STORY = 4;
  static constexpr std::int32_t PROGRESS_FIRST_DECK_EDIT = 5;
  static constexpr std::int32_t PROGRESS_SECOND_STORY = 6;
  static constexpr std::int32_t PROGRESS_FIRST_GACHA_PLAY = 7;
  static constexpr std::int32_t PROGRESS_THIRD_STORY = 8;
  static constexpr std::int32_t PROGRESS_RANK_UP4 = 9;
  static constexpr std::int32_t PROGRESS_FOURTH_STORY = 10;
  static constexpr std::int32_t PROGRESS_MAX = 11;

  ByteList noticeFlags;
  std::int32_t tutorialProgress = 0;

  bool isPending(int notice) const { return (noticeFlags.getOr(notice) & 0x0F) == FLAG_SET; }

  void visitFields(FieldVisitor& v) override;
};

/// The server's whole record of the player.
struct UserData : RecordOf<TypeTags::ID_UserData> {
  static constexpr std::int32_t SCREENING_FOR_TV_PLAY = 1;

  // The bits of a byte of `playableZones`.
  static constexpr std::int32_t ZONE_PLAYABLE_MASK = 64;
  static constexpr std::int32_t ZONE_PLAYED_MASK = 32;
  static constexpr std::int32_t ZONE_CLEARED_MASK = 16;

  // Limits; BOOST_MAX is in milliseconds, and BOOST_VALUE is the bonus of a boost in percent.
  static constexpr std::int32_t MONEY_MAX = 999999999;
  static constexpr std::int32_t METAL_MAX = 999999999;
  static constexpr std::int32_t BOOST_MAX = 259200000;
  static constexpr std::int32_t BOOST_VALUE = 100;
  static constexpr std::int32_t MAX_BOOK_NUM = 256;
  static constexpr std::int32_t DECK_MAX = 4;
  static constexpr std::int32_t STOCKED_EXP_MAX = 999999999;
  static constexpr std::int32_t MATERIAL_MAX = 999;
  static constexpr std::int32_t BATTLEITEM_MAX = 15;
  static constexpr std::int32_t TRIGGER_MAX = 99;
  static constexpr std::int32_t MAX_KEEP_PRESENT_SECS = 2592000;
  static constexpr std::int32_t JACKET_MAX = 9;
  static constexpr std::int32_t UNSEALER_MAX = 9;

  std::int32_t uid = 0;         ///< the internal id
  std::int32_t encodedUid = 0;  ///< the public id
  std::string playerName;
  std::int32_t gender = 0;
  std::int32_t screeningFlags = 0;
  bool doneFirstLogin = false;
  std::int32_t pushFlags = 0;  ///< reserved
  IntList quizGenreRatings;    ///< by genre id
  std::int32_t money = 0;
  std::int32_t chargeMetal = 0;  ///< the paid part of the premium currency
  std::int32_t freeMetal = 0;
  std::int32_t maxBooks = 0;          ///< reserved
  RecordMap<BookData> bookMap;        ///< by unique key
  RecordList<JobData> jobDecks;       ///< by job
  std::int32_t currentDeckIndex = 0;  ///< also the current job
  ByteList playableZones;             ///< by zone id
  Ref<RentalData> rentalData;         ///< null outside rental mode
  std::int32_t stockedExp = 0;
  double nextDailyPresentTime = NO_NUMBER;  ///< reserved
  std::int32_t smallTalkId = 0;             ///< the one seen; 0 or less for none
  IntList clearedTimeAttackFlags;           ///< by zone id, a bit for each target
  std::int32_t timeZoneOffset = 0;          ///< milliseconds east of UTC
  IntList materialItems;                    ///< counts by id
  ByteList battleItems;                     ///< counts by id
  IntList boostRestTimes;                   ///< milliseconds by boost id
  ByteList triggerItems;                    ///< counts by slot
  Ref<NoticeFlagData> noticeFlagData;
  IntList acquiredBookIds;  ///< ascending
  std::int32_t numAcquiredBooks = 0;
  std::int32_t redrawGachaStartSecs = 0;  ///< reserved
  std::string profileComment;
  std::string locale;
  std::int32_t friendBoardLevel = 0;     ///< reserved
  RecordMap<UserGachaData> gachaMap;     ///< by gacha id
  std::int32_t guildId = 0;              ///< reserved
  std::int32_t guildJoinedTimeSecs = 0;  ///< reserved
  std::int32_t guildPosition = 0;        ///< reserved
  RecordMap<JacketData> jacketMap;       ///< by unique key
  RecordMap<UnsealerData> unsealerMap;   ///< by unique key
  IntList joinedChatGuildIds;            ///< by slot; negative for an empty one

  void visitFields(FieldVisitor& v) override;
};

/// What the client sends once the name and the gender are chosen.
struct FirstLoginInfo : RecordOf<TypeTags::ID_FirstLoginInfo> {
  std::string name;
  std::int32_t gender = 0;
  std::string timeZone;
  std::string pushToken;
  std::string locale;
  std::int32_t deckIndex = 0;  ///< -1 when none is chosen

  void visitFields(FieldVisitor& v) override;
};

/// The public profile of a player.
struct UserProfileData : RecordOf<TypeTags::ID_UserProfileData> {
  // As the viewer sees it: FOLLOW is the viewer's request, FOLLOWER the other's.
  static constexpr std::int32_t FOLLOWSTATE_NONE = 0;
  static constexpr std::int32_t FOLLOWSTATE_FOLLOW = 1;
  static constexpr std::int32_t FOLLOWSTATE_FOLLOWER = 2;
  static constexpr std::int32_t FOLLOWSTATE_FOLLOW_MUTUAL = 3;

  // Changes of that state.
  static constexpr std::int32_t CANCEL_FOLLOW = 4;
  static constexpr std::int32_t REJECT_FOLLOWER = 5;

  std::int32_t encodedUid = 0;
  std::string playerName;
  std::int32_t job = 0;
  std::string comment;
  std::int32_t lastPlaySecs = 0;
  std::int32_t followRequestSecs = 0;
  std::int32_t leaderBookId = 0;
  IntList deckBookIds;               ///< the main deck's three first; 0 for an empty slot
  std::int32_t leaderBookLevel = 0;  ///< reserved
  std::int32_t highestRatingGenreIndex = 0;
  std::int32_t followState = 0;
  IntList playerRanks;            ///< by job
  std::int32_t numPenddings = 0;  ///< reserved
  std::int32_t deckLevel = 0;
  std::int32_t deckHp = 0;
  std::int32_t deckAtk = 0;
  std::int32_t deckDef = 0;
  std::int32_t deckMnd = 0;
  std::int32_t guildID = 0;           ///< 0 or less for none
  std::int32_t guildPosition = 0;     ///< `GuildData::TYPE_GUILD_MEMBER_...`
  std::int32_t guildDropoutSecs = 0;  ///< -1 while a member

  void visitFields(FieldVisitor& v) override;
};

}  // namespace vyx
