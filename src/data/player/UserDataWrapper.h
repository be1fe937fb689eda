#pragma once

#include <deque>
#include <string>

#include "base/Date.h"
#include "data/player/BookPart.h"
#include "data/player/FriendPart.h"
#include "data/player/GachaPart.h"
#include "data/player/GuildPart.h"
#include "data/player/JobPart.h"
#include "data/player/MissionPart.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/SocialRecords.h"

namespace vyx {

/// The model of the logged-in player. It works in place on the record of the last login, and is told each change that
/// the server has confirmed. Before the first login, whatever needs the record throws unless it says otherwise.
class UserDataWrapper {
public:
  static UserDataWrapper& wrapper() { return runLong<UserDataWrapper>(); }
  /// Null before the first login.
  static const Ref<UserData>& data() { return wrapper().data_; }
  static FriendPart& friendPart() { return runLong<FriendPart>(); }
  static JobPart& jobPart() { return runLong<JobPart>(); }
  static BookPart& bookPart() { return runLong<BookPart>(); }
  static GachaPart& gachaPart() { return runLong<GachaPart>(); }
  static GuildPart& guildPart() { return runLong<GuildPart>(); }
  static MissionPart& missionPart() { return runLong<MissionPart>(); }

  /// Installs a login's record. Friends, board cells, guild, missions, room type and present count stay as they are.
  static void init(const Ref<UserData>& record);
  static bool isInitialized() { return static_cast<bool>(data()); }
  /// A public id as players see it: at least five digits.
  static std::string toFriendKey(std::int32_t encodedUid);

  // Identity. The first three answer -1, "---" and 0 before a login.
  std::int32_t getUid() const { return data_ ? data_->uid : -1; }
  std::string getFriendKey() const { return data_ ? toFriendKey(data_->encodedUid) : "---"; }
  std::int32_t getTimeZoneOffset() const { return data_ ? data_->timeZoneOffset : 0; }
  Date getTimeZoneTime() const;
  std::int64_t getTimeZoneTimeInMillis() const;
  const std::string& getPlayerName() const { return data_->playerName; }
  std::int32_t getGender() const { return data_->gender; }
  /// The default comment in place of an empty one.
  std::string getProfileComment() const;
  bool isRentalMode() const { return static_cast<bool>(data_->rentalData); }
  /// Of the lent deck in rental mode. Null when the deck has none.
  Ref<BookData> getCurrentLeaderBook() const;
  /// A new record.
  Ref<UserProfileData> getMyUserProfileData() const;

  // Steps are `NoticeFlagData::PROGRESS_...`, notices `NoticeFlagData::NOTICE_...`.
  std::int32_t getTutorialProgress() const { return data_->noticeFlagData->tutorialProgress; }
  bool equalsTutorialProgress(std::int32_t step) const { return getTutorialProgress() == step; }
  bool isGetableLoginBonus() const { return getTutorialProgress() >= NoticeFlagData::PROGRESS_FOURTH_STORY; }
  bool isCompletedTutorial() const { return getTutorialProgress() >= NoticeFlagData::PROGRESS_MAX; }
  bool checkNoticeFlag(int index) const { return data_->noticeFlagData && data_->noticeFlagData->isPending(index); }

  /// `VyxConstants::TYPE_ROOM_...`, of the room that the player is in or entering.
  std::int32_t questRoomType() const { return roomType_; }
  void setQuestRoomType(std::int32_t type) { roomType_ = type; }
  bool isEventQuest() const;

  // Books and decks.
  Ref<BookData> getBook(std::int32_t uniqueKey) const { return data_->bookMap.get(uniqueKey); }
  const RecordMap<BookData>& getBooks() const { return data_->bookMap; }
  /// Gives the book that had the same unique key, or null.
  Ref<BookData> addBook(const Ref<BookData>& book);
  /// What `addBook` gives for each book that is not null.
  RecordList<BookData> updateBooks(const RecordList<BookData>& books);
  /// The player's own, also in rental mode. Null for a job without one.
  Ref<JobData> getJobDeck(std::int32_t job) const { return data_->jobDecks.getOr(job); }
  std::int32_t getCurrentDeckIndex() const { return data_->currentDeckIndex; }
  void setCurrentDeckIndex(std::int32_t job) { data_->currentDeckIndex = job; }
  /// False, with nothing changed, for a job without a deck or a key that names a book not owned or kept out of decks.
  bool setDeck(std::int32_t job, const IntList& bookKeys, std::int32_t deckIconKey);

  void setQuizGenreRatings(IntList ratings) { data_->quizGenreRatings = std::move(ratings); }
  std::int32_t getQuizGenreRating(std::int32_t genre) const;
  /// As the player sees it.
  std::int32_t getConvertedQuizGenreRating(std::int32_t genre) const;

  // Zones. An update gives what it has replaced.
  ByteList updatePlayableZones(ByteList flags) { return std::exchange(data_->playableZones, std::move(flags)); }
  bool isPlayableZone(std::int32_t zoneId) const { return hasZoneFlag(zoneId, UserData::ZONE_PLAYABLE_MASK); }
  bool isPlayedZone(std::int32_t zoneId) const { return hasZoneFlag(zoneId, UserData::ZONE_PLAYED_MASK); }
  IntList updateClearedTimeAttackFlags(IntList flags) {
    return std::exchange(data_->clearedTimeAttackFlags, std::move(flags));
  }
  const IntList& getClearedTimeAttackFlags() const { return data_->clearedTimeAttackFlags; }

