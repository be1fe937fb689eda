#pragma once

#include "base/Geometry.h"
#include "runtime/EngineCore.h"

namespace vyx {

class DisplayObject;
class Sprite;

/// The design canvas, its place on the stage, and the containers that hold what is shown on it.
class ScreenFit {
public:
  // In stage points. Only the fit sets them, once.
  static inline int sceneX = 0;
  static inline int sceneY = 0;
  static constexpr const int& sceneWidth = EngineCore::designWidth;
  static constexpr const int& sceneHeight = EngineCore::designHeight;
  /// The strip on each side of the canvas that a wide screen still shows.
  static constexpr const int& sceneWidthMargin = EngineCore::designWidthMargin;
  static inline int sceneWidthAndMargin = 0;
  static constexpr int sceneHeightMargin = 0;

  static const Rect& getSceneBounds();
  /// The canvas and as much of its margins as the screen shows, on the stage.
  static Rect getVisibleArea();
  /// A point of the object's own space, on the canvas.
  static Point getCoordGlobal(const DisplayObject& object, double x = 0, double y = 0);
  static int getHoverMargin();

  /// Holds the two containers below and the cover of a transition.
  static Sprite& getRoot();
  static Sprite& getSceneContainer();
  /// Above the scenes, and emptied whenever they change.
  static Sprite& getPopupContainer();
  static bool containsSceneContainer(const DisplayObject& object);

  /// Gives the root back the mask of the fit, which a wipe replaces.
  static void restoreFitMask();

protected:
  static void fitScreen(int width, int height, int margin);
};

}  // namespace vyx
