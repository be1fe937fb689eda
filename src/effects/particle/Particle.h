#pragma once

#include "effects/particle/ParticleSystem.h"
#include "platform/display/Sprite.h"

namespace vyx {

/// A particle emitter in a layout. It finds or loads its settings and texture by `particleName`.
class Particle : public Sprite {
public:
  VYX_PROPERTIES;

  // Where an effect player lets the particles live: with the emitter, in the player's parent, or where its caller says.
  static constexpr std::string_view TARGET_SPACE_SELF = "self";
  static constexpr std::string_view TARGET_SPACE_PARENT = "parent";
  static constexpr std::string_view TARGET_SPACE_EXTRA = "extra";

  Particle();
  ~Particle() override;

  /// The lookup or load has ended, be it in failure.
  bool isLoaded() const { return loaded_; }
  /// Null while there are no settings.
  const Ref<ParticleSystem>& system() const { return system_; }
  /// From `show` until the last particle has gone.
  bool isRunning() const { return static_cast<bool>(running_); }

  /// Starts emitting, if need be once the settings have loaded.
  void show();
  /// Stops emitting. The particles die out, unless `clearParticle`.
  void hide();
  /// Takes the particles away at once and forgets the target space.
  void onRemove();
  /// Called once, at the next `onRemove`.
  void setRemoveCallback(Action callback) { removeCallback_ = std::move(callback); }

  const std::string& particleName() const { return particleName_; }
  void setParticleName(std::string name);
  bool autoStart() const { return autoStart_; }
  void setAutoStart(bool value);
  /// Null: the emitter's own space. It counts from the next `show`.
  DisplayObjectContainer* targetSpace() const { return targetSpace_.get(); }
  void setTargetSpace(const Ref<DisplayObjectContainer>& space) { targetSpace_ = space; }
  /// The emitter itself while it runs.
  DisplayObject* emitterObject() const { return running_ ? running_->emitterObject.get() : nullptr; }
  void setEmitterObject(const Ref<DisplayObject>& object);
  bool isTargetSpaceExtra() const { return targetSpaceMode == TARGET_SPACE_EXTRA; }
  bool isTargetSpaceParent() const { return targetSpaceMode == TARGET_SPACE_PARENT; }

  // These replace the colours of the settings while `changeColor` is set.
  std::uint32_t startColor() const { return startColor_.toArgb() & Vertex::WHITE; }
  void setStartColor(std::uint32_t rgb) { recolor(startColor_, rgb, startColor_.alpha); }
  double startAlpha() const { return startColor_.alpha; }
  void setStartAlpha(double alpha) { recolor(startColor_, startColor(), alpha); }
  std::uint32_t endColor() const { return endColor_.toArgb() & Vertex::WHITE; }
  void setEndColor(std::uint32_t rgb) { recolor(endColor_, rgb, endColor_.alpha); }
  double endAlpha() const { return endColor_.alpha; }
  void setEndAlpha(double alpha) { recolor(endColor_, endColor(), alpha); }

  /// Only tells the layout's build what to load; the settings name the texture that is used.
  std::string textureName;
  std::string targetSpaceMode{TARGET_SPACE_SELF};
  bool clearParticle = false;
  bool changeColor = false;

protected:
  void onDispose() override;

private:
  void load();
  void finishLoading(const Xml* config, const Ref<Texture>& texture);
  void chooseEditorSpace();
  void recolor(ParticleColor& color, std::uint32_t rgb, double alpha);
  void applyColors();

  std::string particleName_;
  Ref<ParticleSystem> system_;
  Ref<ParticleSystem> running_;
  Weak<DisplayObjectContainer> targetSpace_;
  Action removeCallback_;
  ParticleColor startColor_{1, 1, 1, 1};
  ParticleColor endColor_{1, 1, 1, 1};
  bool autoStart_ = false;
  bool loaded_ = false;
  bool showWhenLoaded_ = false;
};

}  // namespace vyx
