#pragma once

#include <cstdint>
#include <utility>

#include "protocol/Value.h"

namespace vyx {
struct ItemParam;
struct SystemMailData;
struct UserData;
struct GameDef;
struct ZoneDef;
}  // namespace vyx

namespace vyx::server {

class Server;
struct Request;

// Each feature is one file of this folder, whose function sets its handlers.
void addBattle(Server& server);
void addBooks(Server& server);
void addChat(Server& server);
void addComic(Server& server);
void addDecks(Server& server);
void addFullData(Server& server);
void addFriends(Server& server);
void addGacha(Server& server);
void addGuilds(Server& server);
void addLogin(Server& server);
void addLoginBonus(Server& server);
void addMissions(Server& server);
void addNotices(Server& server);
void addPresents(Server& server);
void addResults(Server& server);
void addOpening(Server& server);
void addPing(Server& server);
void addRooms(Server& server);
void addSceneStates(Server& server);
void addTakeover(Server& server);
void addZones(Server& server);

// What the features offer each other. Each adds its news to the answer's extras.

/// What a player's play counts towards.
enum class MissionGoal { WIN_QUEST, ANSWER_QUESTIONS, BUILD_DECK };
/// Counts towards every running mission of that goal.
void advanceMissions(Request& request, MissionGoal goal, std::int32_t amount = 1);
/// The player's missions: supplies the day's ones and sends them all.
void announceMissions(Request& request);

/// How far a new player's first run has come after a quest of that zone, at that rank of the deck's job. The story
/// leads: the first guided quest, won or lost, to the deck's first edit at home (a lost one is played again from
/// there), and the second to the first gacha; the next chapter cleared, to a rank of 4, and then the chapter after to
/// the end.
std::int32_t tutorialStepAfter(std::int32_t progress, const ZoneDef* zone, bool victory, std::int32_t rank);
/// Marks playable every zone that the player may now play and could not before: its rank reached and the zone before
/// it cleared. Returns those that the rise from `rankBefore` to `rank` opened, in the order of their ids, for the
/// rank-up to name; one opened by a clear at a rank reached earlier is not among them.
IntList openZones(const GameDef& game, UserData& player, std::int32_t rankBefore, std::int32_t rank);
/// Moves a new player's first run to that step, and tells the client. The caller saves the player.
void setTutorialStep(Request& request, UserData& player, std::int32_t step);

/// Gives an item at once, and returns the parameter that the client applies with it; null for a kind it cannot give.
Value grantItem(Server& server, UserData& player, const ItemParam& item);
/// Puts an item into the present box, where it waits 30 days.
void sendPresent(Request& request, const ItemParam& item, const std::string& message);
std::int32_t countPresents(Request& request);

/// The system mails that wait, as extras, and then none.
void deliverMails(Request& request);
void queueMail(Request& request, const Ref<SystemMailData>& mail);

/// Moves the login bonus's calendar by whole days, as if that many had passed.
void shiftLoginBonusDays(Server& server, std::int32_t days);

/// Adds "num_followers:" with the requests received and the friends, so that the client knows when its lists are
/// stale.
void countFollowers(Request& request);
/// The players whom the player follows, who follow the player, and the friends, each as the player sees them.
Value relatedProfiles(Server& server, std::int32_t uid);
/// The friend board's cells that the player's last visit left, in their places, with the figures of what the two did.
Value friendBoardOf(Server& server, std::int32_t uid);
/// The player's guild with its members and without its keyword; null for none.
Value guildOfPlayer(Server& server, std::int32_t uid);
/// What the cast does now and then in the player's small guild: one joins.
void stirGuildOf(Server& server, std::int32_t uid);

/// The unread chat lines at login: of the guild and then each channel slot; and pairs of a player and a count.
/// Makes a new player's first chat once, before anything counts or lists it.
void seedChat(Server& server, std::int32_t uid);
std::pair<Value, Value> unreadAtLogin(Request& request);

inline void addFeatures(Server& server) {
  addBattle(server);
  addBooks(server);
  addChat(server);
  addComic(server);
  addDecks(server);
  addFullData(server);
  addFriends(server);
  addGacha(server);
  addGuilds(server);
  addLogin(server);
  addLoginBonus(server);
  addMissions(server);
  addNotices(server);
  addPresents(server);
  addOpening(server);
  addPing(server);
  addRooms(server);
  addSceneStates(server);
  addTakeover(server);
  addZones(server);
  // Last: it takes over the battle's minimal result, and answers for the room of a party whose result is shown
  // before the rooms do.
  addResults(server);
}

}  // namespace vyx::server
