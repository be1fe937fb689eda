#include "scene/quest/ui/PlayerUI.h"

#include "base/Event.h"
#include "data/master/VyxUtil.h"
#include "platform/display/Image.h"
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
constexpr std::string_view DIE_LOOP = "die_loop";

}  // namespace

PlayerUI::PlayerUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t positionIndex)
    : QuestUIBase(std::move(display), control), positionIndex(positionIndex) {
  const DisplayObject& root = *displaySprite;
  character = DisplayTreeUtil::get<Sprite>(root, "character");
  playerIcon = DisplayTreeUtil::get<SkeletonModel>(root, "player");
  hpGauge = DisplayTreeUtil::get<GeneralGauge>(root, "hp");
  hpField = DisplayTreeUtil::get<ColorTextField>(root, "point");
  nameField = DisplayTreeUtil::get<ColorTextField>(root, "name");
  redAlert = DisplayTreeUtil::get(root, "redalert");
  revivalCountSprite = DisplayTreeUtil::get<Sprite>(root, "RevivalCountSprite");
  revivalCount = DisplayTreeUtil::get<ColorTextField>(root, "RevivalCount");
  statusEffectImage = DisplayTreeUtil::find<Image>(root, "statusEffectImage");
  playerIcon->addTouchEvent(bind([this](Event& /*event*/) {
    if (triggered && model) triggered(model->getPlayerIndex());
  }));
  playerIcon->setTouchable(false);
  redAlert->setVisible(false);
  revivalCountSprite->setVisible(false);
  displaySprite->setVisible(false);
}

void PlayerUI::initPlayer(const Ref<PlayerModel>& player, Action callback) {
  model = player;
  state = player->isAlive() ? STATE_ALIVE : STATE_DIED;
  nameField->setText(player->getPlayerName());
  startTween(VyxUtil::getJobTweenName(player->getPlayerJob()));
  updateHpInfo();
  updateStatusEffectInfo();
  const Ref<BookDef> book = player->getPlayerLeaderBookDef();
  if (!book) {
    if (callback) callback();
    return;
  }
  playerIcon->load("book-" + std::to_string(book->rsrc) + "-icon_l_skel", std::move(callback));
}

void PlayerUI::startBattle(double waitSecs) {
  if (!control) return;
  if (!framed) {
    framed = true;
    displaySprite->addEventListener(Event::ENTER_FRAME, bind([this] { onEnterFrame(); }));
  }
  control->getSceneJuggler().delayCall(bind([this] {
                                         displaySprite->setVisible(true);
                                         startTween("appear");
                                         playerIcon->show();
                                         changeCharacterState(state == STATE_ALIVE ? IDLE : DIE_LOOP);
                                       }),
                                       waitSecs);
}

void PlayerUI::removeEnterFrame() {
  framed = false;
  displaySprite->removeEventListeners(Event::ENTER_FRAME);
}

void PlayerUI::updateStatusEffectInfo() {
  if (!model || !statusEffectImage || !control) return;
  statusTypes = model->getStatusEffectTypes();
  if (statusTypes.empty()) {
    statusEffectImage->setVisible(false);
    statusTimer = -1;
    return;
  }
  statusCursor = static_cast<std::int32_t>(statusTypes.size()) - 1;
  const Ref<Texture> icon = control->getUILayer().getStatusEffectTexture(statusTypes[statusCursor]);
  statusEffectImage->setVisible(static_cast<bool>(icon));
  if (icon) statusEffectImage->setTexture(icon);
  --statusCursor;
  if (statusTypes.size() > 1) statusTimer = STATUS_ICON_PERIOD;
}

void PlayerUI::onEnterFrame() {
  if (statusTimer < 0 || !control || statusTypes.empty()) return;
  statusTimer -= EngineCore::elapsed;
  if (statusTimer > 0) return;
  statusTimer = STATUS_ICON_PERIOD;
  if (statusCursor < 0) statusCursor = static_cast<std::int32_t>(statusTypes.size()) - 1;
  const Ref<Texture> icon = control->getUILayer().getStatusEffectTexture(statusTypes[statusCursor]);
  --statusCursor;
  // A type without an icon is passed over at the next frame.
  if (!icon) {
    statusTimer = 1;
    return;
  }
  statusEffectImage->setTexture(icon);
}

void PlayerUI::playChangeStatusEffect(std::int32_t kind) {
  static constexpr std::pair<std::string_view, std::string_view> looks[] = {
      {"efx-change_state", "battle_change_state"}, {"efx-buff", "battle_buff"}, {"efx-debuff", "battle_debuff"}};
  if (kind < 0 || kind >= static_cast<std::int32_t>(std::size(looks)) || !control) return;
  const auto& [effect, sound] = looks[static_cast<std::size_t>(kind)];
  control->getUILayer().playBattleEffect(std::string(effect), character);
  SoundManager::playEffect(sound);
}

void PlayerUI::setMode(std::int32_t next, TouchCallback callback) {
  mode = next;
  if (next == MODE_HIDDEN) {
    setTriggerable({});
    return moveOut();
  }
  moveIn();
  displaySprite->setAlpha(next == MODE_TRANSPARENCE ? TRANSPARENT_ALPHA : 1);
  const bool own = positionIndex == 0;
  const bool touchable = next == MODE_TRIGGERABLE_ALL || next == MODE_TRIGGERABLE_SKILLLIST ||
                         (next == MODE_TRIGGERABLE_MYPLAYER && own) ||
                         (next == MODE_TRIGGERABLE_WITHOUT_MYPLAYER && !own);
  setTriggerable(touchable ? std::move(callback) : TouchCallback{});
}

