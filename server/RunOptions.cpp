/*
 * Fills the server's options in two steps around the command line's parse: registration ties each
 * option to its field, and settling picks the chance seed once it is known what was given.
 */
#include "server/RunOptions.h"

#include <CLI/CLI.hpp>
#include <random>

namespace vyx::server {
namespace {

constexpr std::string_view SEED_OPTION = "--seed";

std::uint64_t freshSeed() {
  std::random_device device;
  // Each draw gives 32 bits; one fills the upper half, the other the lower.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

void addRunOptions(CLI::App& app, Server::Options& options) {
  // Set first, as only options added afterwards inherit it.
  app.option_defaults()->always_capture_default();
  app.add_option("--port", options.port, "The HTTP and WebSocket port; 0 takes a free one")
      ->check(CLI::Range(0, 65535));
  app.add_option("--static", options.staticDir, "The folder of master data and downloads")->type_name("DIR");
  app.add_option("--data-dir", options.dataDir, "The folder that keeps the accounts")->type_name("DIR");
  app.add_option(std::string(SEED_OPTION), options.seed,
                 "Makes the other players at the first start, and fixes their choices; without it they choose anew "
                 "in each run")
      ->type_name("N");
}

void settleRunOptions(const CLI::App& app, Server::Options& options) {
  // Counting occurrences recognises a given seed even when it equals the default.
  options.chanceSeed = app.count(std::string(SEED_OPTION)) > 0 ? options.seed : freshSeed();
}

}  // namespace vyx::server
