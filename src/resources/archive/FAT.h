#pragma once

#include <vector>

#include "resources/archive/Blocks.h"

namespace vyx::arfs {

/// The allocation table: for each block, whether it is free, ends a chain, or which block follows it. It is stored in
/// a chain of table blocks, each further one on the last block that the one before it describes.
class FAT {
public:
  /// Entries in one table block.
  static constexpr BlockNo FATSIZE = 678;
  static constexpr BlockNo FREE = 0;
  static constexpr BlockNo LAST = -1;

  /// The table of a new archive, with the header, itself and the root directory in use.
  static FAT makeNew();
  static BlockNo blockOfTable(int seqno) { return seqno == 0 ? 1 : seqno * FATSIZE - 1; }
  /// Whether a file or the directory may lie there.
  bool isOrdinary(BlockNo block) const { return block > 1 && block < size() && block % FATSIZE != FATSIZE - 1; }

  int numFat() const { return static_cast<int>(dirty_.size()); }
  BlockNo size() const { return static_cast<BlockNo>(entries_.size()); }
  /// Appends a table block as it was read.
  void load(ByteView payload);
  Frame save(int seqno) const;
  bool isDirty(int seqno) const { return dirty_[seqno]; }
  void setClean(int seqno) { dirty_[seqno] = false; }

  /// `FREE` beyond the last table.
  BlockNo operator[](BlockNo block) const { return block >= 0 && block < size() ? entries_[block] : FREE; }
  /// Returns the old entry; does nothing beyond the last table.
  BlockNo setBlockNo(BlockNo block, BlockNo value);
  /// Frees the chain that starts at the block.
  void setRemovedBlock(BlockNo block);
  /// Takes the lowest free block, as a chain of one.
  BlockNo getNextBlkNo();
  /// The first block of a new chain.
  BlockNo allocateChain(std::size_t length);

private:
  void addTable();

  std::vector<BlockNo> entries_;
  std::vector<bool> dirty_;
  /// No block below this one is free.
  BlockNo searchFrom_ = 0;
};

}  // namespace vyx::arfs
