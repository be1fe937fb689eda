#include "platform/host/NativeFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/host/Files.h"

namespace vyx {

NativeFile::NativeFile(std::string path, Mode mode) : path_(std::move(path)) {
  int flags = O_RDONLY;
  if (mode != Mode::READ) {
    flags = O_RDWR | O_CREAT | (mode == Mode::REPLACE ? O_TRUNC : 0);
    // A folder that cannot be made shows when the file is opened.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  }
  descriptor_ = open(path_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor_ < 0) fail("open");
}

NativeFile::~NativeFile() {
  close(descriptor_);
}

std::uint64_t NativeFile::size() const {
  struct stat status = {};
  if (fstat(descriptor_, &status) != 0) fail("measure");
  if (!S_ISREG(status.st_mode)) throw IOError(path_ + " is not a file");
  return static_cast<std::uint64_t>(status.st_size);
}

Bytes NativeFile::read(std::uint64_t position, std::size_t count) const {
  const std::uint64_t end = size();
  Bytes bytes(position < end ? std::min<std::uint64_t>(count, end - position) : 0);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t got = pread(descriptor_, &bytes[done], bytes.size() - done, static_cast<off_t>(position + done));
    if (got < 0) fail("read");
    if (got == 0) bytes.resize(done);
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

void NativeFile::write(std::uint64_t position, ByteView bytes) const {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t put = pwrite(descriptor_, &bytes[done], bytes.size() - done, static_cast<off_t>(position + done));
    if (put <= 0) fail("write");
    done += static_cast<std::size_t>(put);
  }
}

void NativeFile::sync() const {
  if (fdatasync(descriptor_) != 0) fail("write");
}

void NativeFile::fail(const char* action) const {
  const std::error_code error(errno, std::generic_category());
  throw IOError(fmt::format("cannot {} {}: {}", action, path_, error.message()));
}

}  // namespace vyx
