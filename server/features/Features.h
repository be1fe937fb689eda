#pragma once

namespace vyx::server {

class Server;

// Each feature is one file of this folder, whose function sets its handlers.
void addPing(Server& server);

inline void addFeatures(Server& server) {
  addPing(server);
}

}  // namespace vyx::server
