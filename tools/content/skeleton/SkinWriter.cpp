/*
 * Encodes the skins of a skeleton into the shared SkeletonOutput. writeSkins puts the default skin
 * first, without a name, and then the count of the others and each of them under its name.
 * writeSkin groups attachments by slot, and writeAttachment picks the body to write from the type.
 * Bodies with geometry share writeVertices, which doesn't write the number of vertices, so its
 * callers put that out beforehand.
 */
#include "base/Checked.h"
#include "base/Number.h"
#include "tools/content/skeleton/SkeletonOutput.h"

namespace vyx::content {

namespace {

/// Each vertex is [x, y] or, in a weighted list, its influences as [bone, x, y, weight].
void writeVertices(SkeletonOutput& out, const Json::Array& vertices) {
  // The first vertex settles the form for the whole list: [4, 0] makes it plain, [["arm", 4, 0,
  // 1]] makes it weighted, and an empty list counts as plain. The two forms can't be mixed, as one
  // flag covers them all.
  const bool weighted = !vertices.empty() && at(vertices.front().items(), 0).isArray();
  out.writeBool(weighted);
  for (const Json& vertex : vertices) {
    if (!weighted) {
      for (const int i : {0, 1}) out.writeNumber(at(vertex.items(), i));
      continue;
    }
    // Only weighted vertices carry a count, since each may have a different number of influences.
    out.writeCount(vertex.items().size());
    for (const Json& influence : vertex.items()) {
      out.writeIndex("bones", at(influence.items(), 0).text());
      for (const int i : {1, 2, 3}) out.writeNumber(at(influence.items(), i));
    }
  }
}

void writeRegion(SkeletonOutput& out, const Json& region, const std::string& key) {
  // Without a picture of its own, a region uses its key to find one. This lookup only supplies the
  // default size; the string written next is the picture as the source gives it.
  const Json& picture = out.source["pictures"][region["picture"].textOr(key)];
  out.writeString(region["picture"]);
  out.writeNumbers(region, {{"rotation", 0}, {"x", 0}, {"y", 0}, {"scaleX", 1}, {"scaleY", 1}});
  // A size in the region wins over that of the picture, and 0 is the last resort: with no width
  // given and a picture 64 wide, 64 is written.
  out.writeNumbers(region, {{"width", picture["width"].numberOr(0)}, {"height", picture["height"].numberOr(0)}});
  out.writeColor(region["color"]);
}

void writeMesh(SkeletonOutput& out, const Json& mesh) {
  const Json::Array& vertices = mesh["vertices"].items();
  out.writeString(mesh["picture"]);
  out.writeColor(mesh["color"]);
  out.writeCount(vertices.size());
  // The loop runs over the vertices, not the uvs, so there must be a uv pair for each vertex, and
  // surplus pairs are left out.
  for (std::int64_t vertex = 0; vertex < std::ssize(vertices); ++vertex) {
    for (const int i : {0, 1}) out.writeNumber(at(at(mesh["uvs"].items(), vertex).items(), i));
  }
  out.writeCount(mesh["triangles"].items().size());
  for (const Json& index : mesh["triangles"].items()) out.writeI16(toInt32(index.number()));
  writeVertices(out, vertices);
  out.writeCount(vertices.size());
}

void writeLinkedMesh(SkeletonOutput& out, const Json& mesh) {
  out.writeString(mesh["picture"]);
  out.writeColor(mesh["color"]);
  out.writeString(mesh["skin"]);
  out.writeString(mesh["parent"]);
  out.writeBool(mesh["inheritDeform"].boolOr(true));
}

void writePath(SkeletonOutput& out, const Json& path) {
  const Json::Array& vertices = path["vertices"].items();
  // True when the source gives no lengths; zeros then fill their places so that the layout stays
  // the same.
  const bool measured = path["lengths"].isNull();
  out.writeBool(path["closed"].boolOr(false));
  out.writeBool(measured);
  out.writeCount(vertices.size());
  writeVertices(out, vertices);
  // One length goes with every three vertices, rounded down: 6 vertices need two lengths, and so
  // do 7.
  for (std::int64_t i = 0; i < std::ssize(vertices) / 3; ++i)
    out.writeNumber(measured ? 0 : at(path["lengths"].items(), i));
}

void writeAttachment(SkeletonOutput& out, const std::string& key, const Json& attachment) {
  out.writeString(key);
  out.writeString(nullptr);
  out.writeChoice(attachment["type"], {"region", "box", "mesh", "linkedMesh", "path"});
  // The default must match the first choice above, so that an attachment without a type is both
  // marked and written as a region.
  const std::string_view type = attachment["type"].textOr("region");
  if (type == "region") return writeRegion(out, attachment, key);
  if (type == "mesh") return writeMesh(out, attachment);
  if (type == "linkedMesh") return writeLinkedMesh(out, attachment);
  if (type == "path") return writePath(out, attachment);
  // A box has no function of its own, as its body is just the count and the vertices.
  out.writeCount(attachment["vertices"].items().size());
  writeVertices(out, attachment["vertices"].items());
}

void writeSkin(SkeletonOutput& out, const Json& skin) {
  out.writeCount(skin.members().size());
  for (const auto& [slot, attachments] : skin.members()) {
    out.writeIndex("slots", slot);
    out.writeCount(attachments.members().size());
    for (const auto& [key, attachment] : attachments.members()) writeAttachment(out, key, attachment);
  }
}

}  // namespace

void writeSkins(SkeletonOutput& out) {
  writeSkin(out, out.source["skins"]["default"]);
  // This is a local copy, so the erasure below leaves the source as it was.
  Json::Members named = out.skins();
  std::erase_if(named, [](const auto& skin) { return skin.first == "default"; });
  // Counted after the erasure: default, red and blue give 2, as the default skin is already
  // written.
  out.writeCount(named.size());
  for (const auto& [name, skin] : named) {
    out.writeString(name);
    writeSkin(out, skin);
  }
}

}  // namespace vyx::content
