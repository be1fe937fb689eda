#include <algorithm>
#include <array>

#include "base/Json.h"
#include "base/Number.h"
#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "base/Utf.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/GameDef.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

constexpr int RECOMMEND_COUNT = 12;
constexpr int SEARCH_COUNT = 20;
constexpr std::size_t FOLLOWERS_MAX = 30;
constexpr int COMMENT_ACCEPTED = 0;
constexpr int COMMENT_REJECTED = 1;
constexpr auto BAD_WORDS = std::to_array<std::string_view>({"idiot", "stupid", "cheat"});

std::int32_t now() {
  return TimeZoneUtil::epochMillisToOffsetSecs();
}

/// The cast, then the other accounts, each once: whom a player can meet.
std::vector<std::int32_t> everyone(Server& server) {
  std::vector<std::int32_t> uids = server.cast.members();
  for (const std::int32_t uid : server.accounts.all()) {
    if (!server.cast.contains(uid)) uids.push_back(uid);
  }
  return uids;
}

bool isPlayer(Server& server, std::int32_t uid) {
  return !loadPlayer(server, uid)->playerName.empty();
}

Value followerList(Request& request) {
  countFollowers(request);
  return relatedProfiles(request.server, request.uid);
}

RecordList<BoardData> storedBoard(Server& server, std::int32_t uid) {
  const Value saved = server.accounts.load(uid, Cast::FRIEND_BOARD);
  return saved.isObjectArray() ? saved.records<BoardData>() : RecordList<BoardData>::makeEmpty();
}

/// A friend's cell, made when the bond is new; its place is the player's, its figures those that `friendData` traces.
Ref<BoardData> cellFor(RecordList<BoardData>& board, std::int32_t other) {
  const std::int32_t publicId = publicIdOf(other);
  for (const Ref<BoardData>& cell : board) {
    if (cell && cell->encodedUid == publicId) return cell;
  }
  const auto cell = make<BoardData>();
  cell->encodedUid = publicId;
  cell->boardLevel = bondLevel(0);
  board.push_back(cell);
  return cell;
}

/// The cells of the player's friends, in their stored places, with the figures of what the two did together; a friend
/// whom no visit of the friend screen has seen gets a cell only when `everyFriend` asks for one.
RecordList<BoardData> friendCells(Server& server, std::int32_t uid, bool everyFriend) {
  RecordList<BoardData> stored = storedBoard(server, uid);
  auto cells = RecordList<BoardData>::makeEmpty();
  for (const std::int32_t other : server.follows.friends(uid)) {
    const bool known = std::ranges::any_of(
        stored, [&](const Ref<BoardData>& cell) { return cell && cell->encodedUid == publicIdOf(other); });
    if (!known && !everyFriend) continue;
    const Ref<BoardData> cell = cellFor(stored, other);
    cell->lastPlaySecs = lastPlaySecs(server, other);
    // The plays are those the two shared, counted where the player's battles begin, and the bond grows with them.
    cell->playCount = playsWith(server, uid, other);
    cell->boardLevel = bondLevel(cell->playCount);
    cells.push_back(cell);
  }
  return cells;
}

/// The cells of the player's friends, and the friend board level.
Value friendData(Request& request) {
  const RecordList<BoardData> cells = friendCells(request.server, request.uid, true);
  request.server.accounts.save(request.uid, cells, Cast::FRIEND_BOARD);
  const auto player = loadPlayer(request.server, request.uid);
  return Value::array({Value(cells), Value::ofInts({player->friendBoardLevel})});
}

std::int32_t lastBoardLevel(Server& server) {
  const Ref<GameDef> game = server.staticArea.masterData().as<GameDef>();
  return game ? std::max(0, game->rule->friendsBoardElementNumMap.size() - 1) : 0;
}

/// A board's cells as the client wrote them; text that is not JSON is a request of the wrong shape.
Json boardCells(const Value& text) {
  try {
    return Json::parse(text.textOr("null"));
  } catch (const std::exception&) {
    throw ResponseMismatchError("a board that is not JSON");
  }
}

/// The cells as JSON text and the level as decimal text. Only friends' slots are taken, one friend to a slot, and
/// the levels stay the server's.
Value saveBoard(Request& request) {
  const Json cells = boardCells(request.packet.payloadObj0);
  RecordList<BoardData> stored = storedBoard(request.server, request.uid);
  const std::vector<std::int32_t> friends = request.server.follows.friends(request.uid);
  std::vector<std::int32_t> taken;
  for (const Json& entry : cells.items()) {
    const std::int32_t publicId = toInt32(entry["encodedUid"].numberOr(0));
    const std::int32_t slot = std::max(0, toInt32(entry["boardIndex"].numberOr(0)));
    const auto other = uidOfPublicId(request.server, publicId);
    if (!other || std::ranges::find(friends, *other) == friends.end()) continue;
    if (slot > 0 && std::ranges::find(taken, slot) != taken.end()) continue;
    cellFor(stored, *other)->boardIndex = slot;
    if (slot > 0) taken.push_back(slot);
  }
  request.server.accounts.save(request.uid, stored, Cast::FRIEND_BOARD);
  const auto player = loadPlayer(request.server, request.uid);
  const double level = parseNumber(request.packet.payloadObj1.textOr("0")).value_or(0);
  player->friendBoardLevel = std::clamp(toInt32(level), 0, lastBoardLevel(request.server));
  savePlayer(request.server, player);
  return Value::ofInt(Ids::SUCCESS);
}

