/*
 * Finds a playable animation name when a model may lack the wanted one. It tries the exact name
 * first and then three variants in a fixed order, so the order of each list decides which one
 * wins.
 */
#include "effects/skeleton/AnimationSearch.h"

#include <array>

#include "effects/skeleton/SkeletonModel.h"

namespace vyx {
namespace {

constexpr std::string_view TALK = "talk_";
constexpr std::string_view LOOP = "_loop";

std::string without(std::string name, std::string_view part) {
  const std::size_t at = name.find(part);
  if (at != std::string::npos) name.erase(at, part.size());
  return name;
}

std::array<std::string, 3> variantsOf(const std::string& name) {
  const bool talk = name.find(TALK) != std::string::npos;
  const bool loop = name.find(LOOP) != std::string::npos;
  // "talk_idle_loop" tries "idle_loop", "talk_idle" and then "idle": one part is given up before
  // both.
  if (talk && loop) return {without(name, TALK), without(name, LOOP), without(without(name, TALK), LOOP)};
  if (talk) return {without(name, TALK), name + std::string(LOOP), without(name, TALK) + std::string(LOOP)};
  if (loop) return {without(name, LOOP), std::string(TALK) + name, std::string(TALK) + without(name, LOOP)};
  // "idle" tries "talk_idle", "idle_loop" and then "talk_idle_loop".
  return {std::string(TALK) + name, name + std::string(LOOP), std::string(TALK) + name + std::string(LOOP)};
}

}  // namespace

std::optional<std::string> searchAnimation(const SkeletonModel* model, std::string_view animation) {
  std::string name(animation);
  if (!model || model->containsAnimation(name)) return name;
  for (std::string& variant : variantsOf(name)) {
    if (model->containsAnimation(variant)) return std::move(variant);
  }
  return std::nullopt;
}

std::optional<std::string> searchSpeakAnimation(const SkeletonModel& model, std::string_view animation) {
  // For "idle" this asks for "idle_speak" and then "idle_speak_loop"; the plain name is not a
  // result.
  for (std::string_view suffix : {"_speak", "_speak_loop"}) {
    std::string name = std::string(animation) + std::string(suffix);
    if (model.containsAnimation(name)) return name;
  }
  return std::nullopt;
}

}  // namespace vyx
