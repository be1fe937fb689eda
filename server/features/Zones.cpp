#include <algorithm>
#include <functional>

#include "protocol/VyxConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/GameDef.h"
#include "protocol/records/ScriptRecords.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Servlet = VyxServletConstants;

constexpr std::size_t FIRST_ZONE = 1;
/// A rating travels shifted by this, so that it is never negative.
constexpr std::int32_t RATING_OFFSET = 10000;
constexpr std::int32_t RANKING_JOB_RANK = 1;
constexpr std::int32_t RANKING_RATING = 2;
constexpr std::int32_t TYPE_PLAIN = 1;
constexpr std::int32_t TYPE_RATING = 2;
constexpr std::size_t TOP_RECORDS = 20;

Value updatePlayableZones(Request& request) {
  const auto player = loadPlayer(request.server, request.uid);
  Bytes& zones = player->playableZones.edit();
  if (zones.size() <= FIRST_ZONE) zones.resize(FIRST_ZONE + 1);
  zones[FIRST_ZONE] |= UserData::ZONE_PLAYABLE_MASK;
  request.server.accounts.save(request.uid, player);
  return zones;
}

bool hasFlag(const UserData& player, std::int32_t zoneId, std::int32_t mask) {
  const ByteList& zones = player.playableZones;
  if (zones.isNull() || zoneId < 0 || zoneId >= zones.size()) return false;
  return (zones[zoneId] & mask) != 0;
}

/// The story zones that the player has cleared, to be played again, and each first zone not cleared once the zone
/// before it is: [story, zone, rank], in the stories' order, which the client reads from the last. A group of 0 or
/// less takes the stories of every group.
Value challengeableStories(Server& server, const UserData& player, std::int32_t group = 0) {
  ValueList triples = ValueList::makeEmpty();
  const Ref<GameDef> game = server.staticArea.masterData().as<GameDef>();
  if (!game) return triples;
  bool previousCleared = true;
  std::vector<std::int32_t> ids;
  for (const auto& [id, story] : game->storyMap) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  for (const std::int32_t id : ids) {
    const Ref<StoryDef> story = game->storyMap.get(id);
    if (!story || story->zones.isNull()) continue;
    for (const std::int32_t zoneId : story->zones) {
      const bool cleared = hasFlag(player, zoneId, UserData::ZONE_CLEARED_MASK);
      const Ref<ZoneDef> zone = game->zoneMap.get(zoneId);
      const bool inGroup = group <= 0 || (zone && zone->storyGroupIndex == group);
      if (inGroup && (cleared || previousCleared)) triples.push_back(Value::ofInts({id, zoneId, 0}));
      previousCleared = cleared;
    }
  }
  return triples;
}

/// The one small talk of the sample game: the cat of the library, whose face is on the map's talk entry. Its number
/// is what the player keeps once it has been heard.
constexpr std::int32_t SMALL_TALK = 1;
constexpr std::int32_t SMALL_TALK_CAT = 6;
/// The library's hall, where the cat naps.
constexpr std::int32_t SMALL_TALK_HALL = 1;
constexpr std::int32_t VOICE_GREETING = 1;
constexpr std::int32_t VOICE_SIGH = 3;

Ref<TalkDef> smallTalk() {
  auto talk = make<TalkDef>();
  talk->speakerFrontId = SMALL_TALK_CAT;
  talk->showCharaId = SMALL_TALK_CAT;
  talk->background = SMALL_TALK_HALL;
  talk->paragraph = make<TalkParagraphParam>();
  const std::pair<std::int32_t, std::string_view> lines[] = {
      {VOICE_GREETING, "Psst. The Room No. entry counts the parties that want players."},
      {VOICE_SIGH, "Tap a lit zone to find a room of your own. I would, but I nap."},
  };
  for (const auto& [voice, words] : lines) {
    auto sentence = make<TalkSentenceParam>();
    sentence->speaker = TalkDef::FRONT;
    sentence->voiceId = voice;
    sentence->words = words;
    sentence->anime = "talk";
    talk->paragraph->sentences.push_back(sentence);
  }
  return talk;
}

Value worldInfo(Request& request) {
  const auto player = loadPlayer(request.server, request.uid);
  return Value::array({Value(player->playableZones), challengeableStories(request.server, *player), Value::ofInt(0),
                       Value(smallTalk())});
}

Value storiesOfGroup(Request& request) {
  const auto player = loadPlayer(request.server, request.uid);
  const IntList& payload = request.packet.payloadInt;
  const std::int32_t group = payload.isNull() || payload.size() == 0 ? 0 : payload[0];
  if (group <= 0) return ValueList::makeEmpty();
  request.server.rooms.forgetList(request.uid);
  return challengeableStories(request.server, *player, group);
}

