/*
 * Command line entry that builds the content or dumps one codec value as JSON. It exits with 0 on
 * success, 1 when the work fails and 2 when the arguments fit no command.
 */
#include <fmt/core.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "tools/content/Builder.h"
#include "tools/content/MasterData.h"

namespace {

using namespace vyx::content;

constexpr std::string_view USAGE =
    "vyx-content build SOURCE OUT   makes OUT/package and OUT/static from the sources\n"
    "vyx-content dump FILE          prints a codec value as JSON\n";
constexpr std::string_view ICONS_FROM_SOURCE = "../node_modules/@iconify-json/game-icons/icons.json";

int runBuild(const Path& source, const Path& out) {
  // The icon set is looked up relative to the source folder, not the working directory.
  const BuildReport report = build({source, out, source / ICONS_FROM_SOURCE});
  for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
  return report.errors.empty() ? 0 : 1;
}

int runDump(const Path& file) {
  fmt::print("{}\n", dump(vyx::asBytes(read(file))).toString(2));
  return 0;
}

}  // namespace

// The try covers the whole body, so an exception from either command ends as one line on stderr
// and exit code 1.
int main(int argc, char** argv) try {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() == 3 && arguments[0] == "build") return runBuild(arguments[1], arguments[2]);
  if (arguments.size() == 2 && arguments[0] == "dump") return runDump(arguments[1]);
  const bool isAsked = arguments.size() == 1 && arguments[0] == "--help";
  fmt::print(isAsked ? stdout : stderr, "{}", USAGE);
  return isAsked ? 0 : 2;
} catch (const std::exception& error) {
  std::fprintf(stderr, "error: %s\n", error.what());
  return 1;
}
