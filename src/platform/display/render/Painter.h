#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "platform/display/render/BlendMode.h"
#include "platform/display/render/Material.h"
#include "platform/display/render/Vertex.h"

namespace vyx {

class Batcher;
class Bitmap;
class DisplayObject;
class RenderTexture;
class TexturePool;
struct Surface;

/// What display objects draw with: `Display::painter()`.
class Painter {
public:
  struct State {
    /// From the present space to the target's pixels.
    Matrix matrix;
    double alpha = 1;
    BlendMode blendMode = BlendMode::Normal;
  };

  /// Puts the state back at the end of its scope.
  class SavedState {
  public:
    explicit SavedState(Painter& painter) : painter_(painter), state_(painter.state_) {}
    SavedState(const SavedState&) = delete;
    ~SavedState() { painter_.state_ = state_; }

  private:
    Painter& painter_;
    State state_;
  };

  /// Within its scope, drawing shows only inside a mask, or only outside it. `matrix` leads from the mask's space to
  /// the present one. Masks nest.
  class Masked {
  public:
    Masked(Painter& painter, DisplayObject& mask, const Matrix& matrix, bool inverted = false);
    /// By a rectangle of the present space.
    Masked(Painter& painter, const Rect& area);
    Masked(const Masked&) = delete;
    ~Masked();

  private:
    bool clipTo(const Rect& area, const Matrix& matrix);
    template <class Draw>
    void stencil(bool inverted, Draw draw);

    Painter& painter_;
    Rect outerClip_;
    bool usesStencil_ = false;
  };

  /// Within its scope, drawing goes to a texture that shows `area`, with a fresh state and no masks.
  class Offscreen {
  public:
    Offscreen(Painter& painter, RenderTexture& target, const Rect& area);
    Offscreen(const Offscreen&) = delete;
    ~Offscreen();

  private:
    Painter& painter_;
    SavedState state_;
  };

  Painter();
  ~Painter();

  State& state() { return state_; }
  /// Enters a space inside the present one.
  void transform(const Matrix& matrix, double alpha = 1, BlendMode blendMode = BlendMode::Auto);
  /// Moves an upright space's origin to the nearest pixel.
  void snapToPixels();

  /// Draws an object, child or not, in the present space with its own placement, alpha, blend mode, mask and filter.
  /// An invisible or wholly transparent one is skipped.
  void drawChild(DisplayObject& object);
  /// The same with another placement and alpha, and whether it is visible or not.
  void drawObject(DisplayObject& object, const Matrix& matrix, double alpha = 1);
  /// In the present space, alpha and blend mode. Triangles with an index that is out of range are left out.
  void drawTriangles(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const Material& material);
  void drawRectangle(const Rect& area, const Material& material, std::uint32_t color = Vertex::WHITE);
  /// Fills `clipArea`.
  void clear(std::uint32_t color = 0, double alpha = 0);
  /// Hands the gathered triangles to the GPU.
  void finishBatch();

  /// The pixels of the target that masks have not yet ruled out.
  Rect clipArea() const;
  /// False in a dry run.
  bool paints() const;
  /// Textures for the passes of filters.
  TexturePool& texturePool() { return *texturePool_; }

  /// Clears the back buffer and shows `stageSize` points in `area` of its pixels, with `surround`, where there is one,
  /// drawn in those points over the rest of the buffer. Unless it `paints`, the frame is a dry run that leaves the back
  /// buffer alone.
  ///
  /// The picture is kept from frame to frame: what a frame asks to draw is compared with what the last one asked, and
  /// only the pixels where the two differ, and that nothing unchanged and opaque hides, are drawn again.
  void beginFrame(const Rect& area, Point stageSize, std::uint32_t color, bool paints,
                  DisplayObject* surround = nullptr);
  /// Copies to the back buffer what it lacks of the picture. False when the frame looks as the last one did and the
  /// window shows it.
  bool endFrame();
  /// In pixels of the back buffer from its top left corner: what the last frame changed on the window.
  const std::vector<Rect>& shownAreas() const;
  /// The next frame is drawn whole.
  void redrawWhole();
  /// The next frame goes to the window whole, changed or not: the window has lost what it showed.
  void showWhole();
  /// In pixels: what the last frame drew again.
  double redrawnArea() const;
  /// `area` of the back buffer; it waits for the GPU.
  Ref<Bitmap> readBackBuffer(const Rect& area);
  /// The draw calls since the last frame began.
  int drawCount() const;

private:
  State state_;
  std::unique_ptr<Batcher> batcher_;
  std::unique_ptr<TexturePool> texturePool_;
  /// The targets and masks that offscreen passes have put aside.
  std::vector<Surface> outerSurfaces_;
};

}  // namespace vyx
