#pragma once

#include <string>
#include <vector>

#include "resources/archive/Blocks.h"

namespace vyx::arfs {

/// The payload of block 0. The defaults are those of a new archive.
struct Header {
  static constexpr std::int32_t MAGICNO = 0x7C62EAB3;
  static constexpr std::int16_t ARFS_VERSION = 21;

  std::int16_t version = ARFS_VERSION;
  BlockNo lastBlkNo = 2;
  BlockNo rootdirBlkNo = 2;
  BlockNo savedDirBlkNo = 2;
  BlockNo fatTableBlkNo = 1;
  BlockNo savedFatTableBlkNo = 0;
  std::string comment;
  /// The first blocks of the chains that wait to be freed.
  std::vector<BlockNo> rmblks;

  /// Throws for another format or an older version.
  static Header load(ByteView payload);
  Bytes save() const;
};

}  // namespace vyx::arfs
