#include "server/world/Rooms.h"

#include <algorithm>
#include <array>

#include "base/Clock.h"
#include "base/TimeZoneUtil.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/SocialRecords.h"
#include "server/Players.h"
#include "server/PushChannels.h"
#include "server/Server.h"
#include "server/battle/Battle.h"

namespace vyx::server {
namespace {

using Servlet = VyxServletConstants;
using C = VyxConstants;

constexpr std::int32_t STATE_REFUSED = 0;
constexpr std::int32_t STATE_IN_ROOM = 1;
constexpr std::int32_t STATE_CHANGED = 1;
constexpr std::int32_t STATE_UNCHANGED = 0;
constexpr std::int32_t STATE_STARTED = 2;

/// What the cast says as it comes into a room.
constexpr std::array<const char*, 6> GREETINGS = {
    "Hello!", "Glad to join.", "Let's go!", "Ready when you are.", "Good luck, all.", "Hi there"};
constexpr int GREETING_PERCENT = 60;
constexpr int STAMP_PERCENT = 30;
constexpr int STAMPS = 5;

/// A guest's seat shows the deck it plays with, the lender's.
void lendDeck(UserProfileData& guest, const UserProfileData& lender) {
  guest.job = lender.job;
  guest.leaderBookId = lender.leaderBookId;
  guest.leaderBookLevel = lender.leaderBookLevel;
  guest.deckBookIds = lender.deckBookIds;
  guest.deckLevel = lender.deckLevel;
  guest.deckHp = lender.deckHp;
  guest.deckAtk = lender.deckAtk;
  guest.deckDef = lender.deckDef;
  guest.deckMnd = lender.deckMnd;
}

}  // namespace

void Rooms::setArea(std::int32_t uid, const Area& area) {
  areas_[uid] = area;
  started_.erase(uid);
  finished_.erase(uid);
  forgetList(uid);
  stockArea(area);
}

Rooms::Area Rooms::areaOf(std::int32_t uid) const {
  const auto found = areas_.find(uid);
  return found == areas_.end() ? Area{} : found->second;
}

Rooms::Room* Rooms::find(std::int32_t roomId) {
  const auto found = rooms_.find(roomId);
  return found == rooms_.end() ? nullptr : &found->second;
}

Rooms::Room* Rooms::roomOf(std::int32_t uid) {
  const auto found = roomOf_.find(uid);
  return found == roomOf_.end() ? nullptr : find(found->second);
}

Rooms::Room* Rooms::roomOfPublicId(std::int32_t publicId) {
  const auto uid = uidOfPublicId(server_, publicId);
  return uid ? roomOf(*uid) : nullptr;
}

bool Rooms::isHuman(std::int32_t uid) const {
  return !server_.cast.contains(uid);
}

bool Rooms::hasHuman(const Room& room) const {
  return std::any_of(room.members.begin(), room.members.end(), [this](const Member& m) { return isHuman(m.uid); });
}

int Rooms::humansIn(const Room& room) const {
  return static_cast<int>(
      std::count_if(room.members.begin(), room.members.end(), [this](const Member& m) { return isHuman(m.uid); }));
}

bool Rooms::humansReady(const Room& room) const {
  return std::all_of(room.members.begin(), room.members.end(),
                     [this](const Member& m) { return !isHuman(m.uid) || m.state == C::STATE_MEMBER_READY; });
}

bool Rooms::stillDeciding(std::int32_t uid) const {
  const Ref<Battle> battle = server_.battles.latestOf(uid);
  return battle && battle->isResumable();
}

bool Rooms::skipsTheRoom(std::int32_t uid) {
  if (!isHuman(uid)) return false;
  const Ref<UserData> player = loadPlayer(server_, uid);
  return player && player->noticeFlagData &&
         player->noticeFlagData->tutorialProgress == NoticeFlagData::PROGRESS_RANK_UP4;
}

std::size_t Rooms::seatsTaken(Room& room) {
  const std::int64_t now = Clock::millis();
  std::erase_if(room.keptSeats, [now](const auto& kept) { return kept.second < now; });
  return room.members.size() + room.keptSeats.size();
}

void Rooms::releaseKeptSeat(std::int32_t uid) {
  for (auto& [id, room] : rooms_) {
    if (room.keptSeats.erase(uid) > 0) gather(id);
  }
}

bool Rooms::hasGuest(const Room& room) const {
  return std::any_of(room.members.begin(), room.members.end(),
                     [this](const Member& m) { return lent_.contains(m.uid); });
}

Rooms::Room& Rooms::open(const Area& area, std::int32_t type, std::int32_t playStyle, std::int32_t leader) {
  // Numbers that do not follow each other, as a player would see them.
  lastRoomId_ += 1 + server_.random.below(37);
  Room& room = rooms_[lastRoomId_];
  room.id = lastRoomId_;
  room.storyGroup = area.group;
  room.storyId = area.story;
  room.zoneId = area.zone;
  room.type = type;
  room.playStyle = playStyle;
  room.members.push_back({leader, C::STATE_MEMBER_ACTIVE});
  roomOf_[leader] = room.id;
  return room;
}

Rooms::Room& Rooms::create(std::int32_t uid, std::int32_t type, std::int32_t playStyle) {
  leave(uid);
  forgetList(uid);
  started_.erase(uid);
  finished_.erase(uid);
  releaseKeptSeat(uid);
  lent_.erase(uid);
  const bool offered = type == C::TYPE_ROOM_PUBLIC || type == C::TYPE_ROOM_PRIVATE || type == C::TYPE_ROOM_RENTAL;
  Room& room =
      open(areaOf(uid), offered ? type : C::TYPE_ROOM_PUBLIC, std::clamp(playStyle, 0, C::TYPE_PLAYSTYLE_NUM - 1), uid);
  gather(room.id);
  return room;
}

bool Rooms::enter(std::int32_t uid, std::int32_t roomId) {
  Room* room = find(roomId);
  if (room && roomOf(uid) == room) return true;
  if (!room || room->starting || seatsTaken(*room) >= SEATS) return false;
  leave(uid);
  forgetList(uid);
  started_.erase(uid);
  finished_.erase(uid);
  releaseKeptSeat(uid);
  // A deck is lent for a room of guests only.
  if (room->type != C::TYPE_ROOM_RENTAL) lent_.erase(uid);
  room->members.push_back({uid, C::STATE_MEMBER_ACTIVE});
  roomOf_[uid] = roomId;
  areas_[uid] = {room->storyGroup, room->storyId, room->zoneId};
  pushDetail(*room);
  // The cast that waited in the room for someone to come gets ready for the player, as those who come after do.
  if (isHuman(uid)) {
    for (const Member& member : room->members) {
      if (!isHuman(member.uid) && member.state == C::STATE_MEMBER_ACTIVE) readyLater(member.uid);
    }
  }
  gather(roomId);
  return true;
}

bool Rooms::enterAsGuest(std::int32_t uid, std::int32_t roomId, const std::string& guestName) {
  const Room* room = find(roomId);
  if (!room || room->type != C::TYPE_ROOM_RENTAL || room->members.empty()) return false;
  lent_[uid] = {room->members.front().uid, guestName};
  if (enter(uid, roomId)) return true;
  lent_.erase(uid);
  return false;
}

Ref<RentalData> Rooms::lentDeckOf(std::int32_t uid) const {
  const auto found = lent_.find(uid);
  if (found == lent_.end()) return nullptr;
  const Ref<UserData> lender = loadPlayer(server_, found->second.lender);
  const Ref<JobData> deck = lender->jobDecks.getOr(lender->currentDeckIndex);
  if (!deck) return nullptr;
  auto rental = make<RentalData>();
  rental->jobData = deck;
  rental->bookList = RecordList<BookData>::makeEmpty();
  for (const std::int32_t key : deck->bookKeys) {
    if (const Ref<BookData> book = lender->bookMap.get(key)) rental->bookList.push_back(book);
  }
  return rental;
}

Ref<UserData> Rooms::asPlayed(Ref<UserData> player) const {
  const auto guest = lent_.find(player->uid);
  const Ref<RentalData> lent = guest == lent_.end() ? nullptr : lentDeckOf(player->uid);
  if (!lent) return player;
  player->playerName = guest->second.guestName;
  const std::int32_t job = lent->jobData->job;
  if (player->jobDecks.size() <= job) player->jobDecks.edit().resize(static_cast<std::size_t>(job) + 1);
  player->jobDecks[job] = lent->jobData;
  player->currentDeckIndex = job;
  // The lent books alone, so that none of the guest's own shares a key with them.
  player->bookMap = RecordMap<BookData>();
  for (const Ref<BookData>& book : lent->bookList) player->bookMap.set(book->uniqueKey, book);
  return player;
}

void Rooms::endGuestVisit(std::int32_t uid) {
  // A guest whose game went during its battle logs in to come back to it, and stays of its party.
  if (!lent_.contains(uid) || stillDeciding(uid)) return;
  leaveParty(uid);
  leave(uid);
  forgetLentDeck(uid);
}

void Rooms::leave(std::int32_t uid) {
  Room* room = roomOf(uid);
  roomOf_.erase(uid);
  if (!room) return;
  std::erase_if(room->members, [uid](const Member& m) { return m.uid == uid; });
  // A room of the cast alone stays listed while it recruits; a full or an unlisted one has nobody to wait for, nor has
  // one beyond the cast rooms that its zone shows: else each party that a player made and left would keep its cast
  // for good, until none was left to fill a room.
  const bool waitsForNobody =
      !hasHuman(*room) && (room->members.size() >= SEATS || !isListed(*room) ||
                           (room->storyGroup == 0 && castRoomsOfZone(room->zoneId) > CAST_ROOMS_PER_ZONE));
  if (room->members.empty() || waitsForNobody) return remove(room->id);
  // The party goes back to waiting: nobody is ready for someone who has gone.
  for (Member& member : room->members) {
    if (member.state == C::STATE_MEMBER_PREPARE) member.state = C::STATE_MEMBER_READY;
  }
  pushDetail(*room);
}

void Rooms::remove(std::int32_t roomId) {
  const auto found = rooms_.find(roomId);
  if (found == rooms_.end()) return;
  for (const Member& member : found->second.members) roomOf_.erase(member.uid);
  rooms_.erase(found);
  closed_.insert(roomId);
}

void Rooms::change(std::int32_t uid, std::int32_t type, std::int32_t playStyle) {
  Room* room = roomOf(uid);
  if (!room || room->members.front().uid != uid || room->type == C::TYPE_ROOM_ALL_RENTAL) return;
  const bool offered = type == C::TYPE_ROOM_PUBLIC || type == C::TYPE_ROOM_PRIVATE || type == C::TYPE_ROOM_RENTAL;
  if (offered) room->type = type;
  room->playStyle = std::clamp(playStyle, 0, C::TYPE_PLAYSTYLE_NUM - 1);
  pushDetail(*room);
}

void Rooms::profileChanged(std::int32_t uid) {
  if (Room* room = roomOf(uid)) pushDetail(*room);
}

void Rooms::setReady(std::int32_t uid, bool ready) {
  Room* room = roomOf(uid);
  if (!room || room->starting) return;
  for (Member& member : room->members) {
    if (member.uid == uid) member.state = ready ? C::STATE_MEMBER_READY : C::STATE_MEMBER_ACTIVE;
  }
  pushDetail(*room, {ready ? Servlet::GENERAL_READY_QUEST : Servlet::GENERAL_UNREADY_QUEST, publicIdOf(uid)});
  maybeStart(*room);
  // Players who are ready wait for nobody more: an unlisted room's empty seats are taken then.
  if (ready && isHuman(uid)) gather(room->id);
}

const Rooms::Room* Rooms::partyOf(std::int32_t uid) {
  if (const Room* room = roomOf(uid)) return room;
  // Between the start and the room's reopening the party has no room, yet its players still talk over their results.
  const auto finished = finished_.find(uid);
  return finished != finished_.end() ? &finished->second : nullptr;
}

void Rooms::chat(std::int32_t uid, const std::string& text) {
  const Room* room = partyOf(uid);
  if (!room) return;
  auto mail = make<PrivateMailData>();
  mail->sender = publicIdOf(uid);
  const auto guest = lent_.find(uid);
  mail->senderName = guest != lent_.end() ? guest->second.guestName : loadPlayer(server_, uid)->playerName;
  mail->message = text;
  push(*room, Servlet::GENERAL_MATCHING_CHAT, Value(mail));
}

void Rooms::stamp(std::int32_t uid, std::int32_t index) {
  const Room* room = partyOf(uid);
  if (!room || index < 0 || index >= STAMPS) return;
  push(*room, Servlet::GENERAL_EMOTION_MATCHING_ROOM, Value::ofInts({publicIdOf(uid), index}));
}

Value Rooms::detailFor(std::int32_t uid) {
  if (const auto quest = takeStarted(uid)) return Value::array({Value::ofInt(STATE_STARTED), Value(quest)});
  const Room* room = roomOf(uid);
  if (!room) return Value::array({Value::ofInt(STATE_REFUSED)});
  return Value::array({Value::ofInt(STATE_IN_ROOM), Value(infoOf(*room, uid))});
}

Value Rooms::listFor(std::int32_t uid, std::int32_t zone, std::int32_t group) {
  if (const auto quest = takeStarted(uid)) return Value::array({Value::ofInt(STATE_STARTED), Value(quest)});
  auto& seen = seen_[uid];
  auto removed = IntList::makeEmpty();
  auto created = RecordList<MatchingRoomInfo>::makeEmpty();
  auto updated = RecordList<MatchingRoomInfo>::makeEmpty();
  std::map<std::int32_t, std::int64_t> now;
  for (const Room* room : recruiting()) {
    const bool inArea = group > 0 ? room->storyGroup == group : room->storyGroup == 0 && room->zoneId == zone;
    if (!inArea || !isListed(*room)) continue;
    now[room->id] = room->version;
    const auto before = seen.find(room->id);
    if (before == seen.end()) {
      created.push_back(infoOf(*room, uid));
    } else if (before->second != room->version) {
      updated.push_back(infoOf(*room, uid));
    }
  }
  for (const auto& [id, version] : seen) {
    if (!now.contains(id)) removed.push_back(id);
  }
  seen = std::move(now);
  if (removed.size() == 0 && created.size() == 0 && updated.size() == 0)
    return Value::array({Value::ofInt(STATE_UNCHANGED)});
  return Value::array({Value::ofInt(STATE_CHANGED), Value(removed), Value(created), Value(updated)});
}

Ref<QuestMatchingResult> Rooms::startedFor(std::int32_t uid) const {
  const auto found = started_.find(uid);
  if (found == started_.end() || Clock::millis() - found->second.since > STARTED_MILLIS) return nullptr;
  return found->second.quest;
}

Ref<QuestMatchingResult> Rooms::takeStarted(std::int32_t uid) {
  const Ref<QuestMatchingResult> quest = startedFor(uid);
  started_.erase(uid);
  return quest;
}

std::vector<const Rooms::Room*> Rooms::recruiting() const {
  std::vector<const Room*> rooms;
  for (const auto& [id, room] : rooms_) {
    if (!room.starting && room.members.size() + room.keptSeats.size() < SEATS) rooms.push_back(&room);
  }
  return rooms;
}

bool Rooms::isListed(const Room& room) {
  return room.type == C::TYPE_ROOM_PUBLIC;
}

Ref<MatchingRoomInfo> Rooms::infoOf(const Room& room, std::int32_t viewer) {
  auto info = make<MatchingRoomInfo>();
  info->roomId = room.id;
  info->storyId = room.storyId;
  info->zoneId = room.zoneId;
  info->roomType = room.type;
  info->playStyle = room.playStyle;
  info->numMembers = static_cast<std::int32_t>(room.members.size());
  info->memberProfiles = RecordList<UserProfileData>::makeEmpty();
  Bytes statuses;
  for (const Member& member : room.members) {
    const Ref<UserProfileData> profile = profileOf(server_, member.uid, viewer);
    if (const auto guest = lent_.find(member.uid); guest != lent_.end()) {
      lendDeck(*profile, *profileOf(server_, guest->second.lender, viewer));
      profile->playerName = guest->second.guestName;
    }
    info->memberProfiles.push_back(profile);
    statuses.push_back(static_cast<std::uint8_t>(member.state));
  }
  info->memberStatuses = ByteList(std::move(statuses));
  if (!room.members.empty()) {
    const Ref<UserProfileData>& leader = info->memberProfiles[0];
    info->leaderEncodedUid = leader->encodedUid;
    info->leaderName = leader->playerName;
  }
  return info;
}

void Rooms::push(const Room& room, std::int32_t event, const Value& record, IntList ints) {
  auto packet = make<Packet>();
  packet->type = Servlet::GENERAL_MATCHING_PUSH;
  IntList payload{event};
  for (const std::int32_t value : ints) payload.push_back(value);
  packet->payloadInt = payload;
  packet->payloadObj0 = record;
  for (const Member& member : room.members) {
    if (isHuman(member.uid)) server_.channels.push(member.uid, PushChannels::MATCH, Value(packet));
  }
}

void Rooms::pushDetail(Room& room, IntList cause) {
  ++room.version;
  for (const Member& member : room.members) {
    if (!isHuman(member.uid)) continue;
    auto packet = make<Packet>();
    packet->type = Servlet::GENERAL_MATCHING_PUSH;
    IntList payload{Servlet::GENERAL_DETAIL_MATCHING_ROOM};
    for (const std::int32_t value : cause) payload.push_back(value);
    packet->payloadInt = payload;
    packet->payloadObj0 = detailFor(member.uid);
    server_.channels.push(member.uid, PushChannels::MATCH, Value(packet));
  }
}

std::optional<std::int32_t> Rooms::idleCastMember() {
  std::vector<std::int32_t> idle;
  for (const std::int32_t uid : server_.cast.members()) {
    if (!roomOf_.contains(uid)) idle.push_back(uid);
  }
  if (idle.empty()) return std::nullopt;
  const std::int32_t chosen = idle[static_cast<std::size_t>(server_.random.below(static_cast<int>(idle.size())))];
  // Whoever sits down in a room is playing now, and its profile says so to those who meet it there.
  setLastPlaySecs(server_, chosen, TimeZoneUtil::epochMillisToOffsetSecs());
  return chosen;
}

void Rooms::gather(std::int32_t roomId) {
  server_.cast.actLater(1500, 4500, bindStatic([this, roomId] { comeIn(roomId); }));
}

void Rooms::comeIn(std::int32_t roomId) {
  Room* room = find(roomId);
  if (!room || room->starting || seatsTaken(*room) >= SEATS || !hasHuman(*room)) return;
  // A room that lends its leader's deck is made for guests, who come by its number: the cast fills it only once one
  // has and every player in it is ready, or a guest who took a while to come would find it full, or a friend given
  // the number with the first guest. Opened again after its quest, it has had its guests, as an unlisted room its
  // friends.
  if (room->type == C::TYPE_ROOM_RENTAL && ((!room->reopened && !hasGuest(*room)) || !humansReady(*room))) return;
  // Only the leader's friends and guild find an unlisted room, and those given its number: the cast comes only once one
  // of them has come and every player in it is ready, so waits no more for the others; before that the friends it was
  // made for, a third one coming later too, would find it full of strangers. A room opened again after its quest has
  // had them: a player left alone in it, the others having left or fought on, would wait for good.
  const bool waitsForFriends = !room->reopened && humansIn(*room) < 2;
  if (room->type == C::TYPE_ROOM_PRIVATE && (waitsForFriends || !humansReady(*room))) return;
  const auto member = idleCastMember();
  if (!member) return;
  const std::int32_t uid = *member;
  room->members.push_back({uid, C::STATE_MEMBER_ACTIVE});
  roomOf_[uid] = roomId;
  pushDetail(*room);
  if (server_.random.chance(GREETING_PERCENT)) {
    server_.cast.actLater(500, 2000, bindStatic([this, uid] {
                            const int line = server_.random.below(static_cast<int>(GREETINGS.size()));
                            chat(uid, GREETINGS[static_cast<std::size_t>(line)]);
                          }));
  }
  readyLater(uid);
  gather(roomId);
}

void Rooms::readyLater(std::int32_t cast) {
  server_.cast.actLater(1500, 5000, bindStatic([this, cast] {
                          if (server_.random.chance(STAMP_PERCENT)) stamp(cast, server_.random.below(STAMPS));
                          setReady(cast, true);
                        }));
}

void Rooms::maybeStart(Room& room) {
  if (room.starting || room.members.size() < SEATS || !hasHuman(room)) return;
  for (const Member& member : room.members) {
    if (member.state != C::STATE_MEMBER_READY) return;
  }
  room.starting = true;
  for (Member& member : room.members) member.state = C::STATE_MEMBER_PREPARE;
  push(room, Servlet::GENERAL_PREPARE_START_QUEST, Value());
  const std::int32_t roomId = room.id;
  server_.scheduler.after(PREPARE_MILLIS, bindStatic([this, roomId] { start(roomId); }));
}

void Rooms::start(std::int32_t roomId) {
  Room* room = find(roomId);
  if (!room) return;
  // Each player plays a battle of its own, where the others of the room take their seats, the players among them
  // played as the cast is: the party of every battle is the party of the room.
  std::vector<std::int32_t> party;
  for (const Member& member : room->members) party.push_back(member.uid);
  for (const Member& member : room->members) {
    if (!isHuman(member.uid)) continue;
    const Ref<QuestMatchingResult> quest = server_.battles.open(member.uid, room->zoneId, party);
    // A party that a room gathered may vote to fight on.
    if (const Ref<Battle> battle = server_.battles.latestOf(member.uid)) battle->enableChain();
    quest->storyGroupId = room->storyGroup;
    quest->storyId = room->storyId;
    quest->roomType = room->type;
    started_[member.uid] = {quest, Clock::millis()};
  }
  for (const Member& member : room->members) {
    if (!isHuman(member.uid)) continue;
    finished_[member.uid] = *room;
    chains_[member.uid] = 0;
  }
  for (const Member& member : room->members) {
    if (const auto quest = startedFor(member.uid)) {
      auto packet = make<Packet>();
      packet->type = Servlet::GENERAL_MATCHING_PUSH;
      packet->payloadInt = IntList{Servlet::GENERAL_START_QUEST};
      packet->payloadObj0 = Value(quest);
      server_.channels.push(member.uid, PushChannels::MATCH, Value(packet));
    }
  }
  remove(roomId);
}

void Rooms::fightOn(std::int32_t uid) {
  ++chains_[uid];
  releaseKeptSeat(uid);
}

void Rooms::leaveParty(std::int32_t uid) {
  finished_.erase(uid);
  releaseKeptSeat(uid);
  // Each player of the party fought a battle of its own: the others' battles never tell that this one left.
  for (auto& [other, room] : finished_) std::erase_if(room.members, [uid](const Member& m) { return m.uid == uid; });
}

Ref<MatchingRoomInfo> Rooms::reopenAfterQuest(std::int32_t uid, const std::vector<std::int32_t>& gone) {
  const auto found = finished_.find(uid);
  if (found == finished_.end()) {
    // Seated a moment ago by those of its party who stopped as it did: their room is the player's too.
    Room* room = roomOf(uid);
    if (!room) return nullptr;
    pushMove(*room, uid);
    return infoOf(*room, uid);
  }
  // The move is told on the room channel alone: a player whose channel is down would never hear of it, and finishes
  // the result as a party without a room does. So does one whose game skips the room at its step of the first run:
  // seated all the same, it would stand in a room that it never sees, hidden from the list it comes back to.
  if (server_.channels.peers(uid, PushChannels::MATCH).empty() || skipsTheRoom(uid)) {
    leaveParty(uid);
    return nullptr;
  }
  if (const Ref<MatchingRoomInfo> kept = takeKeptSeat(uid)) return kept;
  const Room before = found->second;
  const auto chainsOf = [this](std::int32_t member) {
    const auto chains = chains_.find(member);
    return chains == chains_.end() ? 0 : chains->second;
  };
  // A player still fighting on in a chain of its own is no longer of the party that stopped.
  const auto ofTheParty = [&](const Member& member) {
    return std::find(gone.begin(), gone.end(), member.uid) == gone.end() && !roomOf_.contains(member.uid) &&
           !skipsTheRoom(member.uid) && (!isHuman(member.uid) || chainsOf(member.uid) == chainsOf(uid));
  };
  // One still in its battle, or at its vote, may yet fight on: it is seated once it stops, in a seat kept for it.
  const auto undecided = [&](const Member& member) {
    return member.uid != uid && isHuman(member.uid) && ofTheParty(member) && stillDeciding(member.uid);
  };
  const auto stays = [&](const Member& member) { return ofTheParty(member) && !undecided(member); };
  // The room is one for the party that stopped: whoever asks first opens it, for all of them. Those who fight on keep
  // the room to come back to after their chain, without the ones who stopped.
  std::vector<std::int32_t> stopped;
  for (const Member& member : before.members) {
    if (isHuman(member.uid) && (stays(member) || member.uid == uid)) stopped.push_back(member.uid);
  }
  for (const std::int32_t member : stopped) finished_.erase(member);
  for (auto& [other, room] : finished_) {
    std::erase_if(room.members, [&](const Member& m) { return std::ranges::find(stopped, m.uid) != stopped.end(); });
  }
  if (!std::any_of(before.members.begin(), before.members.end(),
                   [&](const Member& member) { return isHuman(member.uid) && stays(member); })) {
    return nullptr;
  }
  // The part of the party that stopped first may still be in the room of that number: the others get one of their own.
  std::int32_t id = before.id;
  if (find(id)) id = lastRoomId_ += 1 + server_.random.below(37);
  Room& room = rooms_[id];
  room = before;
  room.id = id;
  room.members.clear();
  room.keptSeats.clear();
  room.starting = false;
  room.reopened = true;
  for (const Member& member : before.members) {
    if (undecided(member)) room.keptSeats[member.uid] = Clock::millis() + KEPT_SEAT_MILLIS;
    if (!stays(member)) continue;
    room.members.push_back({member.uid, C::STATE_MEMBER_ACTIVE});
    roomOf_[member.uid] = room.id;
    if (isHuman(member.uid)) {
      started_.erase(member.uid);
      forgetList(member.uid);
      areas_[member.uid] = {room.storyGroup, room.storyId, room.zoneId};
    } else {
      // The cast is ready for the next quest after a while, as when it first came in.
      const std::int32_t cast = member.uid;
      server_.cast.actLater(3000, 8000, bindStatic([this, cast] { setReady(cast, true); }));
    }
  }
  ++room.version;
  for (const Member& member : room.members) {
    if (isHuman(member.uid)) pushMove(room, member.uid);
  }
  gather(room.id);
  return infoOf(room, uid);
}

Ref<MatchingRoomInfo> Rooms::takeKeptSeat(std::int32_t uid) {
  const auto kept =
      std::ranges::find_if(rooms_, [&](const auto& entry) { return entry.second.keptSeats.contains(uid); });
  if (kept == rooms_.end()) return nullptr;
  Room& room = kept->second;
  room.keptSeats.erase(uid);
  if (room.starting || seatsTaken(room) >= SEATS) return nullptr;
  finished_.erase(uid);
  for (auto& [other, party] : finished_) std::erase_if(party.members, [uid](const Member& m) { return m.uid == uid; });
  room.members.push_back({uid, C::STATE_MEMBER_ACTIVE});
  roomOf_[uid] = room.id;
  started_.erase(uid);
  forgetList(uid);
  areas_[uid] = {room.storyGroup, room.storyId, room.zoneId};
  pushDetail(room);
  pushMove(room, uid);
  return infoOf(room, uid);
}

void Rooms::pushMove(const Room& room, std::int32_t uid) {
  const Value where = Value::ofInts({room.storyGroup, room.storyId, room.zoneId});
  auto packet = make<Packet>();
  packet->type = Servlet::GENERAL_MATCHING_PUSH;
  packet->payloadInt = IntList{Servlet::QUEST_MOVE_MATCHING_ROOM};
  packet->payloadObj0 = Value::array({where, Value(infoOf(room, uid))});
  server_.channels.push(uid, PushChannels::MATCH, Value(packet));
}

int Rooms::castRoomsOfZone(std::int32_t zone) const {
  return static_cast<int>(std::ranges::count_if(rooms_, [&](const auto& entry) {
    return entry.second.storyGroup == 0 && entry.second.zoneId == zone && !hasHuman(entry.second);
  }));
}

void Rooms::stockArea(const Area& area) {
  if (area.zone <= 0 || area.group > 0) return;
  for (int count = castRoomsOfZone(area.zone); count < CAST_ROOMS_PER_ZONE; ++count) {
    const auto leader = idleCastMember();
    if (!leader) return;
    Room& room = open(area, C::TYPE_ROOM_PUBLIC, server_.random.below(C::TYPE_PLAYSTYLE_NUM), *leader);
    const int others = server_.random.below(SEATS - 1);
    for (int i = 0; i < others; ++i) {
      const auto member = idleCastMember();
      if (!member) break;
      room.members.push_back({*member, server_.random.chance(50) ? C::STATE_MEMBER_READY : C::STATE_MEMBER_ACTIVE});
      roomOf_[*member] = room.id;
    }
  }
}

}  // namespace vyx::server
