#include <algorithm>
#include <array>

#include "base/Json.h"
#include "base/Number.h"
#include "base/StringUtil.h"
#include "base/Utf.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/RuleDef.h"
#include "protocol/records/GameDef.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"
#include "server/features/SocialCast.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

constexpr int RECOMMEND_COUNT = 12;
constexpr int SEARCH_COUNT = 20;
constexpr std::size_t FOLLOWERS_MAX = 30;
constexpr int COMMENT_ACCEPTED = 0;
constexpr int COMMENT_REJECTED = 1;
/// What a new player finds: a few requests from the cast, and two friends.
constexpr auto FIRST_FOLLOWERS = std::to_array({20, 21, 22});
constexpr auto FIRST_FRIENDS = std::to_array({23, 24});
constexpr auto BAD_WORDS = std::to_array<std::string_view>({"idiot", "stupid", "cheat"});

void prepareFriends(Server& server) {
  social::prepare(server);
  server.database.run(
      "CREATE TABLE IF NOT EXISTS social_cell (owner INTEGER, friend INTEGER, slot INTEGER, level INTEGER, "
      "plays INTEGER, PRIMARY KEY (owner, friend))");
  server.database.run("CREATE TABLE IF NOT EXISTS social_board (owner INTEGER PRIMARY KEY, level INTEGER, cells TEXT)");
}

/// The player's public id, with the cast's first relations on the first visit.
std::int32_t me(Request& request) {
  Server& server = request.server;
  prepareFriends(server);
  const std::int32_t id = social::publicIdOf(server, request.uid);
  if (server.database.run("SELECT 1 FROM social_board WHERE owner = ?", {id}).empty()) {
    server.database.run("INSERT INTO social_board (owner, level, cells) VALUES (?, 0, 'null')", {id});
    for (const int index : FIRST_FOLLOWERS) social::addFollow(server, social::FIRST_ID + index, id);
    for (const int index : FIRST_FRIENDS) {
      social::addFollow(server, social::FIRST_ID + index, id);
      social::addFollow(server, id, social::FIRST_ID + index);
    }
  }
  return id;
}

std::int32_t stateOf(Server& server, std::int32_t viewer, std::int32_t other) {
  const bool mine = social::follows(server, viewer, other), theirs = social::follows(server, other, viewer);
  if (mine && theirs) return UserProfileData::FOLLOWSTATE_FOLLOW_MUTUAL;
  if (mine) return UserProfileData::FOLLOWSTATE_FOLLOW;
  if (theirs) return UserProfileData::FOLLOWSTATE_FOLLOWER;
  return UserProfileData::FOLLOWSTATE_NONE;
}

Ref<UserProfileData> seenBy(Server& server, std::int32_t viewer, std::int32_t other) {
  const auto profile = social::profileOf(server, other);
  if (!profile) return nullptr;
  profile->followState = stateOf(server, viewer, other);
  if (profile->followState == UserProfileData::FOLLOWSTATE_FOLLOW) {
    profile->followRequestSecs = social::followSecs(server, viewer, other);
  } else if (profile->followState == UserProfileData::FOLLOWSTATE_FOLLOWER) {
    profile->followRequestSecs = social::followSecs(server, other, viewer);
  }
  return profile;
}

std::vector<std::int32_t> friendsOf(Server& server, std::int32_t id) {
  std::vector<std::int32_t> friends;
  for (const std::int32_t other : social::followsOf(server, id)) {
    if (social::follows(server, other, id)) friends.push_back(other);
  }
  return friends;
}

/// "num_followers:" with the requests received and the friends, so that the client knows when its lists are stale.
void countFollowers(Request& request, std::int32_t id) {
  const auto friends = friendsOf(request.server, id);
  const std::size_t followers = social::followersOf(request.server, id).size() - friends.size();
  request.extras.emplace_back(std::string(Ids::RESPONSE_EXTRA_NUM_FOLLOWERS) + std::to_string(followers) + "," +
                              std::to_string(friends.size()));
}

