#include "scene/quest/QuestUILayer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "base/Logger.h"
#include "data/master/VyxUtil.h"
#include "effects/player/EffectPlayerManager.h"
#include "effects/player/EffectPlayerWrapper.h"
#include "engine/Engine.h"
#include "layout/LayoutLoader.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/host/Files.h"
#include "resources/ResourcePath.h"
#include "resources/RsrcManager.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/BattleVoiceManager.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestProxy.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/ui/BattleItemDialog.h"
#include "scene/quest/ui/BattleLogDialog.h"
#include "scene/quest/ui/CollaboPlayerGroupUI.h"
#include "scene/quest/ui/DamagePopup.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "scene/quest/ui/FocusOverlaySprite.h"
#include "scene/quest/ui/HurryUpUI.h"
#include "scene/quest/ui/JudgeUI.h"
#include "scene/quest/ui/PlayerDyingOverlayUI.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "scene/quest/ui/PlayerMyselfUI.h"
#include "scene/quest/ui/PopupBattleLogManager.h"
#include "scene/quest/ui/QuestNoticeUI.h"
#include "scene/quest/ui/QuizBackgroundUI.h"
#include "scene/quest/ui/SimpleMessageWindow.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "scene/quest/ui/TimeAttackUI.h"
#include "scene/quest/ui/TouchableFieldUI.h"
#include "scene/quest/ui/TutorialUI.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

constexpr double DIE_SKIT_TIME = 1.2;
constexpr double DIE_RETURN_TIME = 1.5;
constexpr double FINISH_POSE_TIME = 3;
/// Another player's panel shows skill points that it gained this long after the event.
constexpr double OTHER_PANEL_REFRESH_TIME = 0.5;
/// A book's kinds of skill movie: a small cut-in, or the whole screen.
constexpr std::int32_t SMALL_SKILL_MOVIE = 1;
constexpr std::int32_t FULL_SKILL_MOVIE = 2;
/// The tutorial's point after an enemy's blow has landed on a player, and its wait.
constexpr std::int32_t ENEMY_HIT_HOOK = 8;
constexpr double ENEMY_HIT_HOOK_DELAY = 1;

/// The effects of a battle and how many of each are ready from the set-up on: as many as may play at once, so that
/// none is built while the battle runs. A change of state may reach the whole party at once.
constexpr std::pair<std::string_view, int> BATTLE_EFFECTS[] = {
    {"efx-heal", 6},           {"efx-change_state", 4}, {"efx-buff", 4},
    {"efx-debuff", 4},         {"efx-revive", 4},       {"efx-death", 4},
    {"efx-questClear", 1},     {"efx-shield", 4},       {"efx-paralyze", 2},
    {"efx-poison", 3},         {"efx-critical", 3},     {"efx-fire", 1},
    {"efx-skillDamageMat", 4}, {"efx-attack", 3},       {"efx-attack_scratch", 3},
    {"efx-attack_shock", 3},   {"efx-attack_slash", 3}, {"efx-attack_magic_1", 3},
    {"efx-attack_magic_2", 3}, {"efx-focus", 1},        {"efx-get", 1},
    {"efx-cross", 1},          {"efx-critical2", 3},    {"efx-attack_charge", 1},
    {"efx-incorrectShoot", 1},
};
/// The sounds of the screen's own widgets, beside those that the scene loads, so that none is read while it plays.
constexpr std::string_view BATTLE_SOUNDS[] = {
    "battle_heal",          "battle_paralysis",   "battle_change_state", "battle_buff",
    "battle_debuff",        "battle_hurryup",     "battle_revival",      "battle_die",
    "battle_attack_poison", "enemy_appear",       "enemy_rotation",      "quiz_get",
    "quiz_answer",          "quiz_timeup",        "battle_start",        "battle_item",
    "battle_skill_chance",  "enemy_simple_skill", "battle_pinch",        "enemy_die",
};

/// Puts a pooled effect at `offset` of the anchor's space in `container`. A loaded one follows the anchor as it moves,
/// turns or shrinks, as the numbers do; a stand-in still loading is placed where the anchor stands.
void placeOver(const Ref<EffectPlayer>& effect, const Ref<Sprite>& container, const Ref<DisplayObject>& anchor,
               Point offset) {
  if (effect->isLoaded() && !effect.as<EffectPlayerWrapper>()) {
    effect->setTransformationParent(anchor.get());
    effect->setX(offset.x);
    effect->setY(offset.y);
    return;
  }
  const Point at = container->globalToLocal(anchor->localToGlobal(offset));
  effect->setX(at.x);
  effect->setY(at.y);
}