  void setSmallTalkId(std::int32_t id) { data_->smallTalkId = id; }
  bool isShownSmallTalk() const { return data_->smallTalkId > 0; }

  // The slots of the chat channels. A negative id is a free slot, and a slot that is not found is -1.
  const IntList& getJoinedChatGuildIds() const { return data_->joinedChatGuildIds; }
  std::int32_t getChatGuildId(int slot) const { return data_->joinedChatGuildIds.getOr(slot, -1); }
  int getChatGuildIndexAtId(std::int32_t channelId) const { return data_->joinedChatGuildIds.indexOf(channelId); }
  void setJoinedGuildId(std::int32_t channelId, int slot);
  int getJoinedChatGuildNum() const;
  int getEmptyChatGuidIndex() const;

  void setNumPresents(std::int32_t n) { presentNum_ = n; }
  void addNumPresents(std::int32_t n);
  std::int32_t getNumPresents() const { return presentNum_; }
  void pushDialogSystemMail(const Ref<SystemMailData>& mail) { dialogSystemMails_.push_back(mail); }
  /// The oldest; null when none waits.
  Ref<SystemMailData> popDialogSystemMail();

  // What can be counted. Spending nothing, or more than is held, throws and changes nothing. Only money and stocked
  // experience stop at their limits: the `...Enabled` functions tell whether an amount would still fit.
  std::int32_t getMoney() const { return data_->money; }
  void addMoney(std::int32_t amount);
  void consumeMoney(std::int32_t amount);
  bool addMoneyEnabled(std::int32_t amount = 0) const;

  /// The premium currency: its free and its paid part together.
  std::int32_t getMetal() const;
  std::int32_t getFreeMetal() const { return data_->freeMetal; }
  std::int32_t getChargeMetal() const { return data_->chargeMetal; }
  // These three throw for an amount that is not positive.
  void addFreeMetal(std::int32_t amount);
  void addChargeMetal(std::int32_t amount);
  void addStockedExp(std::int32_t amount);
  /// From the free part first.
  void consumeMetal(std::int32_t amount);
  void consumeChargeMetal(std::int32_t amount);
  bool addMetalEnabled(std::int32_t amount = 0) const;

  const IntList& getMaterials() const { return data_->materialItems; }
  std::int32_t getMaterial(std::int32_t id) const { return data_->materialItems.getOr(id); }
  void addMaterial(std::int32_t id, std::int32_t amount);
  void consumeMaterial(std::int32_t id, std::int32_t num);
  bool addMaterialEnabled(std::int32_t id, std::int32_t amount = 0) const;

  // A trigger's id must lie above `ItemParam::OFFSET_TRIGGER_ID`.
  std::int32_t getTrigger(std::int32_t id) const;
  void addTrigger(std::int32_t id, std::int32_t amount);
  void consumeTrigger(std::int32_t id, std::int32_t num);
  bool addTriggerEnabled(std::int32_t id, std::int32_t amount = 0) const;

  std::int32_t getBattleItemNum(std::int32_t id) const { return data_->battleItems.getOr(id); }
  void addBattleItem(std::int32_t id, std::int32_t amount = 0);
  void useBattleItem(std::int32_t id);
  void setBattleItem(ByteList itemCounts) { data_->battleItems = std::move(itemCounts); }
  bool addBattleItemEnabled(std::int32_t id, std::int32_t amount = 0) const;

  void setBoostTicketTimes(IntList times) { data_->boostRestTimes = std::move(times); }
  bool addBoostTicketEnabled(std::int32_t id, std::int32_t minutes) const;

  void addJacket(const Ref<JacketData>& jacket) { data_->jacketMap.set(jacket->uniqueKey, jacket); }
  const RecordMap<JacketData>& getJacketMap() const { return data_->jacketMap; }
  int numJackets() const { return data_->jacketMap.size(); }
  bool addJacketEnabled(std::int32_t amount = 0) const;
  /// To those that have an unsealer.
  void addExpToAllJackets(std::int32_t exp);
  void addUnsealer(const Ref<UnsealerData>& unsealer) { data_->unsealerMap.set(unsealer->uniqueKey, unsealer); }
  int numUnsealers() const { return data_->unsealerMap.size(); }
  bool addUnsealerEnabled(std::int32_t amount = 0) const;
  int hasBookNum() const { return data_->bookMap.size(); }
  bool addBookEnabled(std::int32_t amount) const;

  /// Applies a gain: the kind is the item's, all else is in the `param` that the answer pairs with it. Gives the book
  /// that a new book has replaced, else null.
  Ref<BookData> addItem(const ItemParam& item, const Value& param);
  /// Whether receiving the item would pass a limit; false for null.
  bool isItemLimit(const Ref<ItemParam>& item) const;
  /// False for the kinds that are no means of payment, materials among them.
  bool hasItem(const ItemParam& item) const;
  std::int32_t hasItemNum(const ItemParam& item) const;
  void useItem(const ItemParam& item);

private:
  bool hasZoneFlag(std::int32_t zoneId, std::int32_t mask) const {
    return (data_->playableZones.getOr(zoneId) & mask) != 0;
  }

  Ref<UserData> data_;
  std::int32_t roomType_ = 0;
  std::int32_t presentNum_ = 0;
  std::deque<Ref<SystemMailData>> dialogSystemMails_;
};

}  // namespace vyx
