#pragma once

#include <sys/types.h>

#include <cstdint>

namespace vyx {

/// An X server of the process's own, which dies with it. While it stands, windows open on it.
class VirtualScreen {
public:
  VirtualScreen(int width, int height);
  VirtualScreen(const VirtualScreen&) = delete;
  /// Closes the window first.
  ~VirtualScreen();

  /// 0xRRGGBB of what the screen shows there, as the X server holds it.
  std::uint32_t pixelAt(int x, int y) const;
  /// Lays a window of that colour over the whole screen and takes it away, as another program would; what lay below
  /// has to be drawn again.
  void coverAndUncover(std::uint32_t rgb) const;
  /// Gives every window on the screen that size, as a window manager or the user would.
  void resizeWindows(int width, int height) const;

private:
  pid_t server_ = 0;
};

}  // namespace vyx
