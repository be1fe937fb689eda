#pragma once

#include <array>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/Insets.h"

namespace vyx {

class Touch;

/// A balloon beside an origin, which it follows each frame, inside the screen. It dispatches `Event::CLOSE`.
class Callout : public Control {
public:
  enum class Side { Top, Right, Bottom, Left };
  using Sides = std::vector<Side>;
  using Factory = Callback<Ref<Callout>()>;

  /// "top", "right", "bottom" or "left"; or the directions "up", "down", "vertical" and "horizontal"; else all sides.
  static Sides sidesOf(std::string_view text);
  /// Shows a callout of the given factory, else of the global one, else one that any touch outside closes.
  /// Throws as `attach` does.
  static Ref<Callout> show(const Ref<DisplayObject>& content, const Ref<DisplayObject>& origin, const Sides& sides = {},
                           bool isModal = false, const Factory& factory = {});
  static void setCalloutFactory(Factory factory);
  /// The margins of the stage that callouts stay out of.
  static const Insets& stagePadding();
  static void setStagePadding(const Insets& padding);

  Callout();

  /// Sets all three, but adds the callout nowhere. Throws when the origin is not on the stage.
  void attach(const Ref<DisplayObject>& content, const Ref<DisplayObject>& origin, const Sides& sides = {});
  /// Measured at each validation: `invalidate` the callout when its content has changed size.
  const Ref<DisplayObject>& content() const { return content_; }
  void setContent(const Ref<DisplayObject>& content);
  DisplayObject* origin() const { return origin_.get(); }
  void setOrigin(const Ref<DisplayObject>& origin);
  /// It takes the first that has room, or else the one that lacks the least. Empty stands for all.
  void setSupportedPositions(const Sides& sides);
  /// The side of the origin on which it lies now.
  Side currentPosition() const { return side_; }

  /// The arrow at that edge of the callout, drawn over the content; a negative gap makes the two overlap.
  void setArrowSkin(Side edge, const Ref<DisplayObject>& skin, double gap = 0);

  /// Takes it off the display. It reports that only if it was shown.
  virtual void close(bool dispose = false);

  /// Touches on the callout or on its origin are not outside, and neither is one that was down before it opened.
  bool closeOnTouchBeganOutside = false;
  bool closeOnTouchEndedOutside = false;
  /// Whether the content is disposed with the callout.
  bool disposeContent = true;
  /// Whether it is disposed when a touch or the loss of its origin closes it.
  bool disposeOnSelfClose = true;

protected:
  /// Each frame on the stage: follows the origin.
  virtual void onFrame();
  /// Closes.
  virtual void onOriginRemoved();
  /// Does nothing while the origin is off the stage.
  void positionRelativeToOrigin();
  void draw() override;
  void onDispose() override;

private:
  struct Arrow {
    Ref<DisplayObject> skin;
    double gap = 0;
  };

  const Arrow& arrowFor(Side side) const;
  Rect areaAt(Side side, const Rect& origin, Point size) const;
  void placeArrow(const Rect& origin);
  void onAnyTouch(const Touch& touch, DisplayObject* under);
  void onOriginEvent() { onOriginRemoved(); }
  bool isOutside(const DisplayObject* object) const;

  Ref<DisplayObject> content_;
  Weak<DisplayObject> origin_;
  Sides sides_;
  Side side_ = Side::Bottom;
  std::array<Arrow, 4> arrows_;
  bool sawTouchBegin_ = false;
  bool closing_ = false;
};

}  // namespace vyx
