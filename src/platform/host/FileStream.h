#pragma once

#include <memory>

#include "platform/host/Files.h"

namespace vyx {

class NativeFile;

/// A file opened for update, read and written at any position. Blocking calls throw an `IOError`; the others complete
/// as those of `Files` do, so that a chain of them costs a frame for each link.
class FileStream : public RefCounted {
public:
  /// Keeps the content of the file; makes a missing one, with its folders.
  explicit FileStream(const std::string& path);

  const std::string& path() const { return path_; }
  std::uint64_t size() const;

  /// Fewer bytes than asked for where the file ends.
  Bytes read(std::uint64_t position, std::size_t count) const;
  /// A gap before the position is filled with zeros.
  void write(std::uint64_t position, ByteView bytes);

  void readAsync(std::uint64_t position, std::size_t count, Callback<void(std::optional<Bytes>&)> done) const;
  void writeAsync(std::uint64_t position, Bytes bytes, Callback<void(bool)> done = {});

  /// Operations under way still complete, and `done` is called after them. Later ones fail.
  void close(Action done = {});

private:
  std::string path_;
  // Shared with the thread that works on files.
  std::shared_ptr<NativeFile> file_;
};

}  // namespace vyx
