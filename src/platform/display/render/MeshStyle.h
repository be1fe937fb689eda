#pragma once

#include <array>

#include "platform/display/element/Element.h"

namespace vyx {

class Mesh;

/// A mesh's own way of colouring its pixels. Several meshes may share one.
class MeshStyle : public Element {
public:
  /// The statements of `Material::shader`.
  const char* shader() const { return shader_; }
  /// What the shader reads as `extra`.
  const std::array<float, 4>& extra() const { return extra_; }
  /// The mesh that it was last given to, or null.
  Mesh* target() const;

protected:
  explicit MeshStyle(const char* shader) : shader_(shader) {}

  void setExtra(std::size_t index, double value);
  virtual void onTargetAssigned([[maybe_unused]] Mesh& target) {}

private:
  friend class Mesh;

  const char* shader_;
  std::array<float, 4> extra_{};
  Weak<Mesh> target_;
};

}  // namespace vyx
