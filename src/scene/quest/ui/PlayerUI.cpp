/*
 * Drives one party member's panel in battle, turning changes in the player model into gauge, text,
 * icon animation, tweens, effects, sounds and numbers. The constructor wires up the layout,
 * `initPlayer` binds a model, and `startBattle` then starts the per-frame work and shows the
 * panel. Events such as hits and heals read hit points the model already holds, pass through
 * `updateHpInfo`, and from there branch into death or revival. `state` ties these paths together:
 * it goes alive, dying, died, and decides which events are accepted. Waits on the scene, such as a
 * death or a delayed damage number, are bracketed by `notifyStartSkit` and `notifyFinishedSkit`,
 * which must stay in balance.
 */
#include "scene/quest/ui/PlayerUI.h"

#include <algorithm>
#include <utility>

#include "base/Clock.h"
#include "base/Event.h"
#include "base/StringUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "effects/player/EffectPlayer.h"
#include "effects/player/EffectPlayerManager.h"
#include "effects/skeleton/SkeletonUtil.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/BattleVoiceManager.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/ui/JudgeSimpleUI.h"
#include "scene/quest/ui/PlayerBalloonUI.h"
#include "scene/quest/ui/TargetRing.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

// Loops the icon can rest in. `IDLE` and `DIE_LOOP` are also appended after one-shot animations,
// so that the figure comes to rest without another call.
constexpr std::string_view IDLE = "idle_loop";
constexpr std::string_view DIE_LOOP = "die_loop";
constexpr std::string_view PREPARATION_LOOP = "FeedPage_loop";
constexpr std::string_view PREPARATION_TURN = "FeedPage1";
constexpr double OTHER_AURA_SCALE = 0.8;
constexpr double OTHER_AURA_RISE = 25;

}  // namespace

// Pieces looked up with `find` may be missing from a layout, and later code tests them before use.
// Pieces looked up with `get` are used without a test, so a layout for this class has to contain
// them.
PlayerUI::PlayerUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t positionIndex)
    : QuestUIBase(std::move(display), control), positionIndex(positionIndex) {
  const DisplayObject& root = *displaySprite;
  character = DisplayTreeUtil::get<Sprite>(root, "character");
  // The result's panel, which shares this constructor, has none.
  effectContainer = DisplayTreeUtil::find<Sprite>(root, "effectContainer");
  playerIcon = DisplayTreeUtil::get<SkeletonModel>(root, "player");
  hpGauge = DisplayTreeUtil::get<GeneralGauge>(root, "hp");
  hpField = DisplayTreeUtil::get<ColorTextField>(root, "point");
  nameField = DisplayTreeUtil::get<ColorTextField>(root, "name");
  redAlert = DisplayTreeUtil::get(root, "redalert");
  classIcon = DisplayTreeUtil::find<Image>(root, "classIcon");
  gaugeBacking = DisplayTreeUtil::find<Image>(root, "mat_hpgauge");
  // The result's panel has none; an unseen stand-in keeps the calls plain.
  targetMark = DisplayTreeUtil::find(root, "target");
  if (!targetMark) targetMark = make<Sprite>();
  targetMark->setVisible(false);
  revivalCountSprite = DisplayTreeUtil::get<Sprite>(root, "RevivalCountSprite");
  revivalCount = DisplayTreeUtil::get<ColorTextField>(root, "RevivalCount");
  if (const Ref<Image> icon = DisplayTreeUtil::find<Image>(root, "statusEffectImage")) {
    icon->setVisible(false);
    // The icon starts hidden and is handed to the cycle. Without an icon there is no cycle, and
    // both the refresh and the frame step skip it.
    statusIcons = std::make_unique<StatusIconCycle>(icon);
  }
  skillPointField = DisplayTreeUtil::find<ColorTextField>(root, "skillpoint");
  flat = DisplayTreeUtil::find<Sprite>(root, "flat");
  if (const Ref<Sprite> balloons = DisplayTreeUtil::find<Sprite>(root, "fukidasi")) {
    balloon = make<PlayerBalloonUI>(balloons, control);
  }
  if (const Ref<Sprite> marks = DisplayTreeUtil::find<Sprite>(root, "JudgeSimpleLayout")) {
    judge = make<JudgeSimpleUI>(marks, control);
  }
  // The handler looks up `triggered` and `model` at the moment of the touch. It is therefore
  // registered once, and `setTriggerable` can swap or clear the callback without touching the
  // listeners.
  playerIcon->addTouchEvent(bind([this](Event& /*event*/) {
    if (triggered && model) triggered(model->getPlayerIndex());
  }));
  playerIcon->setTouchable(false);
  redAlert->setVisible(false);
  revivalCountSprite->setVisible(false);
  // The panel stays hidden until the delayed call in `startBattle` shows it.
  displaySprite->setVisible(false);
}

