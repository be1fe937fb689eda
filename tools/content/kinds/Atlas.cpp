/*
 * Turns an object of named pictures into one packed sheet: an XML list of regions beside a PNG.
 * The region names enter the plan at once, while packing and drawing wait inside the function
 * handed to it. That function refers to the plan for its icons, so the plan must outlive it.
 */
#include <fmt/core.h>

#include "base/Error.h"
#include "tools/content/Kinds.h"
#include "tools/content/Sheet.h"
#include "tools/content/Svg.h"

namespace vyx::content {

namespace {

constexpr double DEFAULT_SCALE = 2;

std::string describe(const std::string& name, double scale, const Sheet& sheet) {
  std::string xml = fmt::format("<atlas scale=\"{}\">\n", scale);
  for (const auto& region : sheet.regions) {
    xml += fmt::format("  <region name=\"{}@{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"/>\n", name,
                       escapeXml(region.name), region.x, region.y, region.width, region.height);
  }
  return xml + "</atlas>\n";
}

}  // namespace

void planAtlas(const Source& source, Plan& plan) {
  const std::string name = source.name();
  const Json& regions = source.value["regions"];
  if (regions.members().empty()) throw Error("an atlas is an object whose \"regions\" are pictures by name");
  // The names take the same form as in the XML: picture "ok" of atlas "shop" is registered as
  // "shop@ok".
  for (const auto& region : regions.members()) plan.textures.insert(name + "@" + region.first);

  const std::string path = areaOf(source.value) + "rsrc/atlas/" + name;
  plan.add({source.path, {path + ".xml", path + ".png"}, source.value, [name, &plan](const Json& atlas) {
              const double scale = atlas["scale"].numberOr(DEFAULT_SCALE);
              const Sheet sheet = Sheet::pack(atlas["regions"], scale, plan.icons());
              return std::vector<Bytes>{toBytes(describe(name, scale, sheet)), sheet.canvas.png()};
            }});
}

}  // namespace vyx::content
