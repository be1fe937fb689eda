#include <algorithm>
#include <optional>
#include <vector>

#include "base/Clock.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/GameDef.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/SocialRecords.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/battle/BattleResult.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;
using P = VyxPacketConstants;

constexpr std::int32_t DEFEAT_SHARE = 4;
constexpr std::int32_t SCORE_PER_CORRECT = 100;
/// How far one battle moves the stored quiz rating, which the client shows divided by 1000.
constexpr std::int32_t RATING_STEP_WON = 15000;
constexpr std::int32_t RATING_STEP_LOST = -5000;
constexpr std::int32_t RATING_START = 0;
constexpr int NUM_DECK_SLOTS = 7;
/// The rank of the deck's job that a new player reaches between the third and the fourth chapter.
constexpr std::int32_t RANK_OF_THE_FOURTH_CHAPTER = 4;
/// The status of a room that still exists.
constexpr std::int32_t ROOM_OPEN = 1;
constexpr std::int32_t CHAT_ACCEPTED = 1;

/// The answer that credited a battle, so that asking again gives the same, marked as acquired. The battles of a chain
/// share their session and are told apart by their place in it. The battles live with the server's run and number
/// their sessions from 1 again, so the table lives with the run as well.
struct Credited {
  Server& server;

  void ensureTable() const {
    server.database.run(
        "CREATE TEMP TABLE IF NOT EXISTS quest_results (uid INTEGER, session INTEGER, chain INTEGER, answer BLOB, "
        "PRIMARY KEY (uid, session, chain))");
  }
  Ref<QuestResult> find(std::int32_t uid, const Battle& battle) const {
    ensureTable();
    const auto rows =
        server.database.run("SELECT answer FROM quest_results WHERE uid = ? AND session = ? AND chain = ?",
                            {uid, battle.sessionId(), battle.chainCount()});
    if (rows.empty()) return nullptr;
    const std::string& bytes = rows[0].text(0);
    return CompatibleDataIO::decode(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
        .as<QuestResult>();
  }
  void keep(std::int32_t uid, const Battle& battle, const Ref<QuestResult>& result) const {
    ensureTable();
    const Bytes bytes = CompatibleDataIO::encodeAsServer(result);
    server.database.run("INSERT OR REPLACE INTO quest_results VALUES (?, ?, ?, ?)",
                        {uid, battle.sessionId(), battle.chainCount(), std::string(bytes.begin(), bytes.end())});
  }
};

std::int32_t integerIn(const Json& object, std::string_view key) {
  return static_cast<std::int32_t>(object[key].numberOr(0));
}

std::int32_t pointsToNext(const PlayerRankDef& ranks, std::int32_t rank) {
  return ranks.points.getOr(rank, 0);
}

/// Adds rank points as the client does: each full step is one rank, none past the highest.
void addRankPoints(const PlayerRankDef& ranks, JobData& job, std::int32_t amount) {
  job.rankPoint += amount;
  while (job.jobRank < ranks.maxRank && pointsToNext(ranks, job.jobRank) > 0 &&
         job.rankPoint >= pointsToNext(ranks, job.jobRank)) {
    job.rankPoint -= pointsToNext(ranks, job.jobRank);
    ++job.jobRank;
  }
  if (job.jobRank >= ranks.maxRank) job.rankPoint = 0;
}

/// Adds the experience, levelled up by the book's table until its cap.
void grow(const GameDef& game, BookData& copy, std::int32_t exp) {
  const Ref<BookDef> def = game.bookMap.get(copy.bookId);
  const Ref<ExpTableDef> table = def ? game.expTableMap.get(def->expTableType) : nullptr;
  copy.exp += exp;
  while (table && copy.level < copy.levelCap && table->points.getOr(copy.level) > 0 &&
         copy.exp >= table->points.getOr(copy.level)) {
    copy.exp -= table->points[copy.level];
    ++copy.level;
  }
  if (copy.level >= copy.levelCap) copy.exp = 0;
  if (def) copy.status = figuresAt(*def, copy.level);
}

void setZoneFlag(UserData& player, std::int32_t zoneId, std::uint8_t mask) {
  if (zoneId < 0) return;
  Bytes& zones = player.playableZones.edit();
  if (zones.size() <= static_cast<std::size_t>(zoneId)) zones.resize(zoneId + 1);
  zones[zoneId] |= mask;
}

bool hasZoneFlag(const UserData& player, std::int32_t zoneId, std::uint8_t mask) {
  return (player.playableZones.getOr(zoneId) & mask) != 0;
}

/// The player's ratings after a battle, one per genre id with the overall one first. The stand-in keeps no account
/// of the genres that a battle asked, so it moves every genre as it moves the overall rating; a genre that the player
/// has no rating of yet starts where the overall one stood, so that the best genre reads as the overall rating.
IntList ratingsAfter(const GameDef& game, const UserData& player, bool victory) {
  const IntList& stored = player.quizGenreRatings;
  const std::int32_t overall = stored.getOr(0, RATING_START);
  const int genres = std::max(stored.size(), game.quizGenreIdMax + 1);
  IntList ratings = IntList::makeEmpty();
  for (int genre = 0; genre < genres; ++genre) {
    ratings.push_back(stored.getOr(genre, overall) + (victory ? RATING_STEP_WON : RATING_STEP_LOST));
  }
  return ratings;
}

Ref<PlayerQuizRecord> recordOf(const BattlePlayerInfo& info, const Battle::QuizTally& tally, IntList ratings) {
  auto record = make<PlayerQuizRecord>();
  record->correctCount = info.correctCount;
  record->answerCount = std::max(tally.answered, info.correctCount);
  // A run that the battle began with counts too; none is longer than the right answers.
  record->maxConsecutiveCorrectCount =
      std::min(std::max(tally.longestRun, info.consecutiveCorrectCount), info.correctCount);
  record->skillPointAccum = info.skillPoint;
  record->quizScore = info.correctCount * SCORE_PER_CORRECT + info.skillPoint;
  record->quizGenreRatings = std::move(ratings);
  return record;
}

/// Gives the item and lists it, with what the grant answered, in the result's two parallel lists; an item that the
/// player could not take is left out of both.
void grantListed(Server& server, UserData& player, const ItemParam& item, RecordList<ItemParam>& items,
                 ValueList& params) {
  const Value granted = grantItem(server, player, item);
  if (granted.isNull()) return;
  items.push_back(make<ItemParam>(item.kind, item.id, item.num));
  params.push_back(granted);
}

/// The rewards of a cleared zone: its money, and each of its materials by its chance.
void addRewards(Server& server, UserData& player, const Json& rewards, QuestResult& result) {
  result.rewardItems = RecordList<ItemParam>::makeEmpty();
  result.rewardParams = ValueList::makeEmpty();
  for (const Json& drop : rewards["materials"].items()) {
    if (server.random.chance(integerIn(drop, "percent"))) {
      grantListed(server, player, ItemParam(ItemParam::KIND_MATERIAL, integerIn(drop, "materialId"), 1),
                  result.rewardItems, result.rewardParams);
    }
  }
}

/// Each target time that the party beat for the first time sets its flag and gives its reward.
void addTimeAttackRewards(Server& server, UserData& player, const GameDef& game, const Battle& battle,
                          QuestResult& result) {
  const Ref<ZoneDef> zone = game.zoneMap.get(battle.zoneId());
  if (!zone || !zone->timeAttack || zone->timeAttackParams.isNull()) return;
  const Json& rewards = server.worldData.zone(battle.zoneId())["timeAttackRewards"];
  auto& flags = player.clearedTimeAttackFlags.edit();
  if (flags.size() <= static_cast<std::size_t>(battle.zoneId())) flags.resize(battle.zoneId() + 1);
  std::int32_t& cleared = flags[static_cast<std::size_t>(battle.zoneId())];
  result.timeAttackRewardItems = RecordList<ItemParam>::makeEmpty();
  result.timeAttackRewardParams = ValueList::makeEmpty();
  for (int target = 0; target < zone->timeAttackParams.size(); ++target) {
    const Ref<TimeAttackParam>& param = zone->timeAttackParams[target];
    if (!param || battle.elapsed() > std::int64_t{param->targetTimeSecs} * 1000 || (cleared >> target & 1)) continue;
    cleared |= 1 << target;
    for (const Json& reward : rewards.items().size() > static_cast<std::size_t>(target)
                                  ? rewards.items()[static_cast<std::size_t>(target)].items()
                                  : Json::Array{}) {
      const ItemParam item(integerIn(reward, "kind"), integerIn(reward, "id"), integerIn(reward, "num"));
      grantListed(server, player, item, result.timeAttackRewardItems, result.timeAttackRewardParams);
    }
  }
}

}  // namespace

