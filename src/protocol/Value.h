#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "protocol/Record.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/WireList.h"
#include "protocol/WireMap.h"

namespace vyx {

class Value;
using ValueList = WireList<Value>;

/// Any value of the codec: null, an array, bytes, a text, a map or a record. It never changes, so copies are cheap.
/// An accessor throws `ResponseMismatchError` for a value of another kind; `as`, `to` and the `...Or` forms do not.
///
///     const int code = answer[0].integer();
///     const Ref<GuildData> guild = answer.getOr(1).as<GuildData>();
///     for (const auto& member : answer[2].records<UserProfileData>()) ...
class Value {
public:
  // A null list, map or record gives the null value.
  Value() = default;
  Value(std::nullptr_t) {}
  Value(std::string text);
  Value(std::string_view text) : Value(std::string(text)) {}
  Value(const char* text) : Value(std::string(text)) {}
  Value(Bytes bytes);
  Value(ByteList bytes);
  Value(IntList numbers);
  Value(FloatList numbers);
  Value(ValueList items);
  Value(IntMap<Value> map);
  Value(TextMap<Value> map);
  template <std::derived_from<Record> T>
  Value(Ref<T> record) : tag_(record ? record->classId() : TypeTags::ID_NULL), content_(std::move(record)) {}
  template <class T>
  Value(const WireList<T>& items) : Value(convertList<Value>(items)) {}
  template <class K, class V>
  Value(const WireMap<K, V>& map) : Value(convertMap<Value>(map)) {}

  /// An object array.
  static Value array(std::vector<Value> items = {});
  /// The codec has no bare number: an integer travels as an int array of one.
  static Value ofInt(std::int32_t number);
  static Value ofInts(std::initializer_list<std::int32_t> numbers);
  static Value ofInts(IntList numbers);
  static Value ofShorts(std::initializer_list<std::int32_t> numbers);
  static Value ofShorts(IntList numbers);

  /// The type tag with which the value arrived, and with which the server writes it.
  int tag() const { return tag_; }
  bool isNull() const { return tag_ == TypeTags::ID_NULL; }
  /// An object, int, short or float array.
  bool isArray() const { return isObjectArray() || isInts() || isFloats(); }
  bool isObjectArray() const { return tag_ == TypeTags::ID_OBJECT_ARRAY; }
  /// An int or a short array.
  bool isInts() const { return tag_ == TypeTags::ID_INT_ARRAY || tag_ == TypeTags::ID_SHORT_ARRAY; }
  /// Whether `integer` has an answer.
  bool isInteger() const { return isInts() && size() > 0; }
  bool isFloats() const { return tag_ == TypeTags::ID_FLOAT_ARRAY; }
  bool isBytes() const { return tag_ == TypeTags::ID_ByteArray; }
  bool isText() const { return tag_ == TypeTags::ID_String; }
  bool isIntMap() const { return tag_ == TypeTags::ID_INTHASHMAP; }
  bool isTextMap() const { return tag_ == TypeTags::ID_HASHMAP; }
  bool isRecord() const { return tag_ >= TypeTags::FIRST_CLASS_ID; }
  template <class T>
  bool is() const {
    return tag_ == T::CLASS_ID;
  }

  /// The number of elements of an array; 0 for any other value.
  int size() const;
  /// An element of an array of any kind; a number comes as an array of one, for `integer`.
  Value operator[](std::int64_t index) const;
  /// The same, but null when there is no such element.
  Value getOr(std::int64_t index) const;

  /// The first value of an integer array: what is meant where an answer holds "an integer".
  std::int32_t integer() const;
  std::int32_t integerOr(std::int32_t fallback) const { return isInteger() ? integer() : fallback; }
  const std::string& text() const;
  std::string textOr(std::string_view fallback = {}) const { return isText() ? text() : std::string(fallback); }
  const Bytes& bytes() const;

  Record& anyRecord() const;
  /// Never null.
  template <class T>
  Ref<T> record() const {
    if (!is<T>()) throwNotRecord(T::CLASS_ID);
    return as<T>();
  }
  /// Null for null and for every other kind.
  template <class T>
  Ref<T> as() const {
    return is<T>() ? static_cast<T*>(content_.get()) : nullptr;
  }

  // The null value gives a null list or map. An element of another kind than asked for is null.
  IntList ints() const;
  FloatList floats() const;
  ValueList items() const;
  TextList texts() const;
  template <class T>
  RecordList<T> records() const {
    return convertList<Ref<T>>(items());
  }
  const IntMap<Value>& intMap() const;
  const TextMap<Value>& textMap() const;
  template <class T>
  RecordMap<T> recordMap() const {
    return convertMap<Ref<T>>(intMap());
  }

  /// The value as a field of type `T` takes it: null when it is of another kind.
  template <class T>
  T to() const {
    T field{};
    assignTo(field);
    return field;
  }

  /// For messages: a text as it is, elements joined by commas, a record as "[object BookDef]", bytes by their number.
  std::string toString() const;

private:
  template <class T>
  Value(int tag, T content);
  template <class T>
  const T& content() const;
  [[noreturn]] void throwNot(std::string_view expected) const;
  [[noreturn]] void throwNotRecord(int classId) const;

  void assignTo(Value& field) const { field = *this; }
  void assignTo(std::string& field) const { field = textOr(); }
  void assignTo(IntList& field) const;
  void assignTo(FloatList& field) const;
  void assignTo(ByteList& field) const;
  template <class T>
  void assignTo(Ref<T>& field) const {
    field = as<T>();
  }
  template <class T>
  void assignTo(WireList<T>& field) const;
  template <class V>
  void assignTo(IntMap<V>& field) const {
    if (isIntMap()) field = convertMap<V>(intMap());
  }
  template <class V>
  void assignTo(TextMap<V>& field) const {
    if (isTextMap()) field = convertMap<V>(textMap());
  }

  template <class To, class From>
  static WireList<To> convertList(const WireList<From>& list) {
    if (list.isNull()) return nullptr;
    std::vector<To> converted;
    converted.reserve(list.size());
    for (const From& item : list) converted.push_back(Value(item).to<To>());
    return converted;
  }

  template <class To, class K, class From>
  static WireMap<K, To> convertMap(const WireMap<K, From>& map) {
    if (map.isNull()) return nullptr;
    auto converted = WireMap<K, To>::makeEmpty(map.size());
    for (const auto& entry : map) converted.set(entry.first, Value(entry.second).to<To>());
    return converted;
  }

  int tag_ = TypeTags::ID_NULL;
  Ref<RefCounted> content_;
};

template <class T>
void Value::assignTo(WireList<T>& field) const {
  if (isArray()) field = convertList<T>(items());
}

}  // namespace vyx
