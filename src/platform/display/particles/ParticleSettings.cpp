/*
 * Turns an emitter's XML into a settings object, and rounds such an object to coarser numbers.
 * Three tables pair element names with pointers to members, and both parsing and rounding walk
 * them, so a field listed there is handled in both places. Parsing starts from the defaults and
 * overwrites what the file gives; the amounts come last, since the emission rate is derived from
 * the lifespan.
 */
#include "platform/display/particles/ParticleSettings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/StringUtil.h"

namespace vyx {
namespace {

using S = ParticleSettings;

/// Far beyond any sensible setting, and small enough that no motion leaves the range of a float.
constexpr double LIMIT = 1e6;

// The string is the name of the child element. A new point that is not listed here would be
// neither read nor rounded.
constexpr std::pair<const char*, Point S::*> POINTS[] = {{"positionVariance", &S::positionVariance},
                                                         {"gravity", &S::gravity}};

constexpr std::pair<const char*, Varied S::*> VALUES[] = {{"lifespan", &S::lifespan},
                                                          {"startSize", &S::startSize},
                                                          {"endSize", &S::endSize},
                                                          {"angle", &S::angle},
                                                          {"startRotation", &S::startRotation},
                                                          {"endRotation", &S::endRotation},
                                                          {"speed", &S::speed},
                                                          {"radialAcceleration", &S::radialAcceleration},
                                                          {"tangentialAcceleration", &S::tangentialAcceleration},
                                                          {"maxRadius", &S::maxRadius},
                                                          {"minRadius", &S::minRadius},
                                                          {"rotatePerSecond", &S::rotatePerSecond}};

constexpr std::pair<const char*, ParticleColor S::*> COLORS[] = {{"startColor", &S::startColor},
                                                                 {"startColorVariance", &S::startColorVariance},
                                                                 {"endColor", &S::endColor},
                                                                 {"endColorVariance", &S::endColorVariance}};

// `value` comes in holding the default and serves as the fallback. NaN is tested first because
// `std::clamp` would pass it through; it leaves the default in place, while an infinity ends at
// plus or minus 1e6.
void read(const Xml* element, std::string_view key, double& value) {
  const double number = element ? element->number(key, value) : value;
  if (!std::isnan(number)) value = std::clamp(number, -LIMIT, LIMIT);
}

// An empty attribute counts as a missing one. The text itself is not checked here.
void read(const Xml* element, std::string_view key, std::string& value) {
  if (element && !element->attribute(key).empty()) value = element->attribute(key);
}

// Needs the lifespan to be read already. With a capacity of 200 and a lifespan of 2, the rate
// becomes 100 unless the file names its own.
void readAmounts(const Xml& config, S& settings) {
  double capacity = settings.capacity;
  read(&config, "capacity", capacity);
  // The limit in `read` keeps the number within the range of an int. The cast drops the fraction,
  // so 99.9 gives 99, and 20000 is cut to 16383.
  settings.capacity = std::clamp(static_cast<int>(capacity), 0, S::MAX_CAPACITY);
  // A lifespan of zero or less would give an infinite or negative rate, so it gives 0.
  settings.emissionRate = settings.lifespan.value > 0 ? settings.capacity / settings.lifespan.value : 0;
  read(&config, "emissionRate", settings.emissionRate);
  read(&config, "duration", settings.defaultDuration);
}

void narrow(double& value) {
  // Volatile, because GCC 12 drops the rounding when it vectorises two of these.
  const volatile auto narrowed = static_cast<float>(value);
  value = narrowed;
}

}  // namespace

ParticleColor ParticleColor::fromArgb(std::uint32_t argb) {
  const auto channel = [argb](int shift) { return (argb >> shift & 0xFF) / 255.0; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

std::uint32_t ParticleColor::toArgb() const {
  // Unsigned, because an alpha of 255 shifted by 24 does not fit a signed int. Rounds to the
  // nearest step: 0.5 gives 127.5 and so 128.
  const auto byte = [](double channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
  };
  return byte(alpha) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

ParticleSettings ParticleSettings::parse(const Xml& config) {
  ParticleSettings settings;
  // Any other type, or none, means gravity.
  settings.emitterType = config.attribute("type") == "radial" ? TYPE_RADIAL : TYPE_GRAVITY;
  for (const auto& [name, field] : POINTS) {
    read(config.child(name), "x", (settings.*field).x);
    read(config.child(name), "y", (settings.*field).y);
  }
  for (const auto& [name, field] : VALUES) {
    read(config.child(name), "value", (settings.*field).value);
    read(config.child(name), "variance", (settings.*field).variance);
  }
  for (const auto& [name, field] : COLORS) {
    read(config.child(name), "red", (settings.*field).red);
    read(config.child(name), "green", (settings.*field).green);
    read(config.child(name), "blue", (settings.*field).blue);
    read(config.child(name), "alpha", (settings.*field).alpha);
  }
  read(config.child("blend"), "source", settings.blendFactorSource);
  read(config.child("blend"), "destination", settings.blendFactorDestination);
  readAmounts(config, settings);
  return settings;
}

std::string ParticleSettings::textureName(const Xml& config) {
  const Xml* texture = config.child("texture");
  return texture ? StringUtil::replaceFirst(texture->attribute("name"), ".png", "") : "";
}

// The type, capacity and blend factors stay as they are.
ParticleSettings ParticleSettings::rounded() const {
  ParticleSettings copy = *this;
  for (const auto& [name, field] : POINTS) {
    narrow((copy.*field).x);
    narrow((copy.*field).y);
  }
  for (const auto& [name, field] : VALUES) {
    narrow((copy.*field).value);
    narrow((copy.*field).variance);
  }
  // The round trip also clamps channels and their variances to 0 to 1: 1.5 becomes 1, and 0.5
  // becomes 128 / 255, about 0.502. Rounding again changes nothing more.
  for (const auto& [name, field] : COLORS) copy.*field = ParticleColor::fromArgb((copy.*field).toArgb());
  narrow(copy.defaultDuration);
  narrow(copy.emissionRate);
  return copy;
}

}  // namespace vyx