/// The skill movies that the battle may play, one for each resource: those of the party's books, and those of the
/// enemies' skills that call a party quiz.
std::vector<std::string> skillMoviesOf(const std::vector<Ref<PlayerModel>>& players,
                                       const std::vector<Ref<EnemyModel>>& enemies) {
  std::vector<std::int32_t> seen;
  std::vector<std::string> movies;
  const auto add = [&](const Ref<BookDef>& book) {
    if (!book || std::ranges::find(seen, book->rsrc) != seen.end()) return;
    if (book->skillMovieType != SMALL_SKILL_MOVIE && book->skillMovieType != FULL_SKILL_MOVIE) return;
    seen.push_back(book->rsrc);
    const bool small = book->skillMovieType == SMALL_SKILL_MOVIE;
    movies.push_back(makePathFromName(VyxUtil::getSkillMovieName(book->rsrc, small), ".mp4"));
  };
  for (const Ref<PlayerModel>& player : players) {
    for (const Ref<SkillBook>& book : player->getSkillBooks()) {
      if (book) add(book->getBookDef());
    }
  }
  for (const Ref<EnemyModel>& enemy : enemies) {
    if (enemy->getSkillDef() && !enemy->getSkillDef()->skipCollaboQuiz) add(enemy->getBookDef());
  }
  return movies;
}

}  // namespace

QuestUILayer::QuestUILayer(QuestSceneControl& control) : control(&control) {
  tutorialUI = make<TutorialUI>(make<Sprite>(), &control);
  popupBattleLog = make<PopupBattleLogManager>(&control);
  focusOverlay = make<FocusOverlaySprite>(&control);
}

