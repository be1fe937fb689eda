#pragma once

#include "platform/display/particles/ParticleCloud.h"

namespace vyx {

/// The particles of a named emitter file, which is parsed once for each scene.
class ParticleSystem : public ParticleCloud {
public:
  using ParticleCloud::ParticleCloud;
  ParticleSystem(const Xml& config, Ref<Texture> texture, const std::string& particleName);

  /// Forgets the parsed settings. The engine calls this at every scene switch.
  static void disposeConfigPool();
};

}  // namespace vyx
