#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protocol/Value.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/QuestRecords.h"

namespace vyx::server {

class Server;

/// The party rooms of the stand-in. They live as long as the server runs: a room is a zone or a story chapter, its
/// kind and play style, and up to four members, the leader first. The cast keeps a few rooms of its own open in each
/// zone that a player looks at, and fills the seats of a player's room; the quest starts once four members are ready.
class Rooms {
public:
  static constexpr int SEATS = 4;
  /// How long the party prepares between the last member's ready and the start.
  static constexpr std::int64_t PREPARE_MILLIS = 1500;
  /// The cast rooms that a zone shows at least.
  static constexpr int CAST_ROOMS_PER_ZONE = 3;
  /// How long a started quest still answers the room requests of its players.
  static constexpr std::int64_t STARTED_MILLIS = 60'000;
  /// How long a reopened room keeps the seat of a player of its party who is still in its battle or at its vote.
  static constexpr std::int64_t KEPT_SEAT_MILLIS = 300'000;

  struct Member {
    std::int32_t uid = 0;
    std::int32_t state = 0;  ///< `VyxConstants::STATE_MEMBER_...`
  };
  struct Room {
    std::int32_t id = 0;
    std::int32_t storyGroup = 0;
    std::int32_t storyId = 0;
    std::int32_t zoneId = 0;
    std::int32_t type = 0;
    std::int32_t playStyle = 0;
    std::vector<Member> members;
    /// Players of the party that stopped who had not decided yet when the room opened again, with the time until
    /// which their seats are kept: neither the cast nor a stranger takes them meanwhile.
    std::map<std::int32_t, std::int64_t> keptSeats;
    /// Counts every change, by which a player's list learns what to send again.
    std::int64_t version = 0;
    bool starting = false;
    /// Opened again after its party's quest: an unlisted one has had the friends it was made for.
    bool reopened = false;
  };
  /// Where a player looks for rooms: a story group with a story and its zone, or a zone alone.
  struct Area {
    std::int32_t group = 0;
    std::int32_t story = 0;
    std::int32_t zone = 0;
  };

  explicit Rooms(Server& server) : server_(server) {}

  /// Where the player's next room is made; it also starts the player's room list afresh.
  void setArea(std::int32_t uid, const Area& area);
  Area areaOf(std::int32_t uid) const;
  /// The player's list shows everything again at its next request.
  void forgetList(std::int32_t uid) { seen_.erase(uid); }

  Room* find(std::int32_t roomId);
  Room* roomOf(std::int32_t uid);
  /// The room of the player, or the party it has fought with while that room is closed; null for neither.
  const Room* partyOf(std::int32_t uid);
  /// The room of a player among its members, by the id that players see.
  Room* roomOfPublicId(std::int32_t publicId);
  /// Whether a room of that number was open once and is gone, which a number that never named a room is not.
  bool wasOpen(std::int32_t roomId) const { return closed_.contains(roomId); }

  /// Leaves any room first. The cast comes to fill the seats.
  Room& create(std::int32_t uid, std::int32_t type, std::int32_t playStyle);
  /// False for a room that is gone, full or about to start.
  bool enter(std::int32_t uid, std::int32_t roomId);
  /// Enters a rental room with the deck that its leader lends, under a guest's name. False as for `enter`.
  bool enterAsGuest(std::int32_t uid, std::int32_t roomId, const std::string& guestName);
  /// The deck lent to a guest, with its books; null for a player who plays with their own.
  Ref<RentalData> lentDeckOf(std::int32_t uid) const;
  /// The player as the room plays it: a guest under its name, with the lent deck as its current one. Others as they
  /// are.
  Ref<UserData> asPlayed(Ref<UserData> player) const;
  /// The player plays as itself again: a guest who left its room or logged in anew has no lent deck any more.
  void forgetLentDeck(std::int32_t uid) { lent_.erase(uid); }
  /// A guest's visit ends with a new login of its device: its seat, its place in the party and its lent deck go, so
  /// that nobody waits in a room for a guest who is gone.
  void endGuestVisit(std::int32_t uid);
  void leave(std::int32_t uid);
  /// The leader's choice of kind and play style.
  void change(std::int32_t uid, std::int32_t type, std::int32_t playStyle);
  void setReady(std::int32_t uid, bool ready);
  void chat(std::int32_t uid, const std::string& text);
  void stamp(std::int32_t uid, std::int32_t index);
  /// The player's deck or its job changed: the room, if any, shows every member the seat as it is now.
  void profileChanged(std::int32_t uid);

