#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vyx {

/// An immutable JSON value. Copies share their arrays and objects; members keep the order of the file.
class Json {
public:
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Members = std::vector<Member>;

  Json() = default;
  Json(std::nullptr_t) {}
  template <std::same_as<bool> T>
  Json(T value) : value_(value) {}
  template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>)
  Json(T value) : value_(static_cast<double>(value)) {}
  Json(std::string text) : value_(std::move(text)) {}
  Json(std::string_view text) : value_(std::string(text)) {}
  Json(const char* text) : value_(std::string(text)) {}
  static Json array(Array items = {});
  static Json object(Members members = {});

  /// Skips a byte-order mark. Throws on malformed or absurdly nested text.
  static Json parse(std::string_view text);
  /// On one line, unless an indent is given.
  std::string toString(int indent = -1) const;

  bool isNull() const { return value_.index() == 0; }
  bool isBool() const { return std::holds_alternative<bool>(value_); }
  bool isNumber() const { return std::holds_alternative<double>(value_); }
  bool isText() const { return std::holds_alternative<std::string>(value_); }
  bool isArray() const { return std::holds_alternative<SharedArray>(value_); }
  bool isObject() const { return std::holds_alternative<SharedMembers>(value_); }

  // These throw for a value of another kind.
  bool boolean() const;
  double number() const;
  const std::string& text() const;

  bool boolOr(bool fallback) const { return isBool() ? boolean() : fallback; }
  double numberOr(double fallback) const { return isNumber() ? number() : fallback; }
  std::string_view textOr(std::string_view fallback) const { return isText() ? text() : fallback; }

  // These are empty, or null, for a value of another kind.
  const Array& items() const;
  const Members& members() const;
  const Json* find(std::string_view key) const;
  const Json& operator[](std::string_view key) const;

  /// A copy of this object with one member set.
  Json with(std::string_view key, Json value) const;
  /// The same for all copies of one array or object, while one of them lives: the key of side tables.
  const void* identity() const;
  /// How many copies share this array or object, this one included: 0 for other kinds.
  long shareCount() const;
  /// Compares content; the order of members does not count.
  bool operator==(const Json& other) const;

private:
  using SharedArray = std::shared_ptr<const Array>;
  using SharedMembers = std::shared_ptr<const Members>;

  template <class T>
  const T& checked(const char* kind) const;

  std::variant<std::monostate, bool, double, std::string, SharedArray, SharedMembers> value_;
};

}  // namespace vyx
