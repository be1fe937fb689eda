#pragma once

#include "layout/LayoutLoader.h"
#include "runtime/EngineCore.h"
#include "sorv/core/SorvServices.h"
#include "support/platform/display/DisplayTest.h"
#include "support/resources/EngineFrames.h"

namespace vyx {

/// What the engine sets up for layouts, without an engine: the
/// shipped tween templates, the toolkit's services and a tween clock that moves with the frames.
class LayoutFixture : public DisplayTest {
public:
  LayoutFixture();
  ~LayoutFixture() override;

  /// Writes "rsrc/json/NAME.json" around a root element.
  void writeLayout(const std::string& name, const std::string& rootElement) const;
  /// A white picture where the dash rule looks for it.
  void writePicture(const std::string& name, int width = 8, int height = 8) const;
  /// With 8 x 8 regions "NAME@region".
  void writeAtlas(const std::string& name, const std::vector<std::string>& regions) const;

  /// Steps until the layout has been built.
  Ref<BuiltLayout> load(const Json& layout);
  /// Builds a root element, all of whose resources are at hand, and puts it on the stage.
  static Ref<BuiltLayout> build(const std::string& rootElement);
  /// Moves the tween clock alone.
  static void advanceTweens(double seconds) { EngineCore::tweenJuggler().advanceTime(seconds); }

private:
  struct Services : SorvServices {
    Rect getSceneBounds() const override;
    bool startItselfWithoutFinish(DisplayObject& object, std::string_view name) override;
    void finishTween(DisplayObject& object) override;
  };

  EngineFrames frames_;
  Services services_;
};

}  // namespace vyx
