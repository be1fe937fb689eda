/*
 * Encodes values as a 16-bit tag followed by a body, recursing through lists, maps and record
 * fields. The side chosen at construction decides where a tag comes from and where it is left out.
 */
#include "protocol/ValueWriter.h"

#include <fmt/core.h>

#include "base/Logger.h"
#include "protocol/CompatibleDataIO.h"

namespace vyx {

template <class T, class Write>
void ValueWriter::writeNumbers(const WireList<T>& numbers, Write writeNumber) {
  writeCount(numbers.size());
  for (const T number : numbers) (buffer_.*writeNumber)(number);
}

template <class K>
void ValueWriter::writeEntries(const WireMap<K, Value>& map) {
  writeCount(map.size());
  for (const auto& [key, value] : map) {
    if constexpr (std::is_integral_v<K>) {
      buffer_.writeI32(key);
    } else {
      buffer_.writeUtf(key);
    }
    write(value);
  }
}

// A tag given by the caller wins, except for a null, which takes its own so that no body of the
// declared kind is written for it.
void ValueWriter::write(const Value& value, int tag) {
  if (value.isNull() || tag == TypeTags::NO_TAG) {
    tag = side_ == Side::SERVER ? value.tag() : CompatibleDataIO::getClassID(value);
  }
  if (tag < 0) return Logger::trace("not supported type: {}", value);
  buffer_.writeI16(tag);
  writeBody(value, tag);
}

// The tag, not the value, sets the width: the same ints take 4 bytes each as an int array and 2 as
// a short array. It must be the tag already written, or the one the other end expects.
void ValueWriter::writeBody(const Value& value, int tag) {
  switch (tag) {
    case TypeTags::ID_NULL: return;
    case TypeTags::ID_OBJECT_ARRAY: return writeItems(value.items());
    case TypeTags::ID_INT_ARRAY: return writeNumbers(value.ints(), &ByteWriter::writeI32);
    case TypeTags::ID_SHORT_ARRAY: return writeNumbers(value.ints(), &ByteWriter::writeI16);
    case TypeTags::ID_FLOAT_ARRAY: return writeNumbers(value.floats(), &ByteWriter::writeF32);
    case TypeTags::ID_ByteArray: buffer_.writeI32(std::ssize(value.bytes())); return buffer_.writeBytes(value.bytes());
    case TypeTags::ID_String: return buffer_.writeUtf(value.text());
    case TypeTags::ID_INTHASHMAP: return writeEntries(value.intMap());
    case TypeTags::ID_HASHMAP: return writeEntries(value.textMap());
    default: return writeFields(value.anyRecord());
  }
}

void ValueWriter::writeCount(int count) {
  if (count > CompatibleDataIO::MAX_COUNT) throw Error(fmt::format("{} elements are too many to be written", count));
  buffer_.writeI16(count);
}

void ValueWriter::writeItems(const ValueList& items) {
  writeCount(items.size());
  // The first item decides for the whole list: a client list that begins with a record is written
  // without item tags, and its other items must be records too.
  const bool isBare = side_ == Side::CLIENT && items.getOr(0).isRecord();
  for (const Value& item : items) {
    if (isBare) {
      writeFields(item.anyRecord());
    } else {
      write(item);
    }
  }
}

void ValueWriter::visitInlineMap(Name, const Shape& shape, ValueField& field) {
  if (side_ == Side::CLIENT) return write(field.get(), shape.tag);
  writeBody(field.get(), shape.tag);
}

}  // namespace vyx
