#pragma once

#include <span>
#include <string>

#include "base/CallbackList.h"
#include "base/Geometry.h"

namespace vyx {

struct WindowOptions {
  std::string title = "Vyx";
  /// A visible window starts smaller, in the same proportions, where the screen asks for it.
  int width = 640;
  int height = 1136;
  /// Needs no display, and is exactly as many pixels as asked for.
  bool offscreen = false;
};

enum class Cursor { AUTO, BUTTON, TEXT };

/// The one window, with a current OpenGL ES 3 context that has a stencil buffer. It feeds `Input`.
/// The native stage keeps the window's first size in pixels; a resized window shows it scaled and centred.
/// Without a window, the stage has the default size and the setters only remember.
class Window {
public:
  /// Throws, with a line fit for the user, when there is no display or no such context.
  static void open(const WindowOptions& options = {});
  static bool isOpen();
  static void close();

  static int stageWidth();
  static int stageHeight();
  /// The back buffer's present size in pixels.
  static int bufferWidth();
  static int bufferHeight();
  /// Where in the back buffer the stage is to be drawn: whole pixels, from the top left corner.
  static Rect stageArea();
  /// Stage pixels to an inch.
  static double dpi();

  /// False while minimised, when drawing is wasted.
  static bool isVisible();
  /// How many presents ago the back buffer held what it holds now: 1 where it is kept, 0 where it is not known.
  static int bufferAge();
  /// An offscreen window keeps its buffer; told not to, it stands for a window whose buffer is of unknown age.
  static void setOffscreenBufferKept(bool kept);
  /// Shows the back buffer, of which only `changed` (pixels from the top left corner) differs from what the window
  /// shows; where the driver allows it, only that goes to the screen. Returns once the frame is drawn, offscreen too.
  static void present(std::span<const Rect> changed);
  /// The window was resized or uncovered, and has to be drawn even if nothing on the stage has changed.
  static CallbackList<>& onRedrawNeeded();

  /// Holds off the screen saver.
  static void setKeepScreenOn(bool on);

  static Cursor cursor();
  static void setCursor(Cursor cursor);

  /// Turns typing into text notices. The input method shows its choices by `caret`, in stage pixels; call this again
  /// when that moves.
  static void startTextInput(const Rect& caret);
  /// Also drops a composition in progress.
  static void stopTextInput();
  static bool isTextInputActive();

  static std::string clipboard();
  static void setClipboard(const std::string& text);
};

}  // namespace vyx
