#pragma once

#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "base/Seam.h"

namespace vyx {

class DisplayObject;

/// What the toolkit needs of the layers above it. The engine installs it before any element is made. The time, the
/// platform and the sequential callbacks are `EngineCore`'s; the assets are `AssetManager::global()`.
class SorvServices : public Seam<SorvServices> {
public:
  /// The canvas in stage coordinates.
  virtual Rect getSceneBounds() const { return {}; }
  /// What holds the scenes on show.
  virtual Ref<DisplayObject> getSceneContainer() const { return nullptr; }

  /// Plays the entries of that name beside the running tweens; true when there was one.
  virtual bool startItselfWithoutFinish(DisplayObject& /*object*/, std::string_view /*name*/) { return false; }
  virtual void finishTween(DisplayObject& /*object*/) {}

  virtual void playEffect(const std::string& /*name*/) {}
};

}  // namespace vyx
