/*
 * Packs values into the compact forms of a skeleton file and turns names into list positions.
 * Names and choices that are not found throw, so no made-up index reaches the output.
 */
#include "tools/content/skeleton/SkeletonOutput.h"

#include <algorithm>

#include "base/Number.h"

namespace vyx::content {

void SkeletonOutput::writeVarint(std::int64_t value) {
  // Unsigned, so that the shift brings in zeros and the loop ends. 300 becomes AC 02, and a
  // negative number takes five bytes.
  auto rest = static_cast<std::uint32_t>(value);
  for (; rest > 0x7F; rest >>= 7) writeI8((rest & 0x7F) | 0x80);
  writeI8(rest);
}

void SkeletonOutput::writeZigZag(std::int32_t value) {
  // Small values of either sign stay short: 0, -1, 1, -2 become 0, 1, 2, 3. The 64-bit arithmetic
  // keeps the lowest int32 from overflowing.
  writeVarint(value >= 0 ? 2 * std::int64_t{value} : -2 * std::int64_t{value} - 1);
}

void SkeletonOutput::writeString(const Json& text) {
  if (text.isNull()) return writeCount(0);
  // The length is one too high to leave 0 for null: "" is written as 1, and "ab" as 3 and two
  // bytes.
  writeCount(text.text().size() + 1);
  writeBytes(asBytes(text.text()));
}

void SkeletonOutput::writeNumbers(const Json& object, Defaults members) {
  for (const auto& [key, fallback] : members) writeNumber(object[key].isNull() ? Json(fallback) : object[key]);
}

void SkeletonOutput::writeColor(const Json& color) {
  std::string text(color.textOr("#ffffff"));
  // A colour without alpha becomes opaque: "#ff8000" is read as ff8000ff.
  if (text.size() == 7) text += "ff";
  const auto rgba = text.size() == 9 && text[0] == '#' ? parseInteger(text.substr(1), 16) : std::nullopt;
  if (!rgba) throw Error("no colour: " + text);
  writeI32(*rgba);
}

void SkeletonOutput::writeChoice(const Json& choice, Choices choices) {
  const auto* found = choice.isNull() ? choices.begin() : std::ranges::find(choices, choice.text());
  if (found == choices.end()) throw Error("not one of the choices: " + choice.text());
  writeVarint(found - choices.begin());
}

void SkeletonOutput::writeIndex(std::string_view list, std::string_view name) {
  const Json::Array& items = source[list].items();
  const auto found = std::ranges::find_if(items, [name](const Json& item) { return item["name"].text() == name; });
  if (found == items.end()) throw Error(std::string(name) + " is not among the " + std::string(list));
  writeVarint(found - items.begin());
}

void SkeletonOutput::writeIndex(const Json::Members& members, std::string_view name) {
  const auto found = std::ranges::find(members, name, &Json::Member::first);
  if (found == members.end()) throw Error(std::string(name) + " is not defined");
  writeVarint(found - members.begin());
}

Json::Members SkeletonOutput::skins() const {
  Json::Members skins = source["skins"].members();
  std::erase_if(skins, [](const auto& skin) { return skin.first == "default" && skin.second.members().empty(); });
  // Stable, so the other skins keep their source order: b, default, a becomes default, b, a.
  std::ranges::stable_partition(skins, [](const auto& skin) { return skin.first == "default"; });
  return skins;
}

}  // namespace vyx::content
