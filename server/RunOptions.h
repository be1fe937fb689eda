#pragma once

#include "server/Server.h"

namespace CLI {
class App;
}

namespace vyx::server {

/// The command line of `vyx-server`, read into `options`: the port, the folders and the seed.
void addRunOptions(CLI::App& app, Server::Options& options);

/// After the parse. Without `--seed` the cast is still made from the default seed, but the run's chance is its own, so
/// that a stand-in started again does not repeat what its cast said and did; a given seed fixes both.
void settleRunOptions(const CLI::App& app, Server::Options& options);

}  // namespace vyx::server
