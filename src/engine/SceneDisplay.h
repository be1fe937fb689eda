#pragma once

#include <vector>

#include "engine/BaseScene.h"
#include "engine/SceneEvents.h"

namespace vyx {

class Image;

using SceneList = std::vector<Ref<BaseScene>>;

/// Fills the scene container with what the scenes' types leave visible of a stack.
class SceneDisplay {
public:
  /// Also drops every touch lock and loading key, as `addOnTop` does.
  void rebuild(const SceneList& stack, SceneEvents::Refresh cause);
  void addOnTop(const Ref<BaseScene>& scene);
  /// Shows only a still of what is visible below the top scene.
  void freezeBelowTop(const SceneList& stack);
  void clear();
  void clearStill();

private:
  void showStill(const SceneList& stack, std::size_t first, std::size_t end);
  static void announce(SceneEvents::Refresh cause);

  Ref<Image> still_;
};

}  // namespace vyx
