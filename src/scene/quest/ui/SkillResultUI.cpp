/*
 * Shows what a skill did: a damage or heal number, up to two status icons and, for a guarded enemy
 * skill, a guard mark. It works in two steps: showSkillResult resets the display and places it,
 * still hidden, at the bottom of the skill container, and startSkillResult reveals it and plays
 * the tweens. The end of the number's tween takes the display out of the container again, so each
 * result needs both steps in that order.
 */
#include "scene/quest/ui/SkillResultUI.h"

#include <algorithm>

#include "effects/particle/Particle.h"
#include "effects/player/EffectPlayer.h"
#include "effects/skeleton/SkeletonModel.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/QuestUILayer.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {
namespace {

// The backdrop reaches from x -30 to 670.
constexpr double BACKDROP_X = -30;
constexpr double BACKDROP_WIDTH = 700;
constexpr double BACKDROP_HEIGHT = 1136;
constexpr std::uint32_t BLACK = 0x000000;

/// The x of each place, ones first, by the number of digits.
constexpr std::array<std::array<double, 4>, 4> PLACE_X = {{
    {320, 0, 0, 0},
    {367, 267, 0, 0},
    {420, 320, 220, 0},
    {467, 367, 267, 167},
}};

}  // namespace

// The effect players are named "0" to "3" in the layout, and "0" is the ones place, the same order
// as in PLACE_X.
SkillResultUI::NumberEffects::NumberEffects(const Sprite& sprite) {
  frame = DisplayTreeUtil::get<EffectPlayer>(sprite, "effectPlayer");
  for (std::size_t i = 0; i < places.size(); ++i) {
    places[i] = DisplayTreeUtil::get<EffectPlayer>(sprite, std::to_string(i));
    models[i] = DisplayTreeUtil::get<SkeletonModel>(*places[i], "numModel");
  }
}

// A negative result shows 0 and 12345 shows 9999. Places beyond the number's length are hidden, so
// there are no leading zeros.
void SkillResultUI::NumberEffects::start(std::int32_t result) {
  // Four places show at most 9999.
  const std::string text = std::to_string(std::clamp(result, 0, MAX_SHOWN));
  const std::size_t digits = text.size();
  for (std::size_t place = 0; place < places.size(); ++place) {
    shown[place] = place < digits;
    if (!shown[place]) {
      models[place]->setVisible(false);
      continue;
    }
    // The text runs from the highest digit and the places from the ones, so the index is turned
    // round. For 350, place 0 shows "0" at x 420, place 1 "5" at 320, place 2 "3" at 220, and
    // place 3 is hidden.
    places[place]->setX(PLACE_X[digits - 1][place]);
    places[place]->start();
    // Kept for a model that is still loading.
    models[place]->setSkin(std::string(1, text[digits - 1 - place]));
    models[place]->setVisible(true);
  }
  frame->start();
}

// Ones first, with an empty string for each hidden place: 350 gives "0", "5", "3" and "".
std::array<std::string, 4> SkillResultUI::NumberEffects::shownDigits() const {
  std::array<std::string, 4> digits;
  for (std::size_t i = 0; i < models.size(); ++i) {
    if (this->shown[i]) digits[i] = models[i]->skin();
  }
  return digits;
}

void SkillResultUI::NumberEffects::onDispose() {
  if (frame) frame->dispose();
  for (const Ref<EffectPlayer>& place : places) {
    if (place) place->dispose();
  }
  Object::onDispose();
}

SkillResultUI::SkillResultUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  const Sprite& root = *displaySprite;
  damageResult = DisplayTreeUtil::get<Sprite>(root, "SkillDamageResult");
  healResult = DisplayTreeUtil::get<Sprite>(root, "SkillHealResult");
  healSprite = DisplayTreeUtil::get<Sprite>(*healResult, "sprite");
  healParticle = DisplayTreeUtil::get<Particle>(*healSprite, "particle");
  stateSprite = DisplayTreeUtil::get<Sprite>(root, "stateSprite");
  state0 = DisplayTreeUtil::get<Image>(*stateSprite, "state0");
  state1 = DisplayTreeUtil::get<Image>(*stateSprite, "state1");
  guardSprite = DisplayTreeUtil::get<DisplayObject>(root, "guardSprite");
  for (const Ref<DisplayObject>& hidden :
       std::initializer_list<Ref<DisplayObject>>{damageResult, healResult, guardSprite}) {
    hidden->setVisible(false);
  }
  damageNumbers = make<NumberEffects>(*DisplayTreeUtil::get<Sprite>(*damageResult, "sprite"));
  healNumbers = make<NumberEffects>(*healSprite);
  backdrop = make<Quad>(BACKDROP_WIDTH, BACKDROP_HEIGHT, BLACK);
  backdrop->setX(BACKDROP_X);
  displaySprite->setVisible(false);
}

