/*
 * Reads and writes one open file, either directly or as jobs for FileWorker under the file's path.
 * Direct calls settle that path first, then use the file on the calling thread.
 */
#include "platform/host/FileStream.h"

#include "platform/host/FileWorker.h"
#include "platform/host/NativeFile.h"

namespace vyx {
namespace {

// Jobs also come through here, so a closed stream fails inside the job, not where it was queued.
const NativeFile& opened(const std::shared_ptr<NativeFile>& file) {
  if (!file) throw IOError("the file stream is closed");
  return *file;
}

}  // namespace

FileStream::FileStream(const std::string& path) : path_(path) {
  FileWorker::settle(path_);
  file_ = std::make_shared<NativeFile>(path_, NativeFile::Mode::UPDATE);
}

std::uint64_t FileStream::size() const {
  FileWorker::settle(path_);
  return opened(file_).size();
}

Bytes FileStream::read(std::uint64_t position, std::size_t count) const {
  FileWorker::settle(path_);
  return opened(file_).read(position, count);
}

void FileStream::write(std::uint64_t position, ByteView bytes) {
  FileWorker::settle(path_);
  opened(file_).write(position, bytes);
}

void FileStream::readAsync(std::uint64_t position, std::size_t count,
                           Callback<void(std::optional<Bytes>&)> done) const {
  // The job holds its own reference, so closing the stream meanwhile does not take the file away
  // from it.
  auto work = [file = file_, position, count] { return opened(file).read(position, count); };
  FileWorker::read(path_, std::move(work), std::move(done));
}

void FileStream::writeAsync(std::uint64_t position, Bytes bytes, Callback<void(bool)> done) {
  auto work = [file = file_, position, bytes = std::move(bytes)] { opened(file).write(position, bytes); };
  FileWorker::run(path_, std::move(work), std::move(done));
}

void FileStream::close(Action done) {
  // Moving the file out empties the member at once, so later operations fail while queued ones
  // keep their reference.
  auto release = [file = std::move(file_)]() mutable { file.reset(); };
  FileWorker::run(path_, std::move(release), bindStatic(std::move(done)));
}

}  // namespace vyx
