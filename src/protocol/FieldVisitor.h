#pragma once

#include "protocol/Shape.h"
#include "protocol/ValueReader.h"

namespace vyx {

/// A field that holds a codec value, whatever its type in memory.
class ValueField {
public:
  virtual Value get() const = 0;
  virtual void set(const Value& value) = 0;
  virtual void read(ValueReader& reader) = 0;

protected:
  ~ValueField() = default;
};

/// What a record tells its fields to: one call for each, named after its form on the wire. For source files only.
class FieldVisitor {
public:
  using Name = const char*;

  virtual void i8(Name name, std::int32_t& field) = 0;
  virtual void i16(Name name, std::int32_t& field) = 0;
  virtual void i32(Name name, std::int32_t& field) = 0;
  virtual void f32(Name name, double& field) = 0;
  virtual void f64(Name name, double& field) = 0;
  virtual void boolean(Name name, bool& field) = 0;
  virtual void utf(Name name, std::string& field) = 0;

  /// A tagged value.
  template <class T>
  void value(Name name, T& field, const Shape& shape = SHAPE_OF<T>) {
    TaggedField<T> tagged(field);
    visitValue(name, shape, tagged);
  }
  void shorts(Name name, IntList& field) { value(name, field, SHORTS_SHAPE); }

  /// A map that the server sends without a tag, and the client with one.
  template <class K, class V>
  void map(Name name, WireMap<K, V>& field) {
    InlineMapField<K, V> map(field);
    visitInlineMap(name, SHAPE_OF<WireMap<K, V>>, map);
  }

protected:
  ~FieldVisitor() = default;

private:
  template <class T>
  class TypedField : public ValueField {
  public:
    explicit TypedField(T& field) : field_(field) {}

    Value get() const override { return field_; }
    void set(const Value& value) override { field_ = value.to<T>(); }

  protected:
    ~TypedField() = default;

    T& field_;
  };

  template <class T>
  struct TaggedField final : TypedField<T> {
    using TypedField<T>::TypedField;
    void read(ValueReader& reader) override { reader.readInto(this->field_); }
  };

  template <class K, class V>
  struct InlineMapField final : TypedField<WireMap<K, V>> {
    using TypedField<WireMap<K, V>>::TypedField;
    void read(ValueReader& reader) override { this->field_ = reader.readEntries<K, V>(); }
  };

  virtual void visitValue(Name name, const Shape& shape, ValueField& field) = 0;
  virtual void visitInlineMap(Name name, const Shape& shape, ValueField& field) = 0;
};

}  // namespace vyx
