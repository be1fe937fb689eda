#pragma once

#include <string>

#include "base/Bytes.h"

namespace vyx {

/// An open file of the operating system. It knows nothing of the frame loop, so any thread may use it.
class NativeFile {
public:
  enum class Mode {
    READ,
    /// Makes a missing file, with its folders.
    UPDATE,
    /// The same, and empties the file.
    REPLACE,
  };

  NativeFile(std::string path, Mode mode);
  NativeFile(const NativeFile&) = delete;
  NativeFile& operator=(const NativeFile&) = delete;
  ~NativeFile();

  std::uint64_t size() const;
  Bytes read(std::uint64_t position = 0, std::size_t count = SIZE_MAX) const;
  void write(std::uint64_t position, ByteView bytes) const;
  /// Returns once the disk has the content.
  void sync() const;

private:
  [[noreturn]] void fail(const char* action) const;

  std::string path_;
  int descriptor_ = -1;
};

}  // namespace vyx
