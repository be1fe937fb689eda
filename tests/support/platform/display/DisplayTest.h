#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/host/Bitmap.h"
#include "platform/host/Input.h"
#include "support/platform/host/HostTest.h"

namespace vyx {

/// A started display in an offscreen window, with a player's hands and eyes. Points are the stage's. Frames are dry
/// runs, and only `screen`, `pixelAt` and `saveShot` fill pixels.
class TestDisplay : public TestHost {
public:
  explicit TestDisplay(int width = 640, int height = 1136);
  /// Disposes what is left on the stage.
  ~TestDisplay() override;

  Stage& stage() const { return Display::stage(); }
  /// Puts the object on the stage and hands it back.
  template <class T>
  Ref<T> show(Ref<T> object, Point position = {}) {
    object->setPosition(position);
    stage().addChild(object);
    return object;
  }

  // Each of these goes through the host's input and the real hit test, and takes a frame.
  void press(Point position, int id = 0) { point(PointerInput::BEGAN, position, id); }
  void moveTo(Point position, int id = 0) { point(PointerInput::MOVED, position, id); }
  void lift(Point position, int id = 0) { point(PointerInput::ENDED, position, id); }
  void hover(Point position) { point(PointerInput::HOVER, position, 0); }
  void point(PointerInput::Phase phase, Point position, int id = 0);
  void turnWheel(Point position, Point notches);

  void tap(Point position);
  /// In the middle of its bounds, whatever lies over it.
  void tap(const DisplayObject& object) { tap(object.getBounds(nullptr).center()); }
  /// Presses, moves in that many even steps, and lifts.
  void drag(Point from, Point to, int steps = 10);
  /// With the finger down, moves it in that many even steps with a frame more after each, as a slow finger does.
  void glide(Point from, Point to, int steps = 8);

  Ref<Bitmap> screen() const { return Display::capture(); }
  /// 0xRRGGBB. Each call draws a frame: take a `screen` to look at many.
  std::uint32_t pixelAt(double x, double y) const;
  /// Writes NAME.png into the folder that the environment's VYX_SHOTS names; does nothing without it.
  void saveShot(const std::string& name) const;
};

class DisplayTest : public testing::Test, public TestDisplay {
protected:
  using TestDisplay::TestDisplay;
};

/// Matches a colour whose red, green and blue are each that near.
testing::Matcher<std::uint32_t> isColor(std::uint32_t rgb, int tolerance = 2);
/// Matches a rectangle but for rounding errors.
testing::Matcher<Rect> isRect(double x, double y, double width, double height);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);

}  // namespace vyx
