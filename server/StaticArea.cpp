/*
 * Reads files beneath one folder, whose canonical path the constructor fixes. Every file's content
 * comes through read, which confines the path first. The master data is decoded once per version
 * and kept, while the version itself is looked up in the folder on each call, so a newer file is
 * noticed without a restart.
 */
#include "server/StaticArea.h"

#include <fmt/core.h>

#include <unistd.h>

#include <fstream>

#include "base/Compression.h"
#include "base/Number.h"
#include "base/Path.h"
#include "base/StringUtil.h"
#include "protocol/CompatibleDataIO.h"

namespace vyx::server {

namespace fs = std::filesystem;

StaticArea::StaticArea(const std::string& folder) {
  std::error_code missing;
  root_ = fs::canonical(folder, missing);
  if (!fs::is_directory(root_, missing)) throw Error("there is no static folder " + folder);
  // Else every file would be missing, and the server would look well while serving nothing.
  std::error_code unreadable;
  fs::directory_iterator listing(root_, unreadable);
  if (unreadable || ::access(root_.c_str(), R_OK | X_OK) != 0)
    throw Error("cannot read the static folder " + folder + ": " + unreadable.message());
}

std::optional<Bytes> StaticArea::read(std::string_view path) const {
  const std::optional<std::string> confined = confinePath(root_.string(), path);
  if (!confined) return std::nullopt;
  std::error_code missing;
  const fs::path file = fs::canonical(*confined, missing);
  // Links are resolved by now, so one that leads outside fails the prefix test. The trailing slash
  // matters: with root /srv/static, /srv/static2/a must not match. A missing file leaves an empty
  // path, which fails too.
  if (!file.string().starts_with((root_ / "").string()) || !fs::is_regular_file(file, missing)) return std::nullopt;

  Bytes content(fs::file_size(file));
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(reinterpret_cast<char*>(content.data()), std::ssize(content)))
    throw Error("cannot read " + *confined);
  return content;
}

std::optional<Json> StaticArea::readJson(std::string_view path) const {
  const std::optional<Bytes> file = read(path);
  if (!file) return std::nullopt;
  return Json::parse(asText(*file));
}

std::int32_t StaticArea::masterVersion() const {
  std::int64_t version = 0;
  std::error_code missing;
  for (const fs::directory_entry& entry : fs::directory_iterator(root_ / "setting", missing)) {
    // "setting.dat.12.0" splits into four parts and gives 12; a third part that is no number
    // counts as 0.
    const std::vector<std::string> parts = StringUtil::split(entry.path().filename().string(), ".");
    if (parts.size() == 4 && parts[0] == "setting" && parts[1] == "dat" && parts[3] == "0")
      version = std::max(version, parseInteger(parts[2]).value_or(0));
  }
  return static_cast<std::int32_t>(version);
}

const Value& StaticArea::masterData() {
  if (const std::int32_t version = masterVersion(); version != loadedVersion_) {
    const std::optional<Bytes> file = read(fmt::format("setting/setting.dat.{}.0", version));
    masterData_ = file ? CompatibleDataIO::decode(isCompressed(*file) ? uncompress(*file) : *file) : nullptr;
    // Set only after decoding, so a throw leaves the next call to try again.
    loadedVersion_ = version;
  }
  return masterData_;
}

}  // namespace vyx::server
