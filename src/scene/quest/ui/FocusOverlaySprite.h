#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "scene/quest/QuestSceneControl.h"

namespace vyx {

/// Darkens the whole battle screen but a hole around one element, and keeps the hole on that element while it moves
/// or scales. It takes no touches: they all reach what lies below, in the hole and around it.
class FocusOverlaySprite : public Sprite {
public:
  static constexpr double DEFAULT_MARGIN = 10;
  static constexpr double OVERLAY_ALPHA = 0.5;

  explicit FocusOverlaySprite(QuestSceneControl& control);

  /// Without an element the hole stays where it was.
  void setMaskObject(const Ref<DisplayObject>& element, double margin = DEFAULT_MARGIN);
  void show();
  void hide();

  /// In canvas points.
  Rect holeArea() const;

protected:
  void onDispose() override;

private:
  void place();
  void follow(bool on);
  void onFrame();

  QuestSceneControl* control_;
  Ref<Quad> overlay_;
  Ref<Quad> hole_;
  Weak<DisplayObject> element_;
  double margin_ = DEFAULT_MARGIN;
  bool following_ = false;
};

}  // namespace vyx
