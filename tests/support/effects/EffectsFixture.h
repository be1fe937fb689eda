#pragma once

#include <fmt/core.h>

#include "effects/LayoutClasses.h"
#include "resources/ResourcePath.h"
#include "support/layout/LayoutFixture.h"
#include "support/platform/skeleton/Skeletons.h"

namespace vyx {

/// Layouts with models and emitters, whose one picture is white.
class EffectsFixture : public LayoutFixture {
public:
  EffectsFixture() { registerLayoutClasses(); }

  /// From its source. Its atlas has the region "white".
  void writeSkeleton(const std::string& name, std::string_view json) const {
    writePicture(name);
    packageDir.write(makePathFromName(name, ".atlas"), name + ".png\nsize 8 8\nregion white x=0 y=0 width=8 height=8");
    packageDir.write(makePathFromName(name, ".skel"), content::writeSkeleton(Json::parse(json)));
  }

  /// Ten particles a second that stand still for half a second.
  void writeEmitter(const std::string& name, std::string_view attributes = "",
                    std::string_view texture = "particle-dot.png") const {
    writePicture("particle-dot");
    packageDir.write("rsrc/particle/" + name + ".pex",
                     fmt::format(R"(<emitter emissionRate="10" {}><texture name="{}"/><lifespan value="0.5"/>
                                    <startSize value="20.1"/><endSize value="20.1"/></emitter>)",
                                 attributes, texture));
  }
};

}  // namespace vyx