  /// The room detail as the player sees it: [[1], room], [[2], the quest] (once) or [[0]].
  Value detailFor(std::int32_t uid);
  /// What changed in the recruiting rooms of a zone (or of a story group, for `group` above 0) since the player's last
  /// request: [[1], removed ids, new rooms, changed rooms], [[0]] for no change, or [[2], the quest] once it started.
  Value listFor(std::int32_t uid, std::int32_t zone, std::int32_t group);
  /// The quest that started for the player a short while ago, until it looks for a room again.
  Ref<QuestMatchingResult> startedFor(std::int32_t uid) const;
  /// The same, told once: a room that the party comes back to after the quest does not start it again.
  Ref<QuestMatchingResult> takeStarted(std::int32_t uid);

  /// The player leaves the party from its result: the room that the others go back to keeps no seat for the player.
  void leaveParty(std::int32_t uid);
  /// The player's battle goes on to the next of its chain: whoever of its party stops before it no longer waits for
  /// this player in the room they go back to.
  void fightOn(std::int32_t uid);
  /// Opens again the room whose quest the player's party has finished, with the members who stayed, and tells its
  /// players where it is; a player who stops after the others of its party takes the seat they kept for it. Null
  /// when the party had no room, or none of its players is left in it.
  Ref<MatchingRoomInfo> reopenAfterQuest(std::int32_t uid, const std::vector<std::int32_t>& gone);

  /// The rooms that take another member, in the order of their ids.
  std::vector<const Room*> recruiting() const;
  /// Whether a room shows in the lists of others. An unlisted room is found by its number and in the lists of its
  /// leader's friends and guild; a room that lends its deck to guests and an event room by their numbers alone.
  static bool isListed(const Room& room);
  Ref<MatchingRoomInfo> infoOf(const Room& room, std::int32_t viewer);

  /// Makes the cast's rooms of an area when it has too few.
  void stockArea(const Area& area);
  /// The rooms of the zone, not of a story, that hold only the cast.
  int castRoomsOfZone(std::int32_t zone) const;

private:
  bool isHuman(std::int32_t uid) const;
  bool hasHuman(const Room& room) const;
  int humansIn(const Room& room) const;
  bool humansReady(const Room& room) const;
  /// Whether a player of the party is still in the battle after which the party parts, or at its vote.
  bool stillDeciding(std::int32_t uid) const;
  /// Whether the player's game, at the rank-up step of its first run, goes to the plain world map when its party is
  /// moved, instead of into the party's room.
  bool skipsTheRoom(std::int32_t uid);
  /// The seats taken and kept, once the kept ones whose time is over are let go.
  std::size_t seatsTaken(Room& room);
  /// The player no longer comes to a seat kept for it: it fights on, leaves the party or goes to another room.
  void releaseKeptSeat(std::int32_t uid);
  /// The player takes the seat that its party kept for it; null when none is kept or the room is gone.
  Ref<MatchingRoomInfo> takeKeptSeat(std::int32_t uid);
  /// Tells the player that its party's room is there, which takes its result to that room.
  void pushMove(const Room& room, std::int32_t uid);
  /// Whether a guest of the title plays in the room with a lent deck.
  bool hasGuest(const Room& room) const;
  void push(const Room& room, std::int32_t event, const Value& record, IntList ints = {});
  void pushDetail(Room& room, IntList cause = {});
  /// A member of the cast that is in no room, which is to take a seat in one: it counts as playing from now on.
  std::optional<std::int32_t> idleCastMember();
  /// One more of the cast comes into the room a little later, until it is full.
  void gather(std::int32_t roomId);
  void comeIn(std::int32_t roomId);
  /// A member of the cast in a room gets ready a little later, now and then with a stamp.
  void readyLater(std::int32_t cast);
  void maybeStart(Room& room);
  void start(std::int32_t roomId);
  Room& open(const Area& area, std::int32_t type, std::int32_t playStyle, std::int32_t leader);
  void remove(std::int32_t roomId);

  Server& server_;
  std::map<std::int32_t, Room> rooms_;
  std::map<std::int32_t, std::int32_t> roomOf_;
  std::map<std::int32_t, Area> areas_;
  /// By player: the rooms its list has been sent, with their versions.
  std::map<std::int32_t, std::map<std::int32_t, std::int64_t>> seen_;
  struct Started {
    Ref<QuestMatchingResult> quest;
    std::int64_t since = 0;
  };
  std::map<std::int32_t, Started> started_;
  /// By player: the room that its quest was started from, as it was then, for the party to come back to.
  std::map<std::int32_t, Room> finished_;
  /// By player: the battles of a chain it has fought on since its room's quest started. Each player of a party fights
  /// a battle of its own, so the party's players may part at a vote: only those who stopped after as many battles go
  /// back to the room together.
  std::map<std::int32_t, std::int32_t> chains_;
  /// By guest: the player whose deck it plays with, and the name it chose.
  struct Lent {
    std::int32_t lender = 0;
    std::string guestName;
  };
  std::map<std::int32_t, Lent> lent_;
  /// The numbers of the rooms that are gone.
  std::set<std::int32_t> closed_;
  std::int32_t lastRoomId_ = 1200;
};

}  // namespace vyx::server