void QuestUILayer::setupForTask(const Ref<TaskQueue>& queue) {
  LayoutLoader::setupLayoutForTask(queue, "PlayerGroupLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     playerGroup = make<PlayerGroupUI>(layout->object.as<Sprite>(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "EnemyGroupLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     enemyGroup = make<EnemyGroupUI>(layout->object.as<Sprite>(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "QuestStartAndFinishLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     questNotice = make<QuestNoticeUI>(layout->object.as<Sprite>(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "HurryUpLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     hurryUp = make<HurryUpUI>(layout->object.as<Sprite>(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "_TimeCount", bind([this](const Ref<BuiltLayout>& layout) {
                                     timeAttack = make<TimeAttackUI>(layout->object.as<Sprite>(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "PlayerDyingOverlayLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     dyingOverlay = make<PlayerDyingOverlayUI>(layout->object.as<Sprite>(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "QuizBGLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     quizBackground = make<QuizBackgroundUI>(layout->object.as<Sprite>(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "Dialog2Layout", bind([this](const Ref<BuiltLayout>& layout) {
                                     messageWindow = make<SimpleMessageWindow>(layout->object.as<Sprite>());
                                   }));
  touchableField = make<TouchableFieldUI>(control);
  popupBattleLog->setupForTask(queue);
  std::vector<std::string> effects;
  for (const auto& [name, count] : BATTLE_EFFECTS) effects.insert(effects.end(), count, std::string(name));
  EffectPlayerManager::prepareEffectPlayersForTask(queue, effects);
  for (const std::string_view sound : BATTLE_SOUNDS) SoundManager::loadEffectForTask(queue, sound);
  DamagePopup::setupForTask(queue);
  setupSkillWidgetsForTask(queue);
  tutorialUI->setupForTask(queue);
  for (int type = 0; type < STATUS_EFFECT_NUM; ++type) {
    TextureCollector::loadTextureForTask(queue, "statusEffect0@image" + std::to_string(type),
                                         bind([this, type](const Ref<Texture>& texture) {
                                           statusEffectTextures[static_cast<std::size_t>(type)] = texture;
                                         }));
  }
  for (std::int32_t job = 0; job < static_cast<std::int32_t>(enemyTargetTimerTextures.size()); ++job) {
    TextureCollector::loadTextureForTask(queue, "quest0@enemytarget_timer_" + VyxUtil::getJobTweenName(job),
                                         bind([this, job](const Ref<Texture>& texture) {
                                           enemyTargetTimerTextures[static_cast<std::size_t>(job)] = texture;
                                         }));
  }
  // Bottom to top; the party and the enemies take their places around the skill container once they are built.
  for (const Ref<Sprite>& child :
       {backgroundContainer, skillContainer, phaseContainer, damagePopupContainer, effectContainer, emotionContainer}) {
    if (child) addChild(child);
  }
  addChild(tutorialUI->getDisplaySprite());
  addChild(frontestContainer);
  queue->registerOnProgress(bind(&QuestUILayer::assemble));
}

void QuestUILayer::assemble(double progress) {
  if (progress < 1 || assembled) return;
  assembled = true;
  if (enemyGroup) enemyGroup->setupRotationCounter();
  if (enemyGroup) addChildAt(enemyGroup->getDisplaySprite(), getChildIndex(skillContainer));
  if (quizBackground) addChildAt(quizBackground->getDisplaySprite(), getChildIndex(skillContainer));
  if (playerGroup) addChildAt(playerGroup->getDisplaySprite(), getChildIndex(skillContainer) + 1);
  if (timeAttack) addChildAt(timeAttack->getDisplaySprite(), getChildIndex(effectContainer));
  addChildAt(popupBattleLog, getChildIndex(emotionContainer));
  // The banners and the caution frame lie above the status bar and below the tutorial's panels.
  const Ref<Sprite> tutorial = tutorialUI->getDisplaySprite();
  if (hurryUp) addChildAt(hurryUp->getDisplaySprite(), getChildIndex(tutorial));
  if (dyingOverlay) addChildAt(dyingOverlay->getDisplaySprite(), getChildIndex(tutorial));
  addChildAt(focusOverlay, getChildIndex(tutorial));
  if (messageWindow) addChildAt(messageWindow->getDisplay(), getChildIndex(tutorial) + 1);
  stackSkillWidgets();
}

Ref<Texture> QuestUILayer::getStatusEffectTexture(std::int32_t type) const {
  return type >= 0 && type < STATUS_EFFECT_NUM ? statusEffectTextures[static_cast<std::size_t>(type)] : nullptr;
}

std::optional<std::pair<std::string_view, std::string_view>> QuestUILayer::getChangeStatusLook(std::int32_t kind) {
  static constexpr std::pair<std::string_view, std::string_view> looks[] = {
      {"efx-change_state", "battle_change_state"}, {"efx-buff", "battle_buff"}, {"efx-debuff", "battle_debuff"}};
  if (kind < 0 || kind >= static_cast<std::int32_t>(std::size(looks))) return std::nullopt;
  return looks[static_cast<std::size_t>(kind)];
}

void QuestUILayer::playChangeStatusEffect(std::int32_t kind, const Ref<DisplayObject>& anchor, Point offset) {
  const auto look = getChangeStatusLook(kind);
  if (!look) return;
  playBattleEffect(std::string(look->first), anchor, offset);
  SoundManager::playEffect(look->second);
}

Ref<Texture> QuestUILayer::getEnemyTargetTimerTexture(std::int32_t job) const {
  const bool known = job >= 0 && job < static_cast<std::int32_t>(enemyTargetTimerTextures.size());
  return known ? enemyTargetTimerTextures[static_cast<std::size_t>(job)] : nullptr;
}

Ref<PlayerUI> QuestUILayer::getPlayerUI(std::int32_t playerIndex) const {
  return playerGroup ? playerGroup->getPlayerUI(playerIndex) : nullptr;
}
Ref<EnemyUI> QuestUILayer::getEnemyUI(std::int32_t enemyIndex) const {
  return enemyGroup ? enemyGroup->getEnemyUI(enemyIndex) : nullptr;
}
Ref<EnemyUI> QuestUILayer::getFrontEnemyUI() const {
  return enemyGroup ? enemyGroup->getFrontEnemyUI() : nullptr;
}
std::int32_t QuestUILayer::getFrontEnemyIndex() const {
  return enemyGroup ? enemyGroup->getFrontEnemyIndex() : 0;
}
Ref<DisplayObject> QuestUILayer::getEnemyPosition(std::int32_t enemyIndex) const {
  const Ref<EnemyUI> enemy = getEnemyUI(enemyIndex);
  return enemy ? enemy->getDisplaySprite() : nullptr;
}
Ref<CollaboPlayerUI> QuestUILayer::getCollaboPlayerUI(std::int32_t playerIndex) const {
  return collaboPlayerGroup ? collaboPlayerGroup->getCollaboPlayerUI(playerIndex) : nullptr;
}

void QuestUILayer::removeEnterFrame() {
  if (enemyGroup) enemyGroup->removeEnterFrame();
  if (playerGroup) playerGroup->removeEnterFrame();
}

void QuestUILayer::changePhaseSprite(const Ref<BuiltLayout>& nextLayout, RootCallback callback, double time) {
  const std::uint32_t change = ++phaseSpriteChanges;
  if (!nextLayout) {
    phaseInterpolator.dispose();
    if (currentPhaseSprite) currentPhaseSprite->removeFromParent();
    currentPhaseSprite = nullptr;
    if (std::exchange(phaseSpriteLocked, false) && control) control->unlockInputForPhase();
    if (callback) callback(nullptr);
    return;
  }
  // One lock however many changes overlap: a change that comes before the last one's swap takes its lock over.
  if (!phaseSpriteLocked && control) {
    control->lockInputForPhase();
    phaseSpriteLocked = true;
  }
  const Ref<DisplayObject> root = nextLayout->object;
  // The interpolator puts the new layout's elements back to their layout poses before it morphs into them.
  phaseInterpolator.changeToNextSpriteDirectly(
      nextLayout, time, bind([this, change, root, callback] {
        if (change == phaseSpriteChanges && std::exchange(phaseSpriteLocked, false) && control) {
          control->unlockInputForPhase();
        }
        if (currentPhaseSprite && currentPhaseSprite != root) {
          currentPhaseSprite->removeFromParent();
        }
        currentPhaseSprite = root;
        phaseContainer->addChildAt(root, 0);
        if (callback) callback(root);
      }));
}

void QuestUILayer::setPhaseTouchable(bool touchable) {
  phaseContainer->setTouchable(touchable);
  if (playerGroup) playerGroup->setTouchable(touchable);
}
void QuestUILayer::setPhaseVisible(bool visible) {
  phaseContainer->setVisible(visible);
}

void QuestUILayer::initAtBattle(Action callback) {
  if (!control || !playerGroup || !enemyGroup) {
    if (callback) callback();
    return;
  }
  const std::vector<Ref<PlayerModel>>& players = control->getPlayerModels();
  const std::vector<Ref<EnemyModel>>& enemies = control->getEnemyModels();
  const std::vector<std::string> movies = skillMoviesOf(players, enemies);
  // One count for each panel, each enemy and each skill movie; the last of them to be ready calls back.
  auto remaining =
      std::make_shared<std::size_t>(std::min<std::size_t>(players.size(), PlayerGroupUI::NUM_SLOTS) +
                                    std::min<std::size_t>(enemies.size(), EnemyGroupUI::NUM_SLOTS) + movies.size());
  const Action done = bindStatic([remaining, callback] {
    if (*remaining > 0 && --*remaining == 0 && callback) callback();
  });
  if (*remaining == 0) {
    if (callback) callback();
    return;
  }
  initSkillWidgets();
  popupBattleLog->prepareForBattle(players, enemies);
  playerGroup->initPlayers(players, done);
  enemyGroup->initEnemies(enemies, done);
  // A movie on the device counts at once; any other is fetched first.
  RsrcManager& resources = RsrcManager::getInstance();
  for (const std::string& path : movies) {
    const std::optional<std::string> cached = resources.getCacheFile(path);
    const std::optional<std::string> packaged = resources.getPackageFile(path);
    if ((cached && Files::exists(*cached)) || (packaged && Files::exists(*packaged))) {
      done();
    } else {
      resources.download(path, bindStatic([done](const std::string& /*file*/) { done(); }));
    }
  }
}

void QuestUILayer::startBattlePlayer() {
  if (playerGroup) playerGroup->startBattle();
}
void QuestUILayer::showEnemies() {
  if (enemyGroup) enemyGroup->showEnemies(0);
}
void QuestUILayer::startBattleEnemies(std::int32_t delay) {
  if (enemyGroup) enemyGroup->startBattle(delay);
}
void QuestUILayer::showRareEnemyApperPerformance() {
  if (const Ref<EnemyUI> enemy = getEnemyUI(0)) enemy->showRareEnemyApperPerformance();
}

void QuestUILayer::finishBattleUI(bool isVictory) {
  if (!control || !playerGroup || !enemyGroup) return;
  if (statusBar) statusBar->hideExitButton();
  playerGroup->hideThinkingBalloonAllPlayers();
  if (control->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE) {
    swapFrontPlayerFromEnemy();
    playerGroup->showTargetMark(-1);
    playerGroup->returnFromTarget();
    enemyGroup->finishSkillTargetMode();
  } else {
    moveDownPlayerAndEnemyUI();
  }
  setEnemyUIMode(EnemyUI::MODE_NOT_TRIGGERABLE);
  setPlayerUIMode(PlayerUI::MODE_NOT_TRIGGERABLE);
  if (quizBackground) quizBackground->startQuizBackground();
  // The party takes its pose of the end; the fallen rise for it, won or lost.
  control->getSceneJuggler().delayCall(bind([this, isVictory] {
                                         for (int slot = 0; slot < PlayerGroupUI::NUM_SLOTS; ++slot) {
                                           const Ref<PlayerUI> panel = playerGroup->getPlayerUIAt(slot);
                                           if (!panel->getModel()) continue;
                                           panel->hideRevivalSprite();
                                           panel->changeCharacterState(isVictory ? "joy" : "attacked");
                                           if (!panel->getModel()->isAlive()) panel->startCharacterTween("revival");
                                         }
                                       }),
                                       FINISH_POSE_TIME);
  hideBattleItem();
  if (statusBar) {
    statusBar->hideStatusBarComponents();
    statusBar->hideBattleItemButton();
  }
  hideSkillButtonAndList();
  finishSkillCutin(false);
  hidePlayerCautionFrame();
}

void QuestUILayer::setPlayerUIMode(std::int32_t mode, TouchCallback triggered) {
  if (playerGroup) playerGroup->setMode(mode, std::move(triggered));
}
void QuestUILayer::setEnemyUIMode(std::int32_t mode, TouchCallback triggered) {
  if (enemyGroup) enemyGroup->setMode(mode, std::move(triggered));
}
void QuestUILayer::setEnemyRotationUIMode(std::int32_t mode) {
  if (enemyGroup) enemyGroup->setRotationUIMode(mode);
}

void QuestUILayer::moveUpPlayerAndEnemyUI() {
  if (playerGroup) playerGroup->moveUpPlayerUIAnswerPhase();
  if (enemyGroup) enemyGroup->moveUpEnemyGroupUI();
}
void QuestUILayer::moveCenterPlayerAndEnemyUIWithQuizBg() {
  if (playerGroup) playerGroup->moveCenterPlayerUIAnswerPhase();
  if (enemyGroup) enemyGroup->moveCenterEnemyGroupUI();
}
void QuestUILayer::moveDownPlayerAndEnemyUI() {
  if (playerGroup) playerGroup->moveDownPlayerUIAnswerPhase();
  if (enemyGroup) enemyGroup->moveDownEnemyGroupUI();
}

void QuestUILayer::swapFrontPlayerFromEnemy() {
  if (!playerGroup || !enemyGroup) return;
  const Ref<Sprite> party = playerGroup->getDisplaySprite();
  const Ref<Sprite> enemies = enemyGroup->getDisplaySprite();
  if (party->parent() != this || enemies->parent() != this) return;
  const int partyAt = getChildIndex(party);
  const int enemiesAt = getChildIndex(enemies);
  if (enemiesAt > partyAt) swapChildren(party, enemies);
}

void QuestUILayer::startResultPhase() {
  if (phaseContainer->parent() != this) return;
  // Above the status bar, below the tutorial's panels.
  const int below = getChildIndex(tutorialUI->getDisplaySprite());
  if (below >= 0) {
    setChildIndex(phaseContainer, below - 1);
    setChildIndex(emotionContainer, getChildIndex(phaseContainer));
  }
}

void QuestUILayer::processMyPlayerDieSkit(Action callback) {
  if (!control) {
    if (callback) callback();
    return;
  }
  control->setDecidedMyPlayerDie(true);
  setPhaseVisible(false);
  moveCenterPlayerAndEnemyUIWithQuizBg();
  QuestSceneControl* scene = control;
  scene->notifyStartSkit();
  scene->getSceneJuggler().delayCall(bindStatic([scene, callback] {
                                       if (callback) callback();
                                       scene->notifyFinishedSkit();
                                     }),
                                     DIE_SKIT_TIME);
}

void QuestUILayer::processDieMyPlayer() {
  if (!control) return;
  hideSkillList();
  control->getSceneJuggler().delayCall(bind([this] {
                                         if (!control || control->isInSkillPerformancePhase()) return;
                                         control->setDecidedMyPlayerDie(false);
                                         moveDownPlayerAndEnemyUI();
                                         control->changePhase(Phase::PHASE_QUIZ_CHOICE);
                                         setPhaseVisible(true);
                                       }),
                                       DIE_RETURN_TIME);
}

void QuestUILayer::playAttackPerformance(bool correct, double effectTime) {
  if (!control || !playerGroup) return;
  // The answer's power flies from the middle of the canvas into the own figure.
  if (const Ref<PlayerUI>& own = playerGroup->getMyPlayerUI(); own && own->getOriginDisplayObject()->stage()) {
    const Ref<EffectPlayer> flight =
        EffectPlayerManager::acquireEffectPlayer(correct ? "efx-attack_charge" : "efx-incorrectShoot");
    const Ref<Sprite>& figure = own->getOriginDisplayObject();
    const Rect bounds = figure->getBounds(figure.get());
    const Point end = Engine::getCoordGlobal(*figure, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    const Point start{Engine::sceneWidth / 2.0, Engine::sceneHeight / 2.0};
    const DisplayObject& canvas = Engine::getSceneContainer();
    const Point from = effectContainer->globalToLocal(canvas.localToGlobal(start));
    const Point to = effectContainer->globalToLocal(canvas.localToGlobal(end));
    flight->setX(from.x);
    flight->setY(from.y);
    flight->init(effectContainer);
    flight->start();
    TweenAnimator::startTween(flight, correct ? "MOVE_CORRECT_EFFECT" : "MOVE_INCORRECT_EFFECT",
                              {{"deltaX", to.x - from.x}, {"deltaY", to.y - from.y}, {"time", effectTime}});
  }
  control->getSceneJuggler().delayCall(bind([this, correct] {
                                         const Ref<PlayerUI>& own = playerGroup->getMyPlayerUI();
                                         if (!correct) return own->playAttackedAnime();
                                         own->playAttackAnime();
                                         if (own->getModel() && !own->getModel()->isAlive()) {
                                           own->onRevivalCountdownChanged();
                                         }
                                       }),
                                       effectTime);
}

void QuestUILayer::notifyGiveDamageToEnemy(std::int32_t playerIndex, std::int32_t enemyIndex, std::int32_t damage,
                                           bool critical) {
  attackEnemy(playerIndex, enemyIndex, damage,
              critical ? EnemyUI::DAMAGE_EFFECT_CRITICAL : EnemyUI::DAMAGE_EFFECT_NONE);
}

void QuestUILayer::attackEnemy(std::int32_t playerIndex, std::int32_t enemyIndex, std::int32_t damage,
                               std::int32_t effectType) {
  if (!control) return;
  const Ref<EnemyUI> enemy = getEnemyUI(enemyIndex);
  if (!enemy || !playerGroup) return;
  const Ref<PlayerUI> attacker = playerGroup->getPlayerUI(playerIndex);
  // A panel out of its normal state does not lunge, but the hit still lands.
  attacker->onAttack(enemyIndex, {});
  const Ref<PlayerModel>& player = attacker->getModel();
  const Ref<BookDef> book = player->getPlayerLeaderBookDef();
  enemy->onAttacked(damage, player->getPlayerJob(), effectType, book ? book->attackEffect : 0);
  if (BattleVoiceManager* voices = BattleVoiceManager::getInstance()) {
    voices->playLeaderVoice(*player, BookDef::BATTLE_SITUATION_ATTACK);
  }
  pushBattleLog(1, {player->getPlayerName(), enemy->getModel()->getBookDef()->name, std::to_string(damage)});
}

void QuestUILayer::notifyGiveDamageToPlayer(std::int32_t enemyIndex, std::int32_t playerIndex, std::int32_t damage,
                                            bool toAll, bool isSkill, std::int32_t ability) {
  if (!control || !playerGroup) return;
  const Ref<PlayerUI> panel = playerGroup->getPlayerUI(playerIndex);
  const Ref<EnemyUI> enemy = getEnemyUI(enemyIndex);
  QuestSceneControl* scene = control;
  scene->notifyStartSkit();
  const Action hit = bindStatic([scene, panel, enemy, damage, isSkill, ability] {
    if (!panel->isDisposed()) {
      BattleVoiceManager* voices = BattleVoiceManager::getInstance();
      if (voices && enemy && enemy->getModel()) {
        voices->playEnemyVoice(*enemy->getModel(), BookDef::BATTLE_SITUATION_ATTACK);
      }
      if (ability == AbilityParam::TYPE_DAMAED_AVOIDANCE) {
        panel->showBarrierEffect();
      } else {
        const Ref<BookDef> book = enemy ? enemy->getModel()->getBookDef() : nullptr;
        panel->onAttacked(damage, book ? book->attackEffect : 0, isSkill);
        if (book && panel->getModel()) {
          scene->getUILayer().pushBattleLog(0,
                                            {book->name, panel->getModel()->getPlayerName(), std::to_string(damage)});
        }
        scene->getProxy().delegate(ENEMY_HIT_HOOK, {}, ENEMY_HIT_HOOK_DELAY);
      }
    }
    scene->notifyFinishedSkit();
  });
  if (!enemy) return hit();
  enemy->onAttack(playerIndex, toAll, hit);
}

void QuestUILayer::notifyPerformChanceQuizToEnemy(const Ref<ChanceQuizParam>& param, std::int32_t playerIndex,
                                                  std::int32_t enemyIndex, std::int32_t value,
                                                  std::int32_t damageEffectType) {
  // Only an attack shows; the other kinds change nothing on the enemy.
  if (param && param->type == SkillDef::CHANCEQUIZ_TYPE_ATTACK)
    attackEnemy(playerIndex, enemyIndex, value, damageEffectType);
}

void QuestUILayer::notifyGiveHealingToPlayer(std::int32_t healerIndex, std::int32_t healeeIndex, std::int32_t healingHp,
                                             bool skipEffect) {
  if (!playerGroup) return;
  const Ref<PlayerUI> healee = playerGroup->getPlayerUI(healeeIndex);
  healee->onHealed(healingHp, control ? control->getPlayerPosition(healerIndex) : 0, skipEffect);
  // The own player thanks for a heal, its own too.
  BattleVoiceManager* voices = BattleVoiceManager::getInstance();
  if (voices && control && healeeIndex == control->getMyPlayerIndex() && healee->getModel()) {
    voices->playLeaderVoice(*healee->getModel(), BookDef::BATTLE_SITUATION_BUFF);
  }
  pushBattleLog(2, {playerGroup->getPlayerUI(healerIndex)->getModel()->getPlayerName(),
                    healee->getModel()->getPlayerName(), std::to_string(healingHp)});
}

void QuestUILayer::notifyGiveHealingToEnemy(std::int32_t healeeIndex, std::int32_t healingHp, bool skipEffect) {
  const Ref<EnemyUI> enemy = getEnemyUI(healeeIndex);
  if (!enemy) return;
  enemy->onHealed(healingHp, skipEffect);
  pushBattleLog(3, {enemy->getModel()->getBookDef()->name, std::to_string(healingHp)});
}

void QuestUILayer::notifyLossHpToPlayer(std::int32_t playerIndex, std::int32_t damage) {
  if (playerGroup) playerGroup->getPlayerUI(playerIndex)->onAttacked(damage, -1);
}

void QuestUILayer::notifyLossHpToEnemy(std::int32_t enemyIndex, std::int32_t playerIndex, std::int32_t damage) {
  const Ref<EnemyUI> enemy = getEnemyUI(enemyIndex);
  if (!enemy || !control) return;
  const std::int32_t job = playerIndex >= 0 ? control->getPlayerModel(playerIndex)->getPlayerJob() : 0;
  enemy->onAttacked(damage, job, EnemyUI::DAMAGE_EFFECT_NONE, -1);
}

void QuestUILayer::notifyGainHpToPlayer(std::int32_t /*healerIndex*/, std::int32_t healeeIndex,
                                        std::int32_t healingHp) {
  if (playerGroup) playerGroup->getPlayerUI(healeeIndex)->onHealed(healingHp);
}

void QuestUILayer::notifyGainHpToEnemy(std::int32_t healeeIndex, std::int32_t healingHp) {
  if (const Ref<EnemyUI> enemy = getEnemyUI(healeeIndex)) enemy->onHealed(healingHp);
}

void QuestUILayer::notifyGiveChanceQuizToPlayer(std::int32_t, std::int32_t) {}

void QuestUILayer::notifyPerformChanceQuizToPlayer(const Ref<ChanceQuizParam>& param, std::int32_t /*fromIndex*/,
                                                   std::int32_t playerIndex, std::int32_t value) {
  if (!param || !control || !playerGroup) return;
  const Ref<PlayerModel> player = control->getPlayerModel(playerIndex);
  if (param->type == 10) {
    player->increaseHp(value);
    playerGroup->getPlayerUI(playerIndex)->onHealed(value);
  } else if (param->type == 20 || param->type == 21) {
    player->addSkillPoint(value);
    if (playerIndex == control->getMyPlayerIndex()) return updateSkillConditions();
    refreshSkillPointsLater(playerIndex);
  }
}

void QuestUILayer::refreshSkillPointsLater(std::int32_t playerIndex) {
  if (!control) return;
  control->getSceneJuggler().delayCall(bind([this, playerIndex] {
                                         if (playerGroup) playerGroup->getPlayerUI(playerIndex)->onSkillPointChanged();
                                       }),
                                       OTHER_PANEL_REFRESH_TIME);
}

void QuestUILayer::notifyPerformAbilityAtStart(std::int32_t playerIndex, const WireList<IntList>& abilities) {
  if (!control || !playerGroup) return;
  const Ref<PlayerUI> panel = playerGroup->getPlayerUI(playerIndex);
  for (const IntList& ability : abilities) {
    const std::int32_t type = ability.getOr(0, -1);
    Logger::debug("notifyPerformAbilityAtStart type:{}", type);
    if (type == AbilityParam::TYPE_STATUS_SKILL_POWEER_UP || type == AbilityParam::TYPE_STATUS_SKILL_CHARGED) {
      panel->playEffect("efx-shield");
    }
    pushBattleLog(9, {panel->getModel()->getPlayerName(), VyxUtil::getAbilityNameText(type)});
  }
}

void QuestUILayer::notifyPerformAbility(std::int32_t playerIndex, const WireList<IntList>& abilities) {
  if (!control || !playerGroup) return;
  const Ref<PlayerModel> player = control->getPlayerModel(playerIndex);
  const Ref<PlayerUI> panel = playerGroup->getPlayerUI(playerIndex);
  const bool own = playerIndex == control->getMyPlayerIndex();
  for (const IntList& ability : abilities) {
    const std::int32_t type = ability.getOr(0, -1);
    const std::int32_t value = ability.getOr(1);
    Logger::debug("QUEST_S_ABILITY_PERFORMED - notifyPerformAbility type:{}", type);
    std::string_view effect = "efx-shield";
    if (type == AbilityParam::TYPE_CORRECT_HP_HEAL) {
      player->increaseHp(value);
      panel->onHealed(value);
    } else if (type == AbilityParam::TYPE_CORRECT_SP_BONUS || type == AbilityParam::TYPE_CORRECT_CHAIN_SP_BONUS) {
      player->addSkillPoint(value);
      if (own) {
        updateSkillConditions();
        panel->onSkillPointChanged(true);
      } else {
        refreshSkillPointsLater(playerIndex);
      }
    } else if (type == AbilityParam::TYPE_STATUS_SKILL_POWEER_UP || type == AbilityParam::TYPE_STATUS_SKILL_CHARGED) {
      effect = "efx-revive";
    }
    // A heal shows as its number; every other ability flashes on the panel.
    if (type != AbilityParam::TYPE_CORRECT_HP_HEAL) panel->playEffect(std::string(effect));
    pushBattleLog(9, {player->getPlayerName(), VyxUtil::getAbilityNameText(type)});
  }
}
void QuestUILayer::pushBattleLog(std::int32_t type, const std::vector<std::string>& args) {
  const std::string text = BattleLogDialog::getBattleLog(type, args);
  popupBattleLog->pushBattleLog(type, text);
  if (battleLogDialog) battleLogDialog->pushBattleLog(text);
}

void QuestUILayer::rotateEnemies(std::int32_t frontIndex, std::int32_t rotationTime) {
  if (enemyGroup) enemyGroup->rotateEnemies(frontIndex, rotationTime);
}
void QuestUILayer::stopEnemyRotation() {
  if (enemyGroup) enemyGroup->stopTimer();
}
void QuestUILayer::setEnabledSuspendEnemyAttackTimer(bool enabled) {
  if (enemyGroup) enemyGroup->setEnabledSuspendAttackTimer(enabled);
}
void QuestUILayer::chargeEnemyAttackTimer(std::int32_t percent) {
  if (enemyGroup) enemyGroup->chargeAttackTimer(percent);
}

void QuestUILayer::showBattleLog() {
  if (battleLogOpening || battleLogDialog) return;
  battleLogOpening = true;
  BattleLogDialog::show(bind([this](const Ref<BattleLogDialog>& dialog) {
                          battleLogOpening = false;
                          battleLogDialog = dialog;
                          dialog->start(popupBattleLog->getBattleLogList());
                        }),
                        bind(&QuestUILayer::hideBattleLog));
  popupBattleLog->setInvisiblePopupBattleLog(true);
  hideStatusBar();
}

void QuestUILayer::hideBattleLog() {
  if (!battleLogDialog) return;
  Engine::popScene(battleLogDialog);
  battleLogDialog = nullptr;
  popupBattleLog->setInvisiblePopupBattleLog(false);
}
void QuestUILayer::showBattleItem() {
  // A dialog still setting itself up is not shown yet, but it is on its way.
  const auto pushed = [this] {
    const std::vector<Ref<BaseScene>> scenes = Engine::getScenes();
    return std::ranges::find(scenes, battleItemDialog.as<BaseScene>()) != scenes.end();
  };
  if (!control || (battleItemDialog && (battleItemDialog->isShow() || pushed()))) return;
  battleItemDialog = BattleItemDialog::show(control, bind(&QuestUILayer::hideBattleItem), battleItemDialog);
}

void QuestUILayer::hideBattleItem() {
  if (!battleItemDialog || !battleItemDialog->isShow()) return;
  battleItemDialog->hide();
  hideStatusBar();
}

void QuestUILayer::startBattleItemCooldownTimer(std::int32_t time) {
  if (const Ref<PlayerMyselfUI> own = playerGroup ? playerGroup->getPlayerMyselfUI() : nullptr) {
    own->startBattleItemCooldownTimer(time);
  }
}
bool QuestUILayer::isInBattleItemColldown() const {
  const Ref<PlayerMyselfUI> own = playerGroup ? playerGroup->getPlayerMyselfUI() : nullptr;
  return own && own->isInBattleItemColldown();
}
void QuestUILayer::hideStatusBarComponents() {
  hideStatusBar();
  hideBattleItem();
  hideBattleLog();
}

void QuestUILayer::playBattleEffect(const std::string& effectName, const Ref<DisplayObject>& anchor, Point offset) {
  if (!anchor || anchor->isDisposed() || !anchor->stage()) return;
  const Ref<EffectPlayer> effect = EffectPlayerManager::acquireEffectPlayer(effectName);
  placeOver(effect, effectContainer, anchor, offset);
  effect->init(effectContainer);
  effect->start();
}

void QuestUILayer::playDamageBackdrop(const std::string& effectName, const Ref<DisplayObject>& anchor, Point offset) {
  if (!anchor || anchor->isDisposed() || !anchor->stage()) return;
  const Ref<EffectPlayer> effect = EffectPlayerManager::acquireEffectPlayer(effectName);
  placeOver(effect, damagePopupContainer, anchor, offset);
  // Behind every number that the container holds.
  effect->init(damagePopupContainer);
  damagePopupContainer->setChildIndex(effect, 0);
  effect->start();
}

void QuestUILayer::playAttack(std::int32_t attackEffect, const Ref<DisplayObject>& anchor, Point offset) {
  playBattleEffect(VyxUtil::getNormalAttackEffectName(attackEffect), anchor, offset);
  SoundManager::playEffect(VyxUtil::getAttackSoundEffect(attackEffect));
}

void QuestUILayer::hideStatusBar() {
  if (onHideStatusBar) onHideStatusBar();
}
void QuestUILayer::showQuestStart() {
  if (questNotice) questNotice->showQuestStart();
}

void QuestUILayer::showQuestFinish(bool win, Action callback) {
  if (questNotice) return questNotice->showQuestFinish(win, std::move(callback));
  if (callback) callback();
}

void QuestUILayer::showHurryUp(const IntList& hurryUpParam) {
  if (hurryUp) hurryUp->showHurryUp(hurryUpParam);
}
void QuestUILayer::hideHurryUp() {
  if (hurryUp) hurryUp->hideHurryUp();
}
void QuestUILayer::showPlayerCautionFrame(double percent) {
  if (dyingOverlay) dyingOverlay->show(percent);
}
void QuestUILayer::hidePlayerCautionFrame() {
  if (dyingOverlay && dyingOverlay->isShown()) dyingOverlay->hide();
}

void QuestUILayer::startTimeAttack(std::int32_t time) {
  if (timeAttack) timeAttack->startTimeAttack(time);
}
void QuestUILayer::resumeTimeAttack(std::int32_t startTime, std::int32_t time) {
  if (timeAttack) timeAttack->resumeTimeAttack(startTime, time);
}
void QuestUILayer::finishTimeAttack(std::int32_t time) {
  if (timeAttack) timeAttack->finishTimeAttack(time);
}
std::int32_t QuestUILayer::getTimeAttackElapsedTime() const {
  return timeAttack ? timeAttack->getElapsedTime() : 0;
}
void QuestUILayer::timeAttackStartSuspend() {
  if (timeAttack) timeAttack->startSuspend();
}
void QuestUILayer::timeAttackFinishSuspend() {
  if (timeAttack) timeAttack->finishSuspend();
}
void QuestUILayer::showFocusOverlay(const Ref<DisplayObject>& maskObject) {
  if (!focusOverlay) return;
  focusOverlay->setMaskObject(maskObject);
  focusOverlay->show();
}
void QuestUILayer::hideFocusOverlay() {
  if (focusOverlay) focusOverlay->hide();
}
void QuestUILayer::setTouchableTrigger(Action callback) {
  if (touchableField) touchableField->setTriggerable(std::move(callback));
}

void QuestUILayer::onDispose() {
  removeEnterFrame();
  if (playerGroup) playerGroup->dispose();
  if (enemyGroup) enemyGroup->dispose();
  if (questNotice) questNotice->dispose();
  if (hurryUp) hurryUp->dispose();
  if (dyingOverlay) dyingOverlay->dispose();
  if (timeAttack) timeAttack->dispose();
  if (touchableField) touchableField->dispose();
  popupBattleLog->dispose();
  if (focusOverlay) focusOverlay->dispose();
  if (quizBackground) quizBackground->dispose();
  if (messageWindow) messageWindow->dispose();
  battleLogDialog = nullptr;
  if (tutorialUI) tutorialUI->dispose();
  if (judgeUI) judgeUI->dispose();
  disposeSkillWidgets();
  currentPhaseSprite = nullptr;
  phaseInterpolator.dispose();
  phaseSpriteLocked = false;
  control = nullptr;
  statusEffectTextures = {};
  enemyTargetTimerTextures = {};
  Sprite::onDispose();
}

}  // namespace vyx
