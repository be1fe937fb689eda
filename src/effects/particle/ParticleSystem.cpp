/*
 * Builds particle systems from settings that are pooled by name until `disposeConfigPool`. For a
 * name in the pool the given config is not read, so changed settings need a cleared pool or
 * another name.
 */
#include "effects/particle/ParticleSystem.h"

#include "base/StringMap.h"

namespace vyx {
namespace {

struct ConfigPool : StringMap<ParticleSettings> {};

ParticleSettings settingsOf(const Xml& config, const std::string& particleName) {
  auto& pool = runLong<ConfigPool>();
  if (const auto known = pool.find(particleName); known != pool.end()) return known->second;
  ParticleSettings parsed = ParticleSettings::parse(config);
  // The first system of a name gets the settings as parsed, later ones the rounded copy.
  pool[particleName] = parsed.rounded();
  return parsed;
}

}  // namespace

ParticleSystem::ParticleSystem(const Xml& config, Ref<Texture> texture, const std::string& particleName)
    : ParticleCloud(settingsOf(config, particleName), std::move(texture)) {}

void ParticleSystem::disposeConfigPool() {
  runLong<ConfigPool>().clear();
}

}  // namespace vyx
