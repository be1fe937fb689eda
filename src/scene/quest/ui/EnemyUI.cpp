/*
 * Drives the view of one enemy in battle: it loads the skeleton, plays appearance, attacks,
 * damage, healing and death, and keeps gauges, marks and touch in step with the model. The state
 * runs from alive through dying to died, gates blows, lunges and mode changes, and returns to
 * alive when updateHpInfo sees HP above zero. Delayed steps run on the scene's juggler; a blow's
 * number and a death raise the control's skit count first and lower it at their end. initEnemy has
 * to come before showEnemy and startBattle, which do nothing without a model. From startBattle on,
 * a frame listener advances the status icons and the attack timer until it is removed.
 */
#include "scene/quest/ui/EnemyUI.h"

#include <cmath>

#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/animation/Juggler.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/BattleVoiceManager.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/PlayerUI.h"
#include "scene/quest/ui/TargetRing.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

constexpr std::string_view IDLE = "idle_loop";

}  // namespace

// Collects the parts by their names in the layout and puts them in their resting state: hidden,
// and without touch. The finger and the weak point are optional, hence the null checks on them
// here and in the finger methods.
EnemyUI::EnemyUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t index)
    : QuestUIBase(std::move(display), control), index(index) {
  const DisplayObject& root = *displaySprite;
  enemyContainer = DisplayTreeUtil::get<Sprite>(root, "enemyContainer");
  enemy = DisplayTreeUtil::get<SkeletonModel>(root, "enemy");
  statusAnchor = DisplayTreeUtil::get<Sprite>(root, "enemyStatusSprite");
  status = DisplayTreeUtil::get<Sprite>(root, "enemyStatus");
  hpGauge = DisplayTreeUtil::get<GeneralGauge>(root, "hp");
  nameField = DisplayTreeUtil::get<ColorTextField>(root, "name");
  statusInfo = DisplayTreeUtil::get<Sprite>(root, "status");
  finger = DisplayTreeUtil::find<MovieClip>(root, "finger");
  if (finger) finger->setVisible(false);
  strengthField = DisplayTreeUtil::get<ColorTextField>(root, "hpNum");
  statusInfo->setVisible(false);
  if (const Ref<DisplayObject> weakpoint = DisplayTreeUtil::find(root, "weakpoint")) weakpoint->setVisible(false);
  targetRing = DisplayTreeUtil::get(root, "target");
  rare = DisplayTreeUtil::get(root, "rare");
  rare->setVisible(false);
  targetMark = DisplayTreeUtil::get(root, "enemytarget");
  targetMarkAll = DisplayTreeUtil::get(root, "enemytarget_all");
  statusIcons = std::make_unique<StatusIconCycle>(DisplayTreeUtil::get<Image>(root, "statusEffectImage"));
  statusIcons->getImage()->setVisible(false);
  targetRing->setTouchable(false);
  targetRing->setVisible(false);
  for (const Ref<DisplayObject>& mark : {targetMark, targetMarkAll}) TweenAnimator::startItself(mark, "hide");
  attackTimerCircle = DisplayTreeUtil::get<CircleGauge>(root, "attacktimer");
  // The timer works on the same circle that startTargetMarkTween retextures, so both hold a
  // reference to it.
  timer = make<EnemyAttackTimer>(control, attackTimerCircle, DisplayTreeUtil::get<GeneralGauge>(root, "skillgauge0"),
                                 DisplayTreeUtil::get<GeneralGauge>(root, "skillgauge1"));
  // Registered once for the life of the view. The handler reads `triggered` at the moment of the
  // tap, so setTriggerable can swap or clear the callback without touching the listener.
  enemy->addTouchEvent(bind([this](Event& /*event*/) {
    if (triggered) triggered(this->index);
  }));
  enemy->setTouchable(false);
  displaySprite->setVisible(false);
  // The block leaves the enemy's sprite for the group's front-most layer, placed live at the enemy's anchor.
  status->removeFromParent();
  // From here on the block is no child of displaySprite: hiding, dimming or removing that sprite
  // does not reach it. That is why the methods below set the visibility of both, and why onDispose
  // detaches the block by itself.
  status->setTransformationParent(statusAnchor.get());
  status->setVisible(false);
}