// Can be called again to bind the panel to another player. The icon's load comes last because it
// alone finishes later; everything else is set by the time this returns.
void PlayerUI::initPlayer(const Ref<PlayerModel>& player, Action callback) {
  model = player;
  // A callback given for the previous player must not fire for the new one.
  triggered = {};
  // A panel bound again after its player fell stands up before it looks at the new state.
  if (std::exchange(state, STATE_ALIVE) != STATE_ALIVE && player->isAlive()) {
    displaySprite->setAlpha(1);
    startCharacterTween("revival");
  }
  nameField->setText(plainText(player->getPlayerName()));
  startTween(VyxUtil::getJobTweenName(player->getPlayerJob()));
  updateHpInfo();
  const Ref<BookDef> book = player->getPlayerLeaderBookDef();
  if (balloon && control)
    balloon->initBalloon(book ? book->rsrc : 0, control->getPlayerPosition(player->getPlayerIndex()));
  if (skillPointField) skillPointField->setText(std::to_string(player->getSkillPoint()));
  // The panel at position 0 is not refreshed here.
  if (positionIndex != 0) onSkillPointChanged();
  updateStatusEffectInfo();
  if (!player->isAlive()) {
    startDeath(true);
    // Called directly so that the countdown shows at once; `startDeath` itself refreshes it only
    // when the "die" tween has ended.
    onRevivalCountdownChanged();
  }
  showJob(player->getPlayerJob());
  // With no leader book there is no icon to load, so the callback runs now and a caller waiting
  // for it still goes on.
  if (!book) {
    if (callback) callback();
    return;
  }
  playerIcon->load("book-" + std::to_string(book->rsrc) + "-icon_l_skel", std::move(callback));
}

void PlayerUI::showJob(std::int32_t job) {
  // The own panel's bar is drawn apart from the others'.
  const std::string kind = (positionIndex == 0 ? "0_" : "1_") + VyxUtil::getJobTweenName(job);
  if (classIcon) {
    TextureCollector::loadTexture("quest0@classicon" + std::to_string(job), bind([this](const Ref<Texture>& texture) {
                                    // A texture that did not load leaves the present picture in
                                    // place.
                                    if (texture) classIcon->setTexture(texture);
                                  }));
  }
  TextureCollector::loadTexture("quest0@hpgauge" + kind, bind([this](const Ref<Texture>& texture) {
                                  if (texture) hpGauge->setTexture(texture);
                                }));
  if (gaugeBacking) {
    TextureCollector::loadTexture("quest0@mat_hpgauge" + kind, bind([this](const Ref<Texture>& texture) {
                                    if (texture) gaugeBacking->setTexture(texture);
                                  }));
  }
  hpField->setOutlineColor(VyxUtil::getJobTextColor(job));
}

void PlayerUI::startBattle(double waitSecs) {
  if (!control) return;
  // `startBattle` may run more than once; without the flag a second listener would step the status
  // icons twice in a frame. `removeEnterFrame` clears the flag, so a later start can listen again.
  if (!framed) {
    framed = true;
    displaySprite->addEventListener(Event::ENTER_FRAME, bind([this] { onEnterFrame(); }));
  }
  playerIcon->show();
  // Set again here because a state asked for before the icon had loaded was dropped by
  // `changeCharacterState`.
  changeCharacterState(state == STATE_ALIVE ? IDLE : DIE_LOOP);
  control->getSceneJuggler().delayCall(bind([this] {
                                         setVisible(true);
                                         const TweenCallback rest = bind([this] { startIdle(); });
                                         // The idle step runs either way: after the "appear"
                                         // tween, or at once when the layout has none.
                                         if (!TweenAnimator::startItself(displaySprite, "appear", false, rest))
                                           startIdle();
                                       }),
                                       waitSecs);
}

// Hiding always goes through; showing depends on the model. A panel not yet bound counts as
// showable.
void PlayerUI::setVisible(bool visible) {
  // A supporter, or a player the server keeps unseen, never shows a panel.
  const bool shown = !model || (model->visible() && !model->isSupporter());
  QuestUIBase::setVisible(visible && shown);
}

