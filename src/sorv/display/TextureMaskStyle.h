#pragma once

#include <optional>

#include "platform/display/Mesh.h"

namespace vyx {

/// Lets an image serve as a mask of its texture's shape: a pixel counts where its alpha reaches the threshold.
class TextureMaskStyle : public MeshStyle {
public:
  static constexpr double DEFAULT_THRESHOLD = 0.5;

  explicit TextureMaskStyle(double threshold = DEFAULT_THRESHOLD);

  /// Takes the threshold of another mask style.
  void copyFrom(const MeshStyle& other);

  double threshold() const { return threshold_; }
  void setThreshold(double value);

  /// Lays the mesh out in nine slices over its texture's frame, so that the borders keep their size on the screen.
  const std::optional<Rect>& scale9Grid() const { return scale9Grid_; }
  void setScale9Grid(std::optional<Rect> grid);
  /// The scale at which the mesh's own units show, which the slices make up for.
  double scaleX() const { return scale_.x; }
  double scaleY() const { return scale_.y; }
  void setScaleX(double value);
  void setScaleY(double value);

protected:
  void onTargetAssigned(Mesh& /*target*/) override { updateVertices(); }

private:
  void updateVertices();

  double threshold_ = 0;
  std::optional<Rect> scale9Grid_;
  Point scale_{1, 1};
};

}  // namespace vyx
