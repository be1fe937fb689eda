#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "base/Utf.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/GameDef.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"
#include "server/features/Talks.h"

namespace vyx::server {
namespace {

using Servlet = VyxServletConstants;
using C = VyxConstants;

/// Refusals of the rooms, shown with the texts "error.desc.matching." followed by -code - 1.
constexpr std::int32_t ROOM_GONE = -1;
constexpr std::int32_t ROOM_FULL = -2;
/// A number that never named a room, or a player id of nobody.
constexpr std::int32_t NO_SUCH_ROOM = -3;
/// A player id of someone who sits in no room.
constexpr std::int32_t NOT_IN_A_ROOM = -4;
constexpr std::int32_t ACCEPTED = 1;
constexpr std::int32_t REFUSED = 0;
/// What a leave from a result sends: the player leaves the party, not only the room.
constexpr std::int32_t LEAVES_THE_PARTY = 1;
/// The longest chat line that a room takes, in UTF-16 units.
constexpr std::size_t CHAT_LIMIT = 28;

std::int32_t intAt(const Request& request, int index, std::int32_t fallback = 0) {
  const IntList& ints = request.packet.payloadInt;
  return ints.isNull() ? fallback : ints.getOr(index, fallback);
}

Value inRoomOr(Request& request, const std::function<Value()>& otherwise) {
  if (const auto quest = request.server.rooms.takeStarted(request.uid))
    return Value::array({Value::ofInt(2), Value(quest)});
  return otherwise();
}

Value list(Request& request) {
  const Rooms::Area area = request.server.rooms.areaOf(request.uid);
  return request.server.rooms.listFor(request.uid, area.zone, 0);
}

Value listStory(Request& request) {
  return request.server.rooms.listFor(request.uid, 0, intAt(request, 0));
}

Value create(Request& request) {
  return Value::ofInt(request.server.rooms.create(request.uid, intAt(request, 0), intAt(request, 1)).id);
}

Value enter(Request& request) {
  return Value::ofInt(request.server.rooms.enter(request.uid, intAt(request, 1)) ? 0 : ROOM_GONE);
}

Value leave(Request& request) {
  return inRoomOr(request, [&request] {
    if (intAt(request, 0) == LEAVES_THE_PARTY) request.server.rooms.leaveParty(request.uid);
    request.server.rooms.leave(request.uid);
    // A guest's lent deck stays with the room it was lent for.
    request.server.rooms.forgetLentDeck(request.uid);
    return Value();
  });
}

Value chat(Request& request) {
  const Value& text = request.packet.payloadObj0;
  if (!text.isText()) throw ResponseMismatchError("a chat line is a text");
  const std::string line = text.text();
  const bool fits = !line.empty() && utf::length16(line) <= CHAT_LIMIT && line.find('\n') == std::string::npos;
  if (fits) request.server.rooms.chat(request.uid, line);
  return Value::ofInt(fits ? ACCEPTED : REFUSED);
}

/// The room that a number names, [0, -room number] or [-public id, 0], or the refusal that says why none. The lowest
/// integer has no negative that fits, and names nothing.
struct Named {
  Rooms::Room* room = nullptr;
  std::int32_t refusal = NO_SUCH_ROOM;
};

Named roomNamed(Request& request) {
  constexpr std::int32_t UNNAMED = std::numeric_limits<std::int32_t>::min();
  Rooms& rooms = request.server.rooms;
  const std::int32_t player = intAt(request, 0);
  const std::int32_t number = intAt(request, 1);
  if (number < 0 && number != UNNAMED) {
    if (Rooms::Room* room = rooms.find(-number)) return {room, 0};
    return {nullptr, rooms.wasOpen(-number) ? ROOM_GONE : NO_SUCH_ROOM};
  }
  if (number == 0 && player < 0 && player != UNNAMED) {
    const auto uid = uidOfPublicId(request.server, -player);
    if (!uid) return {};
    if (Rooms::Room* room = rooms.roomOf(*uid)) return {room, 0};
    return {nullptr, NOT_IN_A_ROOM};
  }
  return {};
}

Value getGlobal(Request& request) {
  const Named named = roomNamed(request);
  Rooms::Room* room = named.room;
  if (!room) return Value::array({Value::ofInt(named.refusal)});
  if (room->type == C::TYPE_ROOM_ALL_RENTAL) return Value::array({Value::ofInt(ROOM_GONE)});
  // A seat of the player's own, kept from a client that went away, is no reason to keep the player out.
  const bool seated = request.server.rooms.roomOf(request.uid) == room;
  if (room->members.size() >= Rooms::SEATS && !seated) return Value::array({Value::ofInt(ROOM_FULL)});
  return Value::array({Value::ofInt(0), Value(request.server.rooms.infoOf(*room, request.uid))});
}

Value enterGlobal(Request& request) {
  const Named named = roomNamed(request);
  if (!named.room) return Value::ofInt(named.refusal);
  const Rooms::Room copy = *named.room;
  if (!request.server.rooms.enter(request.uid, copy.id)) return Value::ofInt(ROOM_FULL);
  return Value::ofInts({copy.storyGroup, copy.storyId, copy.zoneId});
}

/// A guest from the title comes into a rental room by its number, under the name it chose, and plays it with a deck
/// that the room lends: the leader's. A room that is not one for guests, or is gone or full, is no entry.
Value enterDirectly(Request& request) {
  Rooms::Room* room = roomNamed(request).room;
  const Value& name = request.packet.payloadObj0;
  if (!room || room->type != C::TYPE_ROOM_RENTAL || !name.isText()) return Value();
  const Rooms::Room copy = *room;
  if (!request.server.rooms.enterAsGuest(request.uid, copy.id, name.text())) return Value();
  // The guest keeps its own decks and books, as the client counts ranks and levels on them; the lent deck comes
  // beside them, and its job is the current one for as long as the guest plays with it.
  const Ref<UserData> guest = loadPlayer(request.server, request.uid);
  // A device that never played has no decks yet, and the guest's rank is counted on its own deck of the lent job.
  if (guest->jobDecks.size() < VyxConstants::NUM_JOBS) {
    giveStarterDecks(request.server, *guest);
    savePlayer(request.server, guest);
  }
  guest->rentalData = request.server.rooms.lentDeckOf(request.uid);
  guest->playerName = name.text();
  if (guest->rentalData) guest->currentDeckIndex = guest->rentalData->jobData->job;
  return Value::array({Value(guest), Value::ofInts({copy.storyGroup, copy.storyId, copy.zoneId})});
}

/// The recruiting parties whose leader the player knows: one it fought beside, a friend, a guild member. An unlisted
/// party is made for friends: their lists and the guild's show it, that of those met only once does not.
Value friendRooms(Request& request) {
  Server& server = request.server;
  const auto friends = server.follows.friends(request.uid);
  const auto guild = server.guilds.of(request.uid);
  std::vector<std::int32_t> guildMates;
  if (guild) {
    for (const auto& member : server.guilds.members(*guild)) guildMates.push_back(member.uid);
  }
  std::vector<std::int32_t> partners;
  for (const Partner& partner : partnersOf(server, request.uid)) partners.push_back(partner.uid);
  auto met = RecordList<MatchingRoomInfo>::makeEmpty();
  auto ofFriends = RecordList<MatchingRoomInfo>::makeEmpty();
  auto ofGuild = RecordList<MatchingRoomInfo>::makeEmpty();
  const auto contains = [](const std::vector<std::int32_t>& uids, std::int32_t uid) {
    return std::find(uids.begin(), uids.end(), uid) != uids.end();
  };
  for (const Rooms::Room* room : server.rooms.recruiting()) {
    const bool listed = Rooms::isListed(*room);
    if (!listed && room->type != C::TYPE_ROOM_PRIVATE) continue;
    const std::int32_t leader = room->members.front().uid;
    if (leader == request.uid) continue;
    auto info = server.rooms.infoOf(*room, request.uid);
    info->param = publicIdOf(leader);
    if (contains(friends, leader)) {
      ofFriends.push_back(info);
    } else if (contains(guildMates, leader)) {
      ofGuild.push_back(info);
    } else if (listed && contains(partners, leader)) {
      met.push_back(info);
    }
  }
  return Value::array({Value(met), Value(ofFriends), Value(ofGuild)});
}

Value friendRoomCount(Request& request) {
  const Value lists = friendRooms(request);
  std::int32_t count = 0;
  for (int i = 0; i < lists.size(); ++i) count += lists[i].size();
  return Value::ofInt(count);
}

/// The talk before each chapter of the story; the last has none.
Value storyTalkOf(Request& request) {
  static constexpr const char* TALKS[] = {"story-first", "story-chapter1", "story-chapter2", "story-chapter3"};
  const std::int32_t story = request.server.rooms.areaOf(request.uid).story;
  if (story < 1 || story > static_cast<std::int32_t>(std::size(TALKS))) return Value();
  const Ref<TalkDef> talk = storyTalk(request.server, TALKS[story - 1]);
  return talk ? Value(talk) : Value();
}

/// A chapter of one player starts at once, without a room.
Value soloStart(Request& request) {
  const Rooms::Area area = request.server.rooms.areaOf(request.uid);
  const Ref<GameDef> game = request.server.staticArea.masterData().as<GameDef>();
  const Ref<ZoneDef> zone = game ? game->zoneMap.get(area.zone) : nullptr;
  if (!zone || zone->numJoinable != 1) return Value();
  const Ref<QuestMatchingResult> quest = request.server.battles.open(request.uid, area.zone);
  quest->storyGroupId = area.group;
  quest->storyId = area.story;
  quest->roomType = C::TYPE_ROOM_PRIVATE;
  return Value::array({Value(quest)});
}

}  // namespace

void addRooms(Server& server) {
  server.on(Servlet::GENERAL_ENTER_MATCHING_ROOM_DIRECTLY, &enterDirectly);
  server.on(Servlet::GENERAL_LIST_MATCHING_ROOM, &list);
  server.on(Servlet::GENERAL_LIST_STORY_MATCHING_ROOM, &listStory);
  server.on(Servlet::GENERAL_CREATE_MATCHING_ROOM, &create);
  server.on(Servlet::GENERAL_ENTER_MATCHING_ROOM, &enter);
  server.on(Servlet::GENERAL_DETAIL_MATCHING_ROOM,
            [](Request& request) { return request.server.rooms.detailFor(request.uid); });
  server.on(Servlet::GENERAL_LEAVE_MATCHING_ROOM, &leave);
  server.on(Servlet::GENERAL_CHANGE_PARTY_INFO, [](Request& request) {
    request.server.rooms.change(request.uid, intAt(request, 0), intAt(request, 1));
    return Value::ofInt(0);
  });
  server.on(Servlet::GENERAL_READY_QUEST, [](Request& request) {
    request.server.rooms.setReady(request.uid, true);
    return Value::ofInt(0);
  });
  server.on(Servlet::GENERAL_UNREADY_QUEST, [](Request& request) {
    request.server.rooms.setReady(request.uid, false);
    return Value::ofInt(0);
  });
  // The sample game's zones ask for no tickets, so the party gives up nothing.
  server.on(Servlet::GENERAL_PREPARE_START_QUEST, [] { return Value(RecordList<ItemParam>::makeEmpty()); });
  server.on(Servlet::GENERAL_MATCHING_CLOSE, [](Request& request) {
    request.server.rooms.forgetList(request.uid);
    return Value::ofInt(0);
  });
  server.on(Servlet::GENERAL_MATCHING_CHAT, &chat);
  server.on(Servlet::GENERAL_EMOTION_MATCHING_ROOM, [](Request& request) {
    request.server.rooms.stamp(request.uid, intAt(request, 0, -1));
    return Value::ofInt(0);
  });
  server.on(Servlet::GENERAL_GET_MATCHING_ROOM_GLOBAL, &getGlobal);
  server.on(Servlet::GENERAL_ENTER_MATCHING_ROOM_GLOBAL, &enterGlobal);
  server.on(Servlet::GENERAL_LIST_FRIEND_MATCHING_ROOM, &friendRooms);
  server.on(Servlet::GENERAL_NUM_FRIEND_MATCHING_ROOM, &friendRoomCount);
  server.on(Servlet::GENERAL_TALK_STORY_MATCHING_ROOM, &storyTalkOf);
  server.on(Servlet::GENERAL_FORCE_START_SOLO_QUEST, &soloStart);
}

}  // namespace vyx::server
