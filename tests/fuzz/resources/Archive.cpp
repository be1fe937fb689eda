// An input is a list of patches to a sound archive: two bytes of offset, which only reach the blocks that describe the
// files, and the byte to put there. A last odd byte cuts the file short. Whatever opens must keep what is stored next.
#include <cstdlib>

#include "base/Logger.h"
#include "resources/archive/Volume.h"
#include "support/base/TempDir.h"

namespace vyx {
namespace {

constexpr int FILE_COUNT = 30;
constexpr std::size_t PATCHED_BLOCKS[] = {0, 1, 2, 26};

Bytes makeSoundArchive(const TempDir& folder) {
  Logger::setConsole(bindStatic([] {}));
  arfs::Volume volume(folder / "sound", "others", "");
  for (int i = 0; i < FILE_COUNT; ++i) volume.create(std::to_string(i), Bytes(i < 24 ? 10 : 5000, 7));
  return folder.read("sound");
}

Bytes patched(Bytes archive, ByteReader patches) {
  while (patches.available() >= 3) {
    const std::size_t offset = patches.readU16();
    const std::size_t block = PATCHED_BLOCKS[offset / arfs::BLKSIZE % std::size(PATCHED_BLOCKS)];
    archive[block * arfs::BLKSIZE + offset % arfs::BLKSIZE] = patches.readU8();
  }
  if (patches.available() == 1) archive.resize(archive.size() * patches.readU8() / 256);
  return archive;
}

void exercise(ByteView input) {
  static const TempDir folder;
  static const Bytes sound = makeSoundArchive(folder);
  folder.write("damaged", patched(sound, ByteReader(input)));

  std::optional<arfs::Volume> volume;
  try {
    volume.emplace(folder / "damaged", "", "");
  } catch (const Error&) {
    return;
  }
  for (int i = 0; i < FILE_COUNT; ++i) {
    volume->load(std::to_string(i));
    if (i % 7 == 0) volume->unlink(std::to_string(i));
  }
  const Bytes content(30000, 9);
  for (const char* name : {"1", "new", "25"}) volume->create(name, content);
  volume.emplace(folder / "damaged", "", "");
  for (const char* name : {"1", "new", "25"}) {
    if (volume->load(name) != content) std::abort();
  }
}

}  // namespace
}  // namespace vyx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vyx::exercise({data, size});
  return 0;
}
