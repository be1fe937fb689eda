/*
 * Answers questions about the platform and the user's languages, tunes and measures the C
 * library's heap, and hands URLs to the desktop. What must last between calls sits in one `State`.
 * A URL has its scheme checked, then goes to the opener that was set or else to an `xdg-open`
 * process; such processes wait in a list that a frame-loop poller goes through until it is empty.
 * Of the heap calls, `returnFreedAtOnce` does nothing unless `keepFreedMemory` has recorded an
 * amount before.
 */
#include "platform/host/System.h"

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "base/Error.h"
#include "base/Logger.h"
#include "base/StringUtil.h"
#include "platform/host/FrameLoop.h"

namespace vyx {
namespace {

// The views point at string literals, so what `System::version` and its like have returned stays
// valid after a change of platform.
struct Platform {
  std::string_view name;
  std::string_view version;
  std::string_view os;
  std::string_view manufacturer;
};

// `State` starts with the first row, which makes it the default.
constexpr std::array<Platform, 4> PLATFORMS = {{
    {"other", "LNX 1.0", "Linux", "Vyx Linux"},
    {"ios", "IOS 1.0", "iOS", "Vyx iOS"},
    {"android", "AND 1.0", "Linux", "Vyx Android"},
    {"windows", "WIN 1.0", "Windows", "Vyx Windows"},
}};

constexpr std::array<std::string_view, 3> URL_SCHEMES = {"http://", "https://", "mailto:"};

/// An opener that has not yet ended, and what to do should it find no program.
struct Opening {
  pid_t child = 0;
  Action onFailure;
};

struct State {
  Platform platform = PLATFORMS.front();
  std::vector<std::string> languages;
  Callback<bool(const std::string&)> urlOpener;
  std::vector<Opening> openings;
  Action openingsPoller;
  /// As `keepFreedMemory` asked; none unless it did.
  std::size_t keptFreed = 0;
};

std::string_view firstSetVariable(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    // A variable set to nothing counts as unset, and the next one is asked.
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

/// A locale such as "en_US.UTF-8" becomes "en-US".
std::vector<std::string> languagesOfEnvironment() {
  std::vector<std::string> languages;
  // "LANGUAGE" may hold a list: "de_DE.UTF-8:C:fr" gives "de-DE" and "fr".
  for (const auto& locale : StringUtil::split(firstSetVariable({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}), ":")) {
    const std::string name = StringUtil::replaceAll(locale.substr(0, locale.find_first_of(".@")), "_", "-");
    if (!name.empty() && name != "C" && name != "POSIX") languages.push_back(name);
  }
  // `System::language` takes the first entry unasked, so the list must not stay empty.
  if (languages.empty()) languages.emplace_back("en");
  return languages;
}

bool isWebOrMail(const std::string& url) {
  const std::string lower = StringUtil::toLower(url);
  return std::ranges::any_of(URL_SCHEMES, [&](std::string_view scheme) { return lower.starts_with(scheme); });
}

void reportUnopened(const Action& onFailure) {
  Logger::warn("A URL was not opened, since no program on this machine takes it");
  if (onFailure) onFailure();
}

/// An opener that ended with other than success found no program. One that cannot be waited for has been reaped by
/// someone else, and is taken to have done its work.
void pollOpenings() {
  State& state = runLong<State>();
  // The failures are gathered here and run last, for a callback may open another URL, and that
  // would change the list while it is being gone through.
  std::vector<Action> failures;
  // The opener may stay for as long as the browser does, so it is asked each frame rather than waited for.
  std::erase_if(state.openings, [&](Opening& opening) {
    int status = 0;
    const pid_t ended = waitpid(opening.child, &status, WNOHANG);
    if (ended == 0) return false;
    // An opener killed by a signal counts as failed too; its exit status means something only if
    // it ended by itself.
    if (ended == opening.child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      failures.push_back(std::move(opening.onFailure));
    return true;
  });
  // This comes before the callbacks: one that opens a URL then finds the list empty and adds the
  // poller again.
  if (state.openings.empty()) FrameLoop::removePoller(state.openingsPoller);
  for (const Action& onFailure : failures) reportUnopened(onFailure);
}

// The URL is taken by value because the argument list wants writable characters. No shell is
// involved, so "&" or ";" in it reaches the program unchanged.
std::optional<pid_t> launchOpener(std::string url) {
  std::string program = "xdg-open";
  const std::array<char*, 3> arguments = {program.data(), url.data(), nullptr};
  posix_spawn_file_actions_t quiet{};
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // Standard output must point at /dev/null by now, since the error output becomes a copy of it as
  // it is at this step.
  posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, program.c_str(), &quiet, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failure != 0) return std::nullopt;
  return child;
}

void awaitOpener(pid_t child, Action onFailure) {
  State& state = runLong<State>();
  if (!state.openingsPoller) state.openingsPoller = bindStatic(pollOpenings);
  // Asked before the new entry goes in, so the poller is added once however many openers are
  // running.
  if (state.openings.empty()) FrameLoop::addPoller(state.openingsPoller);
  state.openings.push_back({child, std::move(onFailure)});
}

}  // namespace

void System::setPlatform(std::string_view name) {
  const auto* platform = std::ranges::find(PLATFORMS, name, &Platform::name);
  if (platform == PLATFORMS.end()) throw Error("there is no platform " + std::string(name));
  runLong<State>().platform = *platform;
}

std::string_view System::version() {
  return runLong<State>().platform.version;
}

std::string_view System::os() {
  return runLong<State>().platform.os;
}

std::string_view System::manufacturer() {
  return runLong<State>().platform.manufacturer;
}

const std::vector<std::string>& System::languages() {
  auto& languages = runLong<State>().languages;
  if (languages.empty()) languages = languagesOfEnvironment();
  return languages;
}

std::string System::language() {
  const std::string& first = languages().front();
  // "en-US" gives "en". "fil-PH" gives "fil", which has three letters and so ends as "xu".
  const std::string code = StringUtil::toLower(first.substr(0, first.find('-')));
  return code.size() == 2 ? code : "xu";
}

void System::setLanguages(std::vector<std::string> languages) {
  runLong<State>().languages = std::move(languages);
}

void System::returnLargeBlocks() {
  constexpr int LARGE_BLOCK = 128 << 10;
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

void System::keepFreedMemory(std::size_t bytes) {
  runLong<State>().keptFreed = bytes;
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes));
  // With 32 MiB, blocks below 16 MiB come from the heap and can be kept when freed, while larger
  // ones get pages of their own. `mallopt` takes an `int`, so `bytes` must stay below 2 GiB.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes / 2));
  mallopt(M_ARENA_MAX, 1);
}

void System::returnFreedAtOnce(bool atOnce) {
  constexpr std::size_t MARGIN = 1 << 20;
  const std::size_t kept = runLong<State>().keptFreed;
  // With 32 MiB kept, the bound moves between 1 MiB and 32 MiB. An amount within the margin is
  // left alone, as switching would raise it.
  if (kept > MARGIN) mallopt(M_TRIM_THRESHOLD, static_cast<int>(atOnce ? MARGIN : kept));
}

void System::returnFreePages() {
  malloc_trim(0);
}

std::size_t System::heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks with pages of their own are counted apart from those in the heap, so both are added.
  return heap.uordblks + heap.hblkhd;
}

std::size_t System::heapFree() {
  return mallinfo2().fordblks;
}

std::size_t System::privateMemory() {
  std::size_t mappedPages = 0;
  std::size_t residentPages = 0;
  // The second number is the resident pages; the first is read only to get past it. If the file
  // cannot be read, the result is 0.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

bool System::openUrl(const std::string& url, Action onFailure) {
  // The warnings leave the URL out: a mail may carry a password.
  if (!isWebOrMail(url)) {
    Logger::warn("A URL was not opened, since it is neither a web page nor a mail");
    return false;
  }
  if (const auto& opener = runLong<State>().urlOpener) {
    // Posted rather than called, so that `onFailure` runs after this method has returned true,
    // just as it does with a process.
    if (!opener(url)) FrameLoop::post(bindStatic([onFailure = std::move(onFailure)] { reportUnopened(onFailure); }));
  } else if (const std::optional<pid_t> child = launchOpener(url)) {
    awaitOpener(*child, std::move(onFailure));
  } else {
    Logger::warn("A URL was not opened, since xdg-open cannot be started");
    return false;
  }
  return true;
}

void System::setUrlOpener(Callback<bool(const std::string&)> opener) {
  runLong<State>().urlOpener = std::move(opener);
}

}  // namespace vyx
