#pragma once

namespace vyx {

class JugglerEx;

/// How a widget reaches the clock of its scene, so that its tweens and delayed calls pause with the scene.
class SceneControl {
public:
  virtual JugglerEx& getSceneJuggler() = 0;

protected:
  ~SceneControl() = default;
};

}  // namespace vyx
