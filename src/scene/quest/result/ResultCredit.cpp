#include "scene/quest/result/ResultCredit.h"

#include "data/player/UserDataWrapper.h"
#include "protocol/Packet.h"
#include "protocol/ResponseMismatchError.h"

namespace vyx {
namespace {

constexpr int INT_CHAIN_BATTLE_ENABLED = 1;
constexpr int INT_CHAIN_BATTLE_COUNT = 2;

}  // namespace

Ref<ResultInfo> ResultCredit::takeResult(const Packet& packet, const QuestResult& response) {
  if (!response.resultData) throw ResponseMismatchError("a quest result without its summary");
  UserDataWrapper& player = UserDataWrapper::wrapper();
  // The rank page and the credit work on the deck of the job that fought: a job the player has no deck of is malformed.
  if (!player.getJobDeck(response.resultData->deckJob)) {
    throw ResponseMismatchError("a quest result for a job without a deck");
  }
  const RecordList<BookData> lastBooks = player.updateBooks(response.updatedBooks);
  player.updatePlayableZones(response.playableZones);
  const IntList lastFlags = player.updateClearedTimeAttackFlags(response.clearedTimeAttackFlags);

  Ref<ResultInfo> info = ResultInfo::createResultInfo();
  info->questResultData = response.resultData;
  info->setRewardItems(response.rewardItems, response.rewardParams);
  info->setTimeAttackRewardItems(response.timeAttackRewardItems, response.timeAttackRewardParams);
  info->lastBooks = lastBooks;
  info->lastClearedTimeAttackFlags = lastFlags;
  info->newZones = response.newZones;
  info->newStories = response.newStories;
  info->rankUpItems = response.rankUpItems;
  info->chainBattleEnabled = packet.payloadInt.getOr(INT_CHAIN_BATTLE_ENABLED) == 1;
  info->chainBattleCount = packet.payloadInt.getOr(INT_CHAIN_BATTLE_COUNT);
  if (const auto opinions = packet.payloadObj1.to<IntList>(); !opinions.isNull())
    info->chosenChainBattleOpinion = opinions;
  return info;
}

void ResultCredit::applyGains(const QuestResult& response) {
  if (response.acquired) return;
  UserDataWrapper& player = UserDataWrapper::wrapper();
  const QuestResultData& data = *response.resultData;
  if (data.rankPoint > 0 && player.getJobDeck(data.deckJob)) {
    UserDataWrapper::jobPart().addRankPoint(data.deckJob, data.rankPoint);
  }
  if (data.money > 0) player.addMoney(data.money);
  if (const Ref<PlayerQuizRecord> own = data.records.getOr(data.index))
    player.setQuizGenreRatings(own->quizGenreRatings);
  for (int i = 0; i < response.rewardItems.size(); ++i) {
    if (response.rewardItems[i]) player.addItem(*response.rewardItems[i], response.rewardParams.getOr(i));
  }
  for (int i = 0; i < response.timeAttackRewardItems.size(); ++i) {
    if (response.timeAttackRewardItems[i]) {
      player.addItem(*response.timeAttackRewardItems[i], response.timeAttackRewardParams.getOr(i));
    }
  }
  // What a new rank brings is the player's as soon as the server has given it, like the quest's own rewards; the
  // rank-up screen only shows it. The item tells all there is of it; a book would come among the updated books.
  for (const Ref<ItemParam>& item : response.rankUpItems) {
    if (item && item->kind != ItemParam::KIND_BOOK) player.addItem(*item, Value(item));
  }
  if (response.expForJacket > 0) player.addExpToAllJackets(response.expForJacket);
  if (response.accumulatedExp > 0) player.addStockedExp(response.accumulatedExp);
}

}  // namespace vyx
