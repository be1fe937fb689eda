#include <EGL/egl.h>
#include <SDL2/SDL.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/display/Quad.h"
#include "support/platform/display/DisplayTest.h"
#include "support/platform/host/VirtualScreen.h"

namespace vyx {
namespace {

using namespace std::chrono_literals;

constexpr int SCREEN_SIDE = 400;
constexpr int WINDOW_SIDE = 200;
constexpr std::uint32_t BACKDROP = 0xC03020;
constexpr std::uint32_t COVER = 0x20A040;

/// Where the window's context comes from: GLX, whose present copies only the changed parts of a back buffer that is
/// never swapped, or EGL, whose back buffer is kept over a swap of the whole.
enum class Context { GLX, EGL };

/// The window in the middle of a screen of its own, as the X server shows it: only what was presented is there.
class WindowPicture : public testing::TestWithParam<Context> {
protected:
  WindowPicture() : screen(SCREEN_SIDE, SCREEN_SIDE) {
    // The library takes these over the window's own choice.
    if (GetParam() == Context::EGL) {
      setenv("SDL_VIDEO_X11_FORCE_EGL", "1", 1);
      setenv("SDL_OPENGL_ES_DRIVER", "1", 1);
    }
    Window::open({.width = WINDOW_SIDE, .height = WINDOW_SIDE});
    display.emplace();
    Display::setPaintsFrames(true);
    // What is presented before the window is on the screen is lost. The listener stays for the test, so what it
    // sets lives as long.
    Window::onRedrawNeeded().add(display->bind([this] { exposed = true; }));
    display->stepUntil([this] {
      std::this_thread::sleep_for(5ms);
      return exposed;
    });
  }
  ~WindowPicture() override {
    display.reset();
    unsetenv("SDL_VIDEO_X11_FORCE_EGL");
    unsetenv("SDL_OPENGL_ES_DRIVER");
  }

  /// Of a point of the stage, which the window shows unscaled.
  std::uint32_t shown(int x, int y) const {
    const int corner = (SCREEN_SIDE - WINDOW_SIDE) / 2;
    return screen.pixelAt(corner + x, corner + y);
  }
  /// Steps until the screen shows that colour there; the X server gets the pictures in its own time.
  bool showsIn(std::uint32_t rgb, int x, int y, SourcePlace at = SourcePlace::current()) {
    return display->stepUntil(
        [&] {
          std::this_thread::sleep_for(5ms);
          return shown(x, y) == rgb;
        },
        TestHost::DEFAULT_FRAME_LIMIT, at);
  }

