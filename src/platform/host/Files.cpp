/*
 * Blocking operations on whole files, and asynchronous ones that go through `FileWorker`. A
 * blocking read, write or removal first settles the queued work on its path and then runs on the
 * caller's thread; an asynchronous one joins the queue. Both ways of writing fill a draft beside
 * the file and rename it into place. Failures become an `IOError`, which an asynchronous job turns
 * into an empty result or false.
 */
#include "platform/host/Files.h"

#include <atomic>

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include <algorithm>
#include <filesystem>

#include "base/Json.h"
#include "platform/host/FileWorker.h"
#include "platform/host/NativeFile.h"
#include "platform/host/Png.h"

namespace vyx {
namespace {

namespace fs = std::filesystem;

void check(const std::error_code& error, const char* action, const std::string& path) {
  if (error) throw IOError(fmt::format("cannot {} {}: {}", action, path, error.message()));
}

// A file whose write is still queued must count as present, so that work is waited for first. A
// missing file is an ordinary status here and throws nothing.
fs::file_status settledStatus(const std::string& path) {
  FileWorker::settle(path);
  std::error_code absent;
  return fs::status(path, absent);
}

// Jobs on the workers read through this and not through `Files::read`, whose settling would wait
// for the very job that called it.
Bytes readWhole(const std::string& path) {
  return NativeFile(path, NativeFile::Mode::READ).read();
}

// "save" and process 812 give "save.812.part". `removeStaleDrafts` takes this form apart again, so
// the two must change together.
std::string draftOf(const std::string& path, long process) {
  return fmt::format("{}.{}.part", path, process);
}

/// So that the new name outlasts a power cut too.
void syncFolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw IOError(fmt::format("cannot open the folder of {}", path));
  // The result is kept until the descriptor is closed, so that a failure does not leak it.
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  if (!synced) throw IOError(fmt::format("cannot write the folder of {}", path));
}

// Signal 0 is not delivered and only tests that the process exists; EPERM means that it does,
// under another user. Zero and negative numbers would address process groups, hence the first
// test. A number since taken by another process counts as running, and its draft stays.
bool isRunning(long process) {
  return process > 0 && (kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM);
}

void replaceWhole(const std::string& path, ByteView content, Files::Durability durability) {
  // Named after the process, since two clients may share a folder.
  const std::string draft = draftOf(path, getpid());
  std::error_code error;
  try {
    const NativeFile file(draft, NativeFile::Mode::REPLACE);
    file.write(0, content);
    // The content must reach the disk before the rename does, or a power cut could leave the new
    // name on a file without its bytes.
    if (durability == Files::Durability::ON_DISK) file.sync();
    fs::rename(draft, path, error);
    check(error, "replace", path);
    if (durability == Files::Durability::ON_DISK) syncFolderOf(path);
  } catch (const IOError&) {
    // The removal's own error is ignored, so the caller hears of the first failure. When only the
    // folder's sync failed, the draft has already become the file, and there is nothing to remove.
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

void Files::removeStaleDrafts(const std::string& path) {
  const fs::path file(path);
  const std::string prefix = file.filename().string() + ".";
  for (const std::string& name : list(file.parent_path().string())) {
    if (!name.starts_with(prefix) || !name.ends_with(".part")) continue;
    // The 5 is the length of ".part": "save.812.part" with the prefix "save." leaves 13 - 5 - 5 =
    // 3 characters, "812". For "save.part" the length wraps round, the view runs to the end and
    // holds "part", which is no number and is passed over below.
    const std::string_view digits = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 5);
    long process = 0;
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    // The whole middle must be a number, so a file that merely looks similar is kept. This process
    // counts as running, so its own drafts stay.
    if (digits.empty() || problem != std::errc() || end != digits.data() + digits.size() || isRunning(process))
      continue;
    std::error_code error;
    fs::remove(file.parent_path() / name, error);
  }
}

bool Files::canRead(const std::string& path) {
  const fs::file_status status = settledStatus(path);
  if (fs::is_directory(status)) return access(path.c_str(), R_OK | X_OK) == 0;
  return fs::is_regular_file(status) && access(path.c_str(), R_OK) == 0;
}

std::vector<std::string> Files::list(const std::string& folder) {
  std::vector<std::string> names;
  if (!isFolder(folder)) return names;
  std::error_code error;
  // An error also ends the loop, and the check after it then throws, so a partial list is never
  // returned.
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
  // What an unprivileged process may use, which can be less than all that is free. Writes still
  // queued are not yet counted.
  return space.available;
}

Bytes Files::read(const std::string& path) {
  FileWorker::settle(path);
  return readWhole(path);
}

Json Files::readJson(const std::string& path) {
  return Json::parse(asText(read(path)));
}

void Files::write(const std::string& path, ByteView content, Durability durability) {
  // Besides keeping the order, this leaves the draft's name free: a queued write of the same path
  // uses the same one.
  FileWorker::settle(path);
  replaceWhole(path, content, durability);
}

namespace {

std::string backupListOf(const fs::path& file) {
  return (file.parent_path() / ".nobackup").string();
}

std::vector<std::string> backupList(const std::string& listPath) {
  std::vector<std::string> names;
  if (!Files::exists(listPath)) return names;
  const Bytes bytes = Files::read(listPath);
  std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    // Without a last newline `end` is npos, and the line is all that remains. "a\n\nb" gives "a"
    // and "b"; the empty line is dropped.
    const std::string_view line = rest.substr(0, end);
    if (!line.empty()) names.emplace_back(line);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return names;
}

}  // namespace

void Files::excludeFromBackup(const std::string& path) {
  const fs::path file(path);
  const std::string listPath = backupListOf(file);
  std::vector<std::string> names = backupList(listPath);
  const std::string name = file.filename().string();
  // A name stands in the list once, and a repeated call writes nothing.
  if (std::ranges::find(names, name) != names.end()) return;
  names.push_back(name);
  std::string text;
  for (const std::string& entry : names) text += entry + "\n";
  write(listPath, asBytes(text));
}

bool Files::isExcludedFromBackup(const std::string& path) {
  const fs::path file(path);
  const std::vector<std::string> names = backupList(backupListOf(file));
  return std::ranges::find(names, file.filename().string()) != names.end();
}

bool Files::remove(const std::string& path) {
  FileWorker::settle(path);
  std::error_code error;
  // A missing path is no error and counts as 0 removed, which gives false.
  const std::uintmax_t removed = fs::remove_all(path, error);
  check(error, "delete", path);
  return removed > 0;
}

void Files::readAsync(const std::string& path, Callback<void(std::optional<Bytes>&)> done) {
  // The path is captured by value, as the work may run after the caller's string is gone. It
  // shares the ordered thread with the writes, so it finds what earlier calls wrote.
  auto work = [path] { return readWhole(path); };
  FileWorker::read(path, std::move(work), std::move(done));
}

void Files::readPictureAsync(const std::string& path, Callback<void(const Ref<Bitmap>&)> done) {
  // The picture is made on the worker and touched here alone once the job has ended. It leaves the shared slot at
  // once, so that the worker, which may let go of the slot last, never counts its references.
  const auto result = std::make_shared<Ref<Bitmap>>();
  auto work = [path, result] { *result = decodePng(readWhole(path)); };
  FileWorker::runApart(path, std::move(work), bindStatic([result, done = std::move(done)](bool /*succeeded*/) {
                         const Ref<Bitmap> picture = std::exchange(*result, nullptr);
                         done(picture);
                       }));
}

void Files::decodePictureAsync(const std::string& label, Bytes file, Callback<void(const Ref<Bitmap>&)> done) {
  const auto result = std::make_shared<Ref<Bitmap>>();
  auto work = [file = std::move(file), result] { *result = decodePng(file); };
  // A failed decode leaves the slot null, so the callback gets a null picture and the flag is not
  // needed.
  FileWorker::runApart(label, std::move(work), bindStatic([result, done = std::move(done)](bool /*succeeded*/) {
                         const Ref<Bitmap> picture = std::exchange(*result, nullptr);
                         done(picture);
                       }));
}

void Files::writeAsync(const std::string& path, Bytes content, Callback<void(bool)> done) {
  auto work = [path, content = std::move(content)] { replaceWhole(path, content, Durability::CACHED); };
  FileWorker::run(path, std::move(work), std::move(done));
}

void Files::writeAsync(const std::string& path, Bytes content, Callback<void(bool)> done,
                       Callback<void(std::size_t)> progress) {
  const std::string draft = draftOf(path, getpid());
  const auto shared = std::make_shared<const Bytes>(std::move(content));
  // Once a part has failed, the later ones and the renaming fail too, on the worker, and the frame loop hears of the
  // first failure alone.
  const auto broken = std::make_shared<std::atomic<bool>>(false);
  // Needs no atomic: only the completions touch it, and they run on the frame loop's thread.
  const auto failed = std::make_shared<bool>(false);
  const std::size_t size = shared->size();
  // The test for 0 gives empty content one part, which still creates the draft. 150000 bytes make
  // three parts, reporting 84464, 18928 and 0 bytes left.
  for (std::size_t start = 0; start == 0 || start < size; start += WRITE_PART) {
    const std::size_t end = std::min(size, start + WRITE_PART);
    auto work = [draft, shared, start, end, broken] {
      if (*broken) throw IOError("an earlier part of " + draft + " was not written");
      try {
        // Only the first part starts the draft anew; the others must keep what is already in it.
        const NativeFile file(draft, start == 0 ? NativeFile::Mode::REPLACE : NativeFile::Mode::UPDATE);
        file.write(start, ByteView(shared->data() + start, end - start));
      } catch (...) {
        *broken = true;
        throw;
      }
    };
    FileWorker::run(path, std::move(work), bindStatic([failed, progress, draft, done, pending = size - end](bool ok) {
                      if (*failed) return;
                      if (!ok) {
                        *failed = true;
                        // The worker set `broken` before this runs, so the later parts throw
                        // before they open the draft and cannot bring it back.
                        std::error_code error;
                        fs::remove(draft, error);
                        if (done) done(false);
                        return;
                      }
                      if (progress) progress(pending);
                    }));
  }
  auto rename = [draft, path, broken] {
    if (*broken) throw IOError("an earlier part of " + draft + " was not written");
    std::error_code error;
    fs::rename(draft, path, error);
    check(error, "replace", path);
  };
  // Queued after all the parts on the same thread, so it sees a complete draft. `done` is called
  // from here unless a part has already reported the failure.
  FileWorker::run(path, std::move(rename), bindStatic([failed, done](bool ok) {
                    if (*failed) return;
                    if (done) done(ok);
                  }));
}

}  // namespace vyx
