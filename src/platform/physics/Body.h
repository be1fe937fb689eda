#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

struct cpBody;
struct cpShape;

namespace vyx::physics {

class Space;

/// How a shape bounces and rubs. Friction is the one the solver uses for sliding and resting alike.
struct Material {
  double elasticity = 0;
  double friction = 0.7;
  double density = 1;

  /// Hard, brittle and a little lively.
  static Material glass() { return {0.4, 0.2, 2.6}; }
};

/// Which shapes meet. `category` holds the bits of the shape itself; two shapes meet when each one's `mask` shares a
/// bit with the other's `category`. Everything meets everything by default, in category 1.
struct Filter {
  std::uint32_t category = 1;
  std::uint32_t mask = ~std::uint32_t{0};

  bool meets(const Filter& other) const { return (mask & other.category) != 0 && (other.mask & category) != 0; }
  bool operator==(const Filter&) const = default;
};

enum class BodyKind { Static, Dynamic };

/// A rigid body and its shapes, in stage points with y pointing down and angles in radians clockwise. It takes part in
/// the simulation while it is in a space.
class Body : public RefCounted {
public:
  explicit Body(BodyKind kind = BodyKind::Dynamic);
  ~Body() override;
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  /// The same kind, shapes, mass, place and motion, outside any space and without `data`.
  Ref<Body> copy() const;

  BodyKind kind() const { return kind_; }
  bool isDynamic() const { return kind_ == BodyKind::Dynamic; }
  Space* space() const { return space_; }

  /// A rectangle in the body's own coordinates.
  void addBox(const Rect& box, const Material& material = {}, const Filter& filter = {}, bool sensor = false);
  /// A convex polygon in the body's own coordinates; fewer than three corners add nothing.
  void addPolygon(std::span<const Point> corners, const Material& material = {}, const Filter& filter = {},
                  bool sensor = false);
  void addCircle(double radius, Point centre = {}, const Material& material = {}, const Filter& filter = {},
                 bool sensor = false);
  void removeShapes();
  std::size_t shapeCount() const { return shapes_.size(); }

  void setMaterial(const Material& material);
  void setFilter(const Filter& filter);
  void setSensor(bool sensor);

  /// The centre of the shapes' area, in the body's own coordinates; the origin without shapes.
  Point centreOfShapes() const;
  /// Moves every shape by `offset` in the body's own coordinates.
  void moveShapes(Point offset);

  /// For a dynamic body: its mass, with the moment that its shapes give for it. Not for a static one.
  void setMass(double mass);
  double mass() const;
  double moment() const;

  Point position() const;
  void setPosition(Point position);
  double rotation() const;
  void setRotation(double radians);
  Point velocity() const;
  void setVelocity(Point velocity);
  double angularVelocity() const;
  /// At the centre of mass, in points x mass per second.
  void applyImpulse(Point impulse);

  /// Whether the solver still moves it.
  bool isAwake() const;

  /// Free for its owner; a copy starts without.
  std::any data;

private:
  friend class Space;

  struct ShapeDesc {
    enum Type { Polygon, Circle } type;
    std::vector<Point> corners;
    double radius = 0;
    Point centre;
    Material material;
    Filter filter;
    bool sensor = false;
  };

  void add(ShapeDesc desc);
  cpShape* build(const ShapeDesc& desc);
  void rebuildShapes();
  bool touches(const ShapeDesc& desc, Point point, double radius, bool containment) const;

  BodyKind kind_;
  cpBody* body_;
  std::vector<ShapeDesc> shapeDescs_;
  std::vector<cpShape*> shapes_;
  Space* space_ = nullptr;
  bool massSet_ = false;
};

}  // namespace vyx::physics
