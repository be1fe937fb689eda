#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/TimeZoneUtil.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/SocialRecords.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"
#include "server/store/StoredValue.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

constexpr std::string_view MESSENGER = "ws/messenger";
constexpr int SLOTS = 3;
/// The game master's lines carry this sender, so that they form a thread of their own.
constexpr std::int32_t GAME_MASTER = -1;
constexpr int LONG_THREAD = 110;
/// The lines of the long talk that a new player has not read yet.
constexpr int UNREAD_OF_LONG_THREAD = 2;
/// The help page of the menu, from the static folder as this server serves it.
constexpr std::string_view HELP_PAGE = "/vyx/static/help.html";

struct Room {
  std::int32_t id;
  std::string_view name;
  std::string_view desc;
};

// Far above any guild's id, so that a room and a guild never share a number.
constexpr std::array ROOMS{
    Room{1'000'001, "Lobby", "Say hello to everyone."},
    Room{1'000'002, "Quiz talk", "Questions that stumped you."},
    Room{1'000'003, "Deck builders", "Books, decks and jobs."},
    Room{1'000'004, "Party finder", "Find friends for a quest."},
    Room{1'000'005, "Night owls", "For those who play late."},
};

constexpr std::array REPLIES{
    "Ha, good one!",
    "I was just about to say that.",
    "Let's do a quest together later.",
    "My deck still needs work.",
    "That question got me too.",
    "See you in the library!",
};

constexpr std::array LONG_CHAT{
    "Did you see the new books?",   "Which job do you play most?",     "That quest took me three tries.",
    "I finally reached rank ten.",  "The history questions are hard.", "Want to team up tomorrow?",
    "Thanks for the help earlier!", "My leader book levelled up.",
};

IntList seqOf(std::int32_t id) {
  return IntList{0, 0, static_cast<std::int16_t>(id >> 16), static_cast<std::int16_t>(id & 0xFFFF)};
}

/// The id of a sequence number that the client sends; none for none.
std::int32_t idOf(const Value& seq) {
  const IntList words = seq.ints();
  if (words.size() < 2) return -1;
  const auto high = static_cast<std::uint16_t>(words[words.size() - 2]);
  const auto low = static_cast<std::uint16_t>(words[words.size() - 1]);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(high) << 16 | low);
}

constexpr std::array NOTICES{
    "Thank you for chatting! Tonight's quiz hour starts at nine.",
    "Tip: tap a friend's book to see their profile.",
    "New reading rooms open now and then: have a look in the chat.",
};

void setUp(Server& server) {
  // Who has been written to by the game master in this run of the server.
  server.database.run("CREATE TEMP TABLE IF NOT EXISTS chat_noticed (uid INTEGER PRIMARY KEY)");
  server.database.run(
      "CREATE TABLE IF NOT EXISTS chat_room_members (room INTEGER, uid INTEGER, PRIMARY KEY (room, uid))");
  server.database.run("CREATE TABLE IF NOT EXISTS chat_seeded (uid INTEGER PRIMARY KEY)");
}

/// Keeps the line and gives it its number.
Ref<MessageData> post(Server& server, const Ref<MessageData>& message, std::int32_t audience) {
  message->seq = seqOf(server.messages.post(message, audience));
  return message;
}

/// A word of the game master to one player, kept in the player's box.
Ref<MessageData> postFromGameMaster(Server& server, const UserData& player, std::string text, std::int32_t secs) {
  const auto message = make<MessageData>();
  message->type = MessageData::TYPE_FRIEND;
  message->sender = GAME_MASTER;
  message->senderName = "Game Master";
  message->message = std::move(text);
  message->receivedSecs = secs;
  message->receivers = IntList{player.encodedUid};
  message->receiverNames = TextList{player.playerName};
  return post(server, message, player.encodedUid);
}

void push(Server& server, const std::vector<std::int32_t>& uids, const Ref<MessageData>& message) {
  const auto packet = make<Packet>();
  packet->type = Ids::GENERAL_PUSH_PACKET;
  packet->payloadInt = IntList{Ids::GENERAL_SEND_MESSAGE};
  packet->payloadObj0 = message;
  for (const std::int32_t uid : uids) server.channels.push(uid, MESSENGER, Value(packet));
}

