/*
 * Writes each skeleton as a binary file plus an atlas and a sheet of its pictures. A skeleton with
 * a cast is encoded once, and each member gets a copy of those bytes under its own name with its
 * own pictures. Errors are given the skeleton's name on their way out.
 */
#include <fmt/core.h>

#include "base/Error.h"
#include "tools/content/Kinds.h"
#include "tools/content/Sheet.h"
#include "tools/content/skeleton/SkeletonWriter.h"

namespace vyx::content {

namespace {

constexpr double DEFAULT_SCALE = 1.5;

std::string describe(const std::string& name, const Sheet& sheet) {
  std::string text = fmt::format("{}.png\nsize {} {}\n", name, sheet.canvas.width(), sheet.canvas.height());
  for (const auto& [region, x, y, width, height] : sheet.regions)
    text += fmt::format("region {} x={} y={} width={} height={}\n", region, x, y, width, height);
  return text;
}

// An attachment without a "picture" uses its own key as the name. Boxes and paths draw nothing and
// need none. Blanks are refused because the atlas text separates its fields with them.
void checkPictures(const Json& skins, const Json& pictures) {
  for (const auto& skin : skins.members()) {
    for (const auto& slot : skin.second.members()) {
      for (const auto& [key, attachment] : slot.second.members()) {
        const std::string picture(attachment["picture"].textOr(key));
        const bool isDrawn = attachment["type"] != Json("box") && attachment["type"] != Json("path");
        if (isDrawn && (!pictures.find(picture) || picture.find(' ') != std::string::npos))
          throw Error("there is no picture " + picture + ", or its name has a blank");
      }
    }
  }
}

/// `looks` holds the pictures: the skeleton's own description, or one of its cast.
void planOne(const Source& source, Plan& plan, const std::string& name, const Json& skeleton, const Bytes& file,
             const Json& looks) {
  checkPictures(skeleton["skins"], looks["pictures"]);
  const std::string path = areaOf(looks) + resourcePath(name, "");
  plan.addFile(source, path + ".skel", std::string(asText(file)));
  // The recipe holds just what the sheet depends on. The scale comes from the skeleton even for a
  // cast member, whose looks supply the pictures alone.
  const Json page =
      Json::object({{"pictures", looks["pictures"]}, {"scale", skeleton["scale"].numberOr(DEFAULT_SCALE)}});
  plan.add({source.path + ": " + name, {path + ".atlas", path + ".png"}, page, [name, &plan](const Json& recipe) {
              const Sheet sheet = Sheet::pack(recipe["pictures"], recipe["scale"].number(), plan.icons());
              return std::vector<Bytes>{toBytes(describe(name, sheet)), sheet.canvas.png()};
            }});
}

}  // namespace

void planSkeletons(const Source& source, Plan& plan) {
  for (const auto& [name, skeleton] : namedIn(source)) {
    try {
      const Bytes file = writeSkeleton(skeleton);
      // With a cast, the skeleton's own name yields no files; only the members' names do.
      if (!skeleton.find("cast")) planOne(source, plan, name, skeleton, file, skeleton);
      for (const auto& [member, looks] : skeleton["cast"].members())
        planOne(source, plan, member, skeleton, file, looks);
    } catch (const std::exception& error) {
      throw Error(name + ": " + error.what());
    }
  }
}

}  // namespace vyx::content
