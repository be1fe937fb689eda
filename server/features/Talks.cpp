/*
 * Finds a talk script by name in the static area and decodes it into a record.
 */
#include "server/features/Talks.h"

#include "base/Path.h"
#include "protocol/ValueJson.h"
#include "server/Server.h"

namespace vyx::server {

Ref<TalkDef> storyTalk(const Server& server, std::string_view name) {
  // Any slash is refused, so "a/b" gives null even though it stays inside "talk".
  if (name.empty() || name.find('/') != std::string_view::npos || !confinePath("talk", name)) return nullptr;
  const std::optional<Json> script = server.staticArea.readJson("talk/" + std::string(name) + ".json");
  if (!script) return nullptr;
  return recordFromJson<TalkDef>(*script);
}

}  // namespace vyx::server
