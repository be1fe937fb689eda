#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"

namespace vyx::content {

using Path = std::filesystem::path;

std::optional<std::string> tryRead(const Path& file);
/// Throws when the file cannot be read.
std::string read(const Path& file);
/// Makes the folders on the way, and leaves a file alone that already holds these bytes.
void write(const Path& file, ByteView bytes);
/// Every file below `folder`, relative to it, in order. A missing folder has none.
std::vector<std::string> filesBelow(const Path& folder);

std::string digest(std::string_view text);

}  // namespace vyx::content
