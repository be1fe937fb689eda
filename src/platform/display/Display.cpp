/*
 * Drives the frame and holds the state it shares. Pointer input is queued as it arrives. Each
 * frame then works through the queue, advances the time, calls the layout callbacks and, if the
 * window shows and something changed, draws the stage with the statistics over it. `render` and
 * `capture` draw outside this cycle. Positions from the host are converted to stage points before
 * the stage or the touch processor sees them.
 */
#include "platform/display/Display.h"

#include <algorithm>

#include "base/Clock.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/StatsDisplay.h"
#include "platform/display/animation/Juggler.h"
#include "platform/display/input/KeyboardEvent.h"
#include "platform/display/input/TouchProcessor.h"
#include "platform/display/render/Painter.h"
#include "platform/display/texture/RenderTexture.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Input.h"
#include "platform/host/Window.h"

namespace vyx {
namespace {

/// After a stall, the global clock does not leap further than this many seconds.
constexpr double LONGEST_FRAME = 1;

// The order of the members matters: the touch processor is built from the stage, so the stage has
// to come first.
struct State {
  Ref<Stage> stage = make<Stage>();
  Painter painter;
  Ref<TouchProcessor> touchProcessor = make<TouchProcessor>(*stage);
  Ref<StatsDisplay> stats;
  CallbackList<> beforeDraw;
  double frameMillis = 0;
  double timeScale = 1;
  double drawnScale = 0;
  std::int64_t framesDrawn = 0;
  bool started = false;
  bool suspended = false;
  bool skipUnchangedFrames = true;
  bool paintsFrames = true;
  bool drawing = false;
};

State& state() {
  return runLong<State>();
}

// Falls back to the window's size until the stage has a positive size of its own, so the divisions
// by it also work before `start`.
Point stageSize() {
  const Stage& stage = Display::stage();
  if (stage.stageWidth() > 0 && stage.stageHeight() > 0) return {stage.stageWidth(), stage.stageHeight()};
  return Point(Window::stageWidth(), Window::stageHeight());
}

Matrix nativeToStage() {
  // A stage 400 wide in a window stage 800 wide gives the factor 0.5, so native x 100 becomes 50.
  return Matrix::scaling(stageSize().x / Window::stageWidth(), stageSize().y / Window::stageHeight());
}

/// False when the picture has not changed.
bool drawStage(bool paints) {
  State& display = state();
  const double scale = Display::contentScaleFactor();
  // `drawnScale` begins at 0, so the first drawing calls `restoreAll` too, and later ones do so
  // only when the scale has changed.
  if (std::exchange(display.drawnScale, scale) != scale) FrameLoop::guard(RenderTexture::restoreAll);
  // The destructor resets the flag even if drawing throws. Left on, it would make
  // `setTextureChanged` ignore every later change.
  const struct Drawing {
    Drawing() { state().drawing = true; }
    Drawing(const Drawing&) = delete;
    ~Drawing() { state().drawing = false; }
  } drawing;
  display.painter.beginFrame(Window::stageArea(), stageSize(), display.stage->color(), paints,
                             display.stage->surround());
  display.painter.drawChild(*display.stage);
  if (display.stats) display.painter.drawChild(*display.stats);
  return display.painter.endFrame();
}

void listenToInput() {
  Input::onPointer().add(bindStatic([](PointerInput pointer) {
    // Only the position is converted here; the touch itself is handled by `processQueue` in a
    // later step of the loop, while the wheel and keys are passed on at once.
    pointer.position = Display::fromNative(pointer.position);
    Display::touchProcessor().enqueue(pointer);
  }));
  Input::onWheel().add(bindStatic([](const WheelInput& wheel) {
    Display::touchProcessor().processWheel(Display::fromNative(wheel.position), wheel.delta);
  }));
  Input::onKeyDown().add(bindStatic([](KeyInput& key) {
    KeyboardEvent event(key);
    Display::stage().broadcastEvent(event);
  }));
  Input::onActivation().add(bindStatic([](bool active) {
    if (!active) Display::touchProcessor().cancelTouches();
  }));
}

}  // namespace

void Display::start() {
  // A second call does nothing, which keeps the input and frame listeners from being added twice.
  if (std::exchange(state().started, true)) return;
  stage().setStageSize(stageSize().x, stageSize().y);
  // The first frame is measured from here rather than from a timer of 0.
  state().frameMillis = static_cast<double>(Clock::millis());
  listenToInput();
  // The window was resized or uncovered, and lost what it showed.
  Window::onRedrawNeeded().add(bindStatic([] {
    state().painter.showWhole();
    setRequiresRedraw();
  }));
  FrameLoop::addFrameListener(bindStatic(&Display::nextFrame));
}

void Display::nextFrame() {
  State& display = state();
  const auto now = static_cast<double>(Clock::millis());
  // A stall of 2.5 seconds counts as 1. A timestamp set ahead of the clock gives 0, so time does
  // not run backwards.
  const double passed = std::clamp((now - std::exchange(display.frameMillis, now)) / 1000, 0.0, LONGEST_FRAME);
  // The `Ref` keeps the processor alive if a touch listener replaces it through
  // `setTouchProcessor` in the middle of the queue.
  FrameLoop::guard([] { Ref(&touchProcessor())->processQueue(); });
  advanceTime(display.suspended ? 0 : passed * display.timeScale);
  FrameLoop::notify(display.beforeDraw);
  if (display.stats) display.stats->countFrame(passed);

  // Returning here leaves the redraw flag set, so a change made while the window is hidden is
  // drawn once it shows again.
  if (!Window::isOpen() || !Window::isVisible() || (display.skipUnchangedFrames && !requiresRedraw_)) return;
  // Cleared before drawing, so that a change made during the drawing asks for another frame
  // instead of being lost.
  requiresRedraw_ = false;
  ++display.framesDrawn;
  if (drawStage(display.paintsFrames)) Window::present(display.painter.shownAreas());
}

void Display::setTextureChanged() {
  if (!state().drawing) setRequiresRedraw();
}

Stage& Display::stage() {
  return *state().stage;
}

Painter& Display::painter() {
  return state().painter;
}

TouchProcessor& Display::touchProcessor() {
  return *state().touchProcessor;
}

void Display::setTouchProcessor(const Ref<TouchProcessor>& processor) {
  state().touchProcessor = &*processor;
}

double Display::contentScaleFactor() {
  return Window::stageArea().width / stageSize().x;
}

Point Display::fromNative(Point nativePoint) {
  return nativeToStage().apply(nativePoint);
}

Rect Display::toNative(const Rect& stageArea) {
  return nativeToStage().inverted().apply(stageArea);
}

Rect Display::shownArea() {
  const Rect area = Window::stageArea();
  const double scale = 1 / contentScaleFactor();
  // With the stage area at x 100 and 1600 wide, a buffer 1800 wide and a stage of 800 points, the
  // scale factor is 2: the shown area begins at -50 and is 900 wide.
  return {-area.x * scale, -area.y * scale, Window::bufferWidth() * scale, Window::bufferHeight() * scale};
}

void Display::advanceTime(double seconds) {
  FrameLoop::guard([seconds] {
    EnterFrameEvent event(seconds);
    stage().broadcastEvent(event);
  });
  FrameLoop::guard([seconds] { Juggler::global().advanceTime(seconds); });
}

void Display::setFrameTimestamp(double seconds) {
  state().frameMillis = seconds * 1000;
}

CallbackList<>& Display::onBeforeDraw() {
  return state().beforeDraw;
}

double Display::timeScale() {
  return state().timeScale;
}

void Display::setTimeScale(double scale) {
  state().timeScale = scale;
}

bool Display::isSuspended() {
  return state().suspended;
}

void Display::setSuspended(bool suspended) {
  state().suspended = suspended;
}

bool Display::skipUnchangedFrames() {
  return state().skipUnchangedFrames;
}

void Display::setSkipUnchangedFrames(bool skip) {
  state().skipUnchangedFrames = skip;
}

void Display::setPaintsFrames(bool paints) {
  state().paintsFrames = paints;
  setRequiresRedraw();
}

std::int64_t Display::framesDrawn() {
  return state().framesDrawn;
}

// Paints even while `setPaintsFrames` is off. It neither counts in `framesDrawn` nor clears the
// redraw flag, so the loop still draws its own frame.
void Display::render() {
  if (!Window::isOpen()) throwError("drawing needs the window");
  drawStage(true);
  // What this frame changed is not on the window, which the next present tells only of its own changes.
  state().painter.showWhole();
}

Ref<Bitmap> Display::capture() {
  render();
  return painter().readBackBuffer(Window::stageArea());
}

StatsDisplay* Display::statsDisplay() {
  return state().stats.get();
}

void Display::setShowStats(bool show) {
  // Asking for what is already so keeps the present object, and with it the frames it has counted.
  if (show != static_cast<bool>(state().stats)) state().stats = show ? make<StatsDisplay>() : nullptr;
  setRequiresRedraw();
}

}  // namespace vyx
