#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/animation/Animatable.h"
#include "platform/display/particles/ParticleSettings.h"
#include "platform/display/render/Vertex.h"

namespace vyx {

/// Particles of one texture, drawn as one batch and never touched. It runs while it is on a clock, and sends
/// `Event::COMPLETE` once it has stopped emitting and none is alive, or when it is disposed before that.
class ParticleCloud : public DisplayObject, public Animatable {
public:
  ParticleCloud(ParticleSettings settings, Ref<Texture> texture);

  /// Emits for the default duration.
  void start() { start(settings.defaultDuration); }
  /// A negative duration has no end.
  void start(double duration);
  void stop(bool clearParticles = false);

  const Ref<Texture>& texture() const { return texture_; }
  bool isEmitting() const { return emitting_; }
  int numParticles() const { return static_cast<int>(motes_.size()); }
  /// Four corners for each particle, the oldest first; valid until the next call.
  std::span<const Vertex> buildVertices();

  void advanceTime(double seconds) override;
  void render(Painter& painter) override;
  /// An empty rectangle at the origin, so that particles do not change the size of what holds them.
  Rect getBounds(const DisplayObject* space) const override;

  /// Changes reach only the particles that are emitted afterwards, apart from gravity and blending.
  ParticleSettings settings;
  /// With both, particles are born at the origin of the first as seen in the second, whose child this cloud should be.
  Weak<DisplayObject> emitterObject;
  Weak<DisplayObject> targetSpace;

protected:
  void onDispose() override;

private:
  /// A value at birth, and how much it changes over a whole life.
  struct Ramp {
    Ramp(double from, double to) : start(static_cast<float>(from)), change(static_cast<float>(to - from)) {}
    float at(float life) const { return start + change * life; }

    float start;
    float change;
  };

  struct Mote {
    /// From 0 at birth to 1 at death.
    float life;
    float lifePerSecond;
    float originX, originY;
    // Thrown: from the origin.
    float x, y, velocityX, velocityY, radialAcceleration, tangentialAcceleration;
    // Circling: around the origin. The radius of a thrown one is 0.
    Ramp radius, angle;
    Ramp size, rotation;
    std::array<Ramp, 4> color;
    bool thrown;
  };

  void move(Mote& mote, float seconds) const;
  void emit(double seconds);
  Mote bear(Point origin) const;
  Point emissionPoint() const;

  Ref<Texture> texture_;
  std::vector<Mote> motes_;
  std::vector<Vertex> vertices_;
  std::vector<VertexIndex> indices_;
  std::optional<Point> lastEmissionPoint_;
  double timeLeft_ = 0;
  /// The share of the next particle that is due already.
  double due_ = 0;
  bool emitting_ = false;
  bool running_ = false;
};

}  // namespace vyx
