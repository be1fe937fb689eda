/*
 * Turns decoded values and records into JSON trees. valueToJson chooses by tag and recurses
 * through listToJson, mapToJson and FieldPrinter, each of which calls it again for nested values.
 * The two public functions share FieldPrinter and differ in the members it starts with.
 */
#include <cmath>

#include "base/TextForm.h"
#include "base/Utf.h"
#include "protocol/FieldVisitor.h"
#include "protocol/ValueJson.h"

namespace vyx {
namespace {

// JSON has no form for NaN or infinity, hence the null. Ints and bytes pass through here as well,
// which loses nothing, since a double holds every 32-bit integer exactly.
Json realToJson(double number) {
  return std::isfinite(number) ? Json(number) : Json();
}

template <class List, class Convert>
Json listToJson(const List& list, Convert convert) {
  Json::Array items;
  items.reserve(list.size());
  for (const auto& item : list) items.emplace_back(convert(item));
  return Json::array(std::move(items));
}

template <class K>
Json mapToJson(const WireMap<K, Value>& map) {
  Json::Members members;
  members.reserve(map.size());
  // Member names are always texts in JSON, so the integer key 7 becomes "7". Text keys are
  // sanitized like text values.
  for (const auto& [key, value] : map) members.emplace_back(utf::sanitize(textForm(key)), valueToJson(value));
  return Json::object(std::move(members));
}

class FieldPrinter final : public FieldVisitor {
public:
  explicit FieldPrinter(Json::Members head = {}) : members_(std::move(head)) {}

  // Moves the collected members out, so a printer serves for one record.
  Json print(Record& record) {
    record.visitFields(*this);
    return Json::object(std::move(members_));
  }

  void i8(Name name, std::int32_t& field) override { add(name, field); }
  void i16(Name name, std::int32_t& field) override { add(name, field); }
  void i32(Name name, std::int32_t& field) override { add(name, field); }
  void f32(Name name, double& field) override { add(name, realToJson(field)); }
  void f64(Name name, double& field) override { add(name, realToJson(field)); }
  void boolean(Name name, bool& field) override { add(name, field); }
  void utf(Name name, std::string& field) override { add(name, utf::sanitize(field)); }

private:
  void visitValue(Name name, const Shape&, ValueField& field) override { add(name, valueToJson(field.get())); }
  // The missing tag of an inline map matters on the wire alone; in JSON it looks like any other
  // map.
  void visitInlineMap(Name name, const Shape& shape, ValueField& field) override { visitValue(name, shape, field); }
  void add(Name name, Json json) { members_.emplace_back(name, std::move(json)); }

  Json::Members members_;
};

}  // namespace

Json valueToJson(const Value& value) {
  switch (value.tag()) {
    case TypeTags::ID_NULL: return nullptr;
    case TypeTags::ID_OBJECT_ARRAY: return listToJson(value.items(), valueToJson);
    case TypeTags::ID_INT_ARRAY:
    case TypeTags::ID_SHORT_ARRAY: return listToJson(value.ints(), realToJson);
    case TypeTags::ID_FLOAT_ARRAY: return listToJson(value.floats(), realToJson);
    case TypeTags::ID_ByteArray: return listToJson(value.bytes(), realToJson);
    case TypeTags::ID_String: return utf::sanitize(value.text());
    case TypeTags::ID_INTHASHMAP: return mapToJson(value.intMap());
    case TypeTags::ID_HASHMAP: return mapToJson(value.textMap());
    // The class name is the head of the member list, so "$class" stands before the fields.
    default: return FieldPrinter({{"$class", value.anyRecord().className()}}).print(value.anyRecord());
  }
}

Json fieldsToJson(Record& record) {
  return FieldPrinter().print(record);
}

}  // namespace vyx
