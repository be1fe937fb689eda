#pragma once

#include <span>
#include <vector>

#include "base/Geometry.h"

namespace vyx {

/// The window's drawing surface as the graphics driver keeps it between presents: whether the back buffer still holds
/// what was drawn into it, and whether a present can name the areas that changed.
///
/// Where the driver can copy a part of the back buffer to the window, a present copies only the changed areas, those
/// close together as one, and never swaps: the back buffer then always holds the last frame, and a small change costs
/// its own area from drawing to the screen. Elsewhere the driver's age of the buffer, or a buffer it promises to keep
/// over a swap, tells what the back buffer holds, and the swap names the changes where the driver takes them.
class WindowSurface {
public:
  /// Of the context that is current, whose window's buffer is of that size. A driver that tells nothing of its
  /// buffers gets the plain swap.
  WindowSurface(int width, int height);

  /// How many presents ago the back buffer was drawn as it stands; 0 when its content is not known.
  int bufferAge() const;
  /// Presents the back buffer, of which only `changed` (pixels from the top left corner) differs from what the window
  /// shows. False when the driver offers nothing but the plain swap, which the caller then makes.
  bool swap(std::span<const Rect> changed, int bufferHeight) const;
  /// Where parts of a back buffer that is never swapped are copied, the driver learns of a new size of the window only
  /// at a swap: until then its buffer keeps the old one, and a copy of a part beyond it is refused as an error that
  /// ends the program. True when the back buffer of that size is to be swapped whole for that reason; its content is
  /// then unknown until the next present.
  bool swapsForSize(int width, int height);

  /// Where each copy of a part to the window waits for the X server's answer, a copy costs about as much as the
  /// server's copying of so many pixels more: two areas are copied as one where the box around them adds no more.
  static constexpr double COPY_COST_IN_PIXELS = 128.0 * 128;
  /// Joins the areas, two at a time and those closest first, while the box of two adds at most `COPY_COST_IN_PIXELS`
  /// to the pixels of both. The joined areas cover all that the given ones did.
  static void joinNearAreas(std::vector<Rect>& areas);

private:
  using SwapWithDamage = unsigned (*)(void*, void*, const int*, int);
  using CopyPart = void (*)(void*, unsigned long, int, int, int, int);
  using QueryAge = void (*)(void*, unsigned long, int, unsigned*);

  /// Each false when the current context is not of that kind.
  bool startEgl();
  bool startGlx();

  void* display_ = nullptr;
  void* surface_ = nullptr;
  /// The window, where the context is GLX's.
  unsigned long drawable_ = 0;
  bool tellsAge_ = false;
  /// Of the last present that copied parts.
  int width_ = 0;
  int height_ = 0;
  bool swappedForSize_ = false;
  bool preserves_ = false;
  SwapWithDamage swapWithDamage_ = nullptr;
  CopyPart copyPart_ = nullptr;
  QueryAge queryGlxAge_ = nullptr;
  // Kept for their room.
  mutable std::vector<int> boxes_;
  mutable std::vector<Rect> copies_;
};

}  // namespace vyx
