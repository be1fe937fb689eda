#pragma once

#include <cstdint>

namespace vyx {

struct GameDef;

/// The id of the newest purge list; 0 without one.
std::int32_t newestRefreshId(const GameDef& data);

/// Deletes the cached files that the lists newer than `previousId` name. When lists in between may be missing, or a
/// deletion fails, all cached files go. The archives are spared: their stale entries fail the file checks. Never
/// throws.
void purgeChangedResources(const GameDef& data, std::int32_t previousId);

}  // namespace vyx
