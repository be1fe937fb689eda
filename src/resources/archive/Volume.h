#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/StringMap.h"
#include "platform/host/FileStream.h"
#include "resources/archive/DirBlock.h"
#include "resources/archive/FAT.h"
#include "resources/archive/Header.h"

namespace vyx::arfs {

/// An open archive, with its table and directory in memory. Every call blocks, and throws when the file fails it.
///
/// Data is written before the table that allocates it, that before the entry that names it, and a chain is freed only
/// once no stored entry names it. So wherever writing stops, each stored name stands for a whole file.
class Volume {
public:
  /// Makes a missing file into an empty archive. Throws for one that is too damaged to be written to safely.
  /// `tracePrefix` begins its diagnostic lines.
  Volume(const std::string& file, const std::string& comment, std::string tracePrefix);

  bool exists(std::string_view name) const { return directory_.contains(name); }
  /// None for a name that is not there.
  std::optional<Bytes> load(std::string_view name);
  void create(const std::string& name, ByteView bytes);
  /// False for a name that is not there.
  bool unlink(std::string_view name);
  /// Writes whatever differs from the file.
  void save();

private:
  struct Slot {
    std::size_t block;
    std::size_t index;
  };

  void makeArfsInfo(const std::string& comment);
  void readArfsInfo();
  Bytes readDataBlocks(BlockNo first, std::size_t byteCount) const;
  Frame readBlock(BlockNo block);
  void readFAT();
  void readDirectory();
  DirBlock readDirBlock(BlockNo block);
  void extractEntries();
  void checkChains();

  DirEntry& entryAt(Slot slot) { return dirTable_[slot.block].entries[slot.index]; }
  std::size_t reserveDirEntry();
  void markRemoved(Slot slot);
  void removeEntry(Slot slot);
  template <class Visit>
  void forEachRun(const DirEntry& entry, Visit visit) const;
  void writeData(const DirEntry& entry, ByteView bytes);
  void writeBlock(const Frame& frame) { file_.write(frame.own * BLKSIZE, frame.toBlock()); }
  void writeFAT();
  void writeDirectory();

  std::string tracePrefix_;
  bool isNew_;
  FileStream file_;
  Header header_;
  FAT fat_;
  std::vector<DirBlock> dirTable_;
  StringMap<Slot> directory_;
  /// Chains whose entries were removed in memory, and may still stand in the file.
  std::vector<BlockNo> removedChains_;
};

}  // namespace vyx::arfs
