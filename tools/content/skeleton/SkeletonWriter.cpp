/*
 * Turns the JSON source of a skeleton into one run of bytes by walking its sections in a fixed
 * order. writeSkeleton creates the SkeletonOutput that the functions share; it collects the bytes
 * and also holds the source, in which they look up lists. For most sections writeList puts out the
 * count and each name, then hands the item to the function for its kind. The sequence of calls is
 * the layout itself, so moving, adding or dropping one shifts whatever follows it.
 */
#include "tools/content/skeleton/SkeletonWriter.h"

#include <algorithm>

#include "base/Number.h"
#include "tools/content/skeleton/SkeletonOutput.h"

namespace vyx::content {

namespace {

constexpr const char* FORMAT_VERSION = "3.5";

void writeHeader(SkeletonOutput& out) {
  out.writeString(nullptr);
  out.writeString(FORMAT_VERSION);
  out.writeNumbers(out.source, {{"width", 0}, {"height", 0}});
  out.writeBool(false);
}

void writeBone(SkeletonOutput& out, const Json& bone) {
  const Json::Array& bones = out.source["bones"].items();
  // The first bone is recognised by its address and gets no parent entry, so the argument must be
  // a reference into the source array; a copy would not match.
  if (&bone != &bones.front()) {
    // A bone that names no parent hangs from the first bone.
    const std::string_view parent = bone["parent"].textOr(bones.front()["name"].text());
    // The search ends just before this bone, so a bone can't be its own parent or name a later
    // one: the bone at position 2 may only name those at 0 and 1.
    if (std::none_of(bones.data(), &bone, [parent](const Json& earlier) { return earlier["name"].text() == parent; }))
      throw Error("the parent of " + bone["name"].text() + " is no earlier bone");
    out.writeIndex("bones", parent);
  }
  out.writeNumbers(
      bone,
      {{"rotation", 0}, {"x", 0}, {"y", 0}, {"scaleX", 1}, {"scaleY", 1}, {"shearX", 0}, {"shearY", 0}, {"length", 0}});
  out.writeChoice(bone["inherit"],
                  {"normal", "onlyTranslation", "noRotationOrReflection", "noScale", "noScaleOrReflection"});
}

void writeSlot(SkeletonOutput& out, const Json& slot) {
  out.writeIndex("bones", slot["bone"].text());
  out.writeColor(slot["color"]);
  out.writeString(slot["attachment"]);
  out.writeChoice(slot["blend"], {"normal", "additive", "multiply", "screen"});
}

// The target is looked up in the list named by targets: bones for ik and transform constraints,
// slots for paths.
void writeConstraint(SkeletonOutput& out, const Json& constraint, std::string_view targets) {
  out.writeVarint(toInt32(constraint["order"].numberOr(0)));
  out.writeCount(constraint["bones"].items().size());
  for (const Json& bone : constraint["bones"].items()) out.writeIndex("bones", bone.text());
  out.writeIndex(targets, constraint["target"].text());
}

void writeIk(SkeletonOutput& out, const Json& ik) {
  writeConstraint(out, ik, "bones");
  out.writeNumbers(ik, {{"mix", 1}});
  out.writeI8(toInt32(ik["bend"].numberOr(1)));
}

void writeTransform(SkeletonOutput& out, const Json& transform) {
  writeConstraint(out, transform, "bones");
  // Unlike in a bone, an omitted scaleX or scaleY counts as 0 here, not 1.
  out.writeNumbers(transform, {{"rotation", 0}, {"x", 0}, {"y", 0}, {"scaleX", 0}, {"scaleY", 0}, {"shearY", 0}});
  out.writeNumbers(transform, {{"rotateMix", 1}, {"translateMix", 1}, {"scaleMix", 1}, {"shearMix", 1}});
}

void writePath(SkeletonOutput& out, const Json& path) {
  writeConstraint(out, path, "slots");
  out.writeChoice(path["positionMode"], {"fixed", "percent"});
  out.writeChoice(path["spacingMode"], {"length", "fixed", "percent"});
  out.writeChoice(path["rotateMode"], {"tangent", "chain", "chainScale"});
  out.writeNumbers(path, {{"rotation", 0}, {"position", 0}, {"spacing", 0}, {"rotateMix", 1}, {"translateMix", 1}});
}

void writeEvent(SkeletonOutput& out, const Json& event) {
  out.writeZigZag(toInt32(event["int"].numberOr(0)));
  out.writeNumbers(event, {{"float", 0}});
  out.writeString(event["text"]);
}

void writeList(SkeletonOutput& out, std::string_view list, void (*write)(SkeletonOutput&, const Json&)) {
  out.writeCount(out.source[list].items().size());
  for (const Json& item : out.source[list].items()) {
    out.writeString(item["name"]);
    write(out, item);
  }
}

}  // namespace

Bytes writeSkeleton(const Json& skeleton) {
  SkeletonOutput out(skeleton);
  writeHeader(out);
  writeList(out, "bones", writeBone);
  writeList(out, "slots", writeSlot);
  writeList(out, "ik", writeIk);
  writeList(out, "transforms", writeTransform);
  writeList(out, "paths", writePath);
  writeSkins(out);
  writeList(out, "events", writeEvent);
  // Animations are an object rather than a list, so their names come from the member keys and
  // writeList doesn't fit.
  out.writeCount(skeleton["animations"].members().size());
  for (const auto& [name, animation] : skeleton["animations"].members()) {
    out.writeString(name);
    writeAnimation(out, animation);
  }
  return out.take();
}

}  // namespace vyx::content
