#pragma once

#include "journeys/storm/Dice.h"
#include "protocol/FieldVisitor.h"

namespace vyx {

/// Puts a null, a wrong kind or an absurd number into the slots of a value, at any depth.
class Spoiler final : private FieldVisitor {
public:
  /// Changes one slot in `odds`.
  Spoiler(Dice& dice, int odds) : dice_(dice), odds_(odds) {}

  /// Records are changed in place.
  Value spoil(const Value& value);

private:
  Value anyValue();
  std::int32_t anyNumber();
  std::string anyText();
  template <class T>
  WireList<T> resized(WireList<T> list);
  template <class K>
  Value spoilEntries(const WireMap<K, Value>& map);

  void i8(Name name, std::int32_t& field) override { i32(name, field); }
  void i16(Name name, std::int32_t& field) override { i32(name, field); }
  void i32(Name name, std::int32_t& field) override;
  void f32(Name name, double& field) override { f64(name, field); }
  void f64(Name name, double& field) override;
  void boolean(Name /*name*/, bool& field) override { field = field != dice_.oneIn(odds_); }
  void utf(Name name, std::string& field) override;
  void visitValue(Name /*name*/, const Shape& /*shape*/, ValueField& field) override { field.set(spoil(field.get())); }
  void visitInlineMap(Name name, const Shape& shape, ValueField& field) override { visitValue(name, shape, field); }

  Dice& dice_;
  const int odds_;
};

}  // namespace vyx
