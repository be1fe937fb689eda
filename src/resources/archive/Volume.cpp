/*
 * Stores, reads and removes files in an open volume. `create` writes the data into newly allocated
 * blocks, then swaps the entry in memory; `unlink` marks the entry removed. Both leave the old
 * chain in `removedChains_` and end in `save`, which orders the writes and frees those chains
 * last.
 */
#include "resources/archive/Volume.h"

#include <algorithm>

#include "base/Logger.h"

namespace vyx::arfs {

/// Visits (first block, offset in the file's content, byte count) for each run of consecutive blocks.
template <class Visit>
void Volume::forEachRun(const DirEntry& entry, Visit visit) const {
  const auto size = static_cast<std::size_t>(entry.size);
  BlockNo block = entry.firstBlkNo;
  std::size_t offset = 0;
  do {
    // For a size of 5000 and the chain 10 → 11 → 20, this visits (10, 0, 4096) and then (20, 4096,
    // 904). An empty file gets one visit with a count of 0. The chain must be long enough for the
    // size, as `create` and `checkChains` see to.
    const BlockNo first = block;
    while (fat_[block] == block + 1) ++block;
    const std::size_t count = std::min((block - first + 1) * BLKSIZE, size - offset);
    visit(first, offset, count);
    offset += count;
    block = fat_[block];
  } while (offset < size);
}

std::optional<Bytes> Volume::load(std::string_view name) {
  const auto found = directory_.find(name);
  if (found == directory_.end()) return std::nullopt;
  Bytes bytes;
  forEachRun(entryAt(found->second), [&](BlockNo first, std::size_t offset, std::size_t count) {
    Bytes run = readDataBlocks(first, count);
    if (offset == 0) {
      bytes = std::move(run);
    } else {
      bytes.insert(bytes.end(), run.begin(), run.end());
    }
  });
  return bytes;
}

Bytes Volume::readDataBlocks(BlockNo first, std::size_t byteCount) const {
  Bytes bytes = file_.read(first * BLKSIZE, byteCount);
  if (bytes.size() < byteCount) throw IOError("the archive ends inside the blocks from " + textForm(first));
  return bytes;
}

void Volume::create(const std::string& name, ByteView bytes) {
  if (name.size() > DirEntry::MAX_PATH_LENGTH) throw Error("the name is too long for an archive: " + name);
  if (bytes.size() > INT32_MAX) throw Error("the file is too large for an archive: " + name);

  // The directory slot is found before any data is written. No entry names the new chain until
  // `add`, so a failure in `writeData` leaves an older file of that name untouched.
  const std::size_t block = reserveDirEntry();
  DirEntry entry{.fileName = name, .size = static_cast<std::int32_t>(bytes.size())};
  entry.firstBlkNo = fat_.allocateChain(blocksFor(bytes.size()));
  writeData(entry, bytes);

  // The new entry is added while the old one still counts as in use, so it cannot land in the old
  // one's slot.
  const Slot slot{block, dirTable_[block].add(std::move(entry))};
  const auto [found, isNew] = directory_.try_emplace(name, slot);
  if (!isNew) removeEntry(std::exchange(found->second, slot));
  save();
}

bool Volume::unlink(std::string_view name) {
  const auto found = directory_.find(name);
  if (found == directory_.end()) return false;
  removeEntry(found->second);
  directory_.erase(found);
  save();
  return true;
}

void Volume::save() {
  // A stored list must be gone before its blocks are used again, or the next run would free them a second time.
  if (!header_.rmblks.empty()) {
    // Works on a copy, so that `header_` keeps its list if the write throws.
    Header emptied = header_;
    emptied.rmblks.clear();
    writeBlock({.payload = emptied.save()});
    header_ = std::move(emptied);
  }
  writeFAT();
  writeDirectory();
  // Only now does no stored entry name these chains. Freeing them earlier would let the table on
  // disk offer blocks that a stored name still uses; the second `writeFAT` records the change.
  for (const BlockNo first : std::exchange(removedChains_, {})) fat_.setRemovedBlock(first);
  writeFAT();
}

std::size_t Volume::reserveDirEntry() {
  const auto found = std::ranges::find_if(dirTable_, &DirBlock::hasRoom);
  if (found != dirTable_.end()) return found - dirTable_.begin();

  DirBlock& tail = dirTable_.back();
  if (tail.nextBlkNo != 0) {
    Logger::trace("{}[ERROR} [Arfs] reserveDirEntry. directory tail was lost. losted block = {}", tracePrefix_,
                  tail.nextBlkNo);
  }
  DirBlock added{.seqno = static_cast<std::int16_t>(tail.seqno + 1), .myBlkNo = fat_.getNextBlkNo()};
  // The link is kept twice, in the table and in the block's own frame. Both are set before
  // `push_back`, which may move the vector's elements and leave `tail` dangling.
  fat_.setBlockNo(tail.myBlkNo, added.myBlkNo);
  tail.nextBlkNo = added.myBlkNo;
  tail.dirty = true;
  dirTable_.push_back(std::move(added));
  return dirTable_.size() - 1;
}

void Volume::markRemoved(Slot slot) {
  entryAt(slot).type = DirEntry::REMOVED_FILE;
  dirTable_[slot.block].dirty = true;
}

void Volume::removeEntry(Slot slot) {
  markRemoved(slot);
  removedChains_.push_back(entryAt(slot).firstBlkNo);
}

void Volume::writeData(const DirEntry& entry, ByteView bytes) {
  try {
    forEachRun(entry, [&](BlockNo first, std::size_t offset, std::size_t count) {
      Bytes run = toBytes(bytes.subspan(offset, count));
      // Fills the last block with zeros, say from 904 bytes to 2048. `checkChains` counts whole
      // blocks in the file, so a partial one at its end would look truncated.
      run.resize(blocksFor(count) * BLKSIZE);
      file_.write(first * BLKSIZE, run);
    });
  } catch (const std::exception&) {
    fat_.setRemovedBlock(entry.firstBlkNo);
    throw;
  }
}

// Both chains are written from their ends, so that no stored block links to one that is not there yet.
void Volume::writeFAT() {
  for (int seqno = fat_.numFat() - 1; seqno >= 0; --seqno) {
    if (!fat_.isDirty(seqno)) continue;
    writeBlock(fat_.save(seqno));
    // Cleared after the write, so a table whose write throws stays dirty for the next `save`.
    fat_.setClean(seqno);
  }
}

void Volume::writeDirectory() {
  for (auto block = dirTable_.rbegin(); block != dirTable_.rend(); ++block) {
    if (!block->dirty) continue;
    writeBlock(block->writeTo());
    block->dirty = false;
  }
}

}  // namespace vyx::arfs