IntList openZones(const GameDef& game, UserData& player, std::int32_t rankBefore, std::int32_t rank) {
  IntList announced = IntList::makeEmpty();
  for (const auto& [id, zone] : game.zoneMap) {
    if (!zone || zone->isStory() || hasZoneFlag(player, id, UserData::ZONE_PLAYABLE_MASK)) continue;
    if (zone->requiredRank > rank) continue;
    const std::string& condition = zone->condition;
    const auto open = condition.find('(');
    const std::int32_t after = open == std::string::npos ? 0 : std::atoi(condition.c_str() + open + 1);
    if (after > 0 && !hasZoneFlag(player, after, UserData::ZONE_CLEARED_MASK)) continue;
    setZoneFlag(player, id, UserData::ZONE_PLAYABLE_MASK);
    // A zone whose rank was reached before opens by the clear of the zone before it: that is no news of the rank.
    if (zone->requiredRank > rankBefore) announced.push_back(id);
  }
  return announced;
}

std::int32_t tutorialStepAfter(std::int32_t progress, const ZoneDef* zone, bool victory, std::int32_t rank) {
  using P = NoticeFlagData;
  const std::int32_t guide = zone ? zone->proxyId : 0;
  const bool chapterCleared = zone && zone->isStory() && victory;
  if (progress == P::PROGRESS_FIRST_STORY && guide == Tutorial::FIRST_QUEST) return P::PROGRESS_FIRST_DECK_EDIT;
  // The second guided chapter has to be won: a lost one is played again from the story's rooms.
  if (progress == P::PROGRESS_SECOND_STORY && guide == Tutorial::SECOND_QUEST && victory)
    return P::PROGRESS_FIRST_GACHA_PLAY;
  if (progress == P::PROGRESS_THIRD_STORY && chapterCleared) progress = P::PROGRESS_RANK_UP4;
  if (progress == P::PROGRESS_RANK_UP4 && rank >= RANK_OF_THE_FOURTH_CHAPTER) return P::PROGRESS_FOURTH_STORY;
  if (progress == P::PROGRESS_FOURTH_STORY && chapterCleared) return P::PROGRESS_MAX;
  return progress;
}