void PlayerUI::removeEnterFrame() {
  framed = false;
  // Removes every frame listener on the display, not just the one added by `startBattle`.
  displaySprite->removeEventListeners(Event::ENTER_FRAME);
}

void PlayerUI::updateStatusEffectInfo() {
  if (model && statusIcons && control) statusIcons->refresh(model->getStatusEffectTypes(), control->getUILayer());
}

void PlayerUI::onEnterFrame() {
  if (statusIcons && control) statusIcons->step(EngineCore::elapsed, control->getUILayer());
}

// With `myself` set, the number and its "pop" are left out and only the charge mark is refreshed.
void PlayerUI::onSkillPointChanged(bool myself) {
  if (!model) return;
  if (!myself && skillPointField) {
    skillPointField->setText(std::to_string(model->getSkillPoint()));
    TweenAnimator::startItself(skillPointField, "pop");
  }
  if (!flat) return;
  const auto& books = model->getSkillBooks();
  // One book is enough: it must be charged and its skill not yet used. Empty slots in the list are
  // passed over.
  const bool charged = std::ranges::any_of(
      books, [](const Ref<SkillBook>& book) { return book && !book->isUsedSkill() && book->isCharged(); });
  TweenAnimator::startItself(flat, charged ? "Active" : "Inactive");
}

void PlayerUI::showBarrierEffect() {
  if (!control) return;
  playEffect("efx-shield");
  SoundManager::playEffect("battle_buff");
}

void PlayerUI::showTargetMark() {
  TargetRing::show(targetMark);
}

void PlayerUI::hideTargetMark() {
  TargetRing::hide(targetMark);
}

void PlayerUI::setTargetMarkVisible(bool visible) {
  targetMark->setVisible(visible);
}

void PlayerUI::showThinkingBalloon() {
  if (balloon) balloon->showThinkingBalloon();
}
void PlayerUI::hideThinkingBalloon() {
  if (balloon) balloon->hideThinkingBalloon();
}
bool PlayerUI::isThinking() const {
  return balloon && balloon->isThinking();
}

void PlayerUI::loadSkillPreparationSkit(const Ref<TaskQueue>& queue, std::int32_t skillIndex) {
  if (!model) return;
  changeCharacterState(PREPARATION_LOOP);
  startAura();
  // Taken as the page turning begins, before the early return, because `startSkillPreparationSkit`
  // measures the minimum time from here.
  skitStart = Clock::millis();
  const Ref<BookDef>& book = model->getSkillBook(skillIndex)->getBookDef();
  if (!book || !queue) return;
  const std::string name = "book-" + std::to_string(book->rsrc) + "-icon_l_skel";
  // The task ends even when the panel has gone meanwhile, so that the queue goes on.
  queue->addTask(queue->bind([tasks = queue.get(), panel = Weak<PlayerUI>(this), name] {
    const Action done = tasks->doneCallback();
    SkeletonUtil::loadSkeletonAnimation(name, bindStatic([panel, done](const SkeletonResource& resource) {
                                          // The load may end after the panel was disposed; the
                                          // weak reference then leaves the skeleton unbuilt.
                                          if (const Ref<PlayerUI> self = panel.lock(); self && !self->isDisposed()) {
                                            // A skeleton left from an earlier preparation is
                                            // released before its reference is overwritten.
                                            if (self->skillIconSkeleton) self->skillIconSkeleton->dispose();
                                            self->skillIconSkeleton =
                                                make<SkeletonAnimation>(resource.skeleton, resource.state);
                                          }
                                          done();
                                        }));
  }));
}

void PlayerUI::startSkillPreparationSkit() {
  if (!control) return;
  const auto swap = [this] {
    // Tested when the swap runs, not when it is planned. If the skeleton has not loaded, or
    // `finishSkillPreparationSkit` has dropped it during the wait, nothing changes.
    if (!skillIconSkeleton) return;
    playerIcon->changeSkeleton(skillIconSkeleton);
    changeCharacterState(PREPARATION_TURN);
  };
  // Example: page turning began at 10000 ms and this is called at 10600 ms, so 10000 + 1500 -
  // 10600 = 900 and the swap waits 0.9 s. Called at 11500 ms or later, the result is 0 or less and
  // the swap happens at once.
  const std::int64_t remaining = skitStart + SKIT_MIN_MILLIS - Clock::millis();
  if (remaining <= 0) return swap();
  control->getSceneJuggler().delayCall(bind(swap), static_cast<double>(remaining) / 1000);
}

