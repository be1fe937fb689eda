#include "platform/host/Window.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "base/Error.h"
#include "base/Number.h"
#include "base/Utf.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/System.h"
#include "platform/host/WindowEvents.h"
#include "platform/host/WindowSurface.h"

namespace vyx {
namespace {

constexpr double PLAIN_DPI = 96;
constexpr double MAX_DENSITY = 4;
/// Leaves room for the title bar, whose height is not known before the window is there.
constexpr double SCREEN_SHARE = 0.92;
constexpr int SMALLEST_SHARE_DIVISOR = 4;

struct Size {
  int width = 0;
  int height = 0;
};

struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::optional<WindowSurface> surface;
  Ref<WindowEvents> events;
  Size stage = {WindowOptions().width, WindowOptions().height};
  double dpi = PLAIN_DPI;
  bool offscreen = false;
  bool offscreenBufferKept = true;
  CallbackList<> redrawListeners;
  Cursor cursor = Cursor::AUTO;
  std::array<SDL_Cursor*, 3> cursorShapes = {};
  bool textInput = false;
  std::string clipboard;
};

State& state() {
  return runLong<State>();
}

bool isOnScreen() {
  return state().window && !state().offscreen;
}

[[noreturn]] void fail(const std::string& problem) {
  const std::string reason = SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  state().window = nullptr;
  throw Error(reason.empty() ? problem : problem + ": " + reason);
}

/// A software graphics driver frees and takes again megabytes every frame, for the triangles it sorts into tiles. Given
/// back to the system at once, they come back as fresh pages, and clearing those cost the game's thread half of its
/// frame: so much freed memory is kept for the next frame instead.
void keepFreedMemory() {
  constexpr std::size_t KEPT_BYTES = 32 << 20;
  System::keepFreedMemory(KEPT_BYTES);
}

void startVideo(bool offscreen) {
  keepFreedMemory();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // On X11 the ES context comes from GLX where it offers one, for GLX can hand a part of the back buffer to the
  // window, which EGL there cannot; the library turns to EGL by itself where GLX has no ES context.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself, the library would fall back on a window that nobody can see.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "x11,wayland",
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(part, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

double screenDpi() {
  float dpi = 0;
  if (SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi) != 0 || !(dpi > PLAIN_DPI)) return PLAIN_DPI;
  return std::min<double>(dpi, PLAIN_DPI * MAX_DENSITY);
}

Size fitToScreen(Size wanted) {
  // X11 counts windows in pixels, so a dense screen needs a larger one; Wayland sees to that itself.
  double scale = std::string_view(SDL_GetCurrentVideoDriver()) == "x11" ? state().dpi / PLAIN_DPI : 1;
  if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
    scale = std::min({scale, SCREEN_SHARE * screen.w / wanted.width, SCREEN_SHARE * screen.h / wanted.height});
  }
  return {toInt32(std::round(wanted.width * scale)), toInt32(std::round(wanted.height * scale))};
}

void createWindow(const WindowOptions& options) {
  Size size = {options.width, options.height};
  if (!options.offscreen) size = fitToScreen(size);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) fail("cannot open a window");
  state().window = window;
  state().context = SDL_GL_CreateContext(window);
  if (!state().context) fail("the graphics driver does not offer OpenGL ES 3");
  if (options.offscreen) return;
  SDL_SetWindowMinimumSize(window, size.width / SMALLEST_SHARE_DIVISOR, size.height / SMALLEST_SHARE_DIVISOR);
  SDL_GL_SetSwapInterval(1);
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  state().surface.emplace(width, height);
}

Size bufferSize() {
  Size size = state().stage;
  if (state().window) SDL_GL_GetDrawableSize(state().window, &size.width, &size.height);
  return {std::max(size.width, 1), std::max(size.height, 1)};
}

SDL_Rect toWindowUnits(const Rect& rect) {
  int width = 0;
  SDL_GetWindowSize(state().window, &width, nullptr);
  const Rect area = Window::stageArea();
  const double zoom = area.width / Window::stageWidth();
  const double unit = static_cast<double>(width) / Window::bufferWidth();
  const Rect mapped = Matrix{zoom, 0, 0, zoom, area.x, area.y}.then(Matrix::scaling(unit, unit)).apply(rect);
  return {toInt32(mapped.x), toInt32(mapped.y), toInt32(mapped.width), toInt32(mapped.height)};
}

/// A window's present waits until the driver has drawn the frame, for it has to hand the pixels on. Offscreen nothing
/// would wait: a renderer that works in threads of its own would queue frame after frame, each with the memory of its
/// draws, and a test would measure a client that no window runs.
void finishFrame() {
  using Finish = void (*)();
  static const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
  if (finish) finish();
}

}  // namespace

