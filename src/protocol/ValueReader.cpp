/*
 * Decodes tagged binary values: readBody picks a plain reader by the tag or, for value arrays,
 * maps and records, goes through readContainer, which leads back to readBody for what lies inside.
 * Records are filled by a visitor that hands nested fields to the same ValueReader. Buffer
 * position and nesting depth are thus shared by the whole descent, and parts must be read in wire
 * order.
 */
#include "protocol/ValueReader.h"

#include <fmt/core.h>

#include "base/Logger.h"
#include "protocol/FieldVisitor.h"

namespace vyx {
namespace {

class FieldReader final : public FieldVisitor {
public:
  FieldReader(ValueReader& values, ByteReader& buffer) : values_(values), buffer_(buffer) {}

  void i8(Name, std::int32_t& field) override { field = buffer_.readI8(); }
  void i16(Name, std::int32_t& field) override { field = buffer_.readI16(); }
  void i32(Name, std::int32_t& field) override { field = buffer_.readI32(); }
  void f32(Name, double& field) override { field = buffer_.readF32(); }
  void f64(Name, double& field) override { field = buffer_.readF64(); }
  void boolean(Name, bool& field) override { field = buffer_.readBool(); }
  void utf(Name, std::string& field) override { field = buffer_.readUtf(); }

private:
  void visitValue(Name, const Shape&, ValueField& field) override { field.read(values_); }
  void visitInlineMap(Name, const Shape&, ValueField& field) override { field.read(values_); }

  ValueReader& values_;
  ByteReader& buffer_;
};

}  // namespace

void ValueReader::readFields(Record& record) {
  FieldReader fields(*this, buffer_);
  record.visitFields(fields);
}

// Ints and shorts both become 32-bit numbers in an IntList, so these two tags need no Value in
// between. The tag is already consumed here, so any other kind goes on with readBody; read would
// take two further bytes for a tag.
void ValueReader::readInto(IntList& field) {
  switch (const int tag = buffer_.readI16()) {
    case TypeTags::ID_INT_ARRAY: field = readInts(); break;
    case TypeTags::ID_SHORT_ARRAY: field = readShorts(); break;
    default: field = readBody(tag).to<IntList>();
  }
}

Value ValueReader::readBody(int tag) {
  switch (tag) {
    case TypeTags::ID_NULL: return nullptr;
    case TypeTags::ID_INT_ARRAY: return readInts();
    case TypeTags::ID_SHORT_ARRAY: return Value::ofShorts(readShorts());
    case TypeTags::ID_ByteArray: return toBytes(buffer_.readBytes(buffer_.readU32()));
    case TypeTags::ID_FLOAT_ARRAY: return readFloats();
    case TypeTags::ID_String: return buffer_.readUtf();
    default: break;
  }
  // Texts and number arrays have returned by now and cost no depth. The 200th open container still
  // passes and the 201st throws. A throw leaves the count raised, one reason why a reader cannot
  // be used on after an error.
  if (++depth_ > MAX_DEPTH) throw Error(fmt::format("values are nested more than {} deep", MAX_DEPTH));
  Value container = readContainer(tag);
  --depth_;
  return container;
}

Value ValueReader::readContainer(int tag) {
  switch (tag) {
    case TypeTags::ID_OBJECT_ARRAY: return readItems<Value>();
    case TypeTags::ID_INTHASHMAP: return readEntries<std::int32_t, Value>();
    case TypeTags::ID_HASHMAP: return readEntries<std::string, Value>();
    default: return readRecord(tag);
  }
}

Value ValueReader::readRecord(int classId) {
  Ref<Record> record = Record::create(classId);
  if (record) {
    readFields(*record);
  } else {
    Logger::trace("not supported type: {}", classId);
  }
  return record;
}

// An announced 1000 ints need 4000 remaining bytes. The count is a signed 16-bit number, and a
// negative one must be refused before the cast to size_t would turn it into a huge size.
int ValueReader::readCount(int leastElementSize) {
  const int count = buffer_.readI16();
  if (count < 0) throw Error(fmt::format("end of data: a count of {} at {}", count, buffer_.position()));
  buffer_.require(static_cast<std::size_t>(count) * leastElementSize);
  return count;
}

IntList ValueReader::readInts() {
  std::vector<std::int32_t> numbers(readCount(sizeof(std::int32_t)));
  for (std::int32_t& number : numbers) number = buffer_.readI32();
  return numbers;
}

IntList ValueReader::readShorts() {
  std::vector<std::int32_t> numbers(readCount(sizeof(std::int16_t)));
  for (std::int32_t& number : numbers) number = buffer_.readI16();
  return numbers;
}

FloatList ValueReader::readFloats() {
  std::vector<double> numbers(readCount(sizeof(float)));
  for (double& number : numbers) number = buffer_.readF32();
  return numbers;
}

}  // namespace vyx
