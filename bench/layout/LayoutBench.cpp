/*
 * Times the way from a registered layout of sixty list rows to a built display tree. LayoutBuild
 * joins the JSON that row() writes for each index under one root sprite and hands it to the global
 * asset manager, already parsed, so the loop pays for building and freeing but not for parsing.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "layout/LayoutLoader.h"
#include "platform/display/assets/AssetManager.h"
#include "platform/display/texture/Texture.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

constexpr int ROWS = 60;
// The row's own sprite and its four children. It has to follow row(), since LayoutBuild checks the
// built count against it.
constexpr int ELEMENTS_PER_ROW = 5;

/// A list row as screens have them: a sliced mat, an icon, a bar and a text.
std::string row(int index) {
  return fmt::format(R"({{"cls": "Sprite", "params": {{"name": "row{0}", "x": 20, "y": {1}}},
    "tweenData": {{"twname": "show", "std": "FADE_IN"}}, "children": [
    {{"cls": "Image", "constructorParams": [{{"cls": "Texture", "textureName": "bench@0"}}], "params": {{"name": "mat",
      "width": 600, "height": 90, "scale9Grid": {{"x": 8, "y": 8, "width": 16, "height": 16}}}}}},
    {{"cls": "Image", "constructorParams": [{{"cls": "Texture", "textureName": "bench@{0}"}}],
      "params": {{"name": "icon", "x": 45, "y": 45, "pivotX": 16, "pivotY": 16, "scaleX": 2, "scaleY": 2}}}},
    {{"cls": "Quad", "constructorParams": [{{"value": 400}}, {{"value": 6}}], "params": {{"x": 100, "y": 70, "color": 255}}}},
    {{"cls": "TextField", "constructorParams": [{{"value": 400}}, {{"value": 40}}], "params": {{"name": "title", "x": 100,
      "text": "A title", "format": {{"cls": "TextFormat", "params": {{"size": 28, "horizontalAlign": "left"}}}}}}}}]}})",
                     index, index * 100);
}

/// From its name to the callback, and freeing the tree again.
void LayoutBuild(benchmark::State& state) {
  TestDisplay display;
  std::string rows;
  for (int i = 0; i < ROWS; ++i) {
    // The icon of row i names texture i and every mat names the first one, so a texture is needed
    // for each row before the build.
    AssetManager::global().addTexture(fmt::format("bench@{}", i), Texture::fromColor(32, 32));
    rows += (i > 0 ? "," : "") + row(i);
  }
  AssetManager::global().addObject("Bench",
                                   Json::parse(R"({"layout": {"cls": "Sprite", "children": [)" + rows + "]}}"));
  for ([[maybe_unused]] const auto& iteration : state) {
    std::size_t elements = 0;
    LayoutLoader::setupLayout("Bench",
                              display.bind([&](const Ref<BuiltLayout>& built) { elements = built->params.size(); }));
    // The root and 60 rows of 5 make 301. A callback that has not run by now leaves the count at
    // 0, which is reported here too.
    if (elements != 1 + ROWS * ELEMENTS_PER_ROW) state.SkipWithError("the layout was not built at once");
    Object::collect();
  }
}
BENCHMARK(LayoutBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
