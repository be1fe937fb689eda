#pragma once

#include <initializer_list>

#include "base/ByteWriter.h"
#include "base/Json.h"

namespace vyx::content {

/// The encodings of a skeleton file, and the indexes of what its source names.
class SkeletonOutput : public ByteWriter {
public:
  using Choices = std::initializer_list<std::string_view>;
  using Defaults = std::initializer_list<std::pair<std::string_view, double>>;

  explicit SkeletonOutput(Json skeleton) : source(std::move(skeleton)) {}

  void writeVarint(std::int64_t value);
  void writeZigZag(std::int32_t value);
  void writeCount(std::size_t count) { writeVarint(static_cast<std::int64_t>(count)); }
  /// Null is written as none.
  void writeString(const Json& text);
  void writeNumber(const Json& number) { writeF32(static_cast<float>(number.number())); }
  /// Those members of the object, in that order.
  void writeNumbers(const Json& object, Defaults members);
  /// "#rrggbb" or "#rrggbbaa"; null is white.
  void writeColor(const Json& color);
  /// The index among the choices; null is the first.
  void writeChoice(const Json& choice, Choices choices);
  /// The place of that name in a list of the source, such as "bones".
  void writeIndex(std::string_view list, std::string_view name);
  /// The same, in members that have been put in the file's order.
  void writeIndex(const Json::Members& members, std::string_view name);

  /// The skins in the file's order: the default one first.
  Json::Members skins() const;

  const Json source;
};

void writeSkins(SkeletonOutput& out);
void writeAnimation(SkeletonOutput& out, const Json& animation);

}  // namespace vyx::content
