#pragma once

namespace vyx::server {

class Server;

// Each feature is one file of this folder, whose function sets its handlers.
void addBooks(Server& server);
void addComic(Server& server);
void addDecks(Server& server);
void addDailyPresent(Server& server);
void addGacha(Server& server);
void addLogin(Server& server);
void addNotices(Server& server);
void addOpening(Server& server);
void addPing(Server& server);
void addPresentList(Server& server);
void addRooms(Server& server);
void addSceneStates(Server& server);
void addTakeover(Server& server);
void addZones(Server& server);

inline void addFeatures(Server& server) {
  addBooks(server);
  addComic(server);
  addDecks(server);
  addDailyPresent(server);
  addGacha(server);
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
