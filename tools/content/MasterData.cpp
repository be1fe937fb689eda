#include "tools/content/MasterData.h"

#include "base/Compression.h"
#include "base/FileHash.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/ValueJson.h"
#include "protocol/records/GameDef.h"

namespace vyx::content {

namespace {

Json fileInfos(const Path& staticArea) {
  Json::Array infos;
  for (const std::string& file : filesBelow(staticArea / "rsrc")) {
    const std::string path = "rsrc/" + file;
    const std::string bytes = read(staticArea / path);
    infos.push_back(Json::object({{"path", path}, {"size", bytes.size()}, {"hash", hashValueExt(asBytes(bytes))}}));
  }
  return Json::array(std::move(infos));
}

}  // namespace

Bytes encodeMasterData(const Json& fields, const Path& staticArea) {
  const Json complete = fields.with("fileInfos", fileInfos(staticArea));
  return compress(CompatibleDataIO::encodeAsServer(valueFromJson(complete, GameDef::CLASS_ID)));
}

Json dump(ByteView file) {
  return valueToJson(isCompressed(file) ? CompatibleDataIO::decode(uncompress(file)) : CompatibleDataIO::decode(file));
}

}  // namespace vyx::content