void PlayerUI::setTriggerable(TouchCallback callback) {
  triggered = std::move(callback);
  playerIcon->setTouchable(static_cast<bool>(triggered));
}

void PlayerUI::updateHpInfo() {
  if (!model) return;
  const Ref<BattlePlayerInfo>& info = model->getPlayerInfo();
  if (model->isAlive()) state = STATE_ALIVE;
  hpGauge->setPercent(model->getCurrentHpPercent());
  hpField->setText(std::to_string(std::max(info->hp, 0)) + "/" + std::to_string(info->status->maxHp));
  redAlert->setVisible(isShowingPinch());
}

bool PlayerUI::isShowingPinch() const {
  return model && model->isAlive() && model->getCurrentHpPercent() <= PINCH_PERCENT;
}

void PlayerUI::showNumber(std::int32_t value, int style, double interval) {
  if (!control) return;
  DamagePopup::showWithInterval(*pacing, interval, control->getUILayer().getDamagePopupContainer(), character, value,
                                style, control);
}

void PlayerUI::onAttacked(std::int32_t damage, std::int32_t attackEffect, bool /*isSkill*/) {
  if (!model || state != STATE_ALIVE) return;
  updateHpInfo();
  if (attackEffect >= 0 && control) {
    control->getUILayer().playBattleEffect("efx-battle_hit", character);
    SoundManager::playEffect("battle_damaged");
  }
  showNumber(damage, DamagePopup::STYLE_DAMAGE_PLAYER, DamagePopup::PLAYER_DAMAGE_INTERVAL);
  if (!model->isAlive()) return startDeath();
  changeCharacterState("attacked", IDLE);
}

void PlayerUI::startDeath() {
  state = STATE_DYING;
  if (control) control->getUILayer().playBattleEffect("efx-battle_die", character);
  SoundManager::playEffect("battle_die");
  redAlert->setVisible(false);
  changeCharacterState("die", DIE_LOOP);
  if (!control) return;
  QuestSceneControl* scene = control;
  scene->notifyStartSkit();
  scene->getSceneJuggler().delayCall(bindStatic([scene] { scene->notifyFinishedSkit(); }), DIE_TIME);
  scene->getSceneJuggler().delayCall(bind([this] {
                                       if (state == STATE_DYING) state = STATE_DIED;
                                       onRevivalCountdownChanged();
                                     }),
                                     DIE_TIME);
  if (positionIndex == 0 && !scene->isGalleryMode()) scene->getUILayer().processDieMyPlayer();
}

void PlayerUI::onHealed(std::int32_t healingHp, bool skipEffect) {
  if (!model) return;
  const bool wasDown = state != STATE_ALIVE;
  updateHpInfo();
  if (!skipEffect && control) {
    control->getUILayer().playBattleEffect("efx-battle_heal", character);
    SoundManager::playEffect("battle_heal");
    showNumber(healingHp, DamagePopup::STYLE_HEAL, DamagePopup::HEAL_INTERVAL);
  }
  if (wasDown && model->isAlive()) onRevived();
}

bool PlayerUI::onAttack(std::int32_t /*enemyIndex*/, const Action& callback) {
  if (!model || state != STATE_ALIVE || !model->isAlive()) return false;
  changeCharacterState("attack", IDLE);
  if (callback) callback();
  return true;
}

void PlayerUI::onRevived() {
  if (!model) return;
  state = STATE_ALIVE;
  revivalCountSprite->setVisible(false);
  updateHpInfo();
  changeCharacterState("revival", IDLE);
  if (control) control->getUILayer().playBattleEffect("efx-battle_revival", character);
  SoundManager::playEffect("battle_revival");
}

void PlayerUI::onAllDead() {
  revivalCountSprite->setVisible(false);
}

void PlayerUI::onRevivalCountdownChanged() {
  const bool counting = model && !model->isAlive() && model->getRevivalCountdown() > 0;
  revivalCountSprite->setVisible(counting);
  if (counting) revivalCount->setText(std::to_string(model->getRevivalCountdown()));
}

void PlayerUI::playAttackAnime() {
  if (state == STATE_ALIVE) changeCharacterState("attack", IDLE);
}

void PlayerUI::playAttackedAnime() {
  if (state == STATE_ALIVE) changeCharacterState("attacked", IDLE);
}

void PlayerUI::changeCharacterState(std::string_view nextState, std::string_view finishedState) {
  if (!playerIcon->isLoaded() || !playerIcon->containsAnimation(nextState)) return;
  playerIcon->changeAnimation(nextState, true);
  if (!finishedState.empty() && playerIcon->containsAnimation(finishedState)) {
    playerIcon->appendAnimation(finishedState);
  }
}

void PlayerUI::onDispose() {
  removeEnterFrame();
  pacing->clear();
  triggered = {};
  playerIcon->onRemove();
  QuestUIBase::onDispose();
}

}  // namespace vyx