void PlayerUI::finishSkillPreparationSkit() {
  // The icon leaves the skill's skeleton before that skeleton is disposed below; the other order
  // would leave it holding a disposed one.
  playerIcon->changeSkeleton();
  changeCharacterState(IDLE);
  if (skillIconSkeleton) {
    skillIconSkeleton->dispose();
    skillIconSkeleton = nullptr;
  }
  finishAura();
}

void PlayerUI::playSkillFireEffect(double seconds) {
  if (!control) return;
  startAura();
  control->getSceneJuggler().delayCall(bind(&PlayerUI::finishAura), seconds);
}

void PlayerUI::startAura() {
  // Ending the running aura first keeps the panel to one aura, however often this is called.
  finishAura();
  if (!effectContainer) return;
  aura = EffectPlayerManager::acquireEffectPlayer("efx-fire");
  // Smaller and a little higher on the narrow panels of the others.
  const bool own = positionIndex == 0;
  aura->setScaleX(own ? 1 : OTHER_AURA_SCALE);
  aura->setScaleY(own ? 1 : OTHER_AURA_SCALE);
  // The figure's place is turned into the container's coordinates by subtracting the container's
  // own offset. Example: a figure at x 60 and a container at x 10 put the aura at 50. This relies
  // on both being placed in the same parent.
  aura->setX(character->x() - effectContainer->x());
  aura->setY(character->y() - effectContainer->y() - (own ? 0 : OTHER_AURA_RISE));
  aura->init(effectContainer);
  aura->start();
}

void PlayerUI::finishAura() {
  if (!aura) return;
  aura->finishAll();
  aura = nullptr;
}

void PlayerUI::showCorrectSimple() {
  if (judge) judge->showCorrect();
}
void PlayerUI::showIncorrectSimple(double time) {
  if (judge) judge->showIncorrect(time, "finish2");
}

void PlayerUI::playChangeStatusEffect(std::int32_t kind) {
  // A kind without a look gives an empty result, and neither effect nor sound is played.
  const auto look = QuestUILayer::getChangeStatusLook(kind);
  if (!look) return;
  playEffect(std::string(look->first));
  SoundManager::playEffect(look->second);
}

// Returns null when the figure has no parent, so callers that use the result must test it. Without
// an effect container, a `top` effect goes into the panel itself.
Ref<EffectPlayer> PlayerUI::playEffect(const std::string& effectName, bool enableCache, bool top,
                                       EffectPlayerCallback loaded) {
  const Ref<DisplayObjectContainer> panel(character->parent());
  if (!panel) return nullptr;
  const Ref<EffectPlayer> effect = EffectPlayerManager::acquireEffectPlayer(effectName, enableCache, std::move(loaded));
  // Over the figure's place in the panel, whichever layer holds it.
  const Ref<DisplayObjectContainer> layer =
      top && effectContainer ? Ref<DisplayObjectContainer>(effectContainer) : panel;
  // In the panel's own layer the figure's position can be used as it is. For the separate layer
  // the point goes through global coordinates, so a shift or scale between the two is accounted
  // for.
  const Point at = layer == panel ? Point{character->x(), character->y()}
                                  : layer->globalToLocal(panel->localToGlobal({character->x(), character->y()}));
  effect->setX(at.x);
  effect->setY(at.y);
  effect->init(layer);
  // Taking the figure's index puts the effect just behind it. This has to follow `init`, which
  // places the effect in the layer, and it is valid because `layer` is the panel whenever `top` is
  // false.
  if (!top) panel->setChildIndex(effect, panel->getChildIndex(character));
  effect->start();
  return effect;
}