// The model must be set before updateHpInfo, which reads it and puts a reused view back to alive
// if the new enemy has HP. With zero HP the state stays as it was, and showEnemy decides from that
// whether a death is still to be played.
void EnemyUI::initEnemy(const Ref<EnemyModel>& next, Action callback) {
  model = next;
  targetIndex = -1;
  displaySprite->setVisible(false);
  status->setVisible(false);
  nameField->setText(next->getBookDef()->name);
  updateHpInfo();
  // The texture may arrive after this method has returned. If none comes, the gauge keeps the one
  // it has.
  TextureCollector::loadTexture("quest0@hpgauge_enemy_" + VyxUtil::getJobTweenName(next->getJob()),
                                bind([this](const Ref<Texture>& texture) {
                                  if (texture) hpGauge->setTexture(texture);
                                }));
  // The skeleton's name is built from the book entry: an `rsrc` of 12 gives "book-12-enemy_skel".
  enemy->load("book-" + std::to_string(next->getBookDef()->rsrc) + "-enemy_skel", std::move(callback));
}

void EnemyUI::showEnemy(double waitSecs) {
  if (!model || !control) return;
  updateStatusEffectInfo();
  if (!model->isAlive()) {
    // Dead already: the model plays its death unseen, and the count waits for it.
    if (state != STATE_ALIVE) return;
    // Goes straight to died, without startDeath's wait and fade, as there is nothing on screen to
    // fade. The count has to be raised before playDie, which lowers it at once when the skeleton
    // is not loaded.
    state = STATE_DIED;
    displaySprite->setVisible(false);
    control->notifyStartSkit();
    SoundManager::playEffect("enemy_die");
    enemy->show();
    playDie();
    return;
  }
  // The sprite stays hidden for the whole wait, so enemies given different waits come in one after
  // another.
  control->getSceneJuggler().delayCall(bind([this] {
                                         displaySprite->setVisible(true);
                                         enemy->show();
                                         changeCharacterState("appear", IDLE);
                                         SoundManager::playEffect("enemy_appear");
                                       }),
                                       waitSecs);
}

void EnemyUI::placeStatusInfo(bool front) {
  TweenAnimator::startItself(statusInfo, front ? "below" : "above");
}

void EnemyUI::showStatusInfo() {
  if (!model) return;
  nameField->setText(model->getBookDef()->name);
  struct Rating {
    std::int32_t above;
    std::string_view key;
    std::uint32_t color;
  };
  // By how many levels the enemy stands above the own player, from the strongest.
  static constexpr Rating RATINGS[] = {{11, "battle.enemy.strength.highest", 0xFF6767},
                                       {4, "battle.enemy.strength.high", 0xFFE566},
                                       {-2, "battle.enemy.strength.mid", 0xE6E6E6}};
  const Ref<PlayerModel> own = control ? control->getMyPlayerModel() : nullptr;
  const std::int32_t ownLevel = own ? own->getPlayerInfo()->status->level : 0;
  // Without an own player the level counts as 0, so the difference is the enemy's whole level.
  const std::int32_t difference = model->getEnemyInfo()->status->level - ownLevel;
  std::string_view key = "battle.enemy.strength.low";
  std::uint32_t color = 0xAAF2F2;
  for (const Rating& rating : RATINGS) {
    // The first match wins, so the table must stay in descending order. Enemy level 30 against own
    // level 20 gives 10: it misses 11 but reaches 4, hence "high". A difference of -2 is still
    // "mid", while -3 matches no row and keeps the "low" set above.
    if (difference >= rating.above) {
      key = rating.key;
      color = rating.color;
      break;
    }
  }
  strengthField->setText(GameSetting::getUIText(key));
  strengthField->setColor(color);
  // A toggle: a second call hides the rating again, though its text and colour have been refreshed
  // by then. Callers that need it gone use hideStatusInfo.
  statusInfo->setVisible(!statusInfo->visible());
}

void EnemyUI::startFingerMovie() {
  if (!finger) return;
  finger->setVisible(true);
  finger->play();
  // Once on the clock, however often it is asked.
  Juggler::global().remove(finger.get());
  Juggler::global().add(finger);
}

void EnemyUI::finishFingerMovie() {
  if (!finger) return;
  finger->setVisible(false);
  finger->stop();
  Juggler::global().remove(finger.get());
}

bool EnemyUI::isFingerShown() const {
  return finger && finger->visible();
}

