/*
 * Implements access, copying and comparison for immutable JSON values. Arrays and objects sit
 * behind shared pointers to constant data, so copying a value is cheap and a change means building
 * a new object. Strict getters go through one check that throws, while lookups fall back to empty
 * results.
 */
#include "base/Json.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Ref.h"
#include "base/Utf.h"

namespace vyx {

Json Json::array(Array items) {
  Json json;
  json.value_ = std::make_shared<const Array>(std::move(items));
  return json;
}

Json Json::object(Members members) {
  Json json;
  json.value_ = std::make_shared<const Members>(std::move(members));
  return json;
}

template <class T>
const T& Json::checked(const char* kind) const {
  if (const T* value = std::get_if<T>(&value_)) return *value;
  // The offending value is quoted in the message, cut short because it may be a whole document.
  throw Error(std::string(kind) + " expected in place of " + std::string(utf::substr16(toString(), 0, 60)));
}

bool Json::boolean() const {
  return checked<bool>("true or false");
}

double Json::number() const {
  return checked<double>("a number");
}

const std::string& Json::text() const {
  return checked<std::string>("a text");
}

const Json::Array& Json::items() const {
  return isArray() ? *std::get<SharedArray>(value_) : runLong<const Array>();
}

const Json::Members& Json::members() const {
  return isObject() ? *std::get<SharedMembers>(value_) : runLong<const Members>();
}

const Json* Json::find(std::string_view key) const {
  // A linear search; of duplicate keys the first wins.
  for (const Member& member : members()) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

// A missing key gives a null value, so lookups can be chained without checks between them.
const Json& Json::operator[](std::string_view key) const {
  const Json* value = find(key);
  return value ? *value : runLong<const Json>();
}

Json Json::with(std::string_view key, Json value) const {
  Members copy = members();
  auto found = std::ranges::find(copy, key, &Member::first);
  // An existing key keeps its place and a new one goes to the end. A value that is no object
  // counts as empty, so the result has just this member.
  if (found == copy.end()) found = copy.emplace(found, key, nullptr);
  found->second = std::move(value);
  return object(std::move(copy));
}

const void* Json::identity() const {
  if (isArray()) return &items();
  return isObject() ? &members() : nullptr;
}

long Json::shareCount() const {
  if (const auto* array = std::get_if<SharedArray>(&value_)) return array->use_count();
  const auto* members = std::get_if<SharedMembers>(&value_);
  return members ? members->use_count() : 0;
}

bool Json::operator==(const Json& other) const {
  if (isArray() && other.isArray()) return items() == other.items();
  // Without this the shared pointers would be compared by address. Members in a different order
  // cost quadratic time.
  if (isObject() && other.isObject()) return std::ranges::is_permutation(members(), other.members());
  // Different kinds are unequal: 1 does not equal true.
  return value_ == other.value_;
}

}  // namespace vyx
