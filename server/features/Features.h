#pragma once

#include <cstdint>

namespace vyx::server {

class Server;

// Each feature is one file of this folder, whose function sets its handlers.
void addComic(Server& server);
void addDailyPresent(Server& server);
void addFriends(Server& server);
void addGuilds(Server& server);
void addLogin(Server& server);
void addNotices(Server& server);
void addOpening(Server& server);
void addPing(Server& server);
void addPresentList(Server& server);
void addRooms(Server& server);
void addSceneStates(Server& server);
void addTakeover(Server& server);
void addZones(Server& server);

/// What the cast does now and then in the player's guild: one joins, or a placed one grows.
void stirGuildOf(Server& server, std::int32_t uid);

inline void addFeatures(Server& server) {
  addComic(server);
  addDailyPresent(server);
  addFriends(server);
  addGuilds(server);
  addLogin(server);
  addNotices(server);
  addOpening(server);
  addPing(server);
  addPresentList(server);
  addRooms(server);
  addSceneStates(server);
  addTakeover(server);
  addZones(server);
}

}  // namespace vyx::server
