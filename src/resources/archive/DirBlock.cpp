/*
 * Packs directory entries into fixed 82-byte records and those into the payload of a framed block.
 * A slot's position is its identity, so removed entries stay in place until `add` overwrites them.
 */
#include "resources/archive/DirBlock.h"

#include <algorithm>

namespace vyx::arfs {
namespace {

constexpr std::size_t NAME_FIELD_SIZE = 2 + DirEntry::MAX_PATH_LENGTH;
constexpr std::size_t USED_SLOTS = DirBlock::MAX_NUM_ENTRIES - 1;

}  // namespace

// The name field takes 66 bytes, then come 1 for the type, 4 for the size and 3 for the block, 74
// in all; zeros fill the rest.
void DirEntry::writeTo(ByteWriter& out) const {
  const std::size_t start = out.size();
  out.writeUtf(fileName);
  padTo(out, start + NAME_FIELD_SIZE);
  out.writeI8(type);
  out.writeI32(size);
  writeInt3(out, firstBlkNo);
  padTo(out, start + SizeOfDirEntry);
}

DirEntry DirEntry::readFrom(ByteReader& in) {
  ByteReader fields(in.readBytes(SizeOfDirEntry));
  return {.fileName = ByteReader(fields.readBytes(NAME_FIELD_SIZE)).readUtf(),
          .type = fields.readI8(),
          .size = fields.readI32(),
          .firstBlkNo = readInt3(fields)};
}

bool DirBlock::hasRoom() const {
  return entries.size() < USED_SLOTS || std::ranges::any_of(entries, &DirEntry::isRemoved);
}

// Appends until 23 slots are in use and from then on reuses the first removed one. Without room
// the search would yield the end iterator, so ask `hasRoom` first.
std::size_t DirBlock::add(DirEntry entry) {
  const auto slot = entries.size() < USED_SLOTS ? entries.emplace(entries.end())
                                                : std::ranges::find_if(entries, &DirEntry::isRemoved);
  *slot = std::move(entry);
  dirty = true;
  return slot - entries.begin();
}

Frame DirBlock::writeTo() const {
  ByteWriter out;
  out.writeI16(seqno);
  out.writeI16(std::ssize(entries));
  for (const DirEntry& entry : entries) entry.writeTo(out);
  padTo(out, DATASIZE);
  return {myBlkNo, nextBlkNo, out.take()};
}

DirBlock DirBlock::readFrom(const Frame& frame) {
  ByteReader in(frame.payload);
  DirBlock block{.seqno = in.readI16(), .myBlkNo = frame.own, .nextBlkNo = frame.next, .dirty = false};
  for (int count = in.readU16(); count > 0; --count) block.entries.push_back(DirEntry::readFrom(in));
  return block;
}

}  // namespace vyx::arfs
