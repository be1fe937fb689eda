#pragma once

#include <optional>
#include <string>

#include "platform/display/text/TextFormat.h"
#include "ui/UIBase.h"

namespace vyx {

class ColorTextField;
class TaskQueue;
class Touch;
struct BuiltLayout;

/// A text over an object that the player has touched. It follows the object, and the next touch closes it.
class PopupBalloon : public UIBase {
public:
  /// Centres a balloon on the top edge of `connectObject`, within `displayScreen` (in scene coordinates; the canvas
  /// without one). Does nothing while a balloon with this text is shown or closing.
  static void fromPool(const Ref<DisplayObject>& parent, const Ref<DisplayObject>& connectObject,
                       const std::string& text, std::optional<Rect> displayScreen = {},
                       std::optional<HAlign> align = {});
  /// Disposes the pooled balloons and the shown ones.
  static void disposeCache();
  /// How far a box has to move to lie within the screen. For one that cannot, the two moves of its axis add up.
  static Point shiftInto(const Rect& screen, const Rect& box);
  /// The material's name, and the zones outside events in which it drops. Empty for an unknown material.
  static std::string createPopupBalloonMaterialText(std::int32_t materialId);

  PopupBalloon();

protected:
  void onDispose() override;

private:
  struct Request {
    Ref<DisplayObject> parent;
    Ref<DisplayObject> anchor;
    std::string text;
    Rect screen;
    std::optional<HAlign> align;
  };

  void build();
  void onBuilt(const Ref<BuiltLayout>& layout);
  void setup();
  /// Answers the background's size.
  Point resize();
  void place(Point size);
  Point anchorPoint() const;
  void follow();
  void onStageTouch(const Touch& touch);
  void returnToPool();

  Ref<TaskQueue> queue_;
  Ref<Sprite> sprite_;
  Ref<DisplayObject> bg_;
  Ref<ColorTextField> textField_;
  HAlign layoutAlign_ = HAlign::Left;
  Request request_;
  Point lastAnchorPoint_;
};

}  // namespace vyx
