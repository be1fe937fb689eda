#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/Json.h"
#include "protocol/Value.h"

namespace vyx::server {

/// The folder of files that the server hands out, the master data among them.
class StaticArea {
public:
  /// Throws, naming it, when the folder is missing or cannot be read.
  explicit StaticArea(const std::string& folder);

  /// None for whatever is not a file inside the folder, also by way of a link.
  std::optional<Bytes> read(std::string_view path) const;
  /// The file read as JSON text; none where `read` finds none, and what cannot be parsed throws.
  std::optional<Json> readJson(std::string_view path) const;

  /// The highest VERSION among the files "setting/setting.dat.VERSION.0"; 0 without one.
  std::int32_t masterVersion() const;
  /// The `GameDef` of that version; null without one.
  const Value& masterData();

private:
  std::filesystem::path root_;
  std::int32_t loadedVersion_ = -1;
  Value masterData_;
};

}  // namespace vyx::server
