/*
 * Fronts the value reader and writer, choosing the side whose format is written and supplying the
 * buffer where the caller wants plain bytes.
 */
#include "protocol/CompatibleDataIO.h"

#include "protocol/ValueReader.h"
#include "protocol/ValueWriter.h"

namespace vyx {

Value CompatibleDataIO::read(ByteReader& buffer) {
  return ValueReader(buffer).read();
}

Value CompatibleDataIO::decode(ByteView bytes) {
  ByteReader buffer(bytes);
  return read(buffer);
}

void CompatibleDataIO::write(ByteWriter& buffer, const Value& value, int tag) {
  ValueWriter(buffer, ValueWriter::Side::CLIENT).write(value, tag);
}

Bytes CompatibleDataIO::encode(const Value& value, int tag) {
  ByteWriter buffer;
  write(buffer, value, tag);
  return buffer.take();
}

void CompatibleDataIO::writeAsServer(ByteWriter& buffer, const Value& value) {
  ValueWriter(buffer, ValueWriter::Side::SERVER).write(value);
}

Bytes CompatibleDataIO::encodeAsServer(const Value& value) {
  ByteWriter buffer;
  writeAsServer(buffer, value);
  return buffer.take();
}

int CompatibleDataIO::getClassID(const Value& value) {
  // Containers are sorted out first, and only other values are asked for their own tag.
  return value.isArray() || value.isIntMap() || value.isTextMap() ? NO_TAG : value.tag();
}

int CompatibleDataIO::countKeys(const Value& map) {
  // Whatever is not keyed by text is taken as keyed by integers, so the caller must pass a map.
  return map.isTextMap() ? map.textMap().size() : map.intMap().size();
}

}  // namespace vyx