void PlayerUI::setMode(std::int32_t next, TouchCallback callback) {
  mode = next;
  if (next == MODE_HIDDEN) {
    // Clearing the callback also makes the icon untouchable, so a hidden or faded panel cannot be
    // chosen.
    setTriggerable({});
    return moveOut();
  }
  if (next == MODE_TRANSPARENCE) {
    setTriggerable({});
    return displaySprite->setAlpha(TRANSPARENT_ALPHA);
  }
  displaySprite->setAlpha(1);
  moveIn();
  const bool own = positionIndex == 0;
  // The skill list leaves the own panel as it was.
  if (next == MODE_TRIGGERABLE_SKILLLIST && own) return;
  // Example: `MODE_TRIGGERABLE_WITHOUT_MYPLAYER` gives false at position 0 and true at position 2.
  // `MODE_TRIGGERABLE_ALL` falls through to the last case, as would a value not listed. When the
  // answer is false the callback passed in is dropped.
  const bool touchable = next == MODE_NOT_TRIGGERABLE                ? false
                         : next == MODE_TRIGGERABLE_MYPLAYER         ? own
                         : next == MODE_TRIGGERABLE_SKILLLIST        ? false
                         : next == MODE_TRIGGERABLE_WITHOUT_MYPLAYER ? !own
                                                                     : true;
  setTriggerable(touchable ? std::move(callback) : TouchCallback{});
}

void PlayerUI::setTriggerable(TouchCallback callback) {
  triggered = std::move(callback);
  // Touchability follows from the callback, so the two cannot disagree: an empty callback switches
  // touch off.
  playerIcon->setTouchable(static_cast<bool>(triggered));
}

void PlayerUI::updateHpInfo() {
  if (!model) return;
  const Ref<BattlePlayerInfo>& info = model->getPlayerInfo();
  // The state is only ever raised here. A player without hit points keeps the old state, because
  // `startDeath` must still find it alive in order to run.
  if (model->isAlive()) state = STATE_ALIVE;
  hpGauge->setPercent(model->getCurrentHpPercent());
  // Hit points below zero are shown as 0.
  hpField->setText(StringUtil::getNumStringCommas(std::max(info->hp, 0)));
  updatePinchAlert();
}

void PlayerUI::updatePinchAlert() {
  const bool pinch = isShowingPinch();
  // The alert pulses beside whatever else the panel plays, and goes with the danger.
  if (pinch && !redAlert->visible()) {
    redAlert->setVisible(true);
    TweenAnimator::startItselfWithoutFinish(redAlert, "redalert");
  } else if (!pinch && redAlert->visible()) {
    // The pulse is stopped before hiding, and the hidden alert is what lets a later danger start
    // it afresh.
    TweenAnimator::stopTween(redAlert);
    redAlert->setVisible(false);
  }
  // Once a panel for the whole battle.
  if (pinch && !pinchSoundPlayed) {
    pinchSoundPlayed = true;
    SoundManager::playEffect("battle_pinch");
  }
}

void PlayerUI::startIdle() {
  // A panel without a "stop" tween simply keeps its pose.
  TweenAnimator::startItself(character, "stop");
  updatePinchAlert();
}

// A fallen player is never in a pinch, whatever the rule's percentage.
bool PlayerUI::isShowingPinch() const {
  if (!model || !model->isAlive()) return false;
  const Ref<BattlePlayerInfo>& info = model->getPlayerInfo();
  // Both sides are kept multiplied by 100, in 64 bits, so no division rounds the limit and large
  // values do not overflow. Example with a rule of 20 percent and 1001 maximum: the limit is
  // 20020, so 200 hit points (20000) count as a pinch and 201 (20100) do not.
  const auto limit = static_cast<std::int64_t>(info->status->maxHp) * GameSetting::rule()->moribundPlayerHpPercent;
  return static_cast<std::int64_t>(info->hp) * 100 < limit;
}

void PlayerUI::showNumber(std::int32_t value, int style, double interval, bool counted) {
  if (!control) return;
  // Above the figure, following the panel.
  const Ref<DisplayObject> panel(character->parent());
  if (!panel) return;
  // Damage and heal numbers share one `pacing`, each passing its own interval. An uncounted number
  // is given no scene control.
  DamagePopup::showWithInterval(*pacing, interval, control->getUILayer().getDamagePopupContainer(), panel,
                                {character->x(), character->y() - NUMBER_RISE}, value, style,
                                counted ? control : nullptr);
}

