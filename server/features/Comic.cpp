#include "protocol/ValueJson.h"
#include "protocol/records/ScriptRecords.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

Value titleComic(Server& server) {
  const std::optional<Bytes> script = server.staticArea.read("comic/title.json");
  if (!script) throw Error("the static folder has no comic");
  return recordFromJson<ComicDef>(Json::parse(asText(*script)));
}

}  // namespace

void addComic(Server& server) {
  server.onDirect("c", &titleComic);
}

}  // namespace vyx::server
