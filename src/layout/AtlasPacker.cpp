/*
 * Places rectangles first-fit: the chosen free area is cut into the placed piece and up to two
 * rests, which take its position in the list.
 */
#include "layout/AtlasPacker.h"

#include <algorithm>

namespace vyx {

bool AtlasPacker::place(Rect& area) {
  auto leaf = std::ranges::find_if(
      free_, [&](const Rect& room) { return room.width >= area.width && room.height >= area.height; });
  if (leaf == free_.end()) return false;
  const Rect room = *leaf;
  area.x = room.x;
  area.y = room.y;

  // The first cut runs right across, and leaves the larger rest in one piece.
  const double restWidth = room.width - area.width;
  const double restHeight = room.height - area.height;
  // A 30x20 piece in a 100x60 room leaves 70 and 40, so the right rest is 70x60 and the lower one
  // 30x40.
  const bool upright = restWidth > restHeight;
  const Rect right(area.right(), room.y, restWidth, upright ? room.height : area.height);
  const Rect below(room.x, area.bottom(), upright ? area.width : room.width, restHeight);
  leaf = free_.erase(leaf);
  // The smaller rest goes in first, so later pieces try it before the larger one.
  for (const Rect& rest : {upright ? below : right, upright ? right : below}) {
    if (!rest.isEmpty()) leaf = free_.insert(leaf, rest) + 1;
  }
  return true;
}

}  // namespace vyx
