#include "scene/quest/ui/EnemyUI.h"

#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

constexpr std::string_view IDLE = "idle_loop";

}  // namespace

EnemyUI::EnemyUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t index)
    : QuestUIBase(std::move(display), control), index(index) {
  const DisplayObject& root = *displaySprite;
  enemyContainer = DisplayTreeUtil::get<Sprite>(root, "enemyContainer");
  enemy = DisplayTreeUtil::get<SkeletonModel>(root, "enemy");
  status = DisplayTreeUtil::get<Sprite>(root, "enemyStatusSprite");
  hpGauge = DisplayTreeUtil::get<GeneralGauge>(root, "hp");
  nameField = DisplayTreeUtil::get<ColorTextField>(root, "name");
  timer = make<EnemyAttackTimer>(control, DisplayTreeUtil::get<CircleGauge>(root, "attacktimer"),
                                 DisplayTreeUtil::get<GeneralGauge>(root, "skillgauge0"),
                                 DisplayTreeUtil::get<GeneralGauge>(root, "skillgauge1"));
  enemy->addTouchEvent(bind([this](Event& /*event*/) {
    if (triggered) triggered(this->index);
  }));
  enemy->setTouchable(false);
  displaySprite->setVisible(false);
}

void EnemyUI::initEnemy(const Ref<EnemyModel>& next, Action callback) {
  model = next;
  displaySprite->setVisible(false);
  nameField->setText(next->getBookDef()->name);
  updateHpInfo();
  enemy->load("book-" + std::to_string(next->getBookDef()->rsrc) + "-enemy_skel", std::move(callback));
}

void EnemyUI::showEnemy(double waitSecs) {
  if (!model || !control) return;
  if (!model->isAlive()) {
    state = STATE_DIED;
    displaySprite->setVisible(false);
    return;
  }
  control->getSceneJuggler().delayCall(bind([this] {
                                         displaySprite->setVisible(true);
                                         enemy->show();
                                         changeCharacterState("appear", IDLE);
                                         SoundManager::playEffect("enemy_appear");
                                       }),
                                       waitSecs);
}

void EnemyUI::showRareEnemyApperPerformance() {
  if (!control) return;
  changeCharacterState("skill_loop");
  control->getSceneJuggler().delayCall(bind([this] { changeCharacterState(IDLE); }), 1.2);
}

void EnemyUI::setMode(std::int32_t mode, TouchCallback callback) {
  if (mode == MODE_HIDDEN) {
    setTriggerable({});
    if (displaySprite->visible()) moveOut();
    return;
  }
  if (state == STATE_ALIVE && model && model->isAlive()) moveIn();
  displaySprite->setAlpha(mode == MODE_TRANSPARENCE ? 0.5 : 1);
  setTriggerable(mode == MODE_TRIGGERABLE || mode == MODE_IDLING ? std::move(callback) : TouchCallback{});
}

void EnemyUI::setTriggerable(TouchCallback callback) {
  triggered = std::move(callback);
  enemy->setTouchable(static_cast<bool>(triggered));
}

void EnemyUI::updateHpInfo() {
  if (!model) return;
  const Ref<BattleEnemyInfo>& info = model->getEnemyInfo();
  if (info->hp > 0) state = STATE_ALIVE;
  const std::int32_t maxHp = info->status->maxHp;
  hpGauge->setPercent(maxHp > 0 ? std::clamp(static_cast<double>(info->hp) / maxHp, 0.0, 1.0) : 0);
}

void EnemyUI::onAttacked(std::int32_t damage, std::int32_t colorIndex, std::int32_t /*effectType*/,
                         std::int32_t attackEffect) {
  if (state != STATE_ALIVE || !control) return;
  updateHpInfo();
  // Self damage (no attack) lands without a blow.
  if (attackEffect >= 0) {
    control->getUILayer().playBattleEffect("efx-battle_hit", enemyContainer);
    QuestUILayer::playAttackSound(attackEffect);
  }
  const int style = DamagePopup::enemyStyle(colorIndex);
  DamagePopup::showWithInterval(*pacing, DamagePopup::ENEMY_DAMAGE_INTERVAL,
                                control->getUILayer().getDamagePopupContainer(), enemyContainer, damage, style,
                                control);
  if (!model->isAlive()) return startDeath();
  changeCharacterState("attacked", IDLE);
}

void EnemyUI::startDeath() {
  state = STATE_DYING;
  changeCharacterState("die");
  control->getUILayer().playBattleEffect("efx-battle_die", enemyContainer);
  SoundManager::playEffect("battle_die");
  QuestSceneControl* scene = control;
  scene->notifyStartSkit();
  scene->getSceneJuggler().delayCall(bindStatic([scene] { scene->notifyFinishedSkit(); }), DIE_TIME);
  scene->getSceneJuggler().delayCall(bind([this] {
                                       if (state != STATE_DYING) return;
                                       state = STATE_DIED;
                                       displaySprite->setVisible(false);
                                     }),
                                     DIE_TIME);
}

void EnemyUI::onAttack(std::int32_t /*playerIndex*/, bool /*toAll*/, const Action& callback) {
  if (state != STATE_ALIVE || !control) {
    if (callback) callback();
    return;
  }
  changeCharacterState("attack", IDLE);
  control->getSceneJuggler().delayCall(callback, ATTACK_HIT_TIME);
}

void EnemyUI::onHealed(std::int32_t healingHp, bool skipEffect) {
  if (state != STATE_ALIVE || !control) return;
  updateHpInfo();
  if (skipEffect) return;
  control->getUILayer().playBattleEffect("efx-battle_heal", enemyContainer);
  SoundManager::playEffect("battle_heal");
  DamagePopup::showWithInterval(*pacing, DamagePopup::HEAL_INTERVAL, control->getUILayer().getDamagePopupContainer(),
                                enemyContainer, healingHp, DamagePopup::STYLE_HEAL, control);
}

void EnemyUI::changeCharacterState(std::string_view nextState, std::string_view finishedState) {
  if (!enemy->isLoaded() || !enemy->containsAnimation(nextState)) return;
  enemy->changeAnimation(nextState, true);
  if (!finishedState.empty() && enemy->containsAnimation(finishedState)) enemy->appendAnimation(finishedState);
}

void EnemyUI::startBattle(double delay) {
  if (!model || !control) return;
  status->setVisible(true);
  displaySprite->setVisible(true);
  timer->startBattle(model, isFront(), delay);
  if (framed) return;
  framed = true;
  displaySprite->addEventListener(Event::ENTER_FRAME, bind([this] {
                                    if (control && !control->getUILayer().isSuspended())
                                      timer->advance(EngineCore::elapsed, isFront());
                                  }));
}

bool EnemyUI::isFront() const {
  return control && control->getUILayer().getFrontEnemyIndex() == index;
}

void EnemyUI::removeEnterFrame() {
  framed = false;
  displaySprite->removeEventListeners(Event::ENTER_FRAME);
}

void EnemyUI::onDispose() {
  removeEnterFrame();
  timer->dispose();
  pacing->clear();
  triggered = {};
  enemy->onRemove();
  QuestUIBase::onDispose();
}

}  // namespace vyx
