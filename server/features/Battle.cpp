#include "protocol/VyxConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/BattleRecords.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

/// What the player's last battle came to; the rewards come with the result screen.
Value startResultScene(Request& request) {
  const Ref<Battle> battle = request.server.battles.latestOf(request.uid);
  auto data = make<QuestResultData>();
  data->battleResult = battle && battle->isOver() ? battle->result() : VyxConstants::BATTLERESULT_DEFEAT;
  data->index = battle ? battle->humanIndex() : 0;
  data->expForBooks = WireList<IntList>::makeEmpty();
  if (battle) {
    for (const auto& player : battle->setup()->players) {
      auto record = make<PlayerQuizRecord>();
      record->correctCount = player->correctCount;
      record->quizGenreRatings = IntList::makeEmpty();
      data->records.push_back(record);
      if (player->index == battle->humanIndex()) data->deckJob = player->deckJob;
    }
  }
  auto result = make<QuestResult>();
  result->resultData = data;
  return result;
}

}  // namespace

void addBattle(Server& server) {
  server.battle.onAny(
      bindStatic([&server](BattleLink& link, const Packet& packet) { server.battles.receive(link, packet); }));
  server.battle.onTick(bindStatic([&server] { server.battles.tick(); }));
  server.on(VyxServletConstants::QUEST_START_RESULT_SCENE, &startResultScene);
}

}  // namespace vyx::server