void EnemyUI::setVisibleEnemyUI(bool visible) {
  status->setVisible(visible);
  displaySprite->setVisible(visible);
}

void EnemyUI::hideStatusInfo() {
  statusInfo->setVisible(false);
}

void EnemyUI::showRareEnemyApperPerformance() {
  if (!control) return;
  rare->setVisible(true);
  TweenAnimator::startItself(rare, "show");
  // No follow-up animation is given, so the idle is set by hand when the delayed call below runs.
  changeCharacterState("skill_loop");
  control->getSceneJuggler().delayCall(bind([this] {
                                         changeCharacterState(IDLE);
                                         DisplayObject* badge = rare.get();
                                         const auto hide = [badge] { badge->setVisible(false); };
                                         // The badge is hidden when its "hide" tween ends. If no
                                         // such tween could be started, nothing would call back,
                                         // so it is hidden right here.
                                         if (!TweenAnimator::startItself(rare, "hide", false, bind(hide))) hide();
                                       }),
                                       RARE_PERFORMANCE_TIME);
}

// Switches how the enemy stands and reacts to touch. A suspended mode, or an enemy that is dying
// or dead, changes nothing at all, not even the count of modes.
void EnemyUI::setMode(std::int32_t mode, TouchCallback callback) {
  if (mode == MODE_SUSPENDED || state != STATE_ALIVE) return;
  // A dimming changes nothing but the alpha, and so leaves a mode that waits for the enemy to come in as it is.
  const std::uint32_t change = mode == MODE_TRANSPARENCE ? modeChanges : ++modeChanges;
  // An earlier MODE_TRIGGERABLE leaves the lock on, so it is released before the enemy is moved in
  // or out.
  setTweenLocked(false);
  if (mode != MODE_TRANSPARENCE) displaySprite->setAlpha(1);
  if (mode == MODE_HIDDEN) {
    // The touch goes before the movement starts, so an enemy on its way out can't be picked.
    setTriggerable({});
    moveOut();
    status->setVisible(false);
    return;
  }
  if (mode == MODE_TRANSPARENCE) return displaySprite->setAlpha(TRANSPARENT_ALPHA);
  // The touch and the status wait until the enemy stands in its place, unless another mode has come meanwhile.
  moveIn(bind([this, mode, change, callback = std::move(callback)] {
    // Say idling made the count 5 and began the move in. If hiding follows before the enemy
    // arrives, the count is 6, and this callback finds 5 against 6 and leaves the hidden enemy
    // alone.
    if (change != modeChanges) return;
    status->setVisible(true);
    if (mode == MODE_TRIGGERABLE) {
      finishTween();
      setTweenLocked(true);
      setTriggerable(callback);
    } else if (mode == MODE_IDLING) {
      setTriggerable(callback);
    } else {
      // MODE_NOT_TRIGGERABLE ends here: the enemy stands in its place, idles and takes no touch.
      changeCharacterState(IDLE);
      setTriggerable({});
    }
  }));
}

// The callback and the touchable flag change together: an empty callback also makes the skeleton
// untouchable.
void EnemyUI::setTriggerable(TouchCallback callback) {
  triggered = std::move(callback);
  enemy->setTouchable(static_cast<bool>(triggered));
}

void EnemyUI::updateHpInfo() {
  if (!model) return;
  const Ref<BattleEnemyInfo>& info = model->getEnemyInfo();
  // Only the way back to alive is set here. Zero HP leaves the state alone, because the step to
  // dying belongs to startDeath, which also raises the skit count.
  if (info->hp > 0) state = STATE_ALIVE;
  const std::int32_t maxHp = info->status->maxHp;
  // The cast avoids an integer division: 30 of 120 HP gives 0.25, not 0. HP outside the range is
  // clamped to an empty or a full bar, and a maximum of 0 shows an empty one.
  hpGauge->setPercent(maxHp > 0 ? std::clamp(static_cast<double>(info->hp) / maxHp, 0.0, 1.0) : 0);
}

