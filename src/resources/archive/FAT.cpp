/*
 * Keeps the allocation table as one flat array of entries, with a dirty flag for each stored table
 * of 678. Chains are taken and freed in memory, and the owner writes the dirty tables out with
 * `save`.
 */
#include "resources/archive/FAT.h"

#include <algorithm>

namespace vyx::arfs {
namespace {

// Entries are signed three-byte numbers, so the highest block number they can hold is 8388607.
constexpr BlockNo MAX_BLOCKS = 1 << 23;
constexpr std::size_t ENTRY_SIZE = 3;

}  // namespace

FAT FAT::makeNew() {
  FAT table;
  table.load({});
  for (const BlockNo block : {0, 1, 2}) table.setBlockNo(block, LAST);
  return table;
}

void FAT::load(ByteView payload) {
  ByteReader in(payload);
  // Entries missing from a short payload count as free, so an empty payload appends a whole free
  // table.
  for (BlockNo i = 0; i < FATSIZE; ++i) entries_.push_back(in.available() >= ENTRY_SIZE ? readInt3(in) : FREE);
  dirty_.push_back(false);
}

Frame FAT::save(int seqno) const {
  ByteWriter out;
  for (BlockNo i = 0; i < FATSIZE; ++i) writeInt3(out, entries_[seqno * FATSIZE + i]);
  return {blockOfTable(seqno), seqno + 1 < numFat() ? blockOfTable(seqno + 1) : 0, out.take()};
}

BlockNo FAT::setBlockNo(BlockNo block, BlockNo value) {
  if (block < 0 || block >= size()) return FREE;
  if (value == FREE) searchFrom_ = std::min(searchFrom_, block);
  dirty_[block / FATSIZE] = true;
  return std::exchange(entries_[block], value);
}

// The old entry leads to the next block: for 5 → 6 → end, the calls return 6 and then `LAST`,
// which stops the loop. A block that is already free stops it too.
void FAT::setRemovedBlock(BlockNo block) {
  while (block > 0) block = setBlockNo(block, FREE);
}

BlockNo FAT::getNextBlkNo() {
  while (searchFrom_ < size() && (entries_[searchFrom_] != FREE || !isOrdinary(searchFrom_))) ++searchFrom_;
  if (searchFrom_ == size()) addTable();
  setBlockNo(searchFrom_, LAST);
  return searchFrom_;
}

BlockNo FAT::allocateChain(std::size_t length) {
  const BlockNo first = getNextBlkNo();
  for (BlockNo last = first; length > 1; --length) {
    const BlockNo next = getNextBlkNo();
    // Links the previous block to the new one, which `getNextBlkNo` has already marked as the end.
    setBlockNo(std::exchange(last, next), next);
  }
  return first;
}

void FAT::addTable() {
  if (size() + FATSIZE > MAX_BLOCKS) throwError("the archive is full");
  // The second table goes to block 677, the last one the first table describes. `isOrdinary` keeps
  // such blocks from being handed out.
  const BlockNo block = blockOfTable(numFat());
  setBlockNo(blockOfTable(numFat() - 1), block);
  setBlockNo(block, LAST);
  load({});
}

}  // namespace vyx::arfs
