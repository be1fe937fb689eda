#pragma once

#include "platform/controls/Axis.h"
#include "platform/controls/layout/GroupLayout.h"
#include "platform/controls/scroll/ScrollAxis.h"
#include "platform/controls/scroll/ScrollBar.h"

namespace vyx {

class Touch;

/// `Auto` scrolls when the content is larger than the view. Code may scroll whatever the policy.
enum class ScrollPolicy { Auto, On, Off };
/// Both lie over the content: `Float` shows while it moves, `FixedFloat` whenever there is something to scroll.
enum class ScrollBarDisplayMode { Float, FixedFloat, None };
/// `Drag` moves the pull view with the content, above its start; `Fixed` keeps it at the top of the view, behind the
/// content, which uncovers it as it is pulled down.
enum class PullViewDisplayMode { Drag, Fixed };

std::span<const std::string_view> enumNames(ScrollPolicy type);
std::span<const std::string_view> enumNames(ScrollBarDisplayMode type);
std::span<const std::string_view> enumNames(PullViewDisplayMode type);

/// A window on a larger content, which is one of its children. A drag, a throw and the mouse wheel move it; a drag
/// cancels the touch for whatever lies beneath. Of nested scrollers, the innermost that can move along the drag takes
/// it. Disabling it stops only the scrolling. Every change of position dispatches `Event::SCROLL`.
class Scroller : public Control {
public:
  VYX_PROPERTIES;

  static constexpr std::string_view SCROLL_START = "scrollStart";
  static constexpr std::string_view SCROLL_COMPLETE = "scrollComplete";
  /// The top pull view has become active.
  static constexpr std::string_view TOP_PULL = "topPull";
  static constexpr double DECELERATION_RATE_FAST = 0.99;
  static constexpr double PAGE_DURATION = 0.4;

  double horizontalScrollPosition() const { return horizontal_.axis.position(); }
  double verticalScrollPosition() const { return vertical_.axis.position(); }
  /// As of the last validation.
  double maxHorizontalScrollPosition() const { return horizontal_.axis.maximum(); }
  double maxVerticalScrollPosition() const { return vertical_.axis.maximum(); }
  /// These three validate first, and keep within the content.
  void setHorizontalScrollPosition(double position) { scrollToPosition(position, std::nullopt); }
  void setVerticalScrollPosition(double position) { scrollToPosition(std::nullopt, position); }
  void scrollToPosition(std::optional<double> x, std::optional<double> y, double seconds = 0);

  bool isScrolling() const { return scrolling_; }
  /// Also lets go of the finger.
  void stopScrolling();

  /// A page is as large as the view, and a swipe turns one.
  bool snapToPages() const { return snapToPages_; }
  void setSnapToPages(bool value) { change(snapToPages_, value); }
  /// The page that it rests on or is on its way to.
  int horizontalPageIndex() const { return horizontal_.page; }
  int verticalPageIndex() const { return vertical_.page; }
  void scrollToPageIndex(int horizontal, int vertical = 0, double seconds = PAGE_DURATION);

  ScrollPolicy horizontalScrollPolicy() const { return horizontal_.policy; }
  ScrollPolicy verticalScrollPolicy() const { return vertical_.policy; }
  void setHorizontalScrollPolicy(ScrollPolicy policy) { change(horizontal_.policy, policy); }
  void setVerticalScrollPolicy(ScrollPolicy policy) { change(vertical_.policy, policy); }
  /// On at first.
  bool hasElasticEdges() const { return vertical_.axis.elastic; }
  void setHasElasticEdges(bool value) { horizontal_.axis.elastic = vertical_.axis.elastic = value; }
  /// The share of a throw's speed that is left after a millisecond.
  double decelerationRate() const { return vertical_.axis.decelerationRate; }
  void setDecelerationRate(double rate);
  /// In points.
  double minimumDragDistance() const { return minimumDragDistance_; }
  void setMinimumDragDistance(double distance) { minimumDragDistance_ = distance; }