Value followerList(Request& request) {
  const std::int32_t id = me(request);
  std::vector<std::int32_t> related = social::followsOf(request.server, id);
  for (const std::int32_t other : social::followersOf(request.server, id)) {
    if (std::ranges::find(related, other) == related.end()) related.push_back(other);
  }
  ValueList profiles;
  for (const std::int32_t other : related) {
    if (const auto profile = seenBy(request.server, id, other)) profiles.push_back(Value(profile));
  }
  countFollowers(request, id);
  return profiles;
}

Ref<BoardData> cellFor(Server& server, std::int32_t owner, std::int32_t other) {
  const auto rows =
      server.database.run("SELECT slot, level, plays FROM social_cell WHERE owner = ? AND friend = ?", {owner, other});
  const auto cell = make<BoardData>();
  cell->encodedUid = other;
  if (const auto profile = social::profileOf(server, other)) cell->lastPlaySecs = profile->lastPlaySecs;
  if (rows.empty()) {
    // A bond begins at a level that the cast's numbers spread.
    cell->boardLevel = social::isCast(other) ? 1 + (other - social::FIRST_ID) % 4 : 1;
    cell->playCount = social::isCast(other) ? (other * 13) % 50 : 0;
    server.database.run("INSERT INTO social_cell (owner, friend, slot, level, plays) VALUES (?, ?, 0, ?, ?)",
                        {owner, other, cell->boardLevel, cell->playCount});
    return cell;
  }
  cell->boardIndex = rows[0].integer(0);
  cell->boardLevel = rows[0].integer(1);
  cell->playCount = rows[0].integer(2);
  return cell;
}

Value friendData(Request& request) {
  const std::int32_t id = me(request);
  ValueList cells;
  for (const std::int32_t other : friendsOf(request.server, id)) cells.push_back(Value(cellFor(request.server, id, other)));
  const auto level = request.server.database.run("SELECT level FROM social_board WHERE owner = ?", {id});
  return Value::array({Value(std::move(cells)), Value::ofInts({level.at(0).integer(0)})});
}

std::int32_t lastBoardLevel(Server& server) {
  const Value& master = server.staticArea.masterData();
  if (!master.is<GameDef>()) return 0;
  return std::max(0, master.record<GameDef>()->rule->friendsBoardElementNumMap.size() - 1);
}

/// The cells as JSON text and the level as decimal text. Only the slots of friends are kept, one friend to a slot.
Value saveBoard(Request& request) {
  const std::int32_t id = me(request);
  const std::string text = request.packet.payloadObj0.textOr("null");
  const Json cells = Json::parse(text);
  const auto friends = friendsOf(request.server, id);
  std::vector<std::int32_t> taken;
  if (cells.isArray()) {
    for (const Json& cell : cells.items()) {
      const std::int32_t other = toInt32(cell["encodedUid"].numberOr(0));
      const std::int32_t slot = toInt32(cell["boardIndex"].numberOr(0));
      if (std::ranges::find(friends, other) == friends.end()) continue;
      if (slot > 0 && std::ranges::find(taken, slot) != taken.end()) continue;
      cellFor(request.server, id, other);
      request.server.database.run("UPDATE social_cell SET slot = ? WHERE owner = ? AND friend = ?",
                                  {std::max(slot, 0), id, other});
      if (slot > 0) taken.push_back(slot);
    }
  }
  const std::int32_t level =
      std::clamp<std::int32_t>(toInt32(parseNumber(request.packet.payloadObj1.textOr("0")).value_or(0)), 0,
                               lastBoardLevel(request.server));
  request.server.database.run("UPDATE social_board SET level = ?, cells = ? WHERE owner = ?", {level, text, id});
  return Value::ofInt(Ids::SUCCESS);
}

bool isRelated(Server& server, std::int32_t id, std::int32_t other) {
  return social::follows(server, id, other) || social::follows(server, other, id);
}

Value recommendList(Request& request) {
  const std::int32_t id = me(request);
  ValueList profiles;
  for (const std::int32_t other : social::everyone(request.server)) {
    if (other == id || isRelated(request.server, id, other)) continue;
    if (const auto profile = seenBy(request.server, id, other)) profiles.push_back(Value(profile));
    if (profiles.size() == RECOMMEND_COUNT) break;
  }
  const auto count = static_cast<std::int32_t>(profiles.size());
  return Value::array({Value::ofInts({count}), Value(std::move(profiles))});
}

