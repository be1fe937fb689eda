#include "server/world/WorldData.h"

#include "server/StaticArea.h"

namespace vyx::server {
namespace {

Json readOrNull(const StaticArea& area, const char* path) {
  const std::optional<Bytes> file = area.read(path);
  return file ? Json::parse(asText(*file)) : Json();
}

}  // namespace

WorldData::WorldData(const StaticArea& area) : zones_(readOrNull(area, ZONES)), books_(readOrNull(area, BOOKS)) {}

}  // namespace vyx::server
