#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "platform/controls/list/ItemRenderer.h"
#include "platform/controls/scroll/Scroller.h"
#include "support/app/Game.h"

namespace vyx {

/// The rows on show of a list whose scroll bar shows that reach under that bar. The bar floats over the list's right
/// edge, so a row as wide as the list runs under it.
inline std::vector<Rect> rowsUnderTheBar(const Ref<Scroller>& scroller) {
  const ScrollBar& bar = scroller->verticalScrollBar();
  if (!bar.visible()) throw Error(scroller->name() + " shows no scroll bar");
  const Rect barArea = bar.getBounds(nullptr);
  std::vector<Rect> under;
  std::vector<const DisplayObjectContainer*> open{scroller.get()};
  while (!open.empty()) {
    const DisplayObjectContainer* container = open.back();
    open.pop_back();
    for (const auto& child : container->children()) {
      if (!child->visible()) continue;
      if (dynamic_cast<const ItemRenderer*>(child.get())) {
        const Rect row = child->getBounds(nullptr);
        if (!row.intersection(barArea).isEmpty()) under.push_back(row);
      } else if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get())) {
        open.push_back(inner);
      }
    }
  }
  return under;
}

inline std::vector<Rect> rowsUnderTheBar(const Game& game, std::string_view list) {
  return rowsUnderTheBar(game.find(list).as<Scroller>());
}

}  // namespace vyx
