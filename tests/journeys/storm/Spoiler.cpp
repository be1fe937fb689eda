/*
 * Walks a value and throws the dice at the slots it meets: a hit swaps the slot for a null, a
 * wrong kind or an extreme number. Lists and maps are copied and the copy is returned, while a
 * record's fields are changed through the visitor methods, and its nested values come back to
 * spoil by way of visitValue.
 */
#include "journeys/storm/Spoiler.h"

#include <array>
#include <cmath>

namespace vyx {

Value Spoiler::spoil(const Value& value) {
  if (dice_.oneIn(odds_)) return anyValue();
  // A record matches none of the kinds below, so the same object is returned with its fields
  // changed.
  if (value.isRecord()) value.anyRecord().visitFields(*this);
  if (value.isIntMap()) return spoilEntries(value.intMap());
  if (value.isTextMap()) return spoilEntries(value.textMap());
  if (value.isBytes()) return resized(ByteList(value.bytes()));
  if (value.isInts()) {
    IntList numbers = resized(value.ints());
    for (std::int32_t& number : numbers) i32("", number);
    return numbers;
  }
  if (!value.isObjectArray()) return value;
  ValueList items = resized(value.items());
  for (Value& item : items) item = spoil(item);
  return items;
}

template <class T>
WireList<T> Spoiler::resized(WireList<T> list) {
  // A list of 3 ends up with 0 to 5 items: it can lose some, keep its length or gain up to two
  // blanks.
  if (dice_.oneIn(odds_)) list.edit().resize(dice_.below(list.size() + 3));
  return list;
}

template <class K>
Value Spoiler::spoilEntries(const WireMap<K, Value>& map) {
  // Keys stay as they are; writing to a copy leaves the map under iteration alone.
  auto spoiled = map;
  for (const auto& [key, value] : map) spoiled.set(key, spoil(value));
  return spoiled;
}

Value Spoiler::anyValue() {
  switch (dice_.below(10)) {
    case 0: return anyText();
    case 1: return Value::ofInt(anyNumber());
    case 2: return IntList::makeEmpty();
    case 3: return FloatList{0.5};
    case 4: return Bytes(dice_.below(20));
    case 5: return Value::array(std::vector<Value>(dice_.below(4)));
    case 6: return IntMap<Value>{{1, nullptr}};
    case 7: return Record::create(dice_.below(TypeTags::LAST_CLASS_ID + 1));
    default: return nullptr;
  }
}

std::int32_t Spoiler::anyNumber() {
  return dice_.oneIn(2) ? dice_.below(16) : dice_.among(std::array{-1, 255, INT16_MAX, INT32_MAX, INT32_MIN});
}

std::string Spoiler::anyText() {
  return dice_.among(std::array<std::string, 6>{"", "?", "../../x", "@[", "名前 %1 {}\n", std::string(3000, 'W')});
}

void Spoiler::i32(Name /*name*/, std::int32_t& field) {
  if (dice_.oneIn(odds_)) field = anyNumber();
}

void Spoiler::f64(Name /*name*/, double& field) {
  if (dice_.oneIn(odds_)) field = dice_.among(std::array{Record::NO_NUMBER, HUGE_VAL, -1.0, 1e-9, 1e30});
}

void Spoiler::utf(Name /*name*/, std::string& field) {
  if (dice_.oneIn(odds_)) field = anyText();
}

}  // namespace vyx
