/*
 * Runs the game window for real, first offscreen and then on a virtual X screen where xdotool
 * plays the user. The fixture subscribes to pointer and text input and gathers what arrives. A
 * test sends a command through act, which steps the frame loop until a condition shows that the
 * window has heard it, and then compares what was gathered. Tests on a screen create the
 * VirtualScreen before they open the window.
 */
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/host/Input.h"
#include "support/platform/host/HostTest.h"
#include "support/platform/host/VirtualScreen.h"

namespace vyx {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr int SCREEN_SIDE = 1000;

class WindowTest : public HostTest {
protected:
  WindowTest() {
    // Hovering and leaving are dropped, so back() is the latest phase of a press even while the
    // mouse moves about.
    Input::onPointer().add(bind([this](const PointerInput& pointer) {
      if (pointer.phase != PointerInput::HOVER && pointer.phase != PointerInput::LEFT) pointers.push_back(pointer);
    }));
    Input::onText().add(
        bind([this](const TypedInput& typed) { texts += typed.composing ? "[" + typed.text + "]" : typed.text; }));
  }

  /// Acts as the user, and steps until the window has heard of it.
  template <class Condition>
  void act(const std::string& commands, Condition heard) {
    // A fatal assertion leaves only act itself: after a failed command the calling test still goes
    // on.
    ASSERT_EQ(std::system(("xdotool search --name '^Vyx$' " + commands).c_str()), 0);
    // The command reaches the window through the X server, so each try sleeps 10 ms to give the
    // event time to arrive.
    const bool arrived = stepUntil([&] {
      std::this_thread::sleep_for(10ms);
      return heard();
    });
    EXPECT_TRUE(arrived) << commands;
  }

  std::vector<PointerInput> pointers;
  std::string texts;
};

TEST_F(WindowTest, OffscreenItHasAStencilBufferAndPassesCompositionsOn) {
  openWindow(320, 200);
  EXPECT_EQ(Window::stageArea(), Rect(0, 0, 320, 200));
  GLint stencilBits = 0;
  reinterpret_cast<PFNGLGETINTEGERVPROC>(SDL_GL_GetProcAddress("glGetIntegerv"))(GL_STENCIL_BITS, &stencilBits);
  EXPECT_EQ(stencilBits, 8);

  // Whoever takes an SDL_TEXTEDITING_EXT event frees its text with SDL_free, so the text has to
  // come from SDL_strdup. Its 15 characters are 45 bytes of UTF-8, more than the 32 that a plain
  // SDL_TEXTEDITING event holds.
  SDL_Event composition = {
      .editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup("にほんごをながくうちこんでいる")}};
  SDL_PushEvent(&composition);
  step();
  EXPECT_EQ(texts, "[にほんごをながくうちこんでいる]");

  SDL_Event closing = {.type = SDL_QUIT};
  SDL_PushEvent(&closing);
  step();
  EXPECT_TRUE(FrameLoop::isQuitting());
}

TEST_F(WindowTest, WithoutADisplayItSaysSo) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
  EXPECT_THAT([] { Window::open(); }, testing::ThrowsMessage<Error>(testing::StartsWith("there is no display")));
}

