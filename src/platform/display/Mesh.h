#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"
#include "platform/display/MeshData.h"
#include "platform/display/render/MeshStyle.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

/// Coloured or textured triangles. It is touched where one of them lies.
class Mesh : public DisplayObject {
public:
  VYX_PROPERTIES;

  explicit Mesh(MeshData data = {}) : data_(std::move(data)) {}

  const MeshData& data() const { return data_; }
  /// The triangles, to be changed before the next frame.
  MeshData& editData();

  void setVertexPosition(int vertex, Point position);
  Point getTexCoords(int vertex) const;
  void setTexCoords(int vertex, double u, double v);
  void setVertexColor(int vertex, std::uint32_t color);
  void setVertexAlpha(int vertex, double alpha);

  /// The tint of all vertices, 24-bit RGB; higher bits are dropped.
  std::uint32_t color() const { return color_; }
  virtual void setColor(std::uint32_t color);
  const Ref<Texture>& texture() const { return texture_; }
  virtual void setTexture(const Ref<Texture>& texture);
  /// Null for the plain way: the texture times the tint.
  const Ref<MeshStyle>& style() const { return style_; }
  void setStyle(const Ref<MeshStyle>& style);

  bool textureSmoothing() const { return textureSmoothing_; }
  void setTextureSmoothing(bool value);
  /// Coordinates outside 0 to 1 wrap around; not for a region of an atlas.
  bool textureRepeat() const { return textureRepeat_; }
  void setTextureRepeat(bool value);
  /// Moves the mesh to the nearest whole pixel while it stands upright, which keeps text sharp.
  bool pixelSnapping() const { return pixelSnapping_; }
  void setPixelSnapping(bool value);

  void render(Painter& painter) override;
  Rect getBounds(const DisplayObject* space) const override;
  DisplayObject* hitTest(Point localPoint) override;
  std::optional<Rect> solidRectangle() const override;

protected:
  /// The texture is not the mesh's to dispose.
  void onDispose() override;

private:
  MeshData data_;
  Ref<Texture> texture_;
  Ref<MeshStyle> style_;
  std::uint32_t color_ = Vertex::WHITE;
  bool textureSmoothing_ = true;
  bool textureRepeat_ = false;
  bool pixelSnapping_ = false;
};

}  // namespace vyx
