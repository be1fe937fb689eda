#include "scene/quest/ui/StatusIconCycle.h"

#include "scene/quest/QuestUILayer.h"

namespace vyx {

void StatusIconCycle::refresh(IntList next, const QuestUILayer& layer) {
  types = std::move(next);
  if (types.empty()) {
    image->setVisible(false);
    timer = -1;
    return;
  }
  cursor = static_cast<std::int32_t>(types.size()) - 1;
  // An icon that has not arrived is hidden now and tried again by the cycle.
  const Ref<Texture> icon = layer.getStatusEffectTexture(takeType());
  image->setVisible(static_cast<bool>(icon));
  if (icon) image->setTexture(icon);
  if (types.size() > 1) timer = PERIOD;
}

void StatusIconCycle::step(std::int32_t elapsed, const QuestUILayer& layer) {
  if (timer < 0 || types.empty()) return;
  timer -= elapsed;
  if (timer > 0) return;
  timer = PERIOD;
  if (cursor < 0) cursor = static_cast<std::int32_t>(types.size()) - 1;
  const Ref<Texture> icon = layer.getStatusEffectTexture(takeType());
  // A type without an icon is passed over at the next frame.
  if (!icon) {
    timer = 1;
    return;
  }
  image->setTexture(icon);
}

std::int32_t StatusIconCycle::takeType() {
  const std::int32_t type = types[static_cast<std::size_t>(cursor)];
  --cursor;
  return type;
}

}  // namespace vyx
