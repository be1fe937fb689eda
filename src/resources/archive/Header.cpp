/*
 * Reads and writes the fields of the header block, in the same order in both directions. The magic
 * number and the version come first, so a foreign or older file is refused before the rest is
 * interpreted.
 */
#include "resources/archive/Header.h"

namespace vyx::arfs {

Header Header::load(ByteView payload) {
  ByteReader in(payload);
  if (in.readI32() != MAGICNO) throwError("invalid file format");
  Header header;
  header.version = in.readI16();
  // A newer version passes, and `save` writes back the number that was read.
  if (header.version < ARFS_VERSION) throwError("old version");
  header.lastBlkNo = readInt3(in);
  header.rootdirBlkNo = readInt3(in);
  header.savedDirBlkNo = readInt3(in);
  header.fatTableBlkNo = readInt3(in);
  header.savedFatTableBlkNo = readInt3(in);
  header.comment = in.readUtf();
  for (int count = in.readI16(); count > 0; --count) header.rmblks.push_back(readInt3(in));
  return header;
}

Bytes Header::save() const {
  ByteWriter out;
  out.writeI32(MAGICNO);
  out.writeI16(version);
  for (const BlockNo block : {lastBlkNo, rootdirBlkNo, savedDirBlkNo, fatTableBlkNo, savedFatTableBlkNo})
    writeInt3(out, block);
  out.writeUtf(comment);
  out.writeI16(std::ssize(rmblks));
  for (const BlockNo block : rmblks) writeInt3(out, block);
  return out.take();
}

}  // namespace vyx::arfs
