/*
 * Registers the display's sprites, meshes, text, styles and filters with `ElementClasses`, each
 * under a name and with a list of types for its construction. The name is a separate string, so
 * renaming a class in C++ does not change the name it is registered under.
 */
#include "platform/display/DisplayClasses.h"

#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/element/ElementClasses.h"
#include "platform/display/filter/BlurFilter.h"
#include "platform/display/filter/ColorMatrixFilter.h"
#include "platform/display/filter/DropShadowFilter.h"
#include "platform/display/render/ColorOffsetStyle.h"

namespace vyx {

void registerDisplayClasses() {
  using Color = std::uint32_t;
  ElementClasses::add<Sprite>("Sprite");
  ElementClasses::add<Quad, double, double, Color>("Quad");
  ElementClasses::add<Image, Ref<Texture>>("Image");
  ElementClasses::add<MovieClip, TextureList, double>("MovieClip");
  ElementClasses::add<MeshBatch>("MeshBatch");
  // The types follow the order of the constructor's parameters. The text is listed as a
  // `std::string`, which owns its characters, where the constructor takes a view.
  ElementClasses::add<Button, Ref<Texture>, std::string>("Button");
  ElementClasses::add<TextField, double, double, std::string, Ref<TextFormat>>("TextField");
  ElementClasses::add<TextFormat, std::string, double, Color, HAlign, VAlign>("TextFormat");
  ElementClasses::add<ColorOffsetStyle, double, double, double, double>("ColorOffsetStyle");
  ElementClasses::add<ColorMatrixFilter>("ColorMatrixFilter");
  ElementClasses::add<BlurFilter, double, double>("BlurFilter");
  ElementClasses::add<GlowFilter, Color, double, double>("GlowFilter");
  ElementClasses::add<DropShadowFilter, double, double, Color, double, double>("DropShadowFilter");
}

}  // namespace vyx
