/*
 * Reads the command line into Options, then sets up folders, platform, host, phone services and
 * window before VyxMain::start, which needs them. FrameLoop::run keeps control until play is over.
 * A std::exception that escapes reaches main's handler, which prints it and returns failure.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "app/VyxMain.h"
#include "base/BuiltFolder.h"
#include "net/ApplicationSettings.h"
#include "platform/host/Folders.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/PhoneServices.h"
#include "platform/host/System.h"
#include "platform/host/Window.h"

namespace {

using namespace vyx;

struct Options {
  std::string host{ApplicationSettings::DEFAULT_SERVLET_HOST};
  bool hostNamed = false;
  std::string package = builtFolder("package");
  std::string dataDir;
  std::string platform = "other";
};

void play(const Options& options) {
  Folders::setUp(options.package, options.dataDir);
  System::setPlatform(options.platform);
  if (options.hostNamed) {
    ApplicationSettings::nameHostPattern(options.host);
  } else {
    ApplicationSettings::setHostPattern(options.host);
  }
  installPhoneServices();
  Window::open();
  VyxMain::start();
  FrameLoop::run();
  Window::close();
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  CLI::App app("Vyx, the library of living books.");
  // Has to come before the options, which take over these defaults when added; help then shows
  // their starting values.
  app.option_defaults()->always_capture_default();
  app.add_option("--host", options.host, "The game server; %03d counts from 300")->type_name("PATTERN");
  app.add_option("--package", options.package, "The resource package")->type_name("DIR");
  app.add_option("--data-dir", options.dataDir, "Keeps all files there, not in the XDG folders")->type_name("DIR");
  app.add_option("--platform", options.platform, "The device to behave as")->type_name("ios|android|windows|other");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception but counts as success. Real parse errors pass on
    // to the outer handler.
    return app.exit(help);
  }
  // host is never empty by default, so only the count tells whether the user named one.
  options.hostNamed = app.count("--host") > 0;
  play(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "vyx: %s\n", error.what());
  return EXIT_FAILURE;
}