TEST_F(WindowTest, OnAScreenItFitsAndMapsTheMouseBackAfterAResize) {
  const VirtualScreen screen(SCREEN_SIDE, SCREEN_SIDE);
  Window::open({.width = 600, .height = 1200});
  // The requested 1:2 shape is kept while it shrinks to the screen: 920 / 1200 of 600 is 460.
  ASSERT_EQ(Window::stageWidth(), 460);
  ASSERT_EQ(Window::stageHeight(), 920);
  step();

  bool redraw = false;
  Window::onRedrawNeeded().add(bind([&] { redraw = true; }));
  act("windowsize 430 460", [&] { return redraw && Window::bufferWidth() == 430; });
  // The 460 x 920 stage is halved to fit 460 in height, and the spare 430 - 230 = 200 pixels are
  // split between both sides.
  EXPECT_EQ(Window::stageArea(), Rect(100, 0, 230, 460));

  act("mousemove --window %1 110 50 mousedown 1 mousemove --window %1 90 60 mouseup 1",
      [&] { return !pointers.empty() && pointers.back().phase == PointerInput::ENDED; });
  ASSERT_GE(pointers.size(), 3U);
  EXPECT_EQ(pointers[0].phase, PointerInput::BEGAN);
  EXPECT_EQ(pointers[1].phase, PointerInput::MOVED);
  // Undoing offset and scale, (110 - 100) / 0.5 is 20 and 50 / 0.5 is 100. The release at 90 lies
  // left of the stage and is still reported, as -20.
  EXPECT_LT((pointers.front().position - Point(20, 100)).length(), 0.01);
  EXPECT_LT((pointers.back().position - Point(-20, 120)).length(), 0.01);

  Point scrolled;
  Input::onWheel().add(bind([&](const WheelInput& wheel) { scrolled = wheel.delta; }));
  act("click --window 0 5", [&] { return scrolled == Point(0, 1); });
}

TEST_F(WindowTest, OnAScreenItHearsKeysTextAndFocus) {
  const VirtualScreen screen(SCREEN_SIDE, SCREEN_SIDE);
  Window::open();
  std::vector<Key> keys;
  Input::onKeyDown().add(bind([&](KeyInput& key) {
    if (key.key != Key::OTHER) keys.push_back(key.key);
    // The first two keys are kept from their default action, so the first Escape does not quit and
    // the third key, Escape again, does.
    if (keys.size() <= 2) key.preventDefault();
  }));
  // Made inactive first, as otherwise the condition could hold before the focus has arrived.
  Input::setActive(false);
  act("windowfocus --sync", Input::isActive);

  act("key --window 0 x Escape ctrl+v", [&] { return keys.size() == 2; });
  EXPECT_THAT(keys, ElementsAre(Key::BACK, Key::PASTE));
  EXPECT_FALSE(FrameLoop::isQuitting());

  Window::startTextInput({10, 10, 2, 20});
  act("type --window 0 Hi", [&] { return texts == "Hi"; });
  Window::setClipboard("本");
  EXPECT_EQ(Window::clipboard(), "本");

  act("key --window 0 Escape", FrameLoop::isQuitting);
  act("windowunmap", [] { return !Input::isActive(); });
}

/// A window of another program, which takes the keyboard from the game's.
class OtherProgram {
public:
  OtherProgram() {
    program_ = fork();
    if (program_ < 0) throw Error("no process");
    if (program_ == 0) {
      // Outlives the exec, so the program also ends when the test process dies without running the
      // destructor.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      execlp("xmessage", "xmessage", "-title", "Other", "another program", nullptr);
      // Not exit, which would run the exit handlers and flush the output buffers copied from the
      // test process.
      _exit(EXIT_FAILURE);
    }
  }

  ~OtherProgram() {
    kill(program_, SIGTERM);
    waitpid(program_, nullptr, 0);
  }

private:
  pid_t program_ = 0;
};

TEST_F(WindowTest, OnAScreenItPausesOnlyOutOfSightAndNotWhenAnotherWindowHasTheKeyboard) {
  const VirtualScreen screen(SCREEN_SIDE, SCREEN_SIDE);
  Window::open();
  act("windowfocus --sync", Input::isActive);
  act("mousemove --window %1 50 50 mousedown 1", [&] { return !pointers.empty(); });

  // Declared after the screen, so the program is ended and reaped before the screen goes.
  const OtherProgram other;
  ASSERT_EQ(std::system("xdotool search --sync --name '^Other$' windowfocus --sync"), 0);
  ASSERT_TRUE(stepUntil([&] {
    std::this_thread::sleep_for(10ms);
    return pointers.back().phase == PointerInput::CANCELLED;
  }));
  EXPECT_TRUE(Input::isActive());

  act("windowunmap --sync", [] { return !Input::isActive(); });
  act("windowmap --sync", Input::isActive);
}

}  // namespace
}  // namespace vyx
