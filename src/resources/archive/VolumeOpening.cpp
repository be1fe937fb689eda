// How a volume is made or read, and what it refuses.
#include "base/Logger.h"
#include "resources/archive/Volume.h"

namespace vyx::arfs {
namespace {

/// Finds chains that loop, share a block, or lead where no data can lie.
class BlockClaims {
public:
  explicit BlockClaims(const FAT& fat) : fat_(fat), claimed_(fat.size()) {}

  void claim(BlockNo block) {
    // `isOrdinary` also checks the range, so it has to come before the lookup in `claimed_`.
    if (!fat_.isOrdinary(block) || claimed_[block]) throw Error("Invalid Block Number: " + textForm(block));
    claimed_[block] = true;
  }

  /// Returns the chain's length.
  std::size_t claimChain(BlockNo block, std::uint64_t blocksInFile) {
    // The loop ends for any table: a cycle meets a claimed block, and a chain that runs into a
    // free entry goes on to block 0, which `claim` refuses.
    for (std::size_t length = 1;; ++length) {
      claim(block);
      if (static_cast<std::uint64_t>(block) >= blocksInFile) throwError("the archive is truncated");
      block = fat_[block];
      if (block == FAT::LAST) return length;
    }
  }

private:
  const FAT& fat_;
  std::vector<bool> claimed_;
};

}  // namespace

// `isNew_` is declared before `file_`, so the file's existence is tested before the stream is
// constructed.
Volume::Volume(const std::string& file, const std::string& comment, std::string tracePrefix)
    : tracePrefix_(std::move(tracePrefix)), isNew_(!Files::exists(file)), file_(file) {
  if (isNew_) {
    makeArfsInfo(comment);
  } else {
    readArfsInfo();
  }
}

void Volume::makeArfsInfo(const std::string& comment) {
  header_.comment = comment;
  fat_ = FAT::makeNew();
  dirTable_.push_back({.myBlkNo = header_.rootdirBlkNo});
  save();
  // The header goes last. If making the archive stops before this, the file has no magic number
  // and the next open refuses it.
  writeBlock({.payload = header_.save()});
}

void Volume::readArfsInfo() {
  // Skips the 12 bytes of the frame's own fields, which are not checked for this block.
  header_ = Header::load(ByteView(readDataBlocks(0, BLKSIZE)).last(DATASIZE));
  readFAT();
  readDirectory();
  extractEntries();
  checkChains();
}

Frame Volume::readBlock(BlockNo block) {
  Frame frame = Frame::fromBlock(readDataBlocks(block, BLKSIZE));
  if (frame.own != block)
    throw Error(" readBlock got invalid block No." + textForm(frame.own) + ", expected No. is " + textForm(block));
  return frame;
}

void Volume::readFAT() {
  BlockNo block = header_.fatTableBlkNo;
  do {
    // The tables must lie at 1, 677, 1355 and so on. As the expected number rises with each one
    // loaded, a looping chain is refused as well.
    if (block != FAT::blockOfTable(fat_.numFat())) throwError("the chain of allocation tables is broken");
    const Frame frame = readBlock(block);
    fat_.load(frame.payload);
    block = frame.next;
  } while (block > 0);
}

void Volume::readDirectory() {
  BlockClaims claims(fat_);
  BlockNo block = header_.rootdirBlkNo;
  do {
    // Stands outside the `try`: a directory that loops or leads to a reserved block makes the open
    // fail, while a block that merely cannot be read is replaced below by an empty one, which ends
    // the chain.
    claims.claim(block);
    try {
      dirTable_.push_back(readDirBlock(block));
    } catch (const std::exception& error) {
      // The directory ends here: the names from this block on are lost, and their blocks stay allocated.
      Logger::trace("{}[ERROR] [Arfs] {}", tracePrefix_, std::string(error.what()));
      dirTable_.push_back({.seqno = static_cast<std::int16_t>(dirTable_.size()), .myBlkNo = block});
      fat_.setBlockNo(block, FAT::LAST);
    }
    block = dirTable_.back().nextBlkNo;
  } while (block > 0);
}

DirBlock Volume::readDirBlock(BlockNo block) {
  if (fat_[block] == FAT::FREE) throw Error(" readBlock read unavailable block. No." + textForm(block));
  Frame frame = readBlock(block);
  // On a conflict the table wins over the frame. A 0 in the frame is taken as the end of the
  // directory, whatever the table says.
  if (frame.next != 0 && frame.next != fat_[block]) {
    Logger::trace("{}[ERROR] [Arfs]  blockNo={}, conflict next block No. chain: {}, FAT: {}", tracePrefix_, block,
                  frame.next, fat_[block]);
    frame.next = fat_[block];
  }
  return DirBlock::readFrom(frame);
}

void Volume::extractEntries() {
  for (std::size_t block = 0; block < dirTable_.size(); ++block) {
    for (Slot slot{block, 0}; slot.index < dirTable_[block].entries.size(); ++slot.index) {
      const DirEntry& entry = entryAt(slot);
      if (entry.isRemoved()) continue;
      // Of two entries with one name, the one in the later slot wins. The earlier is marked
      // removed, but its chain is not queued for freeing.
      const auto [found, isFirst] = directory_.try_emplace(entry.fileName, slot);
      if (isFirst) continue;
      Logger::trace("[ERROR] [Arfs] extractEntries. path is already exist. path={}, myBlkNo={}", entry.fileName,
                    dirTable_[block].myBlkNo);
      // Or the older one would come back once the newer is removed.
      markRemoved(std::exchange(found->second, slot));
    }
  }
}

void Volume::checkChains() {
  const std::uint64_t blocksInFile = file_.size() / BLKSIZE;
  BlockClaims claims(fat_);
  // Claimed first, so that a file's chain running into the directory is refused.
  for (const DirBlock& block : dirTable_) claims.claim(block.myBlkNo);
  for (const auto& [name, slot] : directory_) {
    const DirEntry& entry = entryAt(slot);
    // The sign is tested first because `blocksFor` takes an unsigned count. A size of 5000 needs 3
    // blocks; a longer chain is accepted.
    if (entry.size < 0 || claims.claimChain(entry.firstBlkNo, blocksInFile) < blocksFor(entry.size))
      throw Error("the size of " + name + " does not fit its chain");
  }
  for (const BlockNo first : header_.rmblks) {
    if (fat_[first] == FAT::FREE) continue;
    // Shares its claims with the live files, so a listed chain that overlaps one is refused
    // instead of freeing its blocks. The limit is the table's size, as these blocks need not lie
    // within the file.
    claims.claimChain(first, fat_.size());
    // Freed by the next `save`, after it has stored a header with an empty list.
    removedChains_.push_back(first);
  }
}

}  // namespace vyx::arfs