// Clears what the last result left visible, then places the display.
void SkillResultUI::showSkillResult(bool small) {
  if (!control) return;
  smallMovie = small;
  state0->setVisible(false);
  state1->setVisible(false);
  guardSprite->setVisible(false);
  const Ref<Sprite>& container = control->getUILayer().getSkillContainer();
  container->addChildAt(displaySprite, 0);
  // For a small movie the black backdrop lies directly over the display, below whatever else the
  // container already holds, and stays until the result starts.
  if (smallMovie) container->addChildAt(backdrop, 1);
  damageResult->setVisible(false);
  healResult->setVisible(false);
}

void SkillResultUI::startSkillResult(std::int32_t result, bool isHeal, const SkillDef& skillDef) {
  if (!control) return;
  displaySprite->setVisible(true);
  playing = true;
  healResult->setVisible(isHeal);
  damageResult->setVisible(!isHeal);
  if (smallMovie) backdrop->removeFromParent();
  // Icons are chosen before the tweens start, because this also decides whether stateSprite is
  // visible at all.
  setStatusEffects(skillDef);
  if (isHeal) {
    healNumbers->start(result);
    healParticle->show();
    TweenAnimator::startItself(stateSprite, "show", true);
    // The heal tween's end stops the particle as well as the show, so a heal has its own callback.
    TweenAnimator::startItself(healResult, "show", true, bind([this](DisplayObject&) {
                                 healParticle->hide();
                                 finishShow();
                               }));
    return;
  }
  damageNumbers->start(result);
  TweenAnimator::startItself(stateSprite, "show", true);
  TweenAnimator::startItself(damageResult, "show", true, bind([this](DisplayObject&) { finishShow(); }));
  // The guard mark needs both an enemy's skill and a positive quiz result, and it never appears on
  // a heal, which has returned by now.
  if (control->isSkillByEnemy() && control->isCollaboQuizResult()) {
    guardSprite->setVisible(true);
    TweenAnimator::startItself(guardSprite, "show");
  }
}

void SkillResultUI::finishShow() {
  // Detached and not disposed: the next showSkillResult adds the same display again.
  displaySprite->removeFromParent();
  playing = false;
}

// Collects the loaded icons of the skill's effects in their order and shows the first two; further
// ones are ignored.
void SkillResultUI::setStatusEffects(const SkillDef& skillDef) {
  std::vector<Ref<Texture>> textures;
  for (const Ref<StatusEffectParam>& effect : skillDef.statusEffects) {
    if (!effect) continue;
    // An icon that has not loaded is left out, and the next one takes its place.
    if (Ref<Texture> texture = control->getUILayer().getStatusEffectTexture(effect->type)) {
      textures.push_back(std::move(texture));
    }
  }
  if (!textures.empty()) {
    state0->setTexture(textures[0]);
    state0->setVisible(true);
    TweenAnimator::startItself(state0, "pos0");
  }
  if (textures.size() > 1) {
    state1->setTexture(textures[1]);
    state1->setVisible(true);
    TweenAnimator::startItself(state0, "pos1");
  }
  // showSkillResult has hidden state0, so a skill without a loaded icon hides the whole state
  // sprite.
  stateSprite->setVisible(state0->visible());
}

void SkillResultUI::onDispose() {
  // The backdrop sits in the layer's container and not under displaySprite, so it has to be taken
  // out separately.
  if (backdrop) {
    backdrop->removeFromParent();
    backdrop->dispose();
  }
  if (damageNumbers) damageNumbers->dispose();
  if (healNumbers) healNumbers->dispose();
  if (healParticle) healParticle->dispose();
  QuestUIBase::onDispose();
}

}  // namespace vyx
