#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/BuiltFolder.h"
#include "server/RunOptions.h"
#include "server/Server.h"

namespace {

using vyx::server::Server;

constexpr int POLL_MILLIS = 20;
constexpr std::string_view REPORT_FILE = "reports.log";

volatile std::sig_atomic_t quitting = 0;

std::string defaultDataDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fmt::format("{}/vyx-server", data);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/vyx-server", home ? home : ".");
}

void serve(const Server::Options& options) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitting = 1; });
  Server server(options);
  // The client prints its own lines where it runs, most often the same terminal: its reports go to a file, the last
  // run's only, so that the terminal shows each line once and the file cannot grow run after run.
  const std::string reportPath = fmt::format("{}/{}", options.dataDir, REPORT_FILE);
  std::ofstream reports(reportPath, std::ios::trunc);
  if (!reports) fmt::print(stderr, "vyx-server: cannot write {}; the client's reports are dropped\n", reportPath);
  server.hooks.report = server.bind([&reports](const std::string& line) { reports << line << '\n' << std::flush; });
  fmt::print("vyx-server: listening on {}; the client's reports go to {}\n", server.url(), reportPath);
  std::fflush(stdout);
  while (!quitting) {
    server.poll(POLL_MILLIS);
    vyx::Object::collect();
  }
}

}  // namespace

int main(int argc, char** argv) try {
  Server::Options options{.staticDir = vyx::builtFolder("static"), .dataDir = defaultDataDir()};
  CLI::App app("A local stand-in for the Vyx game server. It listens on loopback only.");
  vyx::server::addRunOptions(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  }
  vyx::server::settleRunOptions(app, options);
  serve(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "vyx-server: %s\n", error.what());
  return EXIT_FAILURE;
}
