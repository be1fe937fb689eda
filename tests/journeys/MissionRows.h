#pragma once

#include <algorithm>
#include <string_view>

#include "support/engine/Shown.h"

namespace vyx {

/// The mark beside the mission list's row whose text this is; null while that row is out of sight.
inline Ref<DisplayObject> markOfRow(std::string_view text) {
  const auto texts = shown::texts();
  const auto label = std::ranges::find_if(texts, [text](const auto& field) { return field->text() == text; });
  if (label == texts.end()) return nullptr;
  const double y = (*label)->getBounds(nullptr).center().y;
  for (const auto& mark : shown::at("MissionListDialog/btn_toggle")) {
    const Rect box = mark->getBounds(nullptr);
    if (box.y <= y + box.height && y <= box.bottom() + box.height) return mark;
  }
  return nullptr;
}

}  // namespace vyx
