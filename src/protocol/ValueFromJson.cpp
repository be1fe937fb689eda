/*
 * Builds a Value from JSON, led by a Shape where the kind is known and by the look of the JSON
 * where it is not. valueFromJson enters at parse or parseRecord, and the two call each other for
 * nested data. For each member of an object, parseRecord sends a FieldParser through the record's
 * field list, and the field that matches supplies the shape for parse. A Source goes along with
 * each step, so that an error can name the place.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "base/Number.h"
#include "protocol/FieldVisitor.h"
#include "protocol/ValueJson.h"

namespace vyx {
namespace {

constexpr std::string_view CLASS_KEY = "$class";

/// A JSON value that knows where it stands, for the message of an error.
struct Source {
  // Held by reference, so the document must outlive the parsing.
  const Json& json;
  // Empty at the root, then it grows with each step: "deck", "deck[2]", "deck[2].name".
  std::string path;

  Source member(const Json::Member& member) const {
    return {member.second, path.empty() ? member.first : path + "." + member.first};
  }
  Source item(std::size_t index) const { return {json.items()[index], fmt::format("{}[{}]", path, index)}; }

  [[noreturn]] void fail(const std::string& message) const {
    throw Error(path.empty() ? message : path + ": " + message);
  }
  // Returns the JSON itself, so that a check and the read that depends on it fit in one
  // expression.
  const Json& expect(bool isOfKind, std::string_view kind) const {
    if (!isOfKind) fail(fmt::format("expected {}", kind));
    return json;
  }
};

Value parse(const Source& source, const Shape& shape);

// Goes by the value, not the spelling: 3.0 is whole, 3.5 is not.
bool isWhole(const Json& json) {
  return json.isNumber() && json.number() == std::trunc(json.number());
}

// A key beyond 32 bits counts as no integer: "12" gives 12, while "3000000000" gives nothing.
std::optional<std::int32_t> integerKey(const Json::Member& member) {
  const auto key = parseInteger(member.first);
  if (!key || !std::in_range<std::int32_t>(*key)) return std::nullopt;
  return static_cast<std::int32_t>(*key);
}

template <class T>
T parseWhole(const Source& source) {
  using Limits = std::numeric_limits<T>;
  const double number = source.expect(isWhole(source.json), "an integer").number();
  // This must come before the cast, because converting a double that does not fit the integer type
  // is undefined behaviour. The plus signs below turn 8-bit limits into ints, which print as
  // numbers and not as characters: 200 for an i8 field "lies outside -128 to 127".
  if (number < Limits::min() || number > Limits::max()) {
    source.fail(fmt::format("{} lies outside {} to {}", numberText(number), +Limits::min(), +Limits::max()));
  }
  return static_cast<T>(number);
}

double parseReal(const Source& source) {
  return source.expect(source.json.isNumber(), "a number").number();
}

const std::string& parseText(const Source& source) {
  return source.expect(source.json.isText(), "a text").text();
}

template <class T, class Parse>
WireList<T> parseList(const Source& source, Parse parseItem) {
  std::vector<T> items;
  const std::size_t count = source.expect(source.json.isArray(), "an array").items().size();
  for (std::size_t i = 0; i < count; ++i) items.push_back(parseItem(source.item(i)));
  return items;
}

Value parseIntMap(const Source& source, const Shape& element) {
  auto map = IntMap<Value>::makeEmpty();
  for (const Json::Member& member : source.expect(source.json.isObject(), "an object").members()) {
    const auto key = integerKey(member);
    if (!key) source.fail(fmt::format("the key \"{}\" is no integer", member.first));
    map.set(*key, parse(source.member(member), element));
  }
  return map;
}

Value parseTextMap(const Source& source, const Shape& element) {
  auto map = TextMap<Value>::makeEmpty();
  for (const Json::Member& member : source.expect(source.json.isObject(), "an object").members()) {
    map.set(member.first, parse(source.member(member), element));
  }
  return map;
}

/// Fills the one field that a member names.
class FieldParser final : public FieldVisitor {
public:
  FieldParser(std::string_view name, Source source) : name_(name), source_(std::move(source)) {}

  bool found() const { return found_; }

  // The fields of all three widths are 32-bit in the record, so the type given to parseWhole is
  // what enforces the range of the wire.
  void i8(Name name, std::int32_t& field) override { fill(name, field, parseWhole<std::int8_t>); }
  void i16(Name name, std::int32_t& field) override { fill(name, field, parseWhole<std::int16_t>); }
  void i32(Name name, std::int32_t& field) override { fill(name, field, parseWhole<std::int32_t>); }
  void f32(Name name, double& field) override { fill(name, field, parseReal); }
  void f64(Name name, double& field) override { fill(name, field, parseReal); }
  void utf(Name name, std::string& field) override { fill(name, field, parseText); }
  void boolean(Name name, bool& field) override {
    if (takes(name)) field = source_.expect(source_.json.isBool(), "true or false").boolean();
  }

private:
  void visitValue(Name name, const Shape& shape, ValueField& field) override {
    if (takes(name)) field.set(parse(source_, shape));
  }
  void visitInlineMap(Name name, const Shape& shape, ValueField& field) override { visitValue(name, shape, field); }

  template <class T, class Parse>
  void fill(Name name, T& field, Parse parseField) {
    if (takes(name)) field = parseField(source_);
  }

  // Marks the field as found even when the JSON is null: the field then keeps its default, and
  // parseRecord does not report the member as unknown.
  bool takes(Name name) {
    if (found_ || name != name_) return false;
    found_ = true;
    return !source_.json.isNull();
  }

  std::string_view name_;
  Source source_;
  bool found_ = false;
};

// Settles the class from two sources. With a class id, "$class" may be left out, but if it is
// there it must name the same class. With NO_TAG, "$class" alone decides. Without "$class" the id
// has to be one that Record::create knows, since parseRecord uses the result at once.
Ref<Record> createRecord(const Source& source, int classId) {
  Ref<Record> expected = Record::create(classId);
  const Json* name = source.expect(source.json.isObject(), "an object").find(CLASS_KEY);
  if (!name) return expected;
  Ref<Record> named = Record::create(name->textOr({}));
  if (!named) source.fail(fmt::format("unknown class {}", name->toString()));
  if (expected && named->classId() != classId) {
    source.fail(fmt::format("expected {}, got {}", expected->className(), named->className()));
  }
  return named;
}

// Each member gets a fresh parser and a full pass over the fields, so the order in the JSON is
// free. Fields that no member names keep their defaults, while a member that matches no field is
// an error.
Value parseRecord(const Source& source, int classId) {
  const Ref<Record> record = createRecord(source, classId);
  for (const Json::Member& member : source.json.members()) {
    if (member.first == CLASS_KEY) continue;
    FieldParser parser(member.first, source.member(member));
    record->visitFields(parser);
    if (!parser.found()) source.fail(fmt::format("{} has no field \"{}\"", record->className(), member.first));
  }
  return record;
}

Value parseOpenArray(const Source& source) {
  const Json::Array& items = source.json.items();
  // The test for empty is needed because all_of is true of an empty list. So [] and [1,"a"] become
  // object arrays, [1,2] an int array and [1,2.5] a float array. [3000000000] is whole, so it is
  // tried as an int array and fails on the range.
  if (items.empty() || !std::ranges::all_of(items, &Json::isNumber)) return parse(source, SHAPE_OF<ValueList>);
  return parse(source, std::ranges::all_of(items, isWhole) ? SHAPE_OF<IntList> : SHAPE_OF<FloatList>);
}

Value parseOpenObject(const Source& source) {
  if (source.json.find(CLASS_KEY)) return parseRecord(source, TypeTags::NO_TAG);
  const auto hasIntegerKey = [](const Json::Member& member) { return integerKey(member).has_value(); };
  // A single other key makes it a map by text: {"1":5,"2":6} is a map by integer, {"1":5,"a":6} is
  // not. {} has no key to object and becomes a map by integer.
  if (std::ranges::all_of(source.json.members(), hasIntegerKey)) return parseIntMap(source, ANY_SHAPE);
  return parseTextMap(source, ANY_SHAPE);
}

Value parseOpen(const Source& source) {
  if (source.json.isArray()) return parseOpenArray(source);
  if (source.json.isObject()) return parseOpenObject(source);
  // A bare number has to be a whole one here: 7 becomes an int array of one, 2.5 is an error.
  if (source.json.isNumber()) return Value::ofInt(parseWhole<std::int32_t>(source));
  return parseText(source);
}

Value parse(const Source& source, const Shape& shape) {
  // Null fits every shape, so it is dealt with before the kinds are told apart.
  if (source.json.isNull()) return nullptr;
  switch (shape.tag) {
    case TypeTags::NO_TAG: return parseOpen(source);
    case TypeTags::ID_OBJECT_ARRAY:
      // The shapes of lists and maps in SHAPE_OF always set the element, so it can be dereferenced
      // here and for the maps below.
      return parseList<Value>(source, [&](const Source& item) { return parse(item, *shape.element); });
    case TypeTags::ID_INT_ARRAY: return parseList<std::int32_t>(source, parseWhole<std::int32_t>);
    case TypeTags::ID_SHORT_ARRAY: return Value::ofShorts(parseList<std::int32_t>(source, parseWhole<std::int16_t>));
    case TypeTags::ID_FLOAT_ARRAY: return parseList<double>(source, parseReal);
    case TypeTags::ID_ByteArray: return parseList<std::uint8_t>(source, parseWhole<std::uint8_t>);
    case TypeTags::ID_String: return parseText(source);
    case TypeTags::ID_INTHASHMAP: return parseIntMap(source, *shape.element);
    case TypeTags::ID_HASHMAP: return parseTextMap(source, *shape.element);
    // What is left are the tags of record classes, which double as class ids.
    default: return parseRecord(source, shape.tag);
  }
}

}  // namespace

// With NO_TAG a null document gives the null value. With a class id the document must be an
// object, and null is an error.
Value valueFromJson(const Json& json, int classId) {
  if (classId == TypeTags::NO_TAG) return parse({json, {}}, ANY_SHAPE);
  return parseRecord({json, {}}, classId);
}

}  // namespace vyx
