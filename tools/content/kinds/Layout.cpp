/*
 * Plans a layout file and, if the layout describes pictures in place, an atlas to hold them. The
 * gatherer rebuilds the tree, putting a texture name wherever a picture object stood and keeping
 * the object as a region. It must finish its walk before the regions are read.
 */
#include "base/Error.h"
#include "tools/content/Kinds.h"

namespace vyx::content {

namespace {

/// Moves the pictures that a layout draws in place into an atlas of the layout's own name.
class PictureGatherer {
public:
  explicit PictureGatherer(std::string atlas) : atlas_(std::move(atlas)) {}

  Json regions() const { return Json::object({pictures_.begin(), pictures_.end()}); }

  Json gather(const Json& node) {
    if (node.isArray()) {
      Json::Array items;
      for (const Json& item : node.items()) items.push_back(gather(item));
      return Json::array(std::move(items));
    }
    if (!node.isObject()) return node;
    Json::Members members;
    for (const auto& [key, value] : node.members()) {
      const bool isPicture = key == "textureName" && value.isObject();
      members.emplace_back(key, isPicture ? Json(nameOf(value)) : gather(value));
    }
    return Json::object(std::move(members));
  }

private:
  std::string nameOf(const Json& picture) {
    constexpr std::size_t DIGITS = 12;
    // The name comes from the content, so a picture drawn twice in a layout gives the same name
    // and is kept once.
    const std::string region = digest(picture.toString()).substr(0, DIGITS);
    pictures_.emplace(region, picture);
    return atlas_ + "@" + region;
  }

  std::string atlas_;
  std::map<std::string, Json> pictures_;
};

}  // namespace

void planLayout(const Source& source, Plan& plan) {
  if (!source.value["layout"].isObject()) throw Error("a layout is an object whose \"layout\" is the root element");
  const std::string name = source.name();
  PictureGatherer gatherer(name);
  const Json layout = gatherer.gather(source.value);
  // "remote" is passed along so that the atlas lands in the same area as the layout. No scale is
  // passed, so the atlas default applies.
  if (const Json regions = gatherer.regions(); !regions.members().empty())
    planAtlas({source.path, Json::object({{"regions", regions}, {"remote", layout["remote"]}})}, plan);

  const bool hasDash = name.find('-') != std::string::npos;
  const std::string file = hasDash ? resourcePath(name, ".json") : "rsrc/json/" + name + ".json";
  plan.addFile(source, areaOf(layout) + file, layout.toString());
  plan.layouts.push_back({source.path, layout});
}

}  // namespace vyx::content