namespace {

void leadOnThroughTheFirstRun(Request& request, const GameDef& game, const Battle& battle, UserData& player,
                              bool victory, std::int32_t rank) {
  if (!player.noticeFlagData) return;
  const std::int32_t progress = player.noticeFlagData->tutorialProgress;
  const Ref<ZoneDef> zone = game.zoneMap.get(battle.zoneId());
  const std::int32_t next = tutorialStepAfter(progress, zone.get(), victory, rank);
  if (next != progress) setTutorialStep(request, player, next);
}

Ref<QuestResult> credit(Request& request, const Battle& battle) {
  Server& server = request.server;
  const Ref<GameDef> game = server.staticArea.masterData().record<GameDef>();
  const auto player = loadPlayer(server, request.uid);
  const bool victory = battle.result() == VyxConstants::BATTLERESULT_VICTORY;
  const Json& rewards = server.worldData.zone(battle.zoneId())["rewards"];
  const std::int32_t exp = integerIn(rewards, "exp") / (victory ? 1 : DEFEAT_SHARE);

  auto data = make<QuestResultData>();
  data->battleResult = battle.result();
  data->index = battle.humanIndex();
  data->rankPoint = exp;
  data->money = victory ? integerIn(rewards, "money") : 0;
  data->expForBooks = WireList<IntList>::makeEmpty();
  auto result = make<QuestResult>();
  result->resultData = data;
  result->updatedBooks = RecordList<BookData>::makeEmpty();

  const IntList ratings = ratingsAfter(*game, *player, victory);
  std::int32_t answered = 0;
  for (const auto& seat : battle.setup()->players) {
    const bool own = seat->index == battle.humanIndex();
    const Ref<PlayerQuizRecord> record =
        recordOf(*seat, battle.tallyOf(seat->index), own ? ratings : IntList{RATING_START});
    data->records.push_back(record);
    if (!own) continue;
    data->deckJob = seat->deckJob;
    answered = record->answerCount;
  }
  Ref<JobData> job = player->jobDecks.getOr(data->deckJob);
  const std::int32_t rankBefore = job ? job->jobRank : 0;
  if (job && game->playerRank) addRankPoints(*game->playerRank, *job, data->rankPoint);
  player->money += data->money;
  player->quizGenreRatings = ratings;

  // A guest fought with the books that the room lent: they are not the guest's, and the guest's own did not fight.
  const bool lent = battle.playsLentDeck();
  for (int slot = 0; slot < NUM_DECK_SLOTS; ++slot) {
    const Ref<BookData> book = job && !lent ? player->bookMap.get(job->bookKeys.getOr(slot, -1)) : nullptr;
    if (!book) {
      data->expForBooks.push_back(IntList());
      continue;
    }
    grow(*game, *book, exp);
    result->updatedBooks.push_back(book);
    data->expForBooks.push_back(IntList{book->uniqueKey, exp});
  }
  if (victory) {
    setZoneFlag(*player, battle.zoneId(), UserData::ZONE_PLAYED_MASK | UserData::ZONE_CLEARED_MASK);
    addRewards(server, *player, rewards, *result);
    addTimeAttackRewards(server, *player, *game, battle, *result);
  } else {
    setZoneFlag(*player, battle.zoneId(), UserData::ZONE_PLAYED_MASK);
  }
  const std::int32_t rankNow = job ? job->jobRank : 0;
  result->newZones = openZones(*game, *player, rankBefore, rankNow);
  result->newStories = WireList<IntList>::makeEmpty();
  result->rankUpItems = RecordList<ItemParam>::makeEmpty();
  if (rankNow > rankBefore) {
    const ItemParam gift(ItemParam::KIND_FREE_METAL, 5 * (rankNow - rankBefore), 1);
    grantItem(server, *player, gift);
    result->rankUpItems.push_back(make<ItemParam>(gift.kind, gift.id, gift.num));
  }
  result->playableZones = player->playableZones;
  result->clearedTimeAttackFlags = player->clearedTimeAttackFlags;
  leadOnThroughTheFirstRun(request, *game, battle, *player, victory, rankNow);
  savePlayer(server, player);
  if (victory) advanceMissions(request, MissionGoal::WIN_QUEST);
  if (answered > 0) advanceMissions(request, MissionGoal::ANSWER_QUESTIONS, answered);
  return result;
}

/// What the player's last battle came to, credited once: asking again gives the same, marked as acquired. Once asked
/// for, the battle is over for good, and a resume no longer offers it.
Value startResultScene(Request& request) {
  const Ref<Battle> battle = request.server.battles.latestOf(request.uid);
  if (!battle || !battle->isOver()) return nullptr;
  battle->markResultFetched();
  const Credited credited{request.server};
  if (const Ref<QuestResult> earlier = credited.find(request.uid, *battle)) {
    earlier->acquired = true;
    return earlier;
  }
  const Ref<QuestResult> result = credit(request, *battle);
  credited.keep(request.uid, *battle, result);
  return result;
}

bool isResultMessage(std::int32_t type) {
  return type == P::QUEST_C_CHOOSE_CHAIN_BATTLE || type == P::QUEST_C_LEAVE_RESULT || type == P::QUEST_C_FINISH_RESULT;
}

/// The parties whose battle is over, as long as their result is shown: the battle connection's messages of the result
/// go to them, all others on to the battles.
struct ResultParties : Object {
  explicit ResultParties(Server& server) : server(server) {}

