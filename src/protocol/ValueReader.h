#pragma once

#include "base/ByteReader.h"
#include "protocol/Value.h"

namespace vyx {

/// The reading half of `CompatibleDataIO`, for one value. After an error it is of no further use.
class ValueReader {
public:
  /// Far beyond any real data, and far below what the stack can hold.
  static constexpr int MAX_DEPTH = 200;

  explicit ValueReader(ByteReader& buffer) : buffer_(buffer) {}

  Value read() { return readBody(buffer_.readI16()); }
  void readFields(Record& record);

  /// Reads one tagged value as `Value::to` would give it. Arrays of the expected kind go straight into the field.
  template <class T>
  void readInto(T& field) {
    field = read().to<T>();
  }
  void readInto(IntList& field);
  template <class T>
    requires(!std::is_arithmetic_v<T>)
  void readInto(WireList<T>& field) {
    const int tag = buffer_.readI16();
    field = tag == TypeTags::ID_OBJECT_ARRAY ? readItems<T>() : readBody(tag).to<WireList<T>>();
  }

  /// A map without its tag.
  template <class K, class V>
  WireMap<K, V> readEntries() {
    const int count = readCount(2 * TAG_SIZE);
    auto map = WireMap<K, V>::makeEmpty(count);
    for (int i = 0; i < count; ++i) {
      K key{};
      V value{};
      readKey(key);
      readInto(value);
      map.set(std::move(key), std::move(value));
    }
    return map;
  }

private:
  static constexpr int TAG_SIZE = 2;

  template <class T>
  WireList<T> readItems() {
    std::vector<T> items;
    const int count = readCount(TAG_SIZE);
    items.reserve(count);
    for (int i = 0; i < count; ++i) readInto(items.emplace_back());
    return items;
  }

  Value readBody(int tag);
  Value readContainer(int tag);
  Value readRecord(int classId);
  /// Throws for a count that the remaining bytes cannot hold, so that nothing is allocated for it.
  int readCount(int leastElementSize);
  IntList readInts();
  IntList readShorts();
  FloatList readFloats();
  void readKey(std::int32_t& key) { key = buffer_.readI32(); }
  void readKey(std::string& key) { key = buffer_.readUtf(); }

  ByteReader& buffer_;
  int depth_ = 0;
};

}  // namespace vyx
