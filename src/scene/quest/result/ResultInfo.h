#pragma once

#include "base/Object.h"
#include "protocol/records/BattleRecords.h"

namespace vyx {

/// A finished battle as the result shows it: the server's summary and rewards, the party's chain-battle state, what a
/// rank-up opened, and the player's state as it was before the result was credited. Every panel counts from that
/// snapshot to the player's state now.
struct ResultInfo : Object {
  Ref<QuestResultData> questResultData;
  RecordList<ItemParam> rewardItems;
  ValueList rewardParams;
  /// The books among the rewards, and the rest; each with its parameter, in the order of the rewards.
  RecordList<ItemParam> rewardArchiveItems;
  ValueList rewardArchiveParams;
  RecordList<ItemParam> rewardOtherItems;
  ValueList rewardOtherParams;
  RecordList<ItemParam> timeAttackRewardItems;
  ValueList timeAttackRewardParams;

  std::int32_t lastJobRank = 0;
  /// From 0 to 1; exactly 1 at the highest rank.
  double lastJobRankPointRate = 0;
  bool wasMaxJobRank = false;
  std::int32_t lastMoney = 0;
  std::int32_t lastQuizRating = 0;
  /// The copies that the updated books replaced, null for a new book.
  RecordList<BookData> lastBooks;
  IntList lastClearedTimeAttackFlags;

  IntList newZones;
  /// The second of each entry is the zone that names the story.
  WireList<IntList> newStories;
  RecordList<ItemParam> rankUpItems;

  bool chainBattleEnabled = false;
  std::int32_t chainBattleCount = 0;
  /// By player index; null when nobody has chosen yet.
  IntList chosenChainBattleOpinion;

  /// A record whose snapshot is the player's state now, for the job of the current deck.
  static Ref<ResultInfo> createResultInfo();

  bool isVictory() const;
  std::int32_t getRankPoint() const { return questResultData ? questResultData->rankPoint : 0; }
  std::int32_t getMoney() const { return questResultData ? questResultData->money : 0; }
  const WireList<IntList>& addExpForBooks() const;
  const RecordList<PlayerQuizRecord>& quizRecords() const;
  /// The player's book now of that deck slot; null for a slot without one.
  Ref<BookData> getUpdatedBook(std::int32_t index) const;
  /// The experience that a book gained; 0 for one that gained none.
  std::int32_t getExpOf(std::int32_t uniqueKey) const;
  /// The copy of a book before the result; null for a new one.
  Ref<BookData> getLastBook(std::int32_t uniqueKey) const;

  /// Nothing happens unless both lists are there.
  void setRewardItems(const RecordList<ItemParam>& items, const ValueList& params);
  void setTimeAttackRewardItems(const RecordList<ItemParam>& items, const ValueList& params);
  bool existsRewardArchive() const { return !rewardArchiveItems.empty(); }
  bool existsRewardOthers() const { return !rewardOtherItems.empty(); }

protected:
  void onDispose() override;
};

}  // namespace vyx