  void receive(BattleLink& link, const Packet& packet) {
    if (packet.type == P::GENERAL_CS_ENTER_QUEST || packet.type == P::GENERAL_CS_RECONNECT_QUEST) {
      const std::int32_t session = packet.payloadInt.getOr(1, -1);
      sessions[&link] = {Ref<BattleLink>(&link), session};
      // A client that comes back to its result hears the choices on its new link.
      const Ref<Battle> battle = server.battles.find(session);
      const auto open = results.find(session);
      if (battle && open != results.end() && open->second->chainCount() == battle->chainCount())
        open->second->attach(link);
    }
    if (isResultMessage(packet.type)) {
      if (const Ref<BattleResult> result = resultOf(link)) {
        result->receive(link, packet);
        return;
      }
    }
    server.battles.receive(link, packet);
  }

  Ref<BattleResult> resultOf(BattleLink& link) {
    const auto session = sessions.find(&link);
    if (session == sessions.end()) return nullptr;
    return resultFor(server.battles.find(session->second.session));
  }

  /// The party's decision after the player's latest battle, from the moment its result is fetched.
  void open(std::int32_t uid) {
    const Ref<Battle> battle = server.battles.latestOf(uid);
    const Ref<BattleResult> result = resultFor(battle);
    if (!result) return;
    for (const auto& [key, entered] : sessions) {
      const Ref<Peer>& peer = entered.link->peer;
      if (entered.session == battle->sessionId() && peer && peer->isOpen()) result->attach(*entered.link);
    }
  }

