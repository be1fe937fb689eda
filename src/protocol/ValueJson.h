#pragma once

#include "base/Json.h"
#include "protocol/Value.h"

namespace vyx {

/// A record becomes an object with "$class" and its fields, any array a JSON array (bytes as 0 to 255), any map an
/// object with its keys as texts. A real that is not finite becomes null.
Json valueToJson(const Value& value);
/// Without "$class": the form in which board cells are stored and sent.
Json fieldsToJson(Record& record);

/// The other way. A field is read as the kind that its record gives it, and one that is left out keeps its default.
/// Where the kind is open, a record needs "$class", a number or an array of numbers is an int array (a float array
/// with a fraction in it), and an object whose keys are all integers is a map by integer.
/// An unknown class or field, a wrong kind and a number that does not fit throw an `Error` that names the place.
Value valueFromJson(const Json& json, int classId = TypeTags::NO_TAG);

/// Needs no "$class".
template <class T>
Ref<T> recordFromJson(const Json& json) {
  return valueFromJson(json, T::CLASS_ID).template record<T>();
}

}  // namespace vyx
