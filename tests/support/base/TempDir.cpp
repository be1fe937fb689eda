/*
 * Makes a folder of its own under the system's temporary one and removes it with everything in it.
 */
#include "support/base/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/Error.h"

namespace vyx {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "vyx-XXXXXX") {
  // `mkdtemp` writes the unique name over the six X's in place, so `path_` holds the real folder
  // afterwards.
  if (!mkdtemp(path_.data())) throw Error("cannot make " + path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // With an error code it does not throw on failure, which a destructor must not do.
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(std::string_view name, ByteView content) const {
  const std::filesystem::path file = *this / name;
  std::filesystem::create_directories(file.parent_path());
  if (!(std::ofstream(file, std::ios::binary) << asText(content))) throw Error("cannot write " + file.string());
}

Bytes TempDir::read(std::string_view name) const {
  std::ifstream file(*this / name, std::ios::binary);
  if (!file) throw Error("cannot read " + *this / name);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

bool TempDir::has(std::string_view name) const {
  return std::filesystem::exists(*this / name);
}

}  // namespace vyx
