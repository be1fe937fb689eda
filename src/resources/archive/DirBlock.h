#pragma once

#include <string>
#include <vector>

#include "resources/archive/Blocks.h"

namespace vyx::arfs {

struct DirEntry {
  static constexpr std::size_t SizeOfDirEntry = 82;
  /// In bytes.
  static constexpr std::size_t MAX_PATH_LENGTH = 64;
  static constexpr std::int8_t NORMAL_FILE = 0;
  static constexpr std::int8_t DIRECTORY_FILE = 1;
  static constexpr std::int8_t REMOVED_FILE = 2;

  std::string fileName;
  std::int8_t type = NORMAL_FILE;
  std::int32_t size = 0;
  BlockNo firstBlkNo = 0;

  bool isRemoved() const { return type == REMOVED_FILE; }

  void writeTo(ByteWriter& out) const;
  static DirEntry readFrom(ByteReader& in);
};

/// One block of the directory's chain.
struct DirBlock {
  /// As many as fit; new entries stop one short of it.
  static constexpr std::size_t MAX_NUM_ENTRIES = 24;

  std::int16_t seqno = 0;
  BlockNo myBlkNo = 0;
  BlockNo nextBlkNo = 0;
  /// In slot order, the removed ones included.
  std::vector<DirEntry> entries;
  bool dirty = true;

  bool hasRoom() const;
  /// Returns the entry's slot. There must be room.
  std::size_t add(DirEntry entry);

  Frame writeTo() const;
  /// Throws for a garbled payload.
  static DirBlock readFrom(const Frame& frame);
};

}  // namespace vyx::arfs
