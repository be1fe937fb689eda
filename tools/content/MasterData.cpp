/*
 * Builds the compressed GameDef file and turns codec files back into JSON. Encoding reads the
 * files below rsrc in the static area, so these must be written before encodeMasterData runs.
 * Reading with dump accepts a file only when one value uses up its bytes.
 */
#include "tools/content/MasterData.h"

#include <fmt/core.h>

#include "base/ByteReader.h"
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
  const Bytes inflated = isCompressed(file) ? uncompress(file) : toBytes(file);
  ByteReader reader(inflated);
  const Value value = CompatibleDataIO::read(reader);
  // Random bytes often read as a short value: a file is one value and nothing after it.
  if (reader.available() > 0) {
    // Both numbers count inflated bytes, so for a compressed file the position is not an offset in
    // the file itself.
    throw Error(fmt::format("{} bytes are left after the value, at {}", reader.available(), reader.position()));
  }
  return valueToJson(value);
}

}  // namespace vyx::content