/// [story group, story, zone]: where the player's next room is made.
Value setCurrentZone(Request& request) {
  const IntList& ints = request.packet.payloadInt;
  const auto at = [&ints](int index) { return ints.isNull() ? 0 : ints.getOr(index, 0); };
  request.server.rooms.setArea(request.uid, {at(0), at(1), at(2)});
  return Value::ofInt(0);
}

/// The small talk is heard: the player keeps its number, [number].
Value showSmallTalk(Request& request) {
  const auto player = loadPlayer(request.server, request.uid);
  player->smallTalkId = SMALL_TALK;
  savePlayer(request.server, player);
  return Value::ofInts({player->smallTalkId});
}

/// A job's ranking reads the rank itself; players of the same rank share a place.
std::int32_t jobRank(const UserData& player, std::int32_t job) {
  for (const Ref<JobData>& deck : player.jobDecks) {
    if (deck && deck->job == job) return deck->jobRank;
  }
  return 0;
}

/// The overall rating as the result and the profile show it, raised by the offset that ratings travel with.
std::int32_t rating(const UserData& player) {
  const std::int32_t stored = player.quizGenreRatings.isNull()
                                  ? VyxConstants::QUIZ_RATING_INITIAL
                                  : player.quizGenreRatings.getOr(0, VyxConstants::QUIZ_RATING_INITIAL);
  return RATING_OFFSET + VyxConstants::shownRating(stored);
}

/// Those a ranking lists: the cast and every player who has taken a name, the asking player always, each once.
std::vector<std::int32_t> rankedPlayers(Server& server, std::int32_t uid) {
  std::vector<std::int32_t> uids = server.cast.members();
  for (const std::int32_t who : server.accounts.all()) {
    if (who >= Accounts::FIRST_CAST_UID || who == uid) continue;
    const auto player = loadPlayer(server, who);
    if (player && !player->playerName.empty()) uids.push_back(who);
  }
  if (std::find(uids.begin(), uids.end(), uid) == uids.end()) uids.push_back(uid);
  return uids;
}

/// One content of a ranking among all players, best first, with the player's own place, which it shares with
/// those of the same points.
Ref<RankingInfo> rankingOf(Server& server, std::int32_t uid, std::int32_t content, std::int32_t type,
                           const std::function<std::int32_t(const UserData&)>& points) {
  std::vector<Ref<RankingRecord>> all;
  auto info = make<RankingInfo>();
  info->contentIndex = content;
  info->type = type;
  for (const std::int32_t who : rankedPlayers(server, uid)) {
    const auto player = loadPlayer(server, who);
    if (!player) continue;
    auto record = make<RankingRecord>();
    record->uid = who;
    record->playerName = player->playerName;
    record->point = points(*player);
    if (who == uid) info->myPoint = record->point;
    all.push_back(record);
  }
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->point > b->point; });
  info->topRecords = RecordList<RankingRecord>::makeEmpty();
  for (std::size_t i = 0; i < all.size() && i < TOP_RECORDS; ++i) info->topRecords.push_back(all[i]);
  const auto ahead = std::ranges::count_if(all, [&info](const auto& record) { return record->point > info->myPoint; });
  info->myRoughPlace = static_cast<std::int32_t>(ahead) + 1;
  return info;
}

Value ranking(Request& request) {
  auto rankings = IntMap<Value>::makeEmpty();
  auto jobs = RecordList<RankingInfo>::makeEmpty();
  for (std::int32_t job = 0; job < 4; ++job) {
    jobs.push_back(rankingOf(request.server, request.uid, job, TYPE_PLAIN,
                             [job](const UserData& player) { return jobRank(player, job); }));
  }
  auto ratings = RecordList<RankingInfo>::makeEmpty();
  ratings.push_back(rankingOf(request.server, request.uid, 0, TYPE_RATING, &rating));
  rankings.set(RANKING_JOB_RANK, Value(jobs));
  rankings.set(RANKING_RATING, Value(ratings));
  return Value(std::move(rankings));
}

}  // namespace

void addZones(Server& server) {
  server.on(Servlet::GENERAL_UPDATE_PLAYABLE_ZONES, &updatePlayableZones);
  server.on(Servlet::GENERAL_INFO_WORLD, &worldInfo);
  server.on(Servlet::QUEST_SET_CURRENT_ZONE, &setCurrentZone);
  server.on(Servlet::QUEST_GET_CHALLENGEABLE_STORY, &storiesOfGroup);
  server.on(Servlet::GENERAL_SHOW_SMALLTALK, &showSmallTalk);
  server.on(Servlet::GENERAL_RANKING_INFO, &ranking);
}

}  // namespace vyx::server
