#pragma once

#include <array>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace vyx {

class QuestSceneControl;

/// Darkens the battle screen but for a hole round one element, and keeps the hole on it while it moves or scales.
/// It takes no touches: those in the hole and around it reach what lies below.
class FocusOverlaySprite : public Sprite {
public:
  static constexpr double DEFAULT_MARGIN = 10;
  static constexpr double SHADE_ALPHA = 0.5;

  explicit FocusOverlaySprite(QuestSceneControl* control);

  /// Without an element the last hole stays.
  void setMaskObject(const Ref<DisplayObject>& element, double margin = DEFAULT_MARGIN);
  void show();
  void hide();
  /// On the canvas.
  const Rect& getHole() const { return hole; }

protected:
  void onDispose() override;

private:
  void follow();
  Point originOf(const DisplayObject& target) const;
  void layOut();

  QuestSceneControl* control;
  /// Above, below, left and right of the hole.
  std::array<Ref<Quad>, 4> shades;
  Ref<DisplayObject> element;
  double margin = DEFAULT_MARGIN;
  /// The element's size at scale 1, grown by the margin.
  Point holeSize{100, 100};
  /// From the element's origin to the top-left corner of its bounds, at scale 1.
  Point corner;
  Rect hole{0, 0, 100, 100};
  bool following = false;
};

}  // namespace vyx
