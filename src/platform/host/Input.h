#pragma once

#include <string>

#include "base/CallbackList.h"
#include "base/Geometry.h"

namespace vyx {

/// A finger, or the mouse with its left button.
struct PointerInput {
  /// Only the mouse hovers and leaves the window.
  enum Phase { HOVER, BEGAN, MOVED, ENDED, CANCELLED, LEFT };
  static constexpr int MOUSE_ID = 0;

  Phase phase = HOVER;
  /// In pixels of the native stage; it may lie outside.
  Point position;
  int id = MOUSE_ID;
};

struct WheelInput {
  Point position;
  /// In notches; positive to the right and downward.
  Point delta;
};

/// `BACK` is the phones' back key, for which Escape stands. The last four are the editing shortcuts.
enum class Key {
  OTHER,
  BACK,
  MENU,
  SEARCH,
  ENTER,
  TAB,
  BACKSPACE,
  DELETE,
  LEFT,
  RIGHT,
  UP,
  DOWN,
  HOME,
  END,
  SELECT_ALL,
  CUT,
  COPY,
  PASTE,
};

/// A key went down, or repeats.
struct KeyInput {
  Key key = Key::OTHER;
  bool shift = false;
  /// The back key's default action ends the application.
  bool defaultPrevented = false;

  void preventDefault() { defaultPrevented = true; }
};

struct TypedInput {
  std::string text;
  /// True: what the input method is still working on, in place of its last such text; empty when it gives up.
  /// False: finished text, which also ends a composition.
  bool composing = false;
  /// In characters of the composition.
  int caret = 0;
};

/// The user's doings. The window sends them at the start of a frame; a test sends them itself, and needs no window.
/// Listeners are called at once, and their errors go to the frame loop's handler.
class Input {
public:
  static CallbackList<const PointerInput&>& onPointer();
  static CallbackList<const WheelInput&>& onWheel();
  static CallbackList<KeyInput&>& onKeyDown();
  /// A letter, in lower case, was released while Ctrl was held.
  static CallbackList<char>& onControlLetterUp();
  static CallbackList<const TypedInput&>& onText();
  /// True when the application comes to the front, false when it leaves it.
  static CallbackList<bool>& onActivation();

  static void sendPointer(const PointerInput& pointer);
  static void sendWheel(const WheelInput& wheel);
  static void sendKey(KeyInput key);
  static void sendText(const TypedInput& text);

  static bool isActive();
  /// Only a change is told.
  static void setActive(bool active);
};

}  // namespace vyx
