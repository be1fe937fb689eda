#pragma once

#include <cstdint>
#include <string>

#include "base/Geometry.h"
#include "base/Xml.h"

namespace vyx {

/// A value that each particle draws anew, evenly from `value - variance` to `value + variance`.
struct Varied {
  double value = 0;
  double variance = 0;

  bool operator==(const Varied&) const = default;
};

/// Channels from 0 to 1, not premultiplied.
struct ParticleColor {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 0;

  static ParticleColor fromArgb(std::uint32_t argb);
  std::uint32_t toArgb() const;
  bool operator==(const ParticleColor&) const = default;
};

/// What an emitter file says. Lengths are points, times seconds, angles degrees clockwise from the x axis.
///
///     <emitter type="gravity" capacity="200" emissionRate="80" duration="0.5">
///       <texture name="particle-spark.png"/>
///       <gravity x="0" y="300"/>                            also positionVariance
///       <lifespan value="1" variance="0.2"/>                each `Varied` below, under its own name
///       <startColor red="1" green="1" blue="1" alpha="1"/>  each colour below, under its own name
///       <blend source="one" destination="one"/>
///     </emitter>
struct ParticleSettings {
  enum EmitterType { TYPE_GRAVITY, TYPE_RADIAL };

  static constexpr double ENDLESS = -1;
  static constexpr int MAX_CAPACITY = 16383;

  EmitterType emitterType = TYPE_GRAVITY;
  Point positionVariance;
  Varied lifespan{1};
  Varied startSize{32};
  Varied endSize{32};
  Varied angle;
  Varied startRotation;
  Varied endRotation;

  // Gravity type: thrown along `angle`, then pulled down, away from the emitter and clockwise around it.
  Point gravity;
  Varied speed;
  Varied radialAcceleration;
  Varied tangentialAcceleration;

  // Radial type: circling the emitter from `angle` on, while going from the first radius to the second.
  Varied maxRadius;
  Varied minRadius;
  Varied rotatePerSecond;

  ParticleColor startColor{1, 1, 1, 1};
  ParticleColor startColorVariance;
  ParticleColor endColor{1, 1, 1, 1};
  ParticleColor endColorVariance;

  /// "zero", "one", or "sourceColor", "sourceAlpha", "destinationColor", "destinationAlpha", each also as
  /// "oneMinusSourceColor" and so on.
  std::string blendFactorSource = "one";
  std::string blendFactorDestination = "oneMinusSourceAlpha";

  double defaultDuration = ENDLESS;
  int capacity = 100;
  /// Particles per second. A file that names none gets the rate that just fills the capacity.
  double emissionRate = 100;

  /// What the file leaves out keeps its default.
  static ParticleSettings parse(const Xml& config);
  /// The resource name of the file's texture: its file name without the first ".png". Empty when it names none.
  static std::string textureName(const Xml& config);

  /// These settings with 32-bit numbers and 8-bit colours.
  ParticleSettings rounded() const;
  bool operator==(const ParticleSettings&) const = default;
};

}  // namespace vyx
