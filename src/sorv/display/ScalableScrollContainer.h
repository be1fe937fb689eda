#pragma once

#include <optional>
#include <utility>

#include "base/Callback.h"

#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/display/animation/Animatable.h"
#include "platform/display/input/TouchEvent.h"

namespace vyx {

/// A window on a large content that one finger pans, with a glide that counts frames, and two fingers zoom.
/// The end of a touch, unless it ends a zoom, dispatches `Event::TRIGGERED` without bubbling; its data is the
/// `Ref<DisplayObject>` that was touched.
class ScalableScrollContainer : public ScrollContainer, public Animatable {
public:
  VYX_PROPERTIES;

  ScalableScrollContainer();

  /// Centres the content, which is one of its children, and takes over from the kit's scrolling.
  void setup(const Ref<DisplayObjectContainer>& targetContainer);
  /// How far the content's edges may come into the window. Until this is called, nothing holds them.
  void setTargetPadding(double left, double right, double top, double bottom);
  /// Brings the content back within those margins. The left and top ones win. Then calls the limit given to
  /// `setInnerLimit`, if any.
  void reviseInTarget();
  /// Runs each time the margins have held the content: a content whose shape leaves parts of its outline empty holds
  /// the view port further there.
  void setInnerLimit(Action limit) { innerLimit_ = std::move(limit); }
  /// Zooms about the container's pivot, also while disabled.
  void manualScalable(double scale);
  /// Measures the view port again.
  void updateViewPort() { layOutContent(); }

  /// Allows the zoom by two fingers; on at first.
  bool useSwipe() const { return useSwipe_; }
  void setUseSwipe(bool value) { useSwipe_ = value; }
  /// Disabled, it ignores touches.
  void disable(bool disabled) { state_ = disabled ? State::Disabled : State::None; }
  /// Ends the pan, its glide or the zoom.
  void finishTouch();
  /// During a brisk pan and the first part of its glide.
  bool isScrolling() const;

  void advanceTime(double seconds) override;

protected:
  void draw() override;
  void onDispose() override;

private:
  enum class State { Disabled, None, Move, Scale };

  void onBoardTouch(TouchEvent& event);
  void pan(const Touch& touch);
  void zoom(const Touch& first, const Touch& second);

  Ref<DisplayObjectContainer> target_;
  /// In the view port's space.
  Rect targetBounds_;
  std::optional<Insets> targetPadding_;
  Action innerLimit_;
  /// The finger's last step, and the share of it that the next frame repeats.
  Point deltaMove_;
  double glide_ = 0;
  State state_ = State::None;
  bool useSwipe_ = true;
};

}  // namespace vyx