  Ref<BattleResult> resultFor(const Ref<Battle>& battle) {
    if (!battle || !battle->isOver()) return nullptr;
    Ref<BattleResult>& result = results[battle->sessionId()];
    // Each battle of a chain has a vote of its own.
    if (!result || result->chainCount() != battle->chainCount()) {
      result = make<BattleResult>(battle, battle->offersChain());
      // The next battle is of the same zone, with its own background and music; the battle picks its next wave.
      result->setChainStart(bindStatic([this, battle](BattleLink&) {
        server.rooms.fightOn(battle->uid());
        battle->restartChain(make<QuestData>());
      }));
    }
    return result;
  }

  /// The room of the player's party while its result is shown: the members who are still there.
  Value roomDetail(Request& request) {
    const Ref<Battle> battle = server.battles.latestOf(request.uid);
    // A battle left on the way has no result to wait at, and a player who has gone into a room since speaks of that
    // room: the party of an older battle would stand in for it.
    if (!battle || !battle->isOver() || battle->isAbandoned() || server.rooms.roomOf(request.uid)) return nullptr;
    auto found = results.find(battle->sessionId());
    if (found != results.end() && found->second->chainCount() != battle->chainCount()) found = results.end();
    if (found != results.end() && (found->second->isDecided() || found->second->hasLeft(battle->humanIndex()))) {
      return nullptr;
    }
    auto room = make<MatchingRoomInfo>();
    room->zoneId = battle->zoneId();
    room->memberProfiles = RecordList<UserProfileData>::makeEmpty();
    for (const auto& seat : battle->setup()->players) {
      const bool human = seat->index == battle->humanIndex();
      const std::optional<std::int32_t> uid = human ? request.uid : uidOfPublicId(server, seat->encodedUid);
      if (!uid || (found != results.end() && found->second->hasLeft(seat->index))) continue;
      room->memberProfiles.push_back(profileOf(server, *uid, request.uid));
      if (human) room->leaderEncodedUid = seat->encodedUid;
    }
    return Value::array({Value::ofInts({ROOM_OPEN}), room});
  }

  /// A line written at the result goes to the party's people on the room's channel, the writer too, as in a room.
  void chat(Request& request, const std::string& line) {
    if (roomDetail(request).isNull()) return;
    auto mail = make<PrivateMailData>();
    mail->sender = publicIdOf(request.uid);
    mail->senderName = loadPlayer(server, request.uid)->playerName;
    mail->message = line;
    auto packet = make<Packet>();
    packet->type = Ids::GENERAL_MATCHING_PUSH;
    packet->payloadInt = IntList{Ids::GENERAL_MATCHING_CHAT};
    packet->payloadObj0 = Value(mail);
    server.channels.push(request.uid, PushChannels::MATCH, Value(packet));
  }

