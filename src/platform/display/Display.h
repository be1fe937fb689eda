#pragma once

#include <cstdint>

#include "base/CallbackList.h"
#include "base/Geometry.h"
#include "base/Ref.h"

namespace vyx {

class Bitmap;
class Painter;
class Stage;
class StatsDisplay;
class TouchProcessor;

/// The display of the run: the stage, and the frame that moves, touches and draws it.
class Display {
public:
  /// From now on every frame of the loop hands out the input, advances the time, and draws if the window is open.
  /// Until it is given another, the stage has the size of the window's.
  static void start();

  static Stage& stage();
  static Painter& painter();
  static TouchProcessor& touchProcessor();
  static void setTouchProcessor(const Ref<TouchProcessor>& processor);

  /// The pixels of the back buffer to a point of the stage.
  static double contentScaleFactor();
  /// Between pixels of the native stage, in which the host speaks, and points of the stage.
  static Point fromNative(Point nativePoint);
  static Rect toNative(const Rect& stageArea);
  /// In the stage's points, all that the window shows: the stage, and around it what a window of other proportions
  /// shows more (`Stage::surround`).
  static Rect shownArea();

  /// Sends `Event::ENTER_FRAME` through the stage, then advances the global clock.
  static void advanceTime(double seconds);
  /// The timer, in seconds, from which the next frame is measured.
  static void setFrameTimestamp(double seconds);
  /// Multiplies the time of each frame.
  static double timeScale();
  static void setTimeScale(double scale);
  /// While suspended, frame notices still come but no time passes in them.
  static bool isSuspended();
  static void setSuspended(bool suspended);

  /// Each frame, after the time has advanced and whether or not anything is drawn: the moment to lay things out.
  static CallbackList<>& onBeforeDraw();

  static bool requiresRedraw() { return requiresRedraw_; }
  static void setRequiresRedraw() { requiresRedraw_ = true; }
  /// For a texture that changes: one drawn or filled while the stage is being drawn is shown in that frame, and asks
  /// for no other.
  static void setTextureChanged();
  /// On at first.
  static bool skipUnchangedFrames();
  static void setSkipUnchangedFrames(bool skip);
  /// Off, frames do all that drawing does (such as laying text out) except for filling pixels: for long unwatched runs.
  static void setPaintsFrames(bool paints);
  /// The frames drawn so far.
  static std::int64_t framesDrawn();

  /// Draws the stage into the back buffer now.
  static void render();
  /// The stage as it looks now, in the back buffer's pixels.
  static Ref<Bitmap> capture();

  /// Null unless it is shown.
  static StatsDisplay* statsDisplay();
  static void setShowStats(bool show);

private:
  static void nextFrame();

  static inline bool requiresRedraw_ = true;
};

}  // namespace vyx
