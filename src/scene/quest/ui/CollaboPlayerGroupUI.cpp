/*
 * Manages a fixed set of player icons under one sprite, which is hidden between finish and the
 * next start. Models are assigned to icons by slot, while lookups go by the player index of the
 * assigned model. The position methods move the whole group with named tweens.
 */
#include "scene/quest/ui/CollaboPlayerGroupUI.h"

#include "layout/tween/TweenAnimator.h"
#include "runtime/EngineCore.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/CollaboPlayerUI.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {

CollaboPlayerGroupUI::CollaboPlayerGroupUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  for (std::size_t i = 0; i < icons.size(); ++i) {
    icons[i] =
        make<CollaboPlayerUI>(DisplayTreeUtil::get<Sprite>(*displaySprite, "player" + std::to_string(i)), control);
  }
  displaySprite->setVisible(false);
}

void CollaboPlayerGroupUI::initPlayers(const std::vector<Ref<PlayerModel>>& models) {
  // Model i goes to icon i. Models beyond the last icon are ignored, and a null entry leaves its
  // icon as it was.
  for (std::size_t i = 0; i < models.size() && i < icons.size(); ++i) {
    if (models[i]) icons[i]->initPlayer(models[i]);
  }
}

void CollaboPlayerGroupUI::start() {
  for (const Ref<CollaboPlayerUI>& icon : icons) icon->start();
  displaySprite->setVisible(true);
}

void CollaboPlayerGroupUI::finish() {
  // Hidden before the icons are reset, so the reset is not seen.
  displaySprite->setVisible(false);
  for (const Ref<CollaboPlayerUI>& icon : icons) icon->resetPlayerIcon();
}

Ref<CollaboPlayerUI> CollaboPlayerGroupUI::getCollaboPlayerUI(std::int32_t playerIndex) const {
  for (const Ref<CollaboPlayerUI>& icon : icons) {
    // Icons without a model are passed over before their player index is asked for.
    if (icon->getModel() && icon->getPlayerIndex() == playerIndex) return icon;
  }
  // Where the assertion returns, the caller gets null and has to handle it.
  EngineCore::assertWithError(false, "CollaboPlayerUI not found:", playerIndex);
  return nullptr;
}

Ref<DisplayObject> CollaboPlayerGroupUI::getPlace(std::int32_t position) const {
  // NUM_SLOTS is cast to a signed type to match position. Position 2 looks up "pos2", and one out
  // of range gives null without a search.
  if (position < 0 || position >= static_cast<std::int32_t>(NUM_SLOTS)) return nullptr;
  return DisplayTreeUtil::find<DisplayObject>(*displaySprite, "pos" + std::to_string(position));
}

void CollaboPlayerGroupUI::initPosCollaboPlayerUi() {
  TweenAnimator::startItself(displaySprite, "def");
}
void CollaboPlayerGroupUI::moveUpCollaboPlayerUi() {
  TweenAnimator::startItself(displaySprite, "up");
}
void CollaboPlayerGroupUI::moveDownCollaboPlayerUi() {
  TweenAnimator::startItself(displaySprite, "down");
}

void CollaboPlayerGroupUI::onDispose() {
  // The icons are separate objects made in the constructor, so they are disposed here, before the
  // base class finishes the group itself.
  for (const Ref<CollaboPlayerUI>& icon : icons) {
    if (icon) icon->dispose();
  }
  QuestUIBase::onDispose();
}

}  // namespace vyx
