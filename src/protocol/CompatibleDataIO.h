#pragma once

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "protocol/Value.h"

namespace vyx {

/// The tagged binary codec of every connection, of the master data and of the chat cache.
///
/// The client does not write what it reads. Its arrays and maps have no tag of their own, an object array that begins
/// with a record holds bare record bodies, and the inline maps of records are tagged. The server writes what `read`
/// reads. Either throws for a text of more than 65535 bytes and for more than `MAX_COUNT` elements.
class CompatibleDataIO : public TypeTags {
public:
  static constexpr int MAX_COUNT = INT16_MAX;

  /// One value. An unknown tag gives null; truncated or absurdly nested data throws.
  static Value read(ByteReader& buffer);
  /// The first value of the bytes.
  static Value decode(ByteView bytes);

  /// As the client writes. Nothing at all is written for an array or a map unless its tag is given.
  static void write(ByteWriter& buffer, const Value& value, int tag = NO_TAG);
  static Bytes encode(const Value& value, int tag = NO_TAG);

  /// The exact inverse of `read`.
  static void writeAsServer(ByteWriter& buffer, const Value& value);
  static Bytes encodeAsServer(const Value& value);

  /// The tag that the client finds by itself: `NO_TAG` for an array or a map.
  static int getClassID(const Value& value);
  static int countKeys(const Value& map);
};

}  // namespace vyx
