/*
 * Works out the three folders once, in `setUp`, and hands out references to the stored paths from
 * then on. An empty path marks a folder that is not set up.
 */
#include "platform/host/Folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/Error.h"
#include "base/Ref.h"

namespace vyx {
namespace {

namespace fs = std::filesystem;

struct State {
  std::string package;
  std::string storage;
  std::string cache;
};

std::string userFolder(const char* variable, const char* belowHome) {
  // A relative value is passed over like a missing one. "/data" gives "/data/vyx"; otherwise HOME
  // "/home/u" gives "/home/u/.local/share/vyx".
  if (const char* folder = std::getenv(variable); folder && *folder == '/') return std::string(folder) + "/vyx";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw Error("there is no home folder: name a data folder with --data-dir");
  return std::string(home) + "/" + belowHome + "/vyx";
}

std::string makeWritable(const std::string& folder) {
  std::error_code error;
  // True only when a folder was made, so one that already existed keeps its permissions.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error || access(folder.c_str(), W_OK | X_OK) != 0) throw Error("cannot write to the data folder " + folder);
  // Needs an existing path, so it comes after the creation.
  return fs::canonical(folder);
}

const std::string& known(const std::string& folder) {
  if (folder.empty()) throw Error("the folders are not set up");
  return folder;
}

}  // namespace

void Folders::setUp(const std::string& packageDir, const std::string& dataDir) {
  std::error_code error;
  if (!fs::is_directory(packageDir, error)) throw Error("there is no package folder " + packageDir);
  // All three paths are worked out before the assignment, so a throw leaves the earlier state
  // whole.
  runLong<State>() = {
      fs::canonical(packageDir),
      makeWritable(dataDir.empty() ? userFolder("XDG_DATA_HOME", ".local/share") : dataDir + "/storage"),
      makeWritable(dataDir.empty() ? userFolder("XDG_CACHE_HOME", ".cache") : dataDir + "/cache"),
  };
}

const std::string& Folders::package() {
  return known(runLong<State>().package);
}

const std::string& Folders::storage() {
  return known(runLong<State>().storage);
}

const std::string& Folders::cache() {
  return known(runLong<State>().cache);
}

}  // namespace vyx
