/*
 * Plans one PNG for each named picture and registers its name as a texture, with the name alone
 * choosing the folder.
 */
#include "tools/content/Canvas.h"
#include "tools/content/Kinds.h"

namespace vyx::content {

namespace {

std::string fileOf(const std::string& name, const Json& picture) {
  // The slash is tested first, so "assets-a/b" keeps its own folder and does not go to
  // package/assets.
  if (name.find('/') != std::string::npos) return areaOf(picture) + name + ".png";
  if (name.starts_with("assets-")) return "package/assets/" + name + ".png";
  return areaOf(picture) + resourcePath(name, ".png");
}

}  // namespace

void planPictures(const Source& source, Plan& plan) {
  for (const auto& [name, picture] : namedIn(source)) {
    plan.textures.insert(name);
    plan.add({source.path + ": " + name, {fileOf(name, picture)}, picture, [&plan](const Json& recipe) {
                return std::vector<Bytes>{Canvas::of(recipe, 1, plan.icons()).png()};
              }});
  }
}

}  // namespace vyx::content