void Window::open(const WindowOptions& options) {
  if (isOpen()) throw Error("the window is already open");
  startVideo(options.offscreen);
  state().offscreen = options.offscreen;
  state().dpi = options.offscreen ? PLAIN_DPI : screenDpi();
  createWindow(options);
  state().stage = bufferSize();
  // It is on from the start, and the input method would take the game's keys.
  SDL_StopTextInput();
  state().events = make<WindowEvents>(state().window);
  FrameLoop::addPoller(state().events->bind(&WindowEvents::poll));
}

bool Window::isOpen() {
  return state().window != nullptr;
}

void Window::close() {
  if (!isOpen()) return;
  std::exchange(state().events, nullptr)->dispose();
  state().surface.reset();
  SDL_GL_DeleteContext(std::exchange(state().context, nullptr));
  SDL_DestroyWindow(std::exchange(state().window, nullptr));
  // This also frees the cursors.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  state().cursorShapes = {};
}

int Window::stageWidth() {
  return state().stage.width;
}

int Window::stageHeight() {
  return state().stage.height;
}

int Window::bufferWidth() {
  return bufferSize().width;
}

int Window::bufferHeight() {
  return bufferSize().height;
}

Rect Window::stageArea() {
  const Size buffer = bufferSize();
  const double zoom =
      std::min(static_cast<double>(buffer.width) / stageWidth(), static_cast<double>(buffer.height) / stageHeight());
  const double width = std::max(std::round(stageWidth() * zoom), 1.0);
  const double height = std::max(std::round(stageHeight() * zoom), 1.0);
  return {std::floor((buffer.width - width) / 2), std::floor((buffer.height - height) / 2), width, height};
}

double Window::dpi() {
  return state().dpi * stageWidth() / stageArea().width;
}

bool Window::isVisible() {
  return isOpen() && (SDL_GetWindowFlags(state().window) & SDL_WINDOW_MINIMIZED) == 0;
}

int Window::bufferAge() {
  // An offscreen buffer is never swapped.
  if (!isOnScreen()) return state().offscreenBufferKept ? 1 : 0;
  return state().surface ? state().surface->bufferAge() : 0;
}

void Window::setOffscreenBufferKept(bool kept) {
  state().offscreenBufferKept = kept;
}

void Window::present(std::span<const Rect> changed) {
  if (state().window && state().offscreen) return finishFrame();
  // A minimised window may wait for ever for its turn on the screen.
  if (!isOnScreen() || !isVisible()) return;
  // Elsewhere the library's own swap also paces the frames.
  const bool ownSwap = std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && state().surface;
  if (ownSwap && state().surface->swapsForSize(bufferWidth(), bufferHeight())) {
    SDL_GL_SwapWindow(state().window);
    // The buffer of the new size holds nothing yet, and the window shows only what the old one held.
    FrameLoop::notify(state().redrawListeners);
    return;
  }
  if (!ownSwap || !state().surface->swap(changed, bufferHeight())) SDL_GL_SwapWindow(state().window);
}

CallbackList<>& Window::onRedrawNeeded() {
  return state().redrawListeners;
}

void Window::setKeepScreenOn(bool on) {
  if (isOnScreen()) on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

Cursor Window::cursor() {
  return state().cursor;
}

void Window::setCursor(Cursor cursor) {
  if (std::exchange(state().cursor, cursor) == cursor || !isOnScreen()) return;
  constexpr std::array SHAPES = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_IBEAM};
  const auto index = static_cast<std::size_t>(cursor);
  SDL_Cursor*& shape = state().cursorShapes.at(index);
  if (!shape) shape = SDL_CreateSystemCursor(SHAPES.at(index));
  SDL_SetCursor(shape);
}

void Window::startTextInput(const Rect& caret) {
  const bool wasActive = std::exchange(state().textInput, true);
  if (!isOnScreen()) return;
  if (!wasActive) SDL_StartTextInput();
  const SDL_Rect place = toWindowUnits(caret);
  SDL_SetTextInputRect(&place);
}

void Window::stopTextInput() {
  if (std::exchange(state().textInput, false) && isOnScreen()) SDL_StopTextInput();
}

bool Window::isTextInputActive() {
  return state().textInput;
}

std::string Window::clipboard() {
  if (!isOnScreen()) return state().clipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? utf::sanitize(text.get()) : std::string();
}

void Window::setClipboard(const std::string& text) {
  if (isOnScreen()) {
    SDL_SetClipboardText(text.c_str());
  } else {
    state().clipboard = text;
  }
}

}  // namespace vyx
