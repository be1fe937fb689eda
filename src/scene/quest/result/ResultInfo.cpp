/*
 * Records the player's state from before the gains and answers questions about the quest's result
 * beside it. `createResultInfo` takes the snapshot, so it must run before rank points and money
 * are credited. The lookups tolerate a missing `questResultData` by giving false, null, zero or an
 * empty list.
 */
#include "scene/quest/result/ResultInfo.h"

#include "data/player/UserDataWrapper.h"
#include "protocol/VyxConstants.h"

namespace vyx {

Ref<ResultInfo> ResultInfo::createResultInfo() {
  auto info = make<ResultInfo>();
  UserDataWrapper& player = UserDataWrapper::wrapper();
  const std::int32_t job = player.getCurrentDeckIndex();
  // Without a deck for the current job the rank fields keep their defaults.
  if (player.getJobDeck(job)) {
    JobPart& jobs = UserDataWrapper::jobPart();
    info->lastJobRank = jobs.getRank(job);
    info->wasMaxJobRank = jobs.isMaxRank(job);
    info->lastJobRankPointRate = info->wasMaxJobRank ? 1 : jobs.getRankPointRate(job);
  }
  info->lastMoney = player.getMoney();
  info->lastQuizRating = player.getQuizGenreRating(0);
  return info;
}

bool ResultInfo::isVictory() const {
  return questResultData && questResultData->battleResult == VyxConstants::BATTLERESULT_VICTORY;
}

const WireList<IntList>& ResultInfo::addExpForBooks() const {
  // Static, so that the returned reference stays valid when there is no result data.
  static const WireList<IntList> none;
  return questResultData ? questResultData->expForBooks : none;
}

const RecordList<PlayerQuizRecord>& ResultInfo::quizRecords() const {
  static const RecordList<PlayerQuizRecord> none;
  return questResultData ? questResultData->records : none;
}

Ref<BookData> ResultInfo::getUpdatedBook(std::int32_t index) const {
  const IntList entry = addExpForBooks().getOr(index);
  if (entry.empty()) return nullptr;
  // The player's book as it is now; getLastBook gives the recorded one for the same key.
  return UserDataWrapper::wrapper().getBook(entry[0]);
}

// Each entry holds a book's key and then its experience: with [12, 30] and [15, 45], key 15 gives
// 45 and an unlisted key gives 0. The first match wins.
std::int32_t ResultInfo::getExpOf(std::int32_t uniqueKey) const {
  for (const IntList& entry : addExpForBooks()) {
    if (!entry.empty() && entry[0] == uniqueKey) return entry.getOr(1);
  }
  return 0;
}

Ref<BookData> ResultInfo::getLastBook(std::int32_t uniqueKey) const {
  for (const Ref<BookData>& book : lastBooks) {
    if (book && book->uniqueKey == uniqueKey) return book;
  }
  return nullptr;
}

void ResultInfo::setRewardItems(const RecordList<ItemParam>& items, const ValueList& params) {
  // If either list is null, both are ignored and the earlier rewards stay.
  if (items.isNull() || params.isNull()) return;
  rewardItems = items;
  rewardParams = params;
  rewardArchiveItems = RecordList<ItemParam>::makeEmpty();
  rewardArchiveParams = ValueList::makeEmpty();
  rewardOtherItems = RecordList<ItemParam>::makeEmpty();
  rewardOtherParams = ValueList::makeEmpty();
  for (int i = 0; i < items.size(); ++i) {
    // Skipping a null item drops its parameter too, so the split lists stay aligned: book, other,
    // null, book puts items 0 and 3 in the archive lists and item 1 in the others.
    if (!items[i]) continue;
    const bool book = items[i]->kind == ItemParam::KIND_BOOK;
    (book ? rewardArchiveItems : rewardOtherItems).push_back(items[i]);
    (book ? rewardArchiveParams : rewardOtherParams).push_back(params.getOr(i));
  }
}

void ResultInfo::setTimeAttackRewardItems(const RecordList<ItemParam>& items, const ValueList& params) {
  if (items.isNull() || params.isNull()) return;
  timeAttackRewardItems = items;
  timeAttackRewardParams = params;
}

void ResultInfo::onDispose() {
  // After this the lookups that go through the result data give their empty answers.
  questResultData = nullptr;
  rewardItems = {};
  rewardParams = {};
  rewardArchiveItems = {};
  rewardArchiveParams = {};
  rewardOtherItems = {};
  rewardOtherParams = {};
  chosenChainBattleOpinion = {};
  Object::onDispose();
}

}  // namespace vyx
