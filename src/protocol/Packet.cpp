/*
 * Presents the packet's fields to a visitor in a fixed order, with both payload objects going
 * through `visitPayload`.
 */
#include "protocol/Packet.h"

#include "protocol/FieldVisitor.h"

namespace vyx {

void Packet::visitFields(FieldVisitor& v) {
  v.i32("type", type);
  v.i32("time", time);
  v.value("payloadInt", payloadInt);
  visitPayload(v, "payloadObj0", payloadObj0);
  visitPayload(v, "payloadObj1", payloadObj1);
  v.i16("sequence", sequence);
}

void Packet::visitPayload(FieldVisitor& v, const char* name, Value& payload) {
  v.value(name, payload);
}

void ShortArrayPacket::visitPayload(FieldVisitor& v, const char* name, Value& payload) {
  // Only an array is described as shorts; a payload of another kind keeps the general shape.
  v.value(name, payload, payload.isArray() ? SHORTS_SHAPE : ANY_SHAPE);
}

}  // namespace vyx
