#include "platform/host/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/host/FileWorker.h"
#include "platform/host/NativeFile.h"

namespace vyx {
namespace {

namespace fs = std::filesystem;

void check(const std::error_code& error, const char* action, const std::string& path) {
  if (error) throw IOError(fmt::format("cannot {} {}: {}", action, path, error.message()));
}

fs::file_status settledStatus(const std::string& path) {
  FileWorker::settle(path);
  std::error_code absent;
  return fs::status(path, absent);
}

Bytes readWhole(const std::string& path) {
  return NativeFile(path, NativeFile::Mode::READ).read();
}

void replaceWhole(const std::string& path, ByteView content, Files::Durability durability) {
  // Named after the process, since two clients may share a folder.
  const std::string draft = fmt::format("{}.{}.part", path, getpid());
  std::error_code error;
  try {
    const NativeFile file(draft, NativeFile::Mode::REPLACE);
    file.write(0, content);
    if (durability == Files::Durability::ON_DISK) file.sync();
    fs::rename(draft, path, error);
    check(error, "replace", path);
  } catch (const IOError&) {
    fs::remove(draft, error);
    throw;
  }
}

}  // namespace

bool Files::exists(const std::string& path) {
  return fs::exists(settledStatus(path));
}

bool Files::isFolder(const std::string& path) {
  return fs::is_directory(settledStatus(path));
}

bool Files::canRead(const std::string& path) {
  return fs::is_regular_file(settledStatus(path)) && access(path.c_str(), R_OK) == 0;
}

std::vector<std::string> Files::list(const std::string& folder) {
  std::vector<std::string> names;
  if (!isFolder(folder)) return names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  check(error, "list", folder);
  std::ranges::sort(names);
  return names;
}

std::uint64_t Files::freeSpace(const std::string& folder) {
  std::error_code error;
  const fs::space_info space = fs::space(folder, error);
  check(error, "measure", folder);
  return space.available;
}

Bytes Files::read(const std::string& path) {
  FileWorker::settle(path);
  return readWhole(path);
}

void Files::write(const std::string& path, ByteView content, Durability durability) {
  FileWorker::settle(path);
  replaceWhole(path, content, durability);
}

bool Files::remove(const std::string& path) {
  FileWorker::settle(path);
  std::error_code error;
  const std::uintmax_t removed = fs::remove_all(path, error);
  check(error, "delete", path);
  return removed > 0;
}

void Files::readAsync(const std::string& path, Callback<void(std::optional<Bytes>&)> done) {
  auto work = [path] { return readWhole(path); };
  FileWorker::read(path, std::move(work), std::move(done));
}

void Files::writeAsync(const std::string& path, Bytes content, Callback<void(bool)> done) {
  auto work = [path, content = std::move(content)] { replaceWhole(path, content, Durability::CACHED); };
  FileWorker::run(path, std::move(work), std::move(done));
}

}  // namespace vyx