  VirtualScreen screen;
  std::optional<TestDisplay> display;
  bool exposed = false;
};

TEST_P(WindowPicture, ASmallChangeKeepsTheRestAndAnUncoveredWindowShowsItsPictureAgain) {
  ASSERT_EQ(eglGetCurrentContext() != EGL_NO_CONTEXT, GetParam() == Context::EGL);
  display->show(make<Quad>(WINDOW_SIDE, WINDOW_SIDE, BACKDROP));
  const auto spot = display->show(make<Quad>(20, 20, 0x0000FF), {10, 10});
  ASSERT_TRUE(showsIn(0x0000FF, 20, 20));
  EXPECT_EQ(shown(100, 100), BACKDROP);

  // Only the spot goes to the back buffer; the rest of the window stays as it was.
  spot->setColor(0xFFFF00);
  EXPECT_TRUE(showsIn(0xFFFF00, 20, 20));
  EXPECT_EQ(shown(100, 100), BACKDROP);
  EXPECT_EQ(shown(190, 190), BACKDROP);

  // Nothing on the stage changes, but the window has lost what it showed.
  screen.coverAndUncover(COVER);
  EXPECT_TRUE(showsIn(BACKDROP, 100, 100));
  EXPECT_EQ(shown(20, 20), 0xFFFF00);
}

/// Changes of one frame close together, which go to the window as one box, and one far from them: all of each shows,
/// and the still pixels between them too.
TEST_P(WindowPicture, SeveralChangesOfAFrameShowWholeWhetherCloseTogetherOrApart) {
  display->show(make<Quad>(WINDOW_SIDE, WINDOW_SIDE, BACKDROP));
  const std::array spots = {display->show(make<Quad>(20, 20, 0x0000FF), {10, 10}),
                            display->show(make<Quad>(20, 20, 0x0000FF), {50, 14}),
                            display->show(make<Quad>(20, 20, 0x0000FF), {170, 170})};
  ASSERT_TRUE(showsIn(0x0000FF, 180, 180));
  for (const auto& spot : spots) spot->setColor(0xFFFF00);
  EXPECT_TRUE(showsIn(0xFFFF00, 180, 180));
  // The corners of each, and of the box around the two close ones.
  for (const auto& [x, y] : {std::pair(10, 10), {29, 29}, {50, 14}, {69, 33}, {170, 170}, {189, 189}}) {
    EXPECT_EQ(shown(x, y), 0xFFFF00U) << x << ", " << y;
  }
  for (const auto& [x, y] : {std::pair(40, 20), {69, 10}, {10, 33}, {100, 100}, {165, 189}}) {
    EXPECT_EQ(shown(x, y), BACKDROP) << x << ", " << y;
  }
}

TEST_P(WindowPicture, AGrownWindowShowsTheWholeStageScaledToItsNewSize) {
  display->show(make<Quad>(WINDOW_SIDE, WINDOW_SIDE, BACKDROP));
  display->show(make<Quad>(20, 20, 0x0000FF), {10, 10});
  // Something that changes in every frame, as the title's motes do.
  const auto blink = display->show(make<Quad>(4, 4, 0xFFFFFF), {190, 190});
  ASSERT_TRUE(showsIn(0x0000FF, 20, 20));

  // As a user's drag of the window's corner does it; the window's corner on the screen stays where it was.
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), WINDOW_SIDE * 3 / 2, WINDOW_SIDE * 3 / 2);
  const int grown = WINDOW_SIDE * 3 / 2;
  for (int frame = 0; frame < 30; ++frame) {
    blink->setColor(frame % 2 == 0 ? 0xFFFFFF : 0x000000);
    display->step();
    std::this_thread::sleep_for(5ms);
  }
  blink->setVisible(false);
  EXPECT_TRUE(showsIn(BACKDROP, grown - 10, grown - 10));
  // All of it, also where nothing changed: the buffer of the new size held nothing before that frame.
  for (int x = 5; x < grown; x += 20) {
    for (int y = 5; y < grown; y += 20) {
      const bool spot = x >= 15 && x < 45 && y >= 15 && y < 45;
      EXPECT_EQ(shown(x, y), spot ? 0x0000FFU : BACKDROP) << x << ", " << y;
    }
  }
}

/// Resized larger, the window shows its picture scaled over all of it. Where the present copies parts of a buffer
/// that is never swapped, the driver's buffer kept its old size, and the first copy of the new whole window ended
/// the program.
TEST_P(WindowPicture, AResizedWindowShowsItsWholePicture) {
  display->show(make<Quad>(WINDOW_SIDE, WINDOW_SIDE, BACKDROP));
  ASSERT_TRUE(showsIn(BACKDROP, 100, 100));
  constexpr int LARGER = WINDOW_SIDE * 3 / 2;
  screen.resizeWindows(LARGER, LARGER);
  // The window keeps its corner; beyond its old size, the backdrop now shows as well.
  EXPECT_TRUE(showsIn(BACKDROP, LARGER - 10, LARGER - 10));
  EXPECT_TRUE(display->stepUntil([&] { return Window::bufferWidth() == LARGER; }));
}

INSTANTIATE_TEST_SUITE_P(, WindowPicture, testing::Values(Context::GLX, Context::EGL),
                         [](const auto& context) { return context.param == Context::GLX ? "Glx" : "Egl"; });

}  // namespace
}  // namespace vyx
