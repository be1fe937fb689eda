#pragma once

#include "protocol/Packet.h"

namespace vyx {

class PacketUtil {
public:
  /// One integer or several: `7`, `{zoneId, roomId}`, a vector or a list. A null list throws.
  struct Ints {
    template <std::integral T>
    Ints(T number) : list{static_cast<std::int32_t>(number)} {}
    Ints(std::initializer_list<std::int32_t> numbers) : list(numbers) {}
    Ints(std::vector<std::int32_t> numbers) : list(std::move(numbers)) {}
    Ints(IntList numbers) : list(std::move(numbers)) {}

    IntList list;
  };

  static Ref<Packet> create(std::int32_t type);
  static Ref<Packet> createWithInt(std::int32_t type, Ints payloadInt);
  /// The first two elements of an array become the two object payloads; any other value becomes the first.
  static Ref<Packet> createWithObject(std::int32_t type, const Value& payloadObj);
  /// The object becomes the first object payload, even when it is an array.
  static Ref<Packet> createWithIntAndObject(std::int32_t type, Ints payloadInt, const Value& payloadObj);
};

}  // namespace vyx