std::vector<std::int32_t> roomMembers(Server& server, std::int32_t room) {
  return server.database.integers("SELECT uid FROM chat_room_members WHERE room = ?", {room});
}

std::vector<std::int32_t> guildMembers(Server& server, std::int32_t gid) {
  std::vector<std::int32_t> uids;
  for (const Guilds::Member& member : server.guilds.members(gid)) uids.push_back(member.uid);
  return uids;
}

/// A line between two players, kept, and told to both unless `quiet`.
Ref<MessageData> sendBetween(Server& server, std::int32_t from, std::int32_t to, const std::string& text,
                             std::int32_t secs = 0, bool quiet = false) {
  const auto message =
      messageFrom(server, from, MessageData::TYPE_FRIEND, text, TimeZoneUtil::epochMillisToOffsetSecs());
  if (secs != 0) message->receivedSecs = secs;
  const Ref<UserData> receiver = loadPlayer(server, to);
  message->receivers = IntList{receiver->encodedUid};
  message->receiverNames = TextList{receiver->playerName};
  post(server, message, receiver->encodedUid);
  if (!quiet) push(server, {from, to}, message);
  return message;
}

}  // namespace

/// The first chat of a player: a long talk with one friend, and a word from the game master. It is made before the
/// login's unread counts are taken, and told to nobody, so that the counts of the first login and of every later one
/// agree. The talk was read up to its last lines: a player made a minute ago has not missed a hundred of them.
void seedChat(Server& server, std::int32_t uid) {
  if (!server.database.integers("SELECT uid FROM chat_seeded WHERE uid = ?", {uid}).empty()) return;
  server.database.run("INSERT INTO chat_seeded VALUES (?)", {uid});
  const Ref<UserData> player = loadPlayer(server, uid);
  const std::int32_t now = TimeZoneUtil::epochMillisToOffsetSecs();
  const std::vector<std::int32_t> friends = server.follows.friends(uid);
  if (!friends.empty()) {
    // The friend alone speaks, and only from now on: a made-up past would put words in the player's mouth, or date
    // them before the account was made.
    const std::int32_t partner = friends.front();
    for (int line = 0; line < LONG_THREAD; ++line) {
      const Ref<MessageData> message =
          sendBetween(server, partner, uid, LONG_CHAT[static_cast<std::size_t>(line) % LONG_CHAT.size()], 0, true);
      if (line == LONG_THREAD - 1 - UNREAD_OF_LONG_THREAD) {
        server.messages.markRead(uid, MessageData::TYPE_FRIEND, publicIdOf(partner), idOf(Value::ofInts(message->seq)));
      }
    }
  }
  // The thread opens only web addresses: the help page comes from this server.
  postFromGameMaster(server, *player, "Welcome to the library! News and help: " + server.url().append(HELP_PAGE), now);
}