void PlayerUI::onAttacked(std::int32_t damage, std::int32_t attackEffect, bool isSkill, bool isSelfDamage) {
  // Blows that land after the fall are ignored altogether: no number, no sound and no skit.
  if (!model || state != STATE_ALIVE || !control) return;
  updateHpInfo();
  const bool killed = !model->isAlive();
  // The hit animation starts even for the last blow; `startDeath` then replaces it, so it has to
  // come after.
  changeCharacterState("attacked", IDLE);
  startCharacterTween("attacked", bind([this] { startIdle(); }));
  if (killed) startDeath();
  // A killing blow speaks even when the player caused it; self damage that is survived stays
  // silent.
  if (BattleVoiceManager* voices = BattleVoiceManager::getInstance(); voices && (killed || !isSelfDamage)) {
    voices->playLeaderVoice(*model, killed ? BookDef::BATTLE_SITUATION_DIE : BookDef::BATTLE_SITUATION_DAMAGE);
  }
  if (attackEffect > 0) {
    playEffect(VyxUtil::getNormalAttackEffectName(attackEffect));
    SoundManager::playEffect(VyxUtil::getAttackSoundEffect(attackEffect));
  } else if (attackEffect == ATTACK_EFFECT_OVER_TIME) {
    playEffect("efx-poison");
    SoundManager::playEffect("battle_attack_poison");
  }
  if (attackedShowShiledEffect) playEffect("efx-shield");
  // The number follows the blow; the count stays raised across the wait.
  QuestSceneControl* scene = control;
  if (!isSelfDamage) scene->notifyStartSkit();
  scene->getSceneJuggler().delayCall(
      bindStatic([scene, panel = Weak<PlayerUI>(this), damage, isSkill, isSelfDamage] {
        if (const Ref<PlayerUI> self = panel.lock(); self && !self->isDisposed()) {
          if (isSkill) {
            scene->getUILayer().playDamageBackdrop("efx-skillDamageMat", self->character, {0, -SKILL_BACKDROP_RISE});
          }
          self->showNumber(damage, DamagePopup::STYLE_DAMAGE_PLAYER, DamagePopup::PLAYER_DAMAGE_INTERVAL,
                           !isSelfDamage);
          if (self->positionIndex == 0) {
            TweenAnimator::shake(Ref<DisplayObject>(&Engine::getSceneContainer()), OWN_SHAKE_REPEATS, OWN_SHAKE,
                                 OWN_SHAKE, OWN_SHAKE_TIME);
          }
        }
        // Stands outside the panel's test, since the start notified above must be matched even if
        // the panel has gone. Self damage notified no start, so it notifies no end.
        if (!isSelfDamage) scene->notifyFinishedSkit();
      }),
      DAMAGE_NUMBER_DELAY);
}

void PlayerUI::startDeath(bool alreadyDead) {
  // Makes the death run once: a second call while dying or died returns before raising the skit
  // count again.
  if (state != STATE_ALIVE) return;
  // Must come before the death animation, because ending the preparation sets the icon back to
  // `IDLE`.
  if (skillIconSkeleton || aura) finishSkillPreparationSkit();
  state = STATE_DYING;
  TweenAnimator::stopTween(redAlert);
  redAlert->setVisible(false);
  if (alreadyDead) {
    changeCharacterState(DIE_LOOP);
  } else {
    changeCharacterState("die", DIE_LOOP);
  }
  QuestSceneControl* scene = control;
  if (scene) scene->notifyStartSkit();
  // The count is the run's: it comes down even when the panel has gone meanwhile.
  const Action died = bindStatic([scene, panel = Weak<PlayerUI>(this)] {
    if (const Ref<PlayerUI> self = panel.lock(); self && !self->isDisposed()) {
      // A revival during the tween has already set the state to alive, and this test keeps the
      // late callback from marking that player as dead.
      if (self->state == STATE_DYING) self->state = STATE_DIED;
      self->onRevivalCountdownChanged();
    }
    if (scene) scene->notifyFinishedSkit();
  });
  // When the layout has no "die" tween the callback is never taken up, so `died` is called by
  // hand; otherwise the state would stay at dying and the skit would not end.
  if (!startCharacterTween("die", died)) {
    displaySprite->setAlpha(NO_DIE_TWEEN_ALPHA);
    died();
  }
  hideThinkingBalloon();
  if (!alreadyDead) {
    playEffect("efx-death");
    SoundManager::playEffect("enemy_die");
  }
  // Only a fresh death on the own panel is reported to the UI layer. A player bound when already
  // dead, or one in gallery mode, skips it.
  if (!alreadyDead && scene && positionIndex == 0 && !scene->isGalleryMode()) {
    scene->getUILayer().processDieMyPlayer();
  }
}

