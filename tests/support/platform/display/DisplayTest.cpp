/*
 * Drives a display as a player would and reads back what it shows. Gestures are built from
 * `point`, which converts a stage position to native coordinates, sends it to the host's input and
 * runs one frame, so the effects of a touch can be checked right after the call. Looking is
 * separate from stepping: pixels come from a capture made on request. The matchers and printers at
 * the end serve assertions on colours and rectangles.
 */
#include "support/platform/display/DisplayTest.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/display/DisplayClasses.h"
#include "platform/host/Png.h"

namespace vyx {
namespace {

MATCHER_P2(NearColor, rgb, tolerance, fmt::format("is near {:06X}", rgb)) {
  *result_listener << fmt::format("which is {:06X}", arg & 0xFFFFFF);
  const auto isNear = [&](int shift) {
    // Compares one channel: 0x80FF00 and 0x82FF00 differ by 2 in red, which a tolerance of 2 still
    // accepts. Bits above the low 24 play no part.
    return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) <= tolerance;
  };
  return isNear(16) && isNear(8) && isNear(0);
}

Point nativePoint(Point position) {
  return Display::toNative({position.x, position.y, 0, 0}).center();
}

}  // namespace

TestDisplay::TestDisplay(int width, int height) {
  // Benchmarks share one process, and so the first one's window.
  if (!Window::isOpen()) openWindow(width, height);
  registerDisplayClasses();
  Display::start();
  Display::setPaintsFrames(false);
}

TestDisplay::~TestDisplay() {
  // Runs before the base destructor, whose collection and file settling thus come after the stage
  // is empty.
  stage().removeChildren(0, -1, true);
}

void TestDisplay::point(PointerInput::Phase phase, Point position, int id) {
  Input::sendPointer({phase, nativePoint(position), id});
  step();
}

void TestDisplay::turnWheel(Point position, Point notches) {
  Input::sendWheel({nativePoint(position), notches});
  step();
}

void TestDisplay::tap(Point position) {
  press(position);
  lift(position);
}

void TestDisplay::drag(Point from, Point to, int steps) {
  press(from);
  // The last move lands on `to`, so the lift adds no distance. From x 0 to 100 in 10 steps the
  // finger passes 10, 20 and so on to 100. With no steps it would jump there only on lifting.
  for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<double>(i) / steps));
  lift(to);
}

void TestDisplay::glide(Point from, Point to, int steps) {
  for (int i = 1; i <= steps; ++i) {
    moveTo(from + (to - from) * (static_cast<double>(i) / steps));
    step();
  }
}

std::uint32_t TestDisplay::pixelAt(double x, double y) const {
  // Stage points become picture pixels, cut off to whole ones: at a scale of 2, x 10.3 gives 20.6
  // and reads column 20.
  const Point pixel = Point(x, y) * Display::contentScaleFactor();
  return screen()->getPixel32(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) & 0xFFFFFF;
}

void TestDisplay::saveShot(const std::string& name) const {
  const char* folder = std::getenv("VYX_SHOTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  const Bytes png = encodePng(*screen());
  std::ofstream file(std::filesystem::path(folder) / (name + ".png"), std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
  // Flushing here brings a late write error to light, and a file that never opened fails as well.
  EXPECT_TRUE(file.flush()) << "Cannot write the shot " << name;
}

testing::Matcher<std::uint32_t> isColor(std::uint32_t rgb, int tolerance) {
  return NearColor(rgb, tolerance);
}

testing::Matcher<Rect> isRect(double x, double y, double width, double height) {
  const auto near = [](double value) { return testing::DoubleNear(value, 1e-3); };
  return testing::AllOf(testing::Field("x", &Rect::x, near(x)), testing::Field("y", &Rect::y, near(y)),
                        testing::Field("width", &Rect::width, near(width)),
                        testing::Field("height", &Rect::height, near(height)));
}

// GoogleTest finds these printers through the argument's namespace, so they have to stay in `vyx`.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("({}, {}, {} x {})", rect.x, rect.y, rect.width, rect.height);
}

void PrintTo(const Point& point, std::ostream* out) {
  *out << fmt::format("({}, {})", point.x, point.y);
}

}  // namespace vyx