/// Those the player has no relation with, in the server's order.
Value recommendList(Request& request) {
  ValueList profiles;
  for (const std::int32_t other : everyone(request.server)) {
    if (other == request.uid || !isPlayer(request.server, other)) continue;
    if (request.server.follows.state(request.uid, other) != UserProfileData::FOLLOWSTATE_NONE) continue;
    profiles.push_back(Value(profileOf(request.server, other, request.uid)));
    if (profiles.size() == RECOMMEND_COUNT) break;
  }
  const auto count = static_cast<std::int32_t>(profiles.size());
  return Value::array({Value::ofInts({count}), Value(std::move(profiles))});
}

/// By a part of the name (mode 1), or else by the whole public id; null when nobody is found.
Value searchPlayer(Request& request) {
  const std::int32_t mode = request.packet.payloadInt.getOr(0);
  const std::string text = request.packet.payloadObj0.textOr();
  ValueList found;
  if (mode == 1) {
    for (const std::int32_t other : everyone(request.server)) {
      if (other == request.uid || text.empty()) continue;
      const auto profile = profileOf(request.server, other, request.uid);
      if (!profile->playerName.empty() && StringUtil::searchIgnoreCase(profile->playerName, text) >= 0) {
        found.push_back(Value(profile));
      }
      if (found.size() == SEARCH_COUNT) break;
    }
  } else if (const auto number = parseNumber(text)) {
    const auto other = uidOfPublicId(request.server, toInt32(*number));
    if (other && *other != request.uid && isPlayer(request.server, *other)) {
      found.push_back(Value(profileOf(request.server, *other, request.uid)));
    }
  }
  if (found.empty()) return nullptr;
  return found;
}

std::int32_t follow(Server& server, std::int32_t uid, std::int32_t other) {
  Follows& follows = server.follows;
  if (follows.follows(uid, other)) return Ids::FAIL_ALREADY_FOLLOW;
  if (follows.follows(other, uid)) {
    follows.follow(uid, other, now());
    return Ids::SUCCESS_MUTUAL;
  }
  const std::size_t followers = follows.requestsReceived(other).size() + follows.friends(other).size();
  if (followers >= FOLLOWERS_MAX) return Ids::FAIL_OVER_FOLLOWERS;
  follows.follow(uid, other, now());
  // A reader of the cast mostly follows back a little later; the client learns of it from the follower counts.
  server.cast.answerFollow(other, uid);
  return Ids::SUCCESS;
}

/// 1 follows or approves; 0 cancels, rejects or removes, both ways at once.
Value requestFollow(Request& request) {
  const std::optional<double> number = parseNumber(request.packet.payloadObj0.textOr());
  const auto other = number ? uidOfPublicId(request.server, toInt32(*number)) : std::nullopt;
  if (!other || *other == request.uid || !isPlayer(request.server, *other)) {
    throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  }
  std::int32_t result = Ids::SUCCESS;
  if (request.packet.payloadInt.getOr(0) == 1) {
    result = follow(request.server, request.uid, *other);
  } else {
    request.server.follows.cut(request.uid, *other);
  }
  countFollowers(request);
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
  savePlayer(request.server, player);
  return Value::ofInts({COMMENT_ACCEPTED});
}

}  // namespace

// "num_followers:" with the requests received and the friends, so that the client knows when its lists are stale.
void countFollowers(Request& request) {
  const std::size_t followers = request.server.follows.requestsReceived(request.uid).size();
  const std::size_t friends = request.server.follows.friends(request.uid).size();
  request.extras.emplace_back(std::string(Ids::RESPONSE_EXTRA_NUM_FOLLOWERS) + std::to_string(followers) + "," +
                              std::to_string(friends));
}

Value relatedProfiles(Server& server, std::int32_t uid) {
  Follows& follows = server.follows;
  ValueList profiles;
  for (const auto& group : {follows.requestsSent(uid), follows.requestsReceived(uid), follows.friends(uid)}) {
    for (const std::int32_t other : group) profiles.push_back(Value(profileOf(server, other, uid)));
  }
  return profiles;
}

Value friendBoardOf(Server& server, std::int32_t uid) {
  return Value(friendCells(server, uid, false));
}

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
