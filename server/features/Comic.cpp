/*
 * Serves the title comic under the direct name "c": comic/title.json from the static area, turned
 * into a ComicDef, or an Error if it is absent.
 */
#include "protocol/ValueJson.h"
#include "protocol/records/ScriptRecords.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

Value titleComic(Server& server) {
  const std::optional<Json> script = server.staticArea.readJson("comic/title.json");
  if (!script) throw Error("the static folder has no comic");
  return recordFromJson<ComicDef>(*script);
}

}  // namespace

void addComic(Server& server) {
  server.onDirect("c", &titleComic);
}

}  // namespace vyx::server
