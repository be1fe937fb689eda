#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/Error.h"
#include "base/Ref.h"

namespace vyx {

class Bitmap;
class Json;

class IOError : public Error {
public:
  explicit IOError(const std::string& message, SourcePlace place = SourcePlace::current()) : Error(message, place) {}
  std::string_view name() const override { return "IOError"; }
};

/// Whole files by their native paths; see `Folders` and `confinePath`. What fails throws an `IOError`.
/// Operations on a file take effect in the order of their calls, be they blocking or not.
class Files {
public:
  enum class Durability { CACHED, ON_DISK };

  static bool exists(const std::string& path);
  static bool isFolder(const std::string& path);
  /// A file that this process may read, or a folder whose names it may list and whose files it may open.
  static bool canRead(const std::string& path);
  /// The names in a folder, sorted; none when there is no such folder.
  static std::vector<std::string> list(const std::string& folder);
  /// The bytes that can still be written to the folder's volume.
  static std::uint64_t freeSpace(const std::string& folder);

  static Bytes read(const std::string& path);
  /// The file read as JSON text; what cannot be read or parsed throws.
  static Json readJson(const std::string& path);
  /// Replaces the file in one step, so that nobody ever finds half of it. Makes its folders. Only its owner may read
  /// it.
  static void write(const std::string& path, ByteView content, Durability durability = Durability::CACHED);
  static void copy(const std::string& from, const std::string& to) { write(to, read(from)); }
  /// The drafts of `write` that a process which has ended left beside the file.
  static void removeStaleDrafts(const std::string& path);
  /// Leaves the file out of the device's backups. The desktop has no backup of its own, so it only records the file's
  /// name in the list ".nobackup" of its folder, for a backup tool to honour.
  static void excludeFromBackup(const std::string& path);
  static bool isExcludedFromBackup(const std::string& path);
  /// A file, or a folder with all that it holds. False when there was none.
  static bool remove(const std::string& path);

  // These never throw. They complete in the order of their calls; on the stepped clock, in the next frame.
  /// None when the file cannot be read. The callback may take the bytes.
  static void readAsync(const std::string& path, Callback<void(std::optional<Bytes>&)> done);
  /// Reads and decodes a picture off the frame's thread, beside other such pictures: only for files that nothing
  /// writes while the program runs, such as the package's. None when it cannot be read or is no sound picture.
  static void readPictureAsync(const std::string& path, Callback<void(const Ref<Bitmap>&)> done);
  /// Decodes a picture already read, in the same way. `label` names it to `FileWorker::settle`.
  static void decodePictureAsync(const std::string& label, Bytes file, Callback<void(const Ref<Bitmap>&)> done);
  /// The file is written even when the callback's owner is gone.
  static void writeAsync(const std::string& path, Bytes content, Callback<void(bool)> done = {});
  /// The same in parts of `WRITE_PART` bytes, each reporting the bytes still to be written (0 for the last) before the
  /// file takes its new content in one step. A failure reports no further progress, and leaves the file as it was.
  static void writeAsync(const std::string& path, Bytes content, Callback<void(bool)> done,
                         Callback<void(std::size_t)> progress);
  static constexpr std::size_t WRITE_PART = 64 * 1024;
};

}  // namespace vyx
