/*
 * Starts a private Xvfb server as a child process and points the environment at it, so windows
 * opened afterwards land there. The constructor does not return before the server has announced
 * its display number, and the destructor closes the window before ending the server. In between,
 * the methods that read pixels or disturb the windows each open a short-lived connection of their
 * own, as a separate X client would.
 */
#include "support/platform/host/VirtualScreen.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/Error.h"
#include "platform/host/Window.h"

// Last, for the names that its macros take.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vyx {
namespace {

using Connection = std::unique_ptr<::Display, decltype(&XCloseDisplay)>;

// A null display name makes Xlib read `DISPLAY`, which the constructor has set. The result is
// never null, and the connection closes when its owner leaves scope.
Connection connect() {
  Connection connection(XOpenDisplay(nullptr), XCloseDisplay);
  if (!connection) throw Error("cannot reach the X server");
  return connection;
}

}  // namespace

VirtualScreen::VirtualScreen(int width, int height) {
  std::array<int, 2> ends = {};
  if (pipe(ends.data()) != 0) throw Error("no pipe");
  // The child inherits the write end across exec, since `pipe` sets no close-on-exec flag, so its
  // bare number is enough for `-displayfd`.
  const std::string announceOn = std::to_string(ends[1]);
  const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
  server_ = fork();
  if (server_ < 0) throw Error("no process");
  if (server_ == 0) {
    // This setting survives exec, so the server gets SIGTERM even if its parent dies without
    // running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", announceOn.c_str(), "-screen", "0", size.c_str(), "-nolisten", "tcp",
           "-noreset", nullptr);
    // Reached only when exec fails. `_exit` skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(EXIT_FAILURE);
  }
  // While the parent held its own write end, the read below would never see the end of the pipe if
  // the server failed to start.
  close(ends[1]);
  std::string display = ":";
  // With "99\n" in the pipe, `display` becomes ":99". It stays ":" if the pipe ends before any
  // digit.
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ends[0]);
  if (display == ":") throw Error("Xvfb did not start");
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // Away from the input method and the screen saver of whoever runs the process.
  unsetenv("XMODIFIERS");
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

VirtualScreen::~VirtualScreen() {
  Window::close();
  kill(server_, SIGTERM);
  // Collects the ended child, which would otherwise remain as a zombie.
  waitpid(server_, nullptr, 0);
}

}  // namespace vyx

namespace vyx {

std::uint32_t VirtualScreen::pixelAt(int x, int y) const {
  const Connection connection = connect();
  ::Display* display = connection.get();
  // The window's own pixels: those of a window of another depth than the screen's are not in the screen's.
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  const std::unique_ptr<::Window, decltype(&XFree)> windows(children, XFree);
  // XQueryTree lists children from bottom to top, so counting down finds the topmost window at the
  // point first. Three children are tried as 2, 1, 0.
  for (unsigned i = count; i-- > 0;) {
    XWindowAttributes attributes = {};
    if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable) continue;
    // Screen coordinates become window coordinates: for a window placed at x 100, screen column
    // 130 is its column 30.
    const int left = x - attributes.x;
    const int top = y - attributes.y;
    if (left < 0 || top < 0 || left >= attributes.width || top >= attributes.height) continue;
    XImage* image = XGetImage(display, children[i], left, top, 1, 1, AllPlanes, ZPixmap);
    if (!image) throw Error("cannot read the screen");
    // Keeps the three colour bytes and drops the high byte, which may hold alpha in a window of
    // depth 32.
    const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
  }
  return 0;
}

void VirtualScreen::coverAndUncover(std::uint32_t rgb) const {
  const Connection connection = connect();
  ::Display* display = connection.get();
  const int screen = DefaultScreen(display);
  XSetWindowAttributes attributes = {};
  attributes.background_pixel = rgb;
  // Placed as it asks, above everything.
  attributes.override_redirect = True;
  const ::Window cover = XCreateWindow(display, RootWindow(display, screen), 0, 0, DisplayWidth(display, screen),
                                       DisplayHeight(display, screen), 0, CopyFromParent, InputOutput, CopyFromParent,
                                       CWBackPixel | CWOverrideRedirect, &attributes);
  XMapRaised(display, cover);
  // Waits until the server has carried out the mapping. The second sync does the same for the
  // removal, so the cover is gone on return.
  XSync(display, False);
  XDestroyWindow(display, cover);
  XSync(display, False);
}

void VirtualScreen::resizeWindows(int width, int height) const {
  const Connection connection = connect();
  ::Display* display = connection.get();
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return;
  for (unsigned i = 0; i < count; ++i) XResizeWindow(display, children[i], width, height);
  if (children) XFree(children);
  XSync(display, False);
}

}  // namespace vyx
