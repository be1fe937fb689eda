/*
 * Declares the encoder, which is itself the visitor of the records it writes. A record calls back
 * once per field, and nested fields lead to write or writeBody again, so buffer and side stay the
 * same all the way down.
 */
#pragma once

#include "base/ByteWriter.h"
#include "protocol/FieldVisitor.h"

namespace vyx {

/// The writing half of `CompatibleDataIO`, which says how the two sides differ.
class ValueWriter final : private FieldVisitor {
public:
  enum class Side { CLIENT, SERVER };

  // Keeps a reference, so the buffer must outlive the writer.
  ValueWriter(ByteWriter& buffer, Side side) : buffer_(buffer), side_(side) {}

  void write(const Value& value, int tag = TypeTags::NO_TAG);
  // Writes the fields alone, in the order the record visits them; a class tag is up to the caller.
  void writeFields(Record& record) { record.visitFields(*this); }

private:
  void writeBody(const Value& value, int tag);
  void writeCount(int count);
  void writeItems(const ValueList& items);
  template <class T, class Write>
  void writeNumbers(const WireList<T>& numbers, Write writeNumber);
  template <class K>
  void writeEntries(const WireMap<K, Value>& map);

  void i8(Name, std::int32_t& field) override { buffer_.writeI8(field); }
  void i16(Name, std::int32_t& field) override { buffer_.writeI16(field); }
  void i32(Name, std::int32_t& field) override { buffer_.writeI32(field); }
  // A real is kept as a double, so this field is rounded to float precision on its way out.
  void f32(Name, double& field) override { buffer_.writeF32(static_cast<float>(field)); }
  void f64(Name, double& field) override { buffer_.writeF64(field); }
  void boolean(Name, bool& field) override { buffer_.writeBool(field); }
  void utf(Name, std::string& field) override { buffer_.writeUtf(field); }
  void visitValue(Name, const Shape& shape, ValueField& field) override { write(field.get(), shape.tag); }
  void visitInlineMap(Name, const Shape& shape, ValueField& field) override;

  ByteWriter& buffer_;
  Side side_;
};

}  // namespace vyx
