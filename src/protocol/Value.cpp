/*
 * Holds a value as a type tag and a shared, counted content, and converts between the kinds. The
 * constructors pair each tag with one content type, and every accessor tests the tag before it
 * casts the content back. A failed test ends in throwNot, which names the expected and the actual
 * kind. Conversions between array kinds build a new list and leave the value as it was.
 */
#include "protocol/Value.h"

#include <fmt/core.h>

#include "base/Number.h"

namespace vyx {
namespace {

// Gives a reference count to content that has none of its own. Records are counted already, so
// they are held without a box, and anyRecord casts the content directly.
template <class T>
struct Box : RefCounted {
  explicit Box(T boxed) : content(std::move(boxed)) {}

  T content;
};

// The result is a list even when it is empty, never null, so callers deal with the null value
// first.
template <class To, class From, class Convert>
WireList<To> mapList(const WireList<From>& list, Convert convert) {
  std::vector<To> mapped;
  mapped.reserve(list.size());
  for (const From& item : list) mapped.push_back(convert(item));
  return mapped;
}

template <class T, class Form>
std::string joined(const WireList<T>& list, Form form) {
  std::string text;
  for (int i = 0; i < list.size(); ++i) text.append(i > 0 ? "," : "").append(form(list[i]));
  return text;
}

/// Names the kind only: the message is posted to the server, and the content may be a secret.
std::string kindName(const Value& value) {
  if (value.isRecord()) return std::string(value.anyRecord().className());
  if (value.isArray())
    return fmt::format("{} array of {}", value.isObjectArray() ? "an object" : "a number", value.size());
  if (value.isText()) return "a text";
  if (value.isBytes()) return "bytes";
  return value.isNull() ? "null" : "a map";
}

}  // namespace

// Null content leaves the tag at ID_NULL and makes no box, so isNull needs to look at the tag
// only. A std::string has no isNull, so an empty text remains a text.
template <class T>
Value::Value(int tag, T content) {
  if constexpr (requires { content.isNull(); }) {
    if (content.isNull()) return;
  }
  tag_ = tag;
  content_ = make<Box<T>>(std::move(content));
}

// The cast is unchecked: the caller must have tested the tag, and T must be exactly the type that
// was boxed.
template <class T>
const T& Value::content() const {
  return static_cast<const Box<T>&>(*content_).content;
}

Value::Value(std::string text) : Value(TypeTags::ID_String, std::move(text)) {}
Value::Value(Bytes bytes) : Value(TypeTags::ID_ByteArray, std::move(bytes)) {}
// The box holds Bytes, as bytes() expects, and Bytes cannot express null, so a null list is turned
// into the null value first.
Value::Value(ByteList bytes) : Value(bytes.isNull() ? Value() : Value(std::move(bytes.edit()))) {}
Value::Value(IntList numbers) : Value(TypeTags::ID_INT_ARRAY, std::move(numbers)) {}
Value::Value(FloatList numbers) : Value(TypeTags::ID_FLOAT_ARRAY, std::move(numbers)) {}
Value::Value(ValueList items) : Value(TypeTags::ID_OBJECT_ARRAY, std::move(items)) {}
Value::Value(IntMap<Value> map) : Value(TypeTags::ID_INTHASHMAP, std::move(map)) {}
Value::Value(TextMap<Value> map) : Value(TypeTags::ID_HASHMAP, std::move(map)) {}

Value Value::array(std::vector<Value> items) {
  return ValueList(std::move(items));
}

Value Value::ofInt(std::int32_t number) {
  return IntList{number};
}

Value Value::ofInts(std::initializer_list<std::int32_t> numbers) {
  return IntList(numbers);
}

Value Value::ofInts(IntList numbers) {
  return {std::move(numbers)};
}

Value Value::ofShorts(std::initializer_list<std::int32_t> numbers) {
  return ofShorts(IntList(numbers));
}

// Shorts are boxed as an IntList like ints and differ only in the tag, so the accessors for
// integers serve both.
Value Value::ofShorts(IntList numbers) {
  return {TypeTags::ID_SHORT_ARRAY, std::move(numbers)};
}

int Value::size() const {
  if (isInts()) return content<IntList>().size();
  if (isFloats()) return content<FloatList>().size();
  return isObjectArray() ? content<ValueList>().size() : 0;
}

// An element of a short array comes back tagged as an int array, since ofInt makes it.
Value Value::operator[](std::int64_t index) const {
  if (isInts()) return ofInt(content<IntList>()[index]);
  if (isFloats()) return FloatList{content<FloatList>()[index]};
  if (!isObjectArray()) throwNot("an array");
  return content<ValueList>()[index];
}

// size() is 0 for whatever is no array, so a text, a map or null gives null here and never reaches
// the throwing operator.
Value Value::getOr(std::int64_t index) const {
  return index >= 0 && index < size() ? (*this)[index] : Value();
}

std::int32_t Value::integer() const {
  if (!isInteger()) throwNot("an integer");
  return content<IntList>()[0];
}

const std::string& Value::text() const {
  if (!isText()) throwNot("a text");
  return content<std::string>();
}

const Bytes& Value::bytes() const {
  if (!isBytes()) throwNot("bytes");
  return content<Bytes>();
}

Record& Value::anyRecord() const {
  if (!isRecord()) throwNot("a record");
  return static_cast<Record&>(*content_);
}

IntList Value::ints() const {
  if (isNull()) return nullptr;
  if (isInts()) return content<IntList>();
  if (isFloats()) return mapList<std::int32_t>(content<FloatList>(), toInt32);
  // An element without an integer becomes 0 and keeps its place: an object array of 5, "x" and
  // null gives 5, 0, 0. For a text or a map, items() throws.
  return mapList<std::int32_t>(items(), [](const Value& item) { return item.integerOr(0); });
}

FloatList Value::floats() const {
  if (isNull()) return nullptr;
  if (isFloats()) return content<FloatList>();
  return mapList<double>(ints(), [](std::int32_t number) { return number; });
}

ValueList Value::items() const {
  if (isNull()) return nullptr;
  if (isObjectArray()) return content<ValueList>();
  if (isInts()) return mapList<Value>(content<IntList>(), ofInt);
  if (!isFloats()) throwNot("an array");
  return mapList<Value>(content<FloatList>(), [](double number) { return Value(FloatList{number}); });
}

TextList Value::texts() const {
  // An element that is no text becomes an empty one, so positions still match.
  return convertList<std::string>(items());
}

const IntMap<Value>& Value::intMap() const {
  // The method returns a reference and the null value has no box to refer to, so the map comes
  // from runLong.
  if (isNull()) return runLong<IntMap<Value>>();
  if (!isIntMap()) throwNot("a map by integer");
  return content<IntMap<Value>>();
}

const TextMap<Value>& Value::textMap() const {
  if (isNull()) return runLong<TextMap<Value>>();
  if (!isTextMap()) throwNot("a map by text");
  return content<TextMap<Value>>();
}

std::string Value::toString() const {
  if (isText()) return text();
  if (isInts()) return joined(content<IntList>(), [](std::int32_t number) { return std::to_string(number); });
  if (isFloats()) return joined(content<FloatList>(), numberText);
  // Nested arrays are flattened in the text: the ints 1 and 2 followed by "a" give "1,2,a".
  if (isObjectArray()) return joined(content<ValueList>(), [](const Value& item) { return item.toString(); });
  if (isBytes()) return fmt::format("[{} bytes]", bytes().size());
  if (isNull()) return "null";
  return fmt::format("[object {}]", isRecord() ? anyRecord().className() : "Map");
}

void Value::assignTo(IntList& field) const {
  // The test keeps ints() from throwing. Another kind, null included, leaves the field as it was,
  // and to() relies on that for its default.
  if (isArray()) field = ints();
}

void Value::assignTo(FloatList& field) const {
  if (isArray()) field = floats();
}

void Value::assignTo(ByteList& field) const {
  if (isBytes()) field = bytes();
}

void Value::throwNot(std::string_view expected) const {
  throw ResponseMismatchError(fmt::format("expected {}, got {}", expected, kindName(*this)));
}

void Value::throwNotRecord(int classId) const {
  // A record is made just to learn the name of its class, so the id must be one from the table of
  // classes.
  throwNot(Record::create(classId)->className());
}

}  // namespace vyx