  /// On at first.
  bool clipContent() const { return clipContent_; }
  void setClipContent(bool value) { change(clipContent_, value); }
  /// Between the scroller's edges and the view; it may be negative.
  const Insets& padding() const { return padding_; }
  void setPadding(const Insets& padding) { change(padding_, padding); }
  const Ref<DisplayObject>& backgroundSkin() const { return background_.object(); }
  void setBackgroundSkin(const Ref<DisplayObject>& skin);
  /// The background shows only while scrolling.
  bool autoHideBackground() const { return autoHideBackground_; }
  void setAutoHideBackground(bool value) { change(autoHideBackground_, value); }

  ScrollBarDisplayMode scrollBarDisplayMode() const { return barMode_; }
  void setScrollBarDisplayMode(ScrollBarDisplayMode mode) { change(barMode_, mode); }
  /// Its width and skins may be set.
  ScrollBar& verticalScrollBar() const { return *bar_; }

  /// Lies above the content. Dragging it wholly into view and letting go activates it, elastic edges or not.
  const Ref<DisplayObject>& topPullView() const { return pullView_; }
  void setTopPullView(const Ref<DisplayObject>& view);
  /// While active it is held in view. Setting this dispatches nothing.
  bool isTopPullViewActive() const { return pullActive_; }
  void setIsTopPullViewActive(bool active);
  PullViewDisplayMode topPullViewDisplayMode() const { return pullMode_; }
  void setTopPullViewDisplayMode(PullViewDisplayMode mode) { change(pullMode_, mode); }

  void setIsEnabled(bool value) override;
  void render(Painter& painter) override;
  DisplayObject* hitTest(Point localPoint) override;

protected:
  explicit Scroller(const Ref<Control>& content);

  /// Brings the content up to date and calls `setContentSize`.
  virtual void layOutContent() = 0;
  /// The position has changed.
  virtual void onScrolled() {}
  void draw() override;
  void onDispose() override;

  Control& content() const { return *content_; }
  /// The room inside the padding, open where the scroller has no given size.
  ViewSize viewSize() const;
  /// In the scroller's space.
  Rect viewArea() const { return padding_.inside(actualSize()); }
  void setContentSize(Point size);
  /// Glides there, or to the nearest page.
  void headFor(Axis axis, double position, double seconds);
  /// Back to the start, for a new content.
  void rewind();
  /// For `layOutContent`, after which the scroller takes in what has changed.
  ScrollAxis& scrollAxis(Axis axis) { return track(axis).axis; }

private:
  struct Track {
    ScrollAxis axis;
    ScrollPolicy policy = ScrollPolicy::Auto;
    int page = 0;
  };

  static void routeTouch(const Touch& touch, DisplayObject* under);
  void press(Touch& touch);
  bool follow(Touch& touch, Axis axis);
  bool isDragged() const { return horizontal_.axis.isDragged() || vertical_.axis.isDragged(); }
  void endDrag(Axis axis);
  void letGo();
  void onWheel(Event& event);
  void turnPage(Axis axis, int page, double seconds);
  void activatePull();

  Track& track(Axis axis) { return axis == Axis::Vertical ? vertical_ : horizontal_; }
  bool canScroll(Axis axis);
  double pageLength(Axis axis) const;
  int lastPage(Axis axis);
  void refreshLimits();
  void onFrame(Event& event);
  void finishMotion();
  void takeInMotion();
  void placeParts();

  Ref<Control> content_;
  Ref<ScrollBar> bar_ = make<ScrollBar>();
  Ref<DisplayObject> pullView_;
  ControlSkin background_;
  Track horizontal_;
  Track vertical_;
  Insets padding_;
  Point contentSize_;
  Point reportedPosition_;
  Ref<Touch> touch_;
  Point pressPoint_;
  std::int64_t pressMillis_ = 0;
  double minimumDragDistance_ = 10;
  /// Seconds until a floating bar has faded.
  double barTime_ = 0;
  ScrollBarDisplayMode barMode_ = ScrollBarDisplayMode::Float;
  PullViewDisplayMode pullMode_ = PullViewDisplayMode::Drag;
  bool scrolling_ = false;
  bool pageTurned_ = false;
  bool snapToPages_ = false;
  bool clipContent_ = true;
  bool autoHideBackground_ = false;
  bool pullActive_ = false;
};

}  // namespace vyx
