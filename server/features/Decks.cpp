#include <algorithm>
#include <set>

#include "protocol/VyxConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/GameDef.h"
#include "protocol/records/SkillRecords.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

constexpr std::int32_t DECK_REFUSED = 1;
constexpr std::int32_t EMPTY_SLOT = -1;

const GameDef& master(Request& request) {
  return *request.server.staticArea.masterData().record<GameDef>();
}

bool isJob(std::int32_t job) {
  return job >= 0 && job < VyxConstants::NUM_JOBS;
}

/// Every key an owned book that may join decks, none twice, at least one main book, and main books of the deck's job.
bool isFitDeck(const GameDef& master, const UserData& player, const DeckFormationResult& deck) {
  if (!isJob(deck.currentDeckIndex) || deck.deck.size() != VyxConstants::NUM_JOB_BOOKS) return false;
  std::set<std::int32_t> seen;
  bool hasMain = false;
  for (int slot = 0; slot < deck.deck.size(); ++slot) {
    const std::int32_t key = deck.deck[slot];
    if (key == EMPTY_SLOT) continue;
    const Ref<BookData> book = player.bookMap.get(key);
    const Ref<BookDef> def = book ? master.bookMap.get(book->bookId) : nullptr;
    if (!def || def->organizeDisabled || !seen.insert(key).second) return false;
    if (slot < VyxConstants::NUM_STATUS_BOOKS) {
      if ((def->jobBits & 1 << deck.currentDeckIndex) == 0) return false;
      hasMain = true;
    }
  }
  return hasMain;
}

Value saveDeck(Request& request) {
  const auto player = loadPlayer(request.server, request.uid);
  const auto deck = request.packet.payloadObj0.record<DeckFormationResult>();
  const Ref<JobData> saved = player->jobDecks.getOr(deck->currentDeckIndex);
  if (!saved || !isFitDeck(master(request), *player, *deck)) return Value::array({Value::ofInt(DECK_REFUSED)});
  saved->bookKeys = deck->deck;
  const auto first = std::ranges::find_if(deck->deck, [](std::int32_t key) { return key > 0; });
  saved->deckIconKey = *first;
  request.server.accounts.save(request.uid, player);
  // The seat's deck level and leader book follow the deck, for the player and the others in the room alike.
  request.server.rooms.profileChanged(request.uid);
  advanceMissions(request, MissionGoal::BUILD_DECK);
  return Value::array({Value::ofInt(Ids::SUCCESS)});
}

/// The deck's job becomes the player's. The first edit of a new player leads on to the second chapter.
Value finishEditDeck(Request& request) {
  const auto player = loadPlayer(request.server, request.uid);
  const std::int32_t job = request.packet.payloadInt.getOr(0, -1);
  if (!isJob(job)) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  player->currentDeckIndex = job;
  if (player->noticeFlagData && player->noticeFlagData->tutorialProgress == NoticeFlagData::PROGRESS_FIRST_DECK_EDIT) {
    setTutorialStep(request, *player, NoticeFlagData::PROGRESS_SECOND_STORY);
  }
  request.server.accounts.save(request.uid, player);
  request.server.rooms.profileChanged(request.uid);
  return Value();
}

/// One entry per ability of the slots' books, in order of first appearance; its sources strongest first, so that the
/// weights of the deck's positions fall on them in that order.
Value getSumAbility(Request& request) {
  const auto player = loadPlayer(request.server, request.uid);
  struct Source {
    Ref<AbilityParam> ability;
    std::int32_t bookId;
  };
  std::vector<std::pair<std::int32_t, std::vector<Source>>> byType;
  std::set<std::int32_t> seen;
  for (std::int32_t key : request.packet.payloadInt) {
    const Ref<BookData> book = player->bookMap.get(key);
    if (!book || !seen.insert(key).second) continue;
    for (const auto& ability : book->abilities) {
      if (!ability) continue;
      auto entry = std::ranges::find(byType, ability->type, &std::pair<std::int32_t, std::vector<Source>>::first);
      if (entry == byType.end()) entry = byType.insert(byType.end(), {ability->type, {}});
      entry->second.push_back({ability, book->bookId});
    }
  }
  std::vector<Value> answer;
  for (auto& [type, sources] : byType) {
    std::ranges::stable_sort(sources, std::greater{}, [](const Source& source) { return source.ability->power; });
    const auto info = make<AbilityInfo>();
    info->ability = make<AbilityParam>(*sources.front().ability);
    info->sources = RecordList<AbilityParam>::makeEmpty();
    info->bookIds = IntList::makeEmpty();
    for (const Source& source : sources) {
      info->sources.push_back(source.ability);
      info->bookIds.push_back(source.bookId);
    }
    answer.emplace_back(info);
  }
  return Value::array(std::move(answer));
}

}  // namespace

void addDecks(Server& server) {
  server.on(Ids::GENERAL_START_EDIT_DECK, [](Request&) { return Value(); });
  server.on(Ids::GENERAL_SAVE_DECK, &saveDeck);
  server.on(Ids::GENERAL_FINISH_EDIT_DECK, &finishEditDeck);
  server.on(Ids::GENERAL_GET_SUM_ABILITY, &getSumAbility);
}

}  // namespace vyx::server
