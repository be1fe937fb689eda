/*
 * Simulates particles and draws them as textured quads in a single call. Each step moves the
 * living ones, removes the dead and then emits new ones, already advanced by their own age. A
 * particle gets its random values at birth, and its size, colour and rotation then follow from its
 * life, which runs from 0 to 1. Thrown particles move by velocity and pull, while the others
 * circle at a radius read from a ramp. Once emission is over and no particle is left, COMPLETE is
 * sent once for that run.
 */
#include "platform/display/particles/ParticleCloud.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "base/Angles.h"
#include "platform/display/render/Painter.h"
#include "platform/display/texture/Texture.h"
#include "platform/host/Random.h"

namespace vyx {
namespace {

// Lifespans are divided by, so a draw of zero or less is raised to this.
constexpr double SHORTEST_LIFE = 1e-3;
constexpr std::size_t CORNERS = 4;

double draw(double value, double variance) {
  return variance == 0 ? value : value + Random::between(-variance, variance);
}

double draw(Varied varied) {
  return draw(varied.value, varied.variance);
}

unsigned factorNamed(std::string_view name, unsigned fallback) {
  static constexpr std::pair<std::string_view, unsigned> FACTORS[] = {
      {"zero", GL_ZERO},
      {"one", GL_ONE},
      {"sourceColor", GL_SRC_COLOR},
      {"oneMinusSourceColor", GL_ONE_MINUS_SRC_COLOR},
      {"sourceAlpha", GL_SRC_ALPHA},
      {"oneMinusSourceAlpha", GL_ONE_MINUS_SRC_ALPHA},
      {"destinationColor", GL_DST_COLOR},
      {"oneMinusDestinationColor", GL_ONE_MINUS_DST_COLOR},
      {"destinationAlpha", GL_DST_ALPHA},
      {"oneMinusDestinationAlpha", GL_ONE_MINUS_DST_ALPHA}};
  for (const auto& [known, factor] : FACTORS) {
    if (known == name) return factor;
  }
  return fallback;
}

BlendFactors blendOf(const ParticleSettings& settings) {
  BlendFactors blend{factorNamed(settings.blendFactorSource, GL_ONE),
                     factorNamed(settings.blendFactorDestination, GL_ONE_MINUS_SRC_ALPHA)};
  // What is drawn has been multiplied by its alpha already.
  if (blend.source == GL_SRC_ALPHA) blend.source = GL_ONE;
  return blend;
}

}  // namespace

ParticleCloud::ParticleCloud(ParticleSettings settings, Ref<Texture> texture)
    : settings(std::move(settings)), texture_(std::move(texture)) {
  DisplayObject::setTouchable(false);
}

void ParticleCloud::start(double duration) {
  // A negative duration emits until stop is called, since infinity stays infinite when time is
  // taken off it.
  timeLeft_ = duration < 0 ? INFINITY : duration;
  due_ = 0;
  // Without this, the first particles would be strung out from where the previous run ended.
  lastEmissionPoint_.reset();
  emitting_ = running_ = true;
}

// Living particles otherwise play out. Either way COMPLETE waits for the next advanceTime, where
// the empty cloud is noticed.
void ParticleCloud::stop(bool clearParticles) {
  emitting_ = false;
  if (!clearParticles || motes_.empty()) return;
  motes_.clear();
  setRequiresRedraw();
}

void ParticleCloud::advanceTime(double seconds) {
  const bool hadParticles = !motes_.empty();
  for (Mote& mote : motes_) move(mote, static_cast<float>(seconds));
  std::erase_if(motes_, [](const Mote& mote) { return mote.life >= 1; });
  // Comes after the moving, because emit moves its particles itself; the other order would advance
  // them twice.
  if (emitting_ && seconds > 0) emit(seconds);
  // The step in which the last particle vanishes needs a redraw too, to wipe it off.
  if (hadParticles || !motes_.empty()) setRequiresRedraw();
  if (!emitting_ && motes_.empty() && std::exchange(running_, false)) dispatchEventWith(Event::COMPLETE);
}

inline void ParticleCloud::move(Mote& mote, float seconds) const {
  mote.life += mote.lifePerSecond * seconds;
  // The others have no velocity to follow; buildVertices works out their place from life alone.
  if (!mote.thrown) return;
  auto pullX = static_cast<float>(settings.gravity.x);
  auto pullY = static_cast<float>(settings.gravity.y);
  // The pull is split into a part away from the birthplace and one at right angles to it. Exactly
  // on the birthplace there is no direction, and the division would be by zero.
  if (const float squared = mote.x * mote.x + mote.y * mote.y; squared > 0) {
    const float perDistance = 1 / std::sqrt(squared);
    pullX += (mote.x * mote.radialAcceleration - mote.y * mote.tangentialAcceleration) * perDistance;
    pullY += (mote.y * mote.radialAcceleration + mote.x * mote.tangentialAcceleration) * perDistance;
  }
  // Exact under a steady pull, so that the frame rate does not change where a particle lands.
  mote.x += (mote.velocityX + pullX * seconds / 2) * seconds;
  mote.y += (mote.velocityY + pullY * seconds / 2) * seconds;
  mote.velocityX += pullX * seconds;
  mote.velocityY += pullY * seconds;
}

void ParticleCloud::emit(double seconds) {
  const Point to = emissionPoint();
  const Point from = std::exchange(lastEmissionPoint_, to).value_or(to);
  const double rate = std::max(0.0, settings.emissionRate);
  // The last step of a run may be only partly spent emitting.
  const double span = std::min(seconds, timeLeft_);
  timeLeft_ -= span;
  emitting_ = timeLeft_ > 0;

  // Fractions are carried over: 100 a second over 0.016 seconds is 1.6, so one is born and 0.6
  // stays due; the next step makes 2.2, so two are born and 0.2 stays.
  const double wanted = std::floor(due_ + span * rate + TIME_TOLERANCE);
  due_ += span * rate - wanted;
  // Births beyond the capacity are lost, not postponed, as they have already been taken off what
  // is due. A negative room runs no loop.
  const int room = std::min(settings.capacity, ParticleSettings::MAX_CAPACITY) - numParticles();
  // Each is born at its own moment within the step, so that a trail has no clumps.
  for (int later = static_cast<int>(std::min<double>(wanted, room)) - 1; later >= 0; --later) {
    // The oldest comes first. With 0.2 due at 100 a second, two births are 0.012 and 0.002 seconds
    // old at the end of the step. Time after the emission stopped is added to both.
    const double age = std::clamp((later + due_) / rate + seconds - span, 0.0, seconds);
    // Goes back along the emitter's path in proportion to the age, so a moving emitter spreads its
    // particles between its last two positions.
    Mote mote = bear(to + (from - to) * (age / seconds));
    move(mote, static_cast<float>(age));
    if (mote.life < 1) motes_.push_back(mote);
  }
}

ParticleCloud::Mote ParticleCloud::bear(Point origin) const {
  const ParticleSettings& s = settings;
  const bool thrown = s.emitterType == ParticleSettings::TYPE_GRAVITY;
  const double lifespan = std::max(SHORTEST_LIFE, draw(s.lifespan));
  const double angle = draw(s.angle) * RADIANS_PER_DEGREE;
  const double speed = draw(s.speed);
  const auto channel = [&s](double ParticleColor::*part) {
    return Ramp{std::clamp(draw(s.startColor.*part, s.startColorVariance.*part), 0.0, 1.0),
                std::clamp(draw(s.endColor.*part, s.endColorVariance.*part), 0.0, 1.0)};
  };
  // Ramps are read by the share of life that has passed, so the turning speed is multiplied by the
  // lifespan: 90 degrees a second over 2 seconds ends 180 degrees further on. The place x, y is
  // relative to the origin, which stays where the emitter was at birth.
  return {.life = 0,
          .lifePerSecond = static_cast<float>(1 / lifespan),
          .originX = static_cast<float>(origin.x),
          .originY = static_cast<float>(origin.y),
          .x = static_cast<float>(draw(0, s.positionVariance.x)),
          .y = static_cast<float>(draw(0, s.positionVariance.y)),
          .velocityX = static_cast<float>(speed * std::cos(angle)),
          .velocityY = static_cast<float>(speed * std::sin(angle)),
          .radialAcceleration = static_cast<float>(draw(s.radialAcceleration)),
          .tangentialAcceleration = static_cast<float>(draw(s.tangentialAcceleration)),
          .radius = thrown ? Ramp{0, 0} : Ramp{draw(s.maxRadius), draw(s.minRadius)},
          .angle = {angle, angle + draw(s.rotatePerSecond) * RADIANS_PER_DEGREE * lifespan},
          .size = {std::max(0.0, draw(s.startSize)), std::max(0.0, draw(s.endSize))},
          .rotation = {draw(s.startRotation) * RADIANS_PER_DEGREE, draw(s.endRotation) * RADIANS_PER_DEGREE},
          .color = {channel(&ParticleColor::red), channel(&ParticleColor::green), channel(&ParticleColor::blue),
                    channel(&ParticleColor::alpha)},
          .thrown = thrown};
}

Point ParticleCloud::emissionPoint() const {
  // Without both objects, particles are born at the cloud's own origin.
  if (!emitterObject || !targetSpace) return {};
  return emitterObject->getTransformationMatrix(targetSpace.get()).apply(Point());
}

std::span<const Vertex> ParticleCloud::buildVertices() {
  // A particle's size is its width; the height follows the texture. At size 20, a 64 by 32 texture
  // gives a quad of 20 by 10.
  const auto aspect =
      static_cast<float>(texture_ && texture_->width() > 0 ? texture_->height() / texture_->width() : 1);
  vertices_.resize(motes_.size() * CORNERS);
  Vertex* corner = vertices_.data();
  for (const Mote& mote : motes_) {
    const float life = mote.life;
    float x = mote.originX + mote.x;
    float y = mote.originY + mote.y;
    if (!mote.thrown) {
      x += mote.radius.at(life) * std::cos(mote.angle.at(life));
      y += mote.radius.at(life) * std::sin(mote.angle.at(life));
    }
    const float cosine = std::cos(mote.rotation.at(life)) * mote.size.at(life);
    const float sine = std::sin(mote.rotation.at(life)) * mote.size.at(life);
    const std::uint32_t color = packColor(mote.color[0].at(life), mote.color[1].at(life), mote.color[2].at(life));
    for (const auto& [u, v] : {std::pair(0.0F, 0.0F), {1.0F, 0.0F}, {0.0F, 1.0F}, {1.0F, 1.0F}}) {
      const float across = u - 0.5F;
      const float down = (v - 0.5F) * aspect;
      *corner++ = {
          x + across * cosine - down * sine, y + across * sine + down * cosine, u, v, color, mote.color[3].at(life)};
    }
  }
  return vertices_;
}

void ParticleCloud::render(Painter& painter) {
  if (motes_.empty()) return;
  constexpr std::size_t PER_QUAD = std::size(QUAD_INDICES);
  // The indices depend only on a quad's number, so the list grows with the largest cloud so far
  // and is reused. Quad 2 refers to corners from 8 on.
  for (std::size_t quad = indices_.size() / PER_QUAD; quad < motes_.size(); ++quad) {
    for (const VertexIndex index : QUAD_INDICES) indices_.push_back(static_cast<VertexIndex>(quad * CORNERS + index));
  }
  painter.drawTriangles(buildVertices(), std::span(indices_).first(motes_.size() * PER_QUAD),
                        {.texture = texture_.get(), .blendFactors = blendOf(settings)});
}

Rect ParticleCloud::getBounds(const DisplayObject* space) const {
  // An empty rectangle at the cloud's position: the particles do not count towards its bounds.
  return getTransformationMatrix(space).apply(Rect());
}

void ParticleCloud::onDispose() {
  // A run cut short still reports its end. Clearing the flag first keeps COMPLETE from being sent
  // a second time.
  if (std::exchange(running_, false)) dispatchEventWith(Event::COMPLETE);
  DisplayObject::onDispose();
}

}  // namespace vyx
