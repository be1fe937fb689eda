#pragma once

#include "sorv/core/SorvServices.h"

namespace vyx {

/// The engine, the tweens and the sounds, as the toolkit sees them.
class ToolkitServices : public SorvServices {
public:
  Rect getSceneBounds() const override;
  Ref<DisplayObject> getSceneContainer() const override;
  bool startItselfWithoutFinish(DisplayObject& object, std::string_view name) override;
  void finishTween(DisplayObject& object) override;
  void playEffect(const std::string& name) override;
};

}  // namespace vyx
