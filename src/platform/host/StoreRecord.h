#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Bytes.h"

namespace vyx {

/// The named fields of a local store. Each holds a text, or the bytes that a record type has written of itself.
class StoreRecord {
public:
  /// None when the field is absent or of another type.
  std::optional<std::string> getText(std::string_view field) const;
  std::optional<Bytes> getObject(std::string_view field, std::string_view typeName) const;

  /// None removes the field.
  void setText(std::string_view field, const std::optional<std::string>& text);
  void setObject(std::string_view field, std::string_view typeName, ByteView bytes);

  bool empty() const { return fields_.empty(); }

  Bytes encode() const;
  /// Throws when the bytes are damaged.
  static StoreRecord decode(ByteView file);

private:
  struct Field {
    /// Empty for a text.
    std::string typeName;
    Bytes bytes;
  };

  std::map<std::string, Field, std::less<>> fields_;
};

}  // namespace vyx
