/*
 * Holds the logged-in player's record and changes it in place. `init` hands the same record to the
 * job and gacha parts, so their changes and the ones made here meet in one object. Books are
 * stored by unique key, and decks refer to them by that key, which is why `setDeck` looks up its
 * keys before it accepts them. Room type, present count and waiting mails live outside the record.
 */
#include "data/player/UserDataWrapper.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/TimeZoneUtil.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/Counts.h"
#include "protocol/VyxConstants.h"
#include "runtime/EngineCore.h"

namespace vyx {
namespace {

constexpr std::int32_t EMPTY_SLOT = -1;

/// The first rating is the overall one and takes no part.
std::int32_t highestRatedGenre(const IntList& ratings) {
  std::int32_t genre = 0;
  std::int32_t best = INT32_MIN;
  for (int i = 1; i < ratings.size(); ++i) {
    // Strictly greater wins, so the lowest index keeps a tie: ratings 1500, 1200, 1400, 1400 give
    // genre 2. Without genre ratings the result is 0.
    if (ratings[i] <= best) continue;
    best = ratings[i];
    genre = i;
  }
  return genre;
}

bool mayJoinDeck(const Ref<BookData>& book) {
  const Ref<BookDef> def = book ? GameSetting::getBook(book->bookId) : nullptr;
  return def && !def->organizeDisabled;
}

bool isFreeSlot(std::int32_t channelId) {
  return channelId < 0;
}

}  // namespace

void UserDataWrapper::init(const Ref<UserData>& record) {
  EngineCore::setLocale(record->locale);
  wrapper().data_ = record;
  wrapper().dialogSystemMails_.clear();
  friendPart().init();
  // These parts keep their own reference, so without this they would go on changing the record of
  // the previous login.
  jobPart().init(record);
  gachaPart().init(record);
}

std::string UserDataWrapper::toFriendKey(std::int32_t encodedUid) {
  // Zeros fill up on the left, so 42 becomes "00042"; longer ids are not cut.
  return fmt::format("{:0>5}", encodedUid);
}

Date UserDataWrapper::getTimeZoneTime() const {
  return TimeZoneUtil::getTimeZoneTime(getTimeZoneOffset());
}

std::int64_t UserDataWrapper::getTimeZoneTimeInMillis() const {
  return TimeZoneUtil::getTimeZoneTimeInMillis(getTimeZoneOffset());
}

std::string UserDataWrapper::getProfileComment() const {
  return VyxUtil::getComment(data_->profileComment);
}

Ref<BookData> UserDataWrapper::getCurrentLeaderBook() const {
  const Ref<RentalData>& rental = data_->rentalData;
  const Ref<JobData> deck = rental ? rental->jobData : getJobDeck(getCurrentDeckIndex());
  if (!deck) return nullptr;
  if (!rental) return getBook(deck->deckIconKey);
  // A lent deck's keys belong to the books lent with it, so the player's own `bookMap` is not
  // consulted.
  for (const Ref<BookData>& book : rental->bookList) {
    if (book && book->uniqueKey == deck->deckIconKey) return book;
  }
  return nullptr;
}

Ref<UserProfileData> UserDataWrapper::getMyUserProfileData() const {
  auto profile = make<UserProfileData>();
  profile->playerName = data_->playerName;
  profile->encodedUid = data_->encodedUid;
  profile->job = data_->currentDeckIndex;
  profile->comment = data_->profileComment;
  // Negative means not dropped out, as `GuildPart::getQueuingGuildMember` tests it.
  profile->guildDropoutSecs = -1;
  profile->playerRanks = IntList::makeEmpty();
  for (const Ref<JobData>& deck : data_->jobDecks) {
    // The list is indexed by job number, not by the position of the deck, and grows as far as the
    // highest job needs.
    if (deck) counts::grownTo(profile->playerRanks, deck->job) = deck->jobRank;
  }
  if (const Ref<BookData> leader = getCurrentLeaderBook()) profile->leaderBookId = leader->bookId;
  profile->highestRatingGenreIndex = highestRatedGenre(data_->quizGenreRatings);
  // The guild the player is in now, so that the own profile names it from the join on and forgets it at the leave.
  profile->guildID = guildPart().getGuildID();
  return profile;
}

bool UserDataWrapper::isEventQuest() const {
  return roomType_ == VyxConstants::TYPE_ROOM_ALL_RENTAL;
}

Ref<BookData> UserDataWrapper::addBook(const Ref<BookData>& book) {
  // Fetched first, because the `set` below overwrites the entry.
  Ref<BookData> replaced = getBook(book->uniqueKey);
  if (IntList& acquired = data_->acquiredBookIds; !acquired.contains(book->bookId)) {
    // Keeps the write within the list or right at its end: a count of 9 with 4 stored ids writes
    // at position 4 and the count becomes 5.
    const int position = std::clamp(data_->numAcquiredBooks, 0, acquired.size());
    counts::grownTo(acquired, position) = book->bookId;
    data_->numAcquiredBooks = position + 1;
    std::ranges::sort(acquired);
  }
  data_->bookMap.set(book->uniqueKey, book);
  return replaced;
}

RecordList<BookData> UserDataWrapper::updateBooks(const RecordList<BookData>& books) {
  auto replaced = RecordList<BookData>::makeEmpty();
  for (const Ref<BookData>& book : books) {
    // A book with a new key adds a null entry, so the result has as many entries as there were
    // books that are not null.
    if (book) replaced.push_back(addBook(book));
  }
  return replaced;
}

bool UserDataWrapper::setDeck(std::int32_t job, const IntList& bookKeys, std::int32_t deckIconKey) {
  auto keys = IntList::makeEmpty();
  for (const std::int32_t key : bookKeys) {
    // Keys are checked and collected in a separate list, so a refusal halfway leaves the deck
    // untouched. Zero and negative keys mean an empty slot: 12, 0, -7 is stored as 12, -1, -1.
    if (key > 0 && !mayJoinDeck(getBook(key))) return false;
    keys.push_back(key > 0 ? key : EMPTY_SLOT);
  }
  // A job whose deck the record lacks has nothing to replace.
  const Ref<JobData> deck = data_->jobDecks.getOr(job);
  if (!deck) return false;
  deck->bookKeys = std::move(keys);
  deck->deckIconKey = deckIconKey;
  return true;
}

std::int32_t UserDataWrapper::getQuizGenreRating(std::int32_t genre) const {
  return data_->quizGenreRatings.getOr(genre, VyxConstants::QUIZ_RATING_INITIAL);
}

std::int32_t UserDataWrapper::getConvertedQuizGenreRating(std::int32_t genre) const {
  return VyxConstants::shownRating(getQuizGenreRating(genre));
}

void UserDataWrapper::setJoinedGuildId(std::int32_t channelId, int slot) {
  // Slots skipped by growing are filled as free ones: writing slot 3 of a list with one entry
  // leaves slots 1 and 2 at -1.
  counts::grownTo(data_->joinedChatGuildIds, slot, EMPTY_SLOT) = channelId;
}

int UserDataWrapper::getJoinedChatGuildNum() const {
  const IntList& slots = getJoinedChatGuildIds();
  return slots.size() - static_cast<int>(std::ranges::count_if(slots, isFreeSlot));
}

int UserDataWrapper::getEmptyChatGuidIndex() const {
  const IntList& slots = getJoinedChatGuildIds();
  const auto found = std::ranges::find_if(slots, isFreeSlot);
  // Only existing slots are searched, so an empty list gives -1 just like a full one.
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

void UserDataWrapper::addNumPresents(std::int32_t n) {
  presentNum_ = counts::sum(presentNum_, n);
}

Ref<SystemMailData> UserDataWrapper::popDialogSystemMail() {
  if (dialogSystemMails_.empty()) return nullptr;
  // Taken out before `pop_front`, which destroys the element.
  Ref<SystemMailData> mail = std::move(dialogSystemMails_.front());
  dialogSystemMails_.pop_front();
  return mail;
}

}  // namespace vyx
