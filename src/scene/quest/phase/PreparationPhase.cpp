/*
 * Fills the UI layer's background container while the phase loads and reports readiness once it
 * starts. The two load tasks only store what they bring, and start joins them, so it does not
 * matter whether layout or texture arrives first.
 */
#include "scene/quest/phase/PreparationPhase.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "scene/quest/QuestUILayer.h"

namespace vyx {

std::string PreparationPhase::backgroundName(std::int32_t background) {
  // Id 7 gives bg-background007, and 1234 gives bg-background1234.
  return fmt::format("bg-background{:03d}", background);
}

void PreparationPhase::setupForTask(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, "BackgroundLayout", bind([this](const Ref<BuiltLayout>& layout) {
                               background_ = DisplayTreeUtil::get<Image>(*layout->object, "background");
                               control->getUILayer().getBackgroundContainer()->addChild(layout->object);
                             }));
  // Without a background of its own or its zone's, the battle keeps the plain one.
  if (control->getBackground() <= 0) return;
  TextureCollector::loadTextureForTask(queue, backgroundName(control->getBackground()),
                                       bind([this](const Ref<Texture>& texture) { texture_ = texture; }));
}

void PreparationPhase::start(const QuestSceneControl::PhaseArgs& /*args*/) {
  // The texture is null when the background id was zero or less, and the layout's own picture then
  // stays.
  if (background_ && texture_) background_->setTexture(texture_);
  control->sendPacket(PacketUtil::create(VyxPacketConstants::QUEST_C_PREPARED));
}

}  // namespace vyx
