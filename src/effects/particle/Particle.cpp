/*
 * Finds the settings and texture of an emitter by name and runs them as a particle system in a
 * target space. `setParticleName` takes both from the asset mediator or queues a load; either way
 * ends in `finishLoading`, which starts the emitter if that was asked for. `system_` is the
 * prepared system, and `running_` is set from `show` to `onRemove`, while the system is on the
 * display list and the juggler. After `hide` the particles may still die out, and the COMPLETE
 * event then leads to `onRemove`.
 */
#include "effects/particle/Particle.h"

#include "base/Logger.h"
#include "base/Path.h"
#include "effects/player/EffectPlayer.h"
#include "layout/AssetMediator.h"
#include "layout/TextureCollector.h"
#include "platform/display/animation/Juggler.h"
#include "platform/display/texture/Texture.h"
#include "resources/RsrcManager.h"
#include "sorv/core/SorvGlobal.h"

namespace vyx {
namespace {

using FilesCallback = Callback<void(const Xml& config, const Ref<Texture>&)>;

/// The texture is null when the settings name none, or one outside the resources.
void loadFiles(const std::string& name, const FilesCallback& callback) {
  RsrcManager::getInstance().loadParticle(
      name + ".pex", bindStatic([callback](const Xml& config, const std::string& textureName) {
        // The callback must run on this path as well, since it is what ends the queued task.
        if (!confinePath({}, textureName)) return callback(config, nullptr);
        TextureCollector::loadTexture(
            textureName, bindStatic([callback, config](const Ref<Texture>& texture) { callback(config, texture); }));
      }));
}

}  // namespace

const PropertyList& Particle::classProperties() {
  static const PropertyList list(Sprite::classProperties(),
                                 {
                                     property<&Particle::particleName, &Particle::setParticleName>("particleName"),
                                     property<&Particle::textureName>("textureName"),
                                     property<&Particle::autoStart, &Particle::setAutoStart>("autoStart"),
                                     property<&Particle::clearParticle>("clearParticle"),
                                     property<&Particle::changeColor>("changeColor"),
                                     property<&Particle::targetSpaceMode>("targetSpaceMode"),
                                     property<&Particle::startColor, &Particle::setStartColor>("startColor"),
                                     property<&Particle::startAlpha, &Particle::setStartAlpha>("startAlpha"),
                                     property<&Particle::endColor, &Particle::setEndColor>("endColor"),
                                     property<&Particle::endAlpha, &Particle::setEndAlpha>("endAlpha"),
                                 });
  return list;
}

Particle::Particle() {
  Sprite::setTouchable(SorvGlobal::isBuilderMode());
  setDynamic(true);
}

Particle::~Particle() {
  // The clock would emit on for an emitter that was dropped without being disposed.
  if (running_) running_->dispose();
}

void Particle::setParticleName(std::string name) {
  particleName_ = std::move(name);
  if (running_) hide();
  // An empty name only stops what runs; `system_` and `loaded_` stay as they were.
  if (particleName_.empty()) return;
  system_ = nullptr;
  loaded_ = false;
  const auto config = AssetMediator::getXml(particleName_);
  const auto texture = config ? AssetMediator::getTexture(ParticleSettings::textureName(*config)) : nullptr;
  // Builder mode ends the lookup here even without a texture, so it never queues a load.
  if (texture || SorvGlobal::isBuilderMode()) return finishLoading(config.get(), texture);
  load();
}

void Particle::load() {
  const Ref<TaskQueue> queue = SorvGlobal::getTaskQueue();
  const FilesCallback use = bind([this, name = particleName_](const Xml& config, const Ref<Texture>& texture) {
    // The name may have changed during the load. If "a" is replaced by "b", the late result for
    // "a" is dropped here.
    if (name == particleName_) finishLoading(&config, texture);
  });
  const FilesCallback loaded = bindStatic([use, queue](const Xml& config, const Ref<Texture>& texture) {
    use(config, texture);
    // Ends the task even when `use` has ignored the result, so that a renamed emitter does not
    // leave its task open.
    queue->taskDone();
  });
  queue->addTask(bindStatic([name = particleName_, loaded] { loadFiles(name, loaded); }));
}

void Particle::finishLoading(const Xml* config, const Ref<Texture>& texture) {
  if (config && texture) {
    system_ = make<ParticleSystem>(*config, texture, particleName_);
  } else {
    Logger::trace("[Particle] loading data failed : {}", particleName_);
  }
  // Set after a failure too: a later `show` then logs the missing data instead of waiting for it.
  loaded_ = true;
  if (std::exchange(showWhenLoaded_, false) || autoStart_) show();
}

void Particle::setAutoStart(bool value) {
  autoStart_ = value;
  value ? show() : hide();
}

void Particle::setEmitterObject(const Ref<DisplayObject>& object) {
  if (running_) running_->emitterObject = object;
}

void Particle::show() {
  // Before the load has ended the call is only noted, for `finishLoading` to carry out; a `hide`
  // in between withdraws it.
  showWhenLoaded_ = !loaded_;
  if (!loaded_ || running_ || isDisposed()) return;
  if (!system_) return Logger::trace("[Particle] data not loaded");
  if (SorvGlobal::isBuilderMode()) chooseEditorSpace();
  // A target space that is disposed takes the system with it.
  if (system_->isDisposed()) system_ = make<ParticleSystem>(system_->settings, system_->texture());

  running_ = system_;
  applyColors();
  // Each start makes this element the emitter again, so `setEmitterObject` has to be called after
  // `show`, and anew for each run.
  running_->emitterObject = this;
  running_->targetSpace = targetSpace();
  (targetSpace() ? targetSpace() : this)->addChild(running_);
  Juggler::global().add(running_);
  // Added before `start`, so that the end of even a very short burst is noticed.
  running_->addEventListener(Event::COMPLETE, bind(&Particle::onRemove));
  running_->start();
}

// In builder mode the space is derived from the mode. "extra" keeps the space that was set.
// "parent" takes the parent, or the parent's own parent when the emitter sits in an
// `EffectPlayer`. Any other mode gives null, the emitter's own space.
void Particle::chooseEditorSpace() {
  if (isTargetSpaceExtra()) return;
  DisplayObjectContainer* outside = dynamic_cast<EffectPlayer*>(parent()) ? parent()->parent() : parent();
  targetSpace_ = isTargetSpaceParent() ? outside : nullptr;
}

void Particle::hide() {
  showWhenLoaded_ = false;
  if (!running_) return;
  // Without `clearParticle` the system stays in `running_` until its last particle has gone, and a
  // `show` in that time has no effect.
  running_->stop(clearParticle);
  if (clearParticle) onRemove();
}

void Particle::onRemove() {
  // `running_` is emptied first, so a nested call during the steps below finds no system to take
  // down.
  if (const Ref<ParticleSystem> system = std::exchange(running_, nullptr)) {
    system->stop(true);
    system->emitterObject = system->targetSpace = nullptr;
    system->removeEventListener(Event::COMPLETE, bind(&Particle::onRemove));
    Juggler::global().remove(system);
    // Removed but not disposed, because `system_` still holds it for the next `show`.
    system->removeFromParent();
  }
  targetSpace_ = nullptr;
  // Runs even if no system was running. The member is emptied before the call, so the callback
  // runs once and may set a successor.
  std::exchange(removeCallback_, nullptr)();
}

void Particle::recolor(ParticleColor& color, std::uint32_t rgb, double alpha) {
  color = ParticleColor::fromArgb(rgb);
  // The assignment above replaces the whole colour, so the alpha has to be written after it.
  color.alpha = alpha;
  applyColors();
}

void Particle::applyColors() {
  const Ref<ParticleSystem>& system = running_ ? running_ : system_;
  // The colours are kept while `changeColor` is off. As that is a plain field, turning it on shows
  // no effect until the next colour setter or `show`.
  if (!changeColor || !system) return;
  system->settings.startColor = startColor_;
  system->settings.endColor = endColor_;
}

void Particle::onDispose() {
  // Dropped before `onRemove`, which would otherwise report the removal to a caller during
  // disposal.
  removeCallback_ = nullptr;
  onRemove();
  if (system_) std::exchange(system_, nullptr)->dispose();
  Sprite::onDispose();
}

}  // namespace vyx
