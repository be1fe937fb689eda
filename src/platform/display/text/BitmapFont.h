#pragma once

#include <string>
#include <unordered_map>

#include "base/Xml.h"
#include "platform/display/text/TextCompositor.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

/// One glyph, in points at the font's native size.
struct BitmapChar {
  char32_t code = 0;
  Ref<Texture> texture;
  double xOffset = 0;
  double yOffset = 0;
  double xAdvance = 0;
  /// By the character before.
  std::unordered_map<char32_t, double> kernings;

  double width() const { return texture->width(); }
  double height() const { return texture->height(); }
  double getKerning(char32_t previous) const;
};

/// Glyphs in one texture, which goes with the font when that is disposed.
class BitmapFont : public TextCompositor {
public:
  /// A format of this size draws at the font's native size.
  static constexpr double NATIVE_SIZE = -1;

  /// Without glyphs yet.
  explicit BitmapFont(const Ref<Texture>& texture) : texture_(texture) {}
  /// From an XML description in the BMFont format.
  BitmapFont(const Ref<Texture>& texture, const Xml& description);
  /// The distinct characters of the text from the vector fonts, as fine as the screen.
  static Ref<BitmapFont> rasterize(std::string_view text, const TextFormat& format);

  const Ref<Texture>& texture() const { return texture_; }
  /// Null when there is none.
  const BitmapChar* getChar(char32_t code) const;
  void addChar(BitmapChar glyph);
  /// Line breaks, tabs and spaces need no glyph.
  bool hasChars(std::string_view text) const;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  /// The native size.
  double size() const { return size_; }
  double lineHeight() const { return lineHeight_; }
  double baseline() const { return baseline_; }
  void setMetrics(double size, double lineHeight, double baseline);
  /// Moves every glyph.
  Point offset() const { return offset_; }
  void setOffset(Point offset) { offset_ = offset; }

  /// Wraps at spaces where it can. Lines that do not fit are left out, but never the first.
  void fillMeshBatch(MeshBatch& batch, double width, double height, std::string_view text, TextFormat& format,
                     const TextOptions& options) override;

protected:
  /// For a font that draws its glyphs itself.
  void setTexture(const Ref<Texture>& texture) { texture_ = texture; }
  void onDispose() override;

private:
  Ref<Texture> texture_;
  std::unordered_map<char32_t, BitmapChar> chars_;
  std::string name_;
  double size_ = 1;
  double lineHeight_ = 1;
  double baseline_ = 1;
  Point offset_;
};

}  // namespace vyx
