#pragma once

#include <limits>
#include <string_view>

#include "base/Ref.h"
#include "protocol/TypeTags.h"

namespace vyx {

class ByteReader;
class ByteWriter;
class FieldVisitor;

/// A class of the wire format: plain data with public fields. `make<T>(*other)` copies one, sharing nested records.
struct Record : RefCounted {
  /// What a real field holds where the server expects "no value".
  static constexpr double NO_NUMBER = std::numeric_limits<double>::quiet_NaN();

  /// A new record; null for an id or a name that no class has.
  static Ref<Record> create(int classId);
  static Ref<Record> create(std::string_view className);

  virtual int classId() const = 0;
  std::string_view className() const;

  /// Lists the fields in wire order. Reading, both ways of writing and JSON all follow from this list.
  virtual void visitFields(FieldVisitor& /*visitor*/) {}

  /// The fields without the tag, as the client reads and writes them.
  void read(ByteReader& buffer);
  void write(ByteWriter& buffer);
};

template <int Id>
struct RecordOf : Record {
  static constexpr int CLASS_ID = Id;

  int classId() const final { return Id; }
};

}  // namespace vyx