void PlayerUI::onHealed(std::int32_t healingHp, std::int32_t /*colorIndex*/, bool skipEffect) {
  if (!model) return;
  // Read before `updateHpInfo`, which sets the state to alive as soon as the hit points are back
  // and would hide that the player was down.
  const bool wasDown = state != STATE_ALIVE;
  updateHpInfo();
  // The number and the sound come with every heal; only the sparkle is left out when asked.
  SoundManager::playEffect("battle_heal");
  // A player who was down gets the "revival" animation from `onRevived` instead.
  if (!wasDown) changeCharacterState("joy", IDLE);
  showNumber(healingHp, DamagePopup::STYLE_HEAL, DamagePopup::HEAL_INTERVAL);
  if (!skipEffect) playEffect("efx-heal");
  if (wasDown && model->isAlive()) onRevived();
}

// Both tests are needed: the model can already be without hit points while the panel, not yet told
// of the blow, is still in its alive state. The callback runs before this returns, not at the end
// of the tween.
bool PlayerUI::onAttack(std::int32_t /*enemyIndex*/, const Action& callback) {
  if (!model || state != STATE_ALIVE || !model->isAlive()) return false;
  changeCharacterState("attack", IDLE);
  startCharacterTween("attack", bind([this] { startIdle(); }));
  if (callback) callback();
  return true;
}

void PlayerUI::onAttackFailure() {
  if (!control) return;
  SoundManager::playEffect("battle_paralysis");
  playEffect("efx-paralyze");
  // Only the icon's animation changes; the character group plays no tween, so there is no return
  // to idle to arrange.
  changeCharacterState("attacked", IDLE);
}

void PlayerUI::onRevived() {
  if (!model) return;
  // Set before the "revival" tween starts, because starting it finishes a running "die" tween,
  // whose callback marks the player as died if the state is still dying.
  state = STATE_ALIVE;
  revivalCountSprite->setVisible(false);
  updateHpInfo();
  changeCharacterState("revival", IDLE);
  // Undoes the reduced alpha of a death without a "die" tween.
  displaySprite->setAlpha(1);
  startCharacterTween("revival", bind([this] {
                        if (model && model->isAlive()) state = STATE_ALIVE;
                      }));
  playEffect("efx-revive");
  SoundManager::playEffect("battle_revival");
}

void PlayerUI::onAllDead() {
  // The count runs out, then the party lies down for good.
  const auto lieDown = [this] {
    revivalCountSprite->setVisible(false);
    changeCharacterState(DIE_LOOP);
    startCharacterTween("deadend");
  };
  // The party lies down after the countdown's tween only if the count is on show and the tween
  // exists; in the other cases it does so at once.
  if (!revivalCountSprite->visible() || !TweenAnimator::startItself(revivalCount, "revival", false, bind(lieDown))) {
    lieDown();
  }
}

void PlayerUI::hideRevivalSprite() {
  revivalCountSprite->setVisible(false);
}

void PlayerUI::onRevivalCountdownChanged() {
  // A countdown of 0 hides the count, as does a living player or a panel without a model.
  const bool counting = model && !model->isAlive() && model->getRevivalCountdown() > 0;
  revivalCountSprite->setVisible(counting);
  if (counting) revivalCount->setText(std::to_string(model->getRevivalCountdown()));
}

void PlayerUI::playAttackAnime() {
  SoundManager::playEffect("quiz_get");
  playEffect("efx-get");
  // A fallen player who answers well rises for the answer and falls back.
  startCharacterTween("get", bind([this] {
                        if (state != STATE_ALIVE) {
                          // Just the tween, not `startDeath`: the player is down already, so the
                          // state, the skit count and the death sound are left alone.
                          startCharacterTween("die");
                        } else {
                          startIdle();
                        }
                      }));
}

void PlayerUI::playAttackedAnime() {
  playEffect("efx-cross");
}

bool PlayerUI::startCharacterTween(std::string_view name, const Action& callback) {
  return TweenAnimator::startItself(character, name, false, callback);
}

// A request is dropped silently when the icon has not loaded or lacks the animation, and it is not
// repeated later. With an empty or unknown `finishedState`, nothing is queued after `nextState`.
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
  // The aura is ended explicitly because it comes from `EffectPlayerManager`; dropping the
  // reference alone would not call `finishAll`.
  finishAura();
  if (skillIconSkeleton) skillIconSkeleton->dispose();
  if (balloon) balloon->dispose();
  if (judge) judge->dispose();
  playerIcon->onRemove();
  QuestUIBase::onDispose();
}

}  // namespace vyx
