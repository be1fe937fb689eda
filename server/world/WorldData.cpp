/*
 * Reads both tables once, at construction, with a default Json for whatever readJson can't give.
 */
#include "server/world/WorldData.h"

#include "server/StaticArea.h"

namespace vyx::server {

WorldData::WorldData(const StaticArea& area)
    : zones_(area.readJson(ZONES).value_or(Json())), books_(area.readJson(BOOKS).value_or(Json())) {}

}  // namespace vyx::server
