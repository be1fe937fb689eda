/*
 * Keeps a store's fields in a map by name, and turns that map into the bytes of a file and back. A
 * text is a field with an empty type name, so the text methods go through the object methods.
 * `decode` must read in just the order in which `encode` writes.
 */
#include "platform/host/StoreRecord.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace vyx {
namespace {

// The file: this mark, the number of fields, and for each its name, its type's name, a 32-bit length and its bytes.
constexpr std::string_view MARK = "VYXS1";

}  // namespace

std::optional<std::string> StoreRecord::getText(std::string_view field) const {
  const std::optional<Bytes> bytes = getObject(field, {});
  return bytes ? std::optional<std::string>(asText(*bytes)) : std::nullopt;
}

std::optional<Bytes> StoreRecord::getObject(std::string_view field, std::string_view typeName) const {
  const auto found = fields_.find(field);
  if (found == fields_.end() || found->second.typeName != typeName) return std::nullopt;
  return found->second.bytes;
}

void StoreRecord::setText(std::string_view field, const std::optional<std::string>& text) {
  if (text) {
    setObject(field, {}, asBytes(*text));
  } else {
    fields_.erase(std::string(field));
  }
}

void StoreRecord::setObject(std::string_view field, std::string_view typeName, ByteView bytes) {
  // A field set again is replaced together with its type, so a text may take the place of an
  // object.
  fields_[std::string(field)] = {std::string(typeName), toBytes(bytes)};
}

Bytes StoreRecord::encode() const {
  ByteWriter writer;
  writer.writeBytes(asBytes(MARK));
  writer.writeI32(std::ssize(fields_));
  // The map goes by name, so equal records give equal bytes in whatever order they were filled.
  for (const auto& [name, field] : fields_) {
    writer.writeUtf(name);
    writer.writeUtf(field.typeName);
    writer.writeI32(std::ssize(field.bytes));
    writer.writeBytes(field.bytes);
  }
  return writer.take();
}

StoreRecord StoreRecord::decode(ByteView file) {
  ByteReader reader(file);
  if (asText(reader.readBytes(MARK.size())) != MARK) throw Error("the file is no local store");
  StoreRecord record;
  for (std::uint32_t left = reader.readU32(); left > 0; --left) {
    const std::string name = reader.readUtf();
    const std::string typeName = reader.readUtf();
    // The inner call runs first, so the length is read before the bytes it counts. Of two fields
    // with one name the later stays.
    record.setObject(name, typeName, reader.readBytes(reader.readU32()));
  }
  return record;
}

}  // namespace vyx
