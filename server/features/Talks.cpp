#include "server/features/Talks.h"

#include "base/Path.h"
#include "protocol/ValueJson.h"
#include "server/Server.h"

namespace vyx::server {

Ref<TalkDef> storyTalk(const Server& server, std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos || !confinePath("talk", name)) return nullptr;
  const std::optional<Bytes> script = server.staticArea.read("talk/" + std::string(name) + ".json");
  if (!script) return nullptr;
  return recordFromJson<TalkDef>(Json::parse(asText(*script)));
}

}  // namespace vyx::server