bool matches(const UserProfileData& profile, std::int32_t mode, const std::string& text) {
  if (mode == 1) return !text.empty() && StringUtil::searchIgnoreCase(profile.playerName, text) >= 0;
  const std::optional<double> number = parseNumber(text);
  return number && *number == profile.encodedUid;
}

/// By a part of the name (mode 1), or else by the whole public id.
Value searchPlayer(Request& request) {
  const std::int32_t id = me(request);
  const std::int32_t mode = request.packet.payloadInt.getOr(0);
  const std::string text = request.packet.payloadObj0.textOr();
  ValueList found;
  for (const std::int32_t other : social::everyone(request.server)) {
    if (other == id) continue;
    const auto profile = seenBy(request.server, id, other);
    if (profile && matches(*profile, mode, text)) found.push_back(Value(profile));
    if (found.size() == SEARCH_COUNT) break;
  }
  if (found.empty()) return nullptr;
  return found;
}

std::int32_t follow(Server& server, std::int32_t id, std::int32_t other) {
  if (social::follows(server, id, other)) return Ids::FAIL_ALREADY_FOLLOW;
  if (social::follows(server, other, id)) {
    social::addFollow(server, id, other);
    return Ids::SUCCESS_MUTUAL;
  }
  if (social::followersOf(server, other).size() >= FOLLOWERS_MAX) return Ids::FAIL_OVER_FOLLOWERS;
  social::addFollow(server, id, other);
  // Some of the cast say yes at once.
  if (social::isCast(other) && (other - social::FIRST_ID) % social::EAGER_EVERY == 0) {
    social::addFollow(server, other, id);
    return Ids::SUCCESS_MUTUAL;
  }
  return Ids::SUCCESS;
}

/// 1 follows or approves; 0 cancels, rejects or removes, both ways.
Value requestFollow(Request& request) {
  const std::int32_t id = me(request);
  const std::optional<double> number = parseNumber(request.packet.payloadObj0.textOr());
  const std::int32_t other = number ? toInt32(*number) : 0;
  if (other == id || !social::profileOf(request.server, other)) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  std::int32_t result = Ids::SUCCESS;
  if (request.packet.payloadInt.getOr(0) == 1) {
    result = follow(request.server, id, other);
  } else {
    social::removeFollows(request.server, id, other);
    request.server.database.run("DELETE FROM social_cell WHERE (owner = ? AND friend = ?) OR (owner = ? AND friend = ?)",
                                {id, other, other, id});
  }
  countFollowers(request, id);
  return Value::ofInt(result);
}

bool isDecent(const std::string& comment) {
  const std::string lower = StringUtil::toLower(comment);
  return std::ranges::none_of(BAD_WORDS, [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

Value inputComment(Request& request) {
  const std::string comment = request.packet.payloadObj0.textOr();
  const std::size_t length = utf::length16(comment);
  if (length == 0 || length > Ids::PLAYERCOMMENT_LENGTH_MAX || !isDecent(comment)) {
    return Value::ofInts({COMMENT_REJECTED});
  }
  const auto player = loadPlayer(request.server, request.uid);
  player->profileComment = comment;
  request.server.accounts.save(request.uid, player);
  return Value::ofInts({COMMENT_ACCEPTED});
}

}  // namespace

void addFriends(Server& server) {
  server.on(Ids::PACKET_GET_FOLLOWERLIST, &followerList);
  server.on(Ids::PACKET_GET_FRIENDDATA, &friendData);
  server.on(Ids::PACKET_SAVE_BOARD, &saveBoard);
  server.on(Ids::PACKET_GET_RECOMMEND_FRIENDLIST, &recommendList);
  server.on(Ids::PACKET_SEARCH_PLAYER, &searchPlayer);
  server.on(Ids::GENERAL_REQUEST_FOLLOW, &requestFollow);
  server.on(Ids::GENERAL_INPUT_COMMENT, &inputComment);
}

}  // namespace vyx::server
