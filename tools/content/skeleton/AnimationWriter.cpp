/*
 * Encodes one animation as a run of sections, each a count followed by its entries. Slots, bones
 * and other targets are written as indexes into the source's lists, so those lists must be written
 * in the same order elsewhere. Most sections share one key writer, which takes a function for the
 * values and decides itself where curves go.
 */
#include "base/Checked.h"
#include "base/Number.h"
#include "tools/content/skeleton/SkeletonOutput.h"

namespace vyx::content {

namespace {

// Follows on from the choices below, where linear is 0 and stepped is 1.
constexpr int BEZIER = 2;

using Key = Json::Array;

void writeCurve(SkeletonOutput& out, const Json& curve) {
  if (!curve.isArray()) return out.writeChoice(curve, {"linear", "stepped"});
  out.writeI8(BEZIER);
  for (const int i : {0, 1, 2, 3}) out.writeNumber(at(curve.items(), i));
}

/// A key is its time, its values and, after `valueCount` of them, perhaps a curve. Without a count there are no curves.
template <class WriteValues>
void writeKeys(SkeletonOutput& out, const Json& keys, std::optional<int> valueCount, WriteValues writeValues) {
  out.writeCount(keys.items().size());
  for (const Json& item : keys.items()) {
    const Key& key = item.items();
    out.writeNumber(at(key, 0));
    writeValues(key);
    // A curve leads to the next key, so the last key has none. With two values, [0.5, 10, 20,
    // "stepped"] has its curve at index 3; if that is absent, null is passed on and becomes
    // linear. Addresses are compared, so a last key equal to an earlier one is still told apart.
    if (valueCount && &item != &keys.items().back())
      writeCurve(out, hasIndex(key, *valueCount + 1) ? at(key, *valueCount + 1) : Json());
  }
}

void writeNumberKeys(SkeletonOutput& out, const Json& keys, int count) {
  writeKeys(out, keys, count, [&](const Key& key) {
    for (int i = 1; i <= count; ++i) out.writeNumber(at(key, i));
  });
}

/// For each member of `targets`: its index in that list of the source, and what `write` makes of its value.
template <class Write>
void writeTargets(SkeletonOutput& out, const Json& targets, std::string_view list, Write write) {
  out.writeCount(targets.members().size());
  for (const auto& [name, value] : targets.members()) {
    out.writeIndex(list, name);
    write(value);
  }
}

/// The same, where each value holds timelines by their type.
template <class Write>
void writeTimelines(SkeletonOutput& out, const Json& targets, std::string_view list, SkeletonOutput::Choices types,
                    Write write) {
  writeTargets(out, targets, list, [&](const Json& timelines) {
    out.writeCount(timelines.members().size());
    for (const auto& [type, keys] : timelines.members()) {
      out.writeChoice(type, types);
      write(type, keys);
    }
  });
}

void writeSlots(SkeletonOutput& out, const Json& slots) {
  // The order of the types fixes their codes, attachment 0 and color 1. Attachment keys switch at
  // once and so pass no value count, which leaves out the curves.
  writeTimelines(out, slots, "slots", {"attachment", "color"}, [&](const std::string& type, const Json& keys) {
    if (type == "color") return writeKeys(out, keys, 1, [&](const Key& key) { out.writeColor(at(key, 1)); });
    writeKeys(out, keys, {}, [&](const Key& key) { out.writeString(at(key, 1)); });
  });
}

void writeIk(SkeletonOutput& out, const Json& keys) {
  writeKeys(out, keys, 2, [&](const Key& key) {
    out.writeNumber(at(key, 1));
    out.writeI8(toInt32(at(key, 2).number()));
  });
}

void writeOffsets(SkeletonOutput& out, const Json::Array& offsets) {
  out.writeCount(offsets.size());
  // The extra zero appears only when offsets follow: [1, 2] is written as 2, 0, 1, 2, and an empty
  // list as a lone 0.
  if (!offsets.empty()) out.writeCount(0);
  for (const Json& offset : offsets) out.writeNumber(offset);
}

void writeDeforms(SkeletonOutput& out, const Json& skins) {
  out.writeCount(skins.members().size());
  for (const auto& [skin, slots] : skins.members()) {
    // Counts in the file's skin order, not the source's, because the default skin moves to the
    // front or drops out when empty.
    out.writeIndex(out.skins(), skin);
    writeTargets(out, slots, "slots", [&](const Json& attachments) {
      out.writeCount(attachments.members().size());
      for (const auto& [name, keys] : attachments.members()) {
        out.writeString(name);
        writeKeys(out, keys, 1, [&](const Key& key) { writeOffsets(out, at(key, 1).items()); });
      }
    });
  }
}

/// The file lists the moves in the order of their slots.
void writeMoves(SkeletonOutput& out, const Json& moves) {
  // Walking the slots sorts the moves: with slots a, b, c, the moves {c: -2, a: 1} come out as a,
  // c. A name that matches no slot is never picked up, which the size comparison then reveals.
  Json::Members ordered;
  for (const Json& slot : out.source["slots"].items()) {
    if (const Json* move = moves.find(slot["name"].text())) ordered.emplace_back(slot["name"].text(), *move);
  }
  if (ordered.size() != moves.members().size()) throw Error("the draw order moves an unknown slot");
  writeTargets(out, Json::object(ordered), "slots", [&](const Json& move) { out.writeVarint(toInt32(move.number())); });
}

void writeEvent(SkeletonOutput& out, const Key& key) {
  out.writeIndex("events", at(key, 1).text());
  out.writeZigZag(0);
  out.writeF32(0);
  // The flag tells a reader whether a string follows, so both tests must agree.
  out.writeBool(hasIndex(key, 2));
  if (hasIndex(key, 2)) out.writeString(at(key, 2));
}

}  // namespace

// The sections carry no names, so a reader knows them by position alone. Changing their order, or
// the number of values for a type, shifts everything after it.
void writeAnimation(SkeletonOutput& out, const Json& animation) {
  writeSlots(out, animation["slots"]);
  writeTimelines(
      out, animation["bones"], "bones", {"rotate", "translate", "scale", "shear"},
      [&](const std::string& type, const Json& keys) { writeNumberKeys(out, keys, type == "rotate" ? 1 : 2); });
  writeTargets(out, animation["ik"], "ik", [&](const Json& keys) { writeIk(out, keys); });
  writeTargets(out, animation["transforms"], "transforms", [&](const Json& keys) { writeNumberKeys(out, keys, 4); });
  writeTimelines(out, animation["paths"], "paths", {"position", "spacing", "mix"},
                 [&](const std::string& type, const Json& keys) { writeNumberKeys(out, keys, type == "mix" ? 2 : 1); });
  writeDeforms(out, animation["deform"]);
  writeKeys(out, animation["drawOrder"], {}, [&](const Key& key) { writeMoves(out, at(key, 1)); });
  writeKeys(out, animation["events"], {}, [&](const Key& key) { writeEvent(out, key); });
}

}  // namespace vyx::content