namespace {

/// Now and then someone answers: the partner of a one-to-one line, a member of the guild.
void answerLater(Server& server, std::int32_t speaker, Scheduler::Task say) {
  if (!server.cast.contains(speaker) || !server.random.chance(70)) return;
  server.cast.actLater(3000, 9000, std::move(say));
}

/// The game master's one notice to a player who chats, a while after the player's first line of the run.
void noticeLater(Server& server, std::int32_t uid) {
  if (!server.database.integers("SELECT uid FROM chat_noticed WHERE uid = ?", {uid}).empty()) return;
  server.database.run("INSERT INTO chat_noticed VALUES (?)", {uid});
  server.cast.actLater(20000, 60000, bindStatic([&server, uid] {
                         const Ref<UserData> player = loadPlayer(server, uid);
                         const std::string text =
                             NOTICES[static_cast<std::size_t>(server.random.below(static_cast<int>(NOTICES.size())))];
                         push(server, {uid},
                              postFromGameMaster(server, *player, text, TimeZoneUtil::epochMillisToOffsetSecs()));
                       }));
}

/// Who of the cast in the guild answers a line: any of them but the speaker, by chance, so that the guild does not
/// speak with one voice.
std::optional<std::int32_t> castMemberBesides(Server& server, std::int32_t gid, std::int32_t speaker) {
  std::vector<std::int32_t> cast;
  for (const std::int32_t member : guildMembers(server, gid)) {
    if (member != speaker && server.cast.contains(member)) cast.push_back(member);
  }
  if (cast.empty()) return std::nullopt;
  return cast[static_cast<std::size_t>(server.random.below(static_cast<int>(cast.size())))];
}

std::string replyText(Server& server) {
  return REPLIES[static_cast<std::size_t>(server.random.below(static_cast<int>(REPLIES.size())))];
}

Value send(Request& request) {
  Server& server = request.server;
  const IntList& ints = request.packet.payloadInt;
  const std::string text = request.packet.payloadObj0.textOr();
  const std::int32_t type = ints.getOr(0, -1);
  const std::int32_t target = ints.getOr(1, 0);
  // A blank line, or one longer than any input allows, is refused.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos || text.size() > 1000)
    return Value::array({Value::ofInt(1)});
  const std::int32_t uid = request.uid;
  if (type == MessageData::TYPE_FRIEND) {
    const auto other = uidOfPublicId(server, target);
    if (!other || *other == uid) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
    sendBetween(server, uid, *other, text);
    const std::int32_t partner = *other;
    answerLater(server, partner,
                bindStatic([&server, partner, uid] { sendBetween(server, partner, uid, replyText(server)); }));
  } else if (type == MessageData::TYPE_GUILD_MEMBERS) {
    const auto gid = server.guilds.of(uid);
    if (!gid) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
    const auto message = messageFrom(server, uid, type, text, TimeZoneUtil::epochMillisToOffsetSecs());
    message->groupId = *gid;
    push(server, guildMembers(server, *gid), post(server, message, *gid));
    if (const auto member = castMemberBesides(server, *gid, uid)) {
      const std::int32_t guild = *gid;
      answerLater(server, *member, bindStatic([&server, member = *member, guild] {
                    const auto reply = messageFrom(server, member, MessageData::TYPE_GUILD_MEMBERS, replyText(server),
                                                   TimeZoneUtil::epochMillisToOffsetSecs());
                    reply->groupId = guild;
                    push(server, guildMembers(server, guild), post(server, reply, guild));
                  }));
    }
  } else if (type == MessageData::TYPE_CHANNEL_MEMBERS) {
    const IntList joined = loadPlayer(server, uid)->joinedChatGuildIds;
    if (joined.indexOf(target) < 0) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
    const auto message = messageFrom(server, uid, type, text, TimeZoneUtil::epochMillisToOffsetSecs());
    message->groupId = target;
    push(server, roomMembers(server, target), post(server, message, target));
  } else {
    throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  }
  noticeLater(server, uid);
  return Value::array({Value::ofInt(0)});
}

/// The lines of one conversation inside the bounds, newest first; or their number.
Value getMessages(Request& request) {
  Server& server = request.server;
  const IntList& ints = request.packet.payloadInt;
  const std::int32_t type = ints.getOr(0, -1);
  const std::int32_t command = ints.getOr(1, -1);
  const bool counting = command == 0;
  const std::int32_t count = counting ? 0 : std::clamp(ints.getOr(2, 50), 0, 200);
  const std::int32_t target = counting ? ints.getOr(2, 0) : ints.getOr(3, 0);
  const std::int32_t me = publicIdOf(request.uid);
  const std::int32_t from = idOf(request.packet.payloadObj0);
  const std::int32_t to = idOf(request.packet.payloadObj1);

  std::int32_t low = 0;  // exclusive bounds
  std::int32_t high = INT32_MAX;
  switch (command) {
    case 0:
    case 1: low = std::max(from, 0); break;
    case 2: low = std::max(from, 0), high = to < 0 ? INT32_MAX : to; break;
    case 3: high = from < 0 ? INT32_MAX : from; break;
    default: throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  }
  std::vector<Database::Row> rows;
  const char* order = counting ? "" : " ORDER BY id DESC LIMIT ?";
  if (type == MessageData::TYPE_FRIEND && target == GAME_MASTER) {
    rows = server.database.run(
        (std::string("SELECT id, record FROM messages WHERE sender = -1 AND audience = ? AND id > ? AND id < ?") +
         order)
            .c_str(),
        {me, low, high, count});
  } else if (type == MessageData::TYPE_FRIEND) {
    rows = server.database.run(
        (std::string("SELECT id, record FROM messages WHERE type IN (2, 4) AND ((sender = ?1 AND audience = ?2) OR "
                     "(sender = ?2 AND audience = ?1)) AND id > ?3 AND id < ?4") +
         (counting ? "" : " ORDER BY id DESC LIMIT ?5"))
            .c_str(),
        {me, target, low, high, count});
  } else if (type == MessageData::TYPE_GUILD_MEMBERS || type == MessageData::TYPE_CHANNEL_MEMBERS) {
    const std::int32_t audience =
        type == MessageData::TYPE_GUILD_MEMBERS ? server.guilds.of(request.uid).value_or(-1) : target;
    rows = server.database.run(
        (std::string("SELECT id, record FROM messages WHERE type = ? AND audience = ? AND id > ? AND id < ?") + order)
            .c_str(),
        {type, audience, low, high, count});
  }
  if (counting) {
    const auto others = std::ranges::count_if(rows, [&](const Database::Row& row) {
      return readStoredValue(row.text(1)).record<MessageData>()->sender != me;
    });
    return Value::array({Value::ofInt(static_cast<std::int32_t>(others))});
  }
  std::vector<Value> page;
  for (const Database::Row& row : rows) {
    const auto message = readStoredValue(row.text(1)).record<MessageData>();
    message->seq = seqOf(row.integer(0));
    page.emplace_back(message);
  }
  return Value::array(std::move(page));
}

Value checked(Request& request) {
  const auto info = request.packet.payloadObj0.as<CheckedMessageInfo>();
  if (!info) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  request.server.messages.markRead(request.uid, info->type, info->target, idOf(Value::ofShorts(info->seq)));
  return Value::array();
}

Value recentPlayers(Request& request) {
  Server& server = request.server;
  const std::int32_t uid = request.uid;
  seedChat(server, uid);
  const std::int32_t me = publicIdOf(uid);
  const std::size_t length = recentListLength(server);
  // Those written with lately, newest first.
  RecordList<UserProfileData> chatted = RecordList<UserProfileData>::makeEmpty();
  std::vector<std::int32_t> seen;
  for (const auto& row : server.database.run(
           "SELECT sender, audience FROM messages WHERE type IN (2, 4) AND sender >= 0 AND (sender = ?1 OR audience = "
           "?1) ORDER BY id DESC LIMIT 400",
           {me})) {
    if (static_cast<std::size_t>(chatted.size()) >= length) break;
    const std::int32_t partner = row.integer(0) == me ? row.integer(1) : row.integer(0);
    if (std::ranges::find(seen, partner) != seen.end()) continue;
    seen.push_back(partner);
    if (const auto other = uidOfPublicId(server, partner)) chatted.push_back(profileOf(server, *other, uid));
  }
  // Those met: the ones the player fought beside, the latest first.
  RecordList<UserProfileData> met = RecordList<UserProfileData>::makeEmpty();
  for (const Partner& partner : partnersOf(server, uid)) {
    if (static_cast<std::size_t>(met.size()) >= length) break;
    met.push_back(profileOf(server, partner.uid, uid));
  }
  return Value::array({Value(met), Value(chatted)});
}

Value roomList(Request&) {
  RecordList<ChatGuildInfo> rooms = RecordList<ChatGuildInfo>::makeEmpty();
  for (const Room& room : ROOMS) {
    auto info = make<ChatGuildInfo>();
    info->id = room.id;
    info->name = room.name;
    info->desc = room.desc;
    rooms.push_back(info);
  }
  return Value::array({Value(rooms)});
}

bool isRoom(std::int32_t id) {
  return std::ranges::any_of(ROOMS, [id](const Room& room) { return room.id == id; });
}

Value joinRoom(Request& request) {
  const int slot = request.packet.payloadInt.getOr(0, -1);
  const std::int32_t room = request.packet.payloadInt.getOr(1, -1);
  if (slot < 0 || slot >= SLOTS || !isRoom(room)) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  const auto player = loadPlayer(request.server, request.uid);
  IntList slots = player->joinedChatGuildIds;
  while (slots.size() < SLOTS) slots.push_back(-1);
  if (slots.indexOf(room) >= 0 || slots[slot] >= 0) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  slots[slot] = room;
  player->joinedChatGuildIds = slots;
  savePlayer(request.server, player);
  request.server.database.run("REPLACE INTO chat_room_members VALUES (?, ?)", {room, request.uid});
  // As with a guild: the room's earlier talk starts read, so that the next login counts only what comes after.
  request.server.messages.markAllRead(request.uid, MessageData::TYPE_CHANNEL_MEMBERS, room);
  return Value::array();
}

Value leaveRoom(Request& request) {
  const int slot = request.packet.payloadInt.getOr(0, -1);
  const std::int32_t room = request.packet.payloadInt.getOr(1, -1);
  const auto player = loadPlayer(request.server, request.uid);
  IntList slots = player->joinedChatGuildIds;
  if (!slots.hasIndex(slot) || slots[slot] != room) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  slots[slot] = -1;
  player->joinedChatGuildIds = slots;
  savePlayer(request.server, player);
  request.server.database.run("DELETE FROM chat_room_members WHERE room = ? AND uid = ?", {room, request.uid});
  return Value::array();
}

std::int32_t unreadIn(Server& server, std::int32_t uid, std::int32_t type, std::int32_t audience) {
  const std::int32_t after = server.messages.lastRead(uid, type, audience);
  return server.database.integers(
      "SELECT count(*) FROM messages WHERE type = ? AND audience = ? AND id > ? AND sender != ?",
      {type, audience, after, publicIdOf(uid)})[0];
}

}  // namespace