  /// The party goes back to the room that its quest was started from, without the members who left the result.
  Value moveToRoom(Request& request) {
    const Ref<Battle> battle = server.battles.latestOf(request.uid);
    if (!battle || !battle->isOver()) return nullptr;
    const auto found = results.find(battle->sessionId());
    std::vector<std::int32_t> gone;
    for (const auto& seat : battle->setup()->players) {
      if (found == results.end() || !found->second->hasLeft(seat->index)) continue;
      const bool human = seat->index == battle->humanIndex();
      if (const auto uid = human ? std::optional(request.uid) : uidOfPublicId(server, seat->encodedUid))
        gone.push_back(*uid);
    }
    const Ref<MatchingRoomInfo> room = server.rooms.reopenAfterQuest(request.uid, gone);
    return room ? Value::ofInt(room->roomId) : Value();
  }

  void tick() {
    server.battles.tick();
    const std::int64_t now = Clock::millis();
    for (const auto& [session, result] : results) result->tick(now);
    // A result goes with its battle, which the battles keep only for a while; the result would keep it for good.
    std::erase_if(results, [this](const auto& entry) { return !server.battles.find(entry.first); });
    std::erase_if(sessions, [](const auto& entry) {
      const Ref<Peer>& peer = entry.second.link->peer;
      return peer && !peer->isOpen();
    });
  }

  /// A link that entered no battle is held by nobody else once its connection closes.
  struct Entered {
    Ref<BattleLink> link;
    std::int32_t session;
  };

  Server& server;
  std::map<const BattleLink*, Entered> sessions;
  std::map<std::int32_t, Ref<BattleResult>> results;
};

}  // namespace

void addResults(Server& server) {
  const auto parties = make<ResultParties>(server);
  server.battle.onAny(
      bindStatic([parties](BattleLink& link, const Packet& packet) { parties->receive(link, packet); }));
  server.battle.onTick(bindStatic([parties] { parties->tick(); }));
  server.on(Ids::QUEST_START_RESULT_SCENE, [parties](Request& request) {
    Value result = startResultScene(request);
    if (!result.isNull()) parties->open(request.uid);
    return result;
  });
  // The party's room while its result is shown; any other room is the rooms' to answer.
  const Servlets::Handler rooms = server.handlerOf(Ids::GENERAL_DETAIL_MATCHING_ROOM);
  server.on(Ids::GENERAL_DETAIL_MATCHING_ROOM, [parties, rooms](Request& request) {
    if (Value room = parties->roomDetail(request); !room.isNull()) return room;
    return rooms ? rooms(request) : Value();
  });
  // The room chat of a party whose room is the result's: the rooms judge the line, and the result carries it unless
  // the rooms already carried it to a party of theirs; carried twice, every line would show and sound twice.
  const Servlets::Handler chat = server.handlerOf(Ids::GENERAL_MATCHING_CHAT);
  server.on(Ids::GENERAL_MATCHING_CHAT, [parties, chat](Request& request) {
    Value answer = chat ? chat(request) : Value::ofInt(0);
    const Value& text = request.packet.payloadObj0;
    if (answer.integerOr(0) == CHAT_ACCEPTED && text.isText() && !request.server.rooms.partyOf(request.uid)) {
      parties->chat(request, text.text());
    }
    return answer;
  });
  // A party of the stand-in's cast has no room of the rooms' to leave or to move to, unless the rooms say otherwise.
  if (!server.handlerOf(Ids::GENERAL_LEAVE_MATCHING_ROOM)) {
    server.on(Ids::GENERAL_LEAVE_MATCHING_ROOM, [] { return Value::ofInt(0); });
  }
  // The room that the party's quest was started from; a party without one has nowhere to go back to.
  server.on(Ids::QUEST_MOVE_MATCHING_ROOM_REQUEST,
            [parties](Request& request) { return parties->moveToRoom(request); });
}

}  // namespace vyx::server