// The model must already hold the HP after the blow, since the gauge and the question whether it
// killed are both read from there; `damage` serves just for the number.
void EnemyUI::onAttacked(std::int32_t damage, std::int32_t colorIndex, std::int32_t effectType,
                         std::int32_t attackEffect) {
  if (state != STATE_ALIVE || !control) return;
  updateHpInfo();
  changeCharacterState("attacked", IDLE);
  const bool killed = !model->isAlive();
  // startDeath changes the state at once but plays the death later, so the flinch, the voice, the
  // effect and the number of the killing blow still show.
  if (killed) startDeath();
  if (BattleVoiceManager* voices = BattleVoiceManager::getInstance()) {
    voices->playEnemyVoice(*model, killed ? BookDef::BATTLE_SITUATION_DIE : BookDef::BATTLE_SITUATION_DAMAGE);
  }
  // A positive value names an attack effect of the UI layer, ATTACK_EFFECT_OVER_TIME plays the
  // poison, and 0 shows nothing here.
  if (attackEffect > 0) {
    control->getUILayer().playAttack(attackEffect, enemyContainer, {0, -EFFECT_RISE});
  } else if (attackEffect == ATTACK_EFFECT_OVER_TIME) {
    playEffect("efx-poison");
    SoundManager::playEffect("battle_attack_poison");
  }
  // The number follows the blow; the count stays raised across the wait.
  QuestSceneControl* scene = control;
  scene->notifyStartSkit();
  // The scene is captured by itself and the view weakly, so that the count raised above drops
  // again even if the view has been disposed during the wait. Otherwise it would stay raised.
  scene->getSceneJuggler().delayCall(bindStatic([scene, view = Weak<EnemyUI>(this), damage, colorIndex, effectType] {
                                       if (const Ref<EnemyUI> self = view.lock(); self && !self->isDisposed()) {
                                         self->showDamage(damage, colorIndex, effectType);
                                       }
                                       scene->notifyFinishedSkit();
                                     }),
                                     DAMAGE_NUMBER_DELAY);
}

void EnemyUI::showDamage(std::int32_t damage, std::int32_t colorIndex, std::int32_t effectType) {
  if (!control) return;
  QuestUILayer& layer = control->getUILayer();
  // Behind the number, a little above it.
  if (effectType == DAMAGE_EFFECT_SKILL) {
    layer.playDamageBackdrop("efx-skillDamageMat", enemyContainer, {0, -DAMAGE_BACKDROP_RISE});
  } else if (effectType == DAMAGE_EFFECT_CRITICAL) {
    layer.playDamageBackdrop("efx-critical", enemyContainer, {0, -DAMAGE_BACKDROP_RISE});
  } else if (effectType == DAMAGE_EFFECT_APPENDIX) {
    layer.playDamageBackdrop("efx-critical2", enemyContainer, {0, -DAMAGE_BACKDROP_RISE});
  }
  // Damage and heal numbers of this enemy share one pacing object, so numbers that come close
  // together are spaced against each other.
  DamagePopup::showWithInterval(*pacing, DamagePopup::ENEMY_DAMAGE_INTERVAL, layer.getDamagePopupContainer(),
                                enemyContainer, {0, -DAMAGE_NUMBER_RISE}, damage, DamagePopup::enemyStyle(colorIndex),
                                control);
}

void EnemyUI::startDeath() {
  if (state != STATE_ALIVE || !control) return;
  // Set before the wait, so that blows landing during it are turned away by onAttacked and can't
  // start a second death.
  state = STATE_DYING;
  QuestSceneControl* scene = control;
  // Lowered by playDie at the end of the animation, so the count stays up through both the wait
  // and the death.
  scene->notifyStartSkit();
  scene->getSceneJuggler().delayCall(bind([this] {
                                       TweenAnimator::startTween(status, "FADEOUT_VARIABLE_ALPHA", {{"time", 0.3}});
                                       SoundManager::playEffect("enemy_die");
                                       playDie();
                                     }),
                                     DIE_WAIT_TIME);
}

// The caller must have raised the skit count, as showEnemy and startDeath do, because the end of
// the run lowers it once.
void EnemyUI::playDie() {
  QuestSceneControl* scene = control;
  // The run lowers the count, even for a view that has gone meanwhile.
  const Action died = bindStatic([scene, view = Weak<EnemyUI>(this)] {
    if (const Ref<EnemyUI> self = view.lock(); self && !self->isDisposed()) {
      self->state = STATE_DIED;
      self->displaySprite->setVisible(false);
      self->status->setVisible(false);
    }
    scene->notifyFinishedSkit();
  });
  // No idle is queued behind the death. With no skeleton loaded, `died` runs at once, so the view
  // still goes and the count still drops.
  changeCharacterState("die", {}, died);
}