std::pair<Value, Value> unreadAtLogin(Request& request) {
  Server& server = request.server;
  const std::int32_t uid = request.uid;
  const auto player = loadPlayer(server, uid);
  IntList rooms{server.guilds.of(uid) ? unreadIn(server, uid, MessageData::TYPE_GUILD_MEMBERS, *server.guilds.of(uid))
                                      : 0};
  for (int slot = 0; slot < SLOTS; ++slot) {
    const std::int32_t room = player->joinedChatGuildIds.getOr(slot, -1);
    rooms.push_back(room >= 0 ? unreadIn(server, uid, MessageData::TYPE_CHANNEL_MEMBERS, room) : 0);
  }
  // Per partner: lines to the player after the last one read.
  IntList persons;
  const std::int32_t me = publicIdOf(uid);
  for (const auto& row : server.database.run(
           "SELECT sender, count(*) FROM messages m WHERE type IN (2, 4) AND audience = ?1 AND id > coalesce((SELECT "
           "last_id FROM message_reads r WHERE r.uid = ?2 AND r.type = 4 AND r.audience = m.sender), 0) GROUP BY "
           "sender",
           {me, uid})) {
    persons.push_back(row.integer(0));
    persons.push_back(row.integer(1));
  }
  return {Value(rooms), Value(persons)};
}

void addChat(Server& server) {
  setUp(server);
  server.on(Ids::GENERAL_SEND_MESSAGE, &send);
  server.on(Ids::GENERAL_GET_MESSAGES, &getMessages);
  server.on(Ids::GENERAL_CHECKED_MESSAGE, &checked);
  server.on(Ids::GENERAL_GET_RECENT_USERPROFILES, &recentPlayers);
  server.on(Ids::GENERAL_GET_CHAT_ROOM_LIST, &roomList);
  server.on(Ids::GENERAL_JOIN_CHAT_CHANNEL, &joinRoom);
  server.on(Ids::GENERAL_LEAVE_CHAT_CHANNEL, &leaveRoom);
}

}  // namespace vyx::server
