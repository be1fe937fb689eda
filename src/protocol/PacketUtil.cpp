/*
 * Builds packets from a type and payloads. Each form starts from create, directly or through
 * createWithInt, so fields that are not given keep their defaults.
 */
#include "protocol/PacketUtil.h"

namespace vyx {

Ref<Packet> PacketUtil::create(std::int32_t type) {
  auto packet = make<Packet>();
  packet->type = type;
  return packet;
}

Ref<Packet> PacketUtil::createWithInt(std::int32_t type, Ints payloadInt) {
  if (payloadInt.list.isNull()) throw Error();
  auto packet = create(type);
  packet->payloadInt = std::move(payloadInt.list);
  return packet;
}

Ref<Packet> PacketUtil::createWithObject(std::int32_t type, const Value& payloadObj) {
  auto packet = create(type);
  // For a value that is no array getOr(1) is null, so a text fills only this payload.
  packet->payloadObj0 = payloadObj.isArray() ? payloadObj.getOr(0) : payloadObj;
  packet->payloadObj1 = payloadObj.getOr(1);
  return packet;
}

Ref<Packet> PacketUtil::createWithIntAndObject(std::int32_t type, Ints payloadInt, const Value& payloadObj) {
  auto packet = createWithInt(type, std::move(payloadInt));
  packet->payloadObj0 = payloadObj;
  return packet;
}

}  // namespace vyx