void EnemyUI::onAttack(std::int32_t playerIndex, bool toAll, const Action& callback) {
  // Out of its normal state the enemy does not lunge, but the blow still lands.
  if (state != STATE_ALIVE || !control) {
    if (callback) callback();
    return;
  }
  if (toAll) {
    changeCharacterState("attack", IDLE);
  } else {
    lungeAt(playerIndex);
  }
  control->getSceneJuggler().delayCall(callback, ATTACK_HIT_TIME);
}

// Moves the container, not the skeleton, towards the middle of the player's panel. Without a panel
// there is no lunge, but onAttack still schedules its callback.
void EnemyUI::lungeAt(std::int32_t playerIndex) {
  const Ref<PlayerUI> panel = control->getUILayer().getPlayerUI(playerIndex);
  if (!panel) return;
  const Ref<Sprite>& origin = panel->getOriginDisplayObject();
  const Rect bounds = origin->getBounds(origin.get());
  const Point aim = Engine::getCoordGlobal(*origin, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  const Point from = Engine::getCoordGlobal(*enemy);
  const double angle = std::atan2(aim.y - from.y, aim.x - from.x);
  // Splits the fixed distance along the line to the panel. With the panel 300 right of and 400
  // below the enemy, the cosine is 0.6 and the sine 0.8, so 60 becomes 36 and 48.
  const double dx = LUNGE * std::cos(angle);
  const double dy = LUNGE * std::sin(angle);
  Sprite* moved = enemyContainer.get();
  TweenAnimator::startTween(
      enemyContainer, "MOVE_START_ENEMY_ATTACK", {{"deltaX", dx}, {"deltaY", dy}}, bind([moved, dx, dy] {
        // The way back uses the same deltas negated, which brings the container back to where it
        // started.
        TweenAnimator::startTween(Ref<Sprite>(moved), "MOVE_FINISH_ENEMY_ATTACK", {{"deltaX", -dx}, {"deltaY", -dy}});
      }));
}

void EnemyUI::onHealed(std::int32_t healingHp, bool skipEffect) {
  if (!control) return;
  // The state is not checked before a heal: if the model has HP again, this call sets the view
  // back to alive.
  updateHpInfo();
  changeCharacterState("joy", IDLE);
  QuestUILayer& layer = control->getUILayer();
  DamagePopup::showWithInterval(*pacing, DamagePopup::HEAL_INTERVAL, layer.getDamagePopupContainer(), enemyContainer,
                                {}, healingHp, DamagePopup::STYLE_HEAL, control);
  if (!skipEffect) playEffect("efx-heal");
}

void EnemyUI::changeCharacterState(std::string_view nextState, std::string_view finishedState, Action callback) {
  // Without its skeleton the enemy cannot play; nobody waits for it. A skeleton that lacks the animation says so.
  if (!enemy->isLoaded()) {
    if (callback) callback();
    return;
  }
  // The change has to come before the append, which queues the finishing animation behind the one
  // just started.
  enemy->changeAnimation(nextState, true, std::move(callback));
  if (!finishedState.empty()) enemy->appendAnimation(finishedState);
}

void EnemyUI::startBattle(double delay) {
  if (!model || !control) return;
  status->setVisible(true);
  displaySprite->setVisible(true);
  // An enemy with a skill plays its sprite's showing as its gauge appears; the gauge's own one is the timer's.
  if (model->getSkillDef()) TweenAnimator::startItselfWithoutFinish(displaySprite, "show");
  timer->startBattle(model, isFront(), delay);
  // The name and strength stand for a moment as the battle opens.
  showStatusInfo();
  control->getSceneJuggler().delayCall(bind(&EnemyUI::hideStatusInfo), STATUS_INFO_TIME);
  // A second start restarts the timer but must not add a second listener, or icons and gauges
  // would advance twice per frame.
  if (framed) return;
  framed = true;
  displaySprite->addEventListener(Event::ENTER_FRAME, bind(&EnemyUI::onEnterFrame));
}

void EnemyUI::onEnterFrame() {
  // The time of a suspended frame is dropped, not saved up, so gauges and icons go on from where
  // they stood.
  if (!control || control->getUILayer().isSuspended()) return;
  statusIcons->step(EngineCore::elapsed, control->getUILayer());
  timer->advance(EngineCore::elapsed, isFront());
}

void EnemyUI::onAttackFailure() {
  if (!control) return;
  SoundManager::playEffect("battle_paralysis");
  playEffect("efx-paralyze");
  changeCharacterState("attacked", IDLE);
}

void EnemyUI::showBarrierEffect() {
  playEffect("efx-shield");
}

void EnemyUI::playChangeStatusEffect(std::int32_t effectType) {
  if (control) control->getUILayer().playChangeStatusEffect(effectType, enemyContainer, {0, -EFFECT_RISE});
}

void EnemyUI::playEffect(const std::string& effectName) {
  if (control) control->getUILayer().playBattleEffect(effectName, enemyContainer, {0, -EFFECT_RISE});
}

void EnemyUI::updateStatusEffectInfo() {
  if (model && control) statusIcons->refresh(model->getStatusEffectTypes(), control->getUILayer());
}

// With -1 the mark for all players replaces the single one. An index without a player model leaves
// both marks as they are, but is still stored as the target.
void EnemyUI::startTargetMarkTween(std::int32_t index) {
  if (!control) return;
  targetIndex = index;
  const Ref<PlayerModel> target = index >= 0 ? control->getPlayerModel(index) : nullptr;
  if (index == -1) {
    TweenAnimator::startItself(targetMark, "hide");
    TweenAnimator::startItself(targetMarkAll, "show");
  } else if (target) {
    TweenAnimator::startItself(targetMarkAll, "hide");
    TweenAnimator::startItselfWithoutFinish(targetMark, "show");
    // The tint finishes what the mark was playing.
    TweenAnimator::startItself(targetMark, VyxUtil::getJobTweenName(target->getPlayerJob()));
    updateTargetMarkRot();
  }
  // Job 0 stands for all players and for an unknown one; if the layer has no texture for the job,
  // the circle keeps its present one.
  const std::int32_t job = target ? target->getPlayerJob() : 0;
  if (const Ref<Texture> texture = control->getUILayer().getEnemyTargetTimerTexture(job)) {
    attackTimerCircle->setTexture(texture);
  }
}

void EnemyUI::updateTargetMarkRot() {
  if (targetIndex < 0 || !control) return;
  const Ref<PlayerUI> panel = control->getUILayer().getPlayerUI(targetIndex);
  if (!panel) return;
  const Ref<Sprite>& origin = panel->getOriginDisplayObject();
  const Rect bounds = origin->getBounds(origin.get());
  Point aim = Engine::getCoordGlobal(*origin, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  // The own panel and the first of the others lie at the screen's edges: aim there, not at their middles.
  const std::int32_t position = control->getPlayerPosition(targetIndex);
  if (position == 0) aim.x = Engine::sceneWidth;
  if (position == 1) aim.x = 0;
  const Point from = Engine::getCoordGlobal(*enemy);
  // The angle is in radians, with 0 pointing right and, as y grows downwards, positive values
  // turning clockwise. An aim 200 right of and 200 below the enemy gives about 0.785, an eighth of
  // a turn.
  TweenAnimator::startTween(targetMark, "ROTATION", {{"delta", std::atan2(aim.y - from.y, aim.x - from.x)}});
}

void EnemyUI::showTargetMark() {
  TargetRing::show(targetRing);
}

void EnemyUI::hideTargetMark() {
  TargetRing::hide(targetRing);
}

bool EnemyUI::isFront() const {
  return control && control->getUILayer().getFrontEnemyIndex() == index;
}

// Clearing the flag along with the listener lets a later startBattle register it again.
void EnemyUI::removeEnterFrame() {
  framed = false;
  displaySprite->removeEventListeners(Event::ENTER_FRAME);
}

// The frame listener goes first, so that no frame advances the timer once it is disposed. The
// finger has to leave the global juggler, which is not tied to this view, and the status block is
// removed by hand because it hangs outside displaySprite.
void EnemyUI::onDispose() {
  removeEnterFrame();
  timer->dispose();
  pacing->clear();
  triggered = {};
  finishFingerMovie();
  enemy->onRemove();
  status->setTransformationParent(nullptr);
  status->removeFromParent(true);
  QuestUIBase::onDispose();
}

}  // namespace vyx
