/*
 * Reads, writes, lists and digests files for the content tools. Reading has a form that returns
 * nothing on failure and one that throws, and writing uses the first to compare before it touches
 * the disk.
 */
#include "tools/content/Files.h"

#include <algorithm>
#include <fstream>

#include "base/Crypto.h"
#include "base/Error.h"

namespace vyx::content {

namespace fs = std::filesystem;

std::optional<std::string> tryRead(const Path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string text(size, '\0');
  // Getting fewer bytes than the size promised also counts as a failure.
  if (!std::ifstream(file, std::ios::binary).read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return text;
}

std::string read(const Path& file) {
  auto text = tryRead(file);
  if (!text) throw Error("cannot read " + file.string());
  return std::move(*text);
}

void write(const Path& file, ByteView bytes) {
  const std::string_view text = asText(bytes);
  // A missing file never compares equal, so even an empty one gets written.
  if (tryRead(file) == text) return;
  fs::create_directories(file.parent_path());

  // A build that is interrupted must not leave half a file.
  const Path draft = file.string() + ".part";
  // The flush brings a full disk to light before the rename replaces the old file.
  if (!(std::ofstream(draft, std::ios::binary) << text << std::flush)) throw Error("cannot write " + file.string());
  fs::rename(draft, file);
}

std::vector<std::string> filesBelow(const Path& folder) {
  std::vector<std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).string());
  // Directory iteration has no fixed order.
  std::ranges::sort(files);
  return files;
}

std::string digest(std::string_view text) {
  return crypto::toHex(crypto::md5(asBytes(text)));
}

}  // namespace vyx::content
