#include <fmt/core.h>

#include "base/Error.h"
#include "protocol/ValueJson.h"
#include "protocol/records/GameDef.h"
#include "tools/content/Kinds.h"

namespace vyx::content {

namespace {

/// Objects unite, and the lists of the GameDef itself follow one another. Any other value may only be repeated.
Json merged(const Json& old, const Json& added, const std::string& key, int depth) {
  if (old.isArray() && added.isArray() && depth == 1) {
    Json::Array items = old.items();
    items.insert(items.end(), added.items().begin(), added.items().end());
    return Json::array(std::move(items));
  }
  if (!old.isObject() || !added.isObject()) {
    if (old == added) return old;
    throw Error(fmt::format("another file gives \"{}\" a different value", key));
  }

  std::map<std::string, Json> members(old.members().begin(), old.members().end());
  for (const auto& [name, value] : added.members()) {
    const auto [entry, isNew] = members.emplace(name, value);
    if (!isNew) entry->second = merged(entry->second, value, name, depth + 1);
  }
  return Json::object({members.begin(), members.end()});
}

}  // namespace

void planMaster(const Source& source, Plan& plan) {
  // Read here only so that a wrong field is reported with its own file.
  recordFromJson<GameDef>(source.value);
  plan.master = merged(plan.master, source.value, "", 0);
}

void planTexts(const Source& source, Plan& plan) {
  planMaster({source.path, Json::object({{"dict", Json::object({{"uitext", source.value}})}})}, plan);
}

}  // namespace vyx::content
