#pragma once

namespace vyx::server {

class Server;

// Each feature is one file of this folder, whose function sets its handlers.
void addComic(Server& server);
void addPing(Server& server);
void addTakeover(Server& server);

inline void addFeatures(Server& server) {
  addComic(server);
  addPing(server);
  addTakeover(server);
}

}  // namespace vyx::server
