#include <algorithm>

#include "base/TimeZoneUtil.h"
#include "protocol/records/PlayerRecords.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/battle/Battle.h"
#include "server/battle/BattleQuestions.h"

namespace vyx::server {
namespace {

// Who takes part in a battle: the player, the cast or fillers in the other seats, and the zone's enemies.

constexpr std::int32_t ENEMY_ATTACK_INTERVAL = 9000;
constexpr std::int32_t ENEMY_SKILL_INTERVAL = 21000;
constexpr std::int32_t FILLER_HP = 600;

const char* const BOT_NAMES[] = {"Ada", "Basil", "Corin", "Dara", "Emrys", "Fen"};

Ref<StatusParam> status(std::int32_t level, std::int32_t maxHp) {
  auto param = make<StatusParam>();
  param->level = level;
  param->maxHp = maxHp;
  return param;
}

/// The books that a deck of the job may hold, with skills: the enemies are books of the master data too, yet no seat
/// may bring one.
std::vector<Ref<BookDef>> booksOf(const GameDef& def, std::int32_t job) {
  std::vector<Ref<BookDef>> books;
  for (const auto& [id, book] : def.bookMap) {
    if (book && book->job == job && !book->organizeDisabled && def.skillMap.get(book->skill)) books.push_back(book);
  }
  std::ranges::sort(books, {}, [](const Ref<BookDef>& book) { return book->id; });
  return books;
}

}  // namespace

Battle::Battle(Server& server, std::int32_t sessionId, std::int32_t zoneId, std::int32_t uid, std::uint64_t seed,
               std::span<const std::int32_t> party)
    : server_(server),
      def_(server.staticArea.masterData().as<GameDef>()),
      sessionId_(sessionId),
      zoneId_(zoneId),
      uid_(uid),
      random_(seed),
      skillRandom_(~seed),
      deck_(server.questions, random_),
      bank_(battleQuestions(seed)) {
  if (!def_) def_ = make<GameDef>();
  setup_ = make<BattleSetupInfo>();
  seatPlayers(server, party);
  waves_ = server.worldData.zone(zoneId_)["waves"];
  addEnemies(waves_.isArray() && !waves_.items().empty() ? waves_.items().front() : Json());
  for (std::int32_t slot = 0; slot < NUM_QUIZ_SLOTS; ++slot) slots_[static_cast<std::size_t>(slot)] = nextQuestion();
  tutorial_ = Tutorial(*def_, zoneId_);
  if (tutorial_.isGuided() && !tutorial_.teachesSkills()) setOwnSkillsAside();
}

void Battle::setOwnSkillsAside() {
  // A guided quest whose guide says nothing of skills keeps the player's out of its battle: a skill made ready there
  // would call the new player with "Skill ready!" to a button that nobody has explained, away from the lesson in hand.
  // The points still count, as the client counts them; they buy nothing.
  BattlePlayerInfo& info = playerInfo(humanIndex_);
  info.skillBookIds = info.skillBookLevels = info.skillBookPowerPercents = info.usedSkillBooks = IntList::makeEmpty();
}

void Battle::seatPlayers(Server& server, std::span<const std::int32_t> party) {
  const auto human = battlePlayerOf(server, uid_, humanIndex_);
  playsLentDeck_ = static_cast<bool>(server.rooms.lentDeckOf(uid_));
  human->pseudoPlayer = false;
  setup_->players.push_back(human);
  seats_[static_cast<std::size_t>(humanIndex_)].human = true;
  const std::int32_t taken[] = {uid_};
  const int rank = std::max(1, human->status ? human->status->level : 1);
  std::vector<std::int32_t> beside;
  for (BotSeat& bot : fillSeats(server, taken, rank, random_, party)) {
    bot.info->pseudoPlayer = true;
    seats_[static_cast<std::size_t>(bot.info->index)].bot = bot;
    setup_->players.push_back(bot.info);
    beside.push_back(bot.uid);
  }
  // Those seated here are the ones the player has met; the fillers are nobody's accounts.
  partyBeside_ = beside;
  recordParty(server, uid_, partyBeside_, TimeZoneUtil::epochMillisToOffsetSecs());
  // Seats that the cast cannot fill are played all the same.
  while (setup_->players.size() < NUM_SEATS) addFiller(setup_->players.size());
  for (const auto& info : setup_->players) {
    if (info->skillBookIds.empty()) {
      const auto books = booksOf(*def_, info->deckJob);
      for (std::size_t i = 0; i < books.size() && i < 3; ++i) info->skillBookIds.push_back(books[i]->id);
      info->skillBookLevels = info->skillBookPowerPercents = info->usedSkillBooks = IntList::makeEmpty();
      for (int i = 0; i < info->skillBookIds.size(); ++i) {
        info->skillBookLevels.push_back(1);
        info->skillBookPowerPercents.push_back(100);
        info->usedSkillBooks.push_back(0);
      }
      info->leaderBookId = info->skillBookIds.getOr(0);
    }
    if (!info->status) info->status = status(1, 0);
    if (info->status->maxHp <= 0) info->status->maxHp = FILLER_HP;
    info->hp = info->status->maxHp;
    if (info->abilities.isNull()) info->abilities = WireList<IntList>::makeEmpty();
    if (info->correctCountDifficulty.size() < BotPolicy::DIFFICULTIES) {
      info->correctCountDifficulty = std::vector<std::int32_t>(BotPolicy::DIFFICULTIES, 0);
    }
  }
}

void Battle::addFiller(std::int32_t index) {
  auto info = make<BattlePlayerInfo>();
  info->index = index;
  info->visible = true;
  info->pseudoPlayer = true;
  info->encodedUid = -1 - index;
  info->playerName = BOT_NAMES[static_cast<std::size_t>(sessionId_ + index) % std::size(BOT_NAMES)];
  info->deckJob = index % 4;
  info->status = status(1, FILLER_HP);
  seats_[static_cast<std::size_t>(index)].bot.info = info;
  setup_->players.push_back(info);
}

void Battle::addEnemies(const Json& wave) {
  std::vector<Json> members;
  if (wave.isArray()) members = wave.items();
  if (members.size() > 3) members.resize(3);
  if (members.empty()) {
    // A zone that the world does not know fights books of the master data.
    std::vector<Ref<BookDef>> all;
    for (const auto& [id, book] : def_->bookMap) {
      if (book) all.push_back(book);
    }
    std::ranges::sort(all, {}, [](const Ref<BookDef>& book) { return book->id; });
    const int count = all.empty() ? 0 : 1 + random_.below(3);
    for (int i = 0; i < count; ++i) {
      const Ref<BookDef>& book = all[static_cast<std::size_t>(random_.below(static_cast<int>(all.size())))];
      const Ref<SkillDef> skill = def_->skillMap.get(book->skill);
      members.push_back(Json::object({{"bookId", book->id},
                                      {"skillId", skill && !skill->statusEffects.empty() ? skill->id : 0},
                                      {"level", 1},
                                      {"maxHp", 500 + 150 * i},
                                      {"atk", 50},
                                      {"attackInterval", ENEMY_ATTACK_INTERVAL + 1500 * i},
                                      {"skillInterval", ENEMY_SKILL_INTERVAL}}));
    }
  }
  for (const Json& member : members) {
    auto enemy = make<BattleEnemyInfo>();
    enemy->bookId = static_cast<std::int32_t>(member["bookId"].numberOr(0));
    enemy->skillId = static_cast<std::int32_t>(member["skillId"].numberOr(0));
    if (!def_->skillMap.get(enemy->skillId)) enemy->skillId = 0;
    enemy->status = status(static_cast<std::int32_t>(member["level"].numberOr(1)),
                           std::max(1, static_cast<std::int32_t>(member["maxHp"].numberOr(500))));
    enemy->status->atk = static_cast<std::int32_t>(member["atk"].numberOr(50));
    enemy->hp = enemy->status->maxHp;
    enemy->attackTargetIndex = -1;
    enemy->attackInterval =
        std::max(1000, static_cast<std::int32_t>(member["attackInterval"].numberOr(ENEMY_ATTACK_INTERVAL)));
    enemy->attackRestTime = enemy->attackInterval;
    enemy->skillInterval =
        enemy->skillId > 0
            ? std::max(1000, static_cast<std::int32_t>(member["skillInterval"].numberOr(ENEMY_SKILL_INTERVAL)))
            : 0;
    enemy->skillRestTime = enemy->skillInterval;
    enemy->statusEffectTypes = IntList::makeEmpty();
    setup_->enemies.push_back(enemy);
    enemies_.push_back({});
  }
}

}  // namespace vyx::server
