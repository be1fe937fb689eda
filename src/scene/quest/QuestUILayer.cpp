/*
 * Implements the container that stacks the battle's widgets and passes the scene's orders on to
 * them. Widgets arrive through set-up tasks: setupForTask queues the layouts, effects, sounds and
 * textures, and assemble orders the built sprites once the queue reports completion. After that
 * initAtBattle fills the panels from the models and reports when panels, enemies and skill movies
 * are ready; finishBattleUI and startResultPhase then lead from the fight to the result. Most
 * calls are plain hand-overs that do nothing while their widget is null. State shared between
 * methods decides the rest: the phase input lock with its change counter, the flag for the
 * battle's end, and the hurry-up banner held back during a skill.
 */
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

// Seconds on the scene's juggler between finishBattleUI and the party's final pose.
constexpr double FINISH_POSE_TIME = 3;
/// A book's kinds of skill movie: a small cut-in, or the whole screen.
constexpr std::int32_t SMALL_SKILL_MOVIE = 1;
constexpr std::int32_t FULL_SKILL_MOVIE = 2;

/// The effects of a battle and how many of each are ready from the set-up on: as many as may play at once, so that
/// none is built while the battle runs. A change of state may reach the whole party at once. The clear's effect, the
/// largest of them, plays once, at the battle's end, when little else moves: it loads then, and holds no memory
/// through the battle.
constexpr std::pair<std::string_view, int> BATTLE_EFFECTS[] = {
    {"efx-heal", 6},           {"efx-change_state", 4},   {"efx-buff", 4},          {"efx-debuff", 4},
    {"efx-revive", 4},         {"efx-death", 4},          {"efx-shield", 4},        {"efx-paralyze", 2},
    {"efx-poison", 3},         {"efx-critical", 3},       {"efx-fire", 1},          {"efx-skillDamageMat", 4},
    {"efx-attack", 3},         {"efx-attack_scratch", 3}, {"efx-attack_shock", 3},  {"efx-attack_slash", 3},
    {"efx-attack_magic_1", 3}, {"efx-attack_magic_2", 3}, {"efx-focus", 1},         {"efx-get", 1},
    {"efx-cross", 1},          {"efx-critical2", 3},      {"efx-attack_charge", 1}, {"efx-incorrectShoot", 1},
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
  // In this branch x and y are written in the anchor's own space, because the anchor has become
  // the transformation parent; converting them to the container's space as well would apply the
  // anchor's position twice.
  if (effect->isLoaded() && !effect.as<EffectPlayerWrapper>()) {
    effect->setTransformationParent(anchor.get());
    effect->setX(offset.x);
    effect->setY(offset.y);
    return;
  }
  // The offset goes from the anchor's space to global space and from there into the container's.
  // The result is a snapshot: an anchor that moves later leaves this effect behind.
  const Point at = container->globalToLocal(anchor->localToGlobal(offset));
  effect->setX(at.x);
  effect->setY(at.y);
}

/// The skill movies that the battle may play, one for each resource: those of the party's books, and those of the
/// enemies' skills that call a party quiz.
std::vector<std::string> skillMoviesOf(const std::vector<Ref<PlayerModel>>& players,
                                       const std::vector<Ref<EnemyModel>>& enemies) {
  // Resources already listed. The caller counts the returned paths one by one, so a book carried
  // by two players must yield a single entry.
  std::vector<std::int32_t> seen;
  std::vector<std::string> movies;
  const auto add = [&](const Ref<BookDef>& book) {
    if (!book || std::ranges::find(seen, book->rsrc) != seen.end()) return;
    // Any other type has no movie to fetch. The resource is noted as seen only after this test, so
    // a later book with the same resource and a valid type is still added.
    if (book->skillMovieType != SMALL_SKILL_MOVIE && book->skillMovieType != FULL_SKILL_MOVIE) return;
    seen.push_back(book->rsrc);
    const bool small = book->skillMovieType == SMALL_SKILL_MOVIE;
    movies.push_back(makePathFromName(VyxUtil::getSkillMovieName(book->rsrc, small), ".mp4"));
  };
  for (const Ref<PlayerModel>& player : players) {
    for (const Ref<SkillBook>& book : player->getSkillBooks()) {
      // A player's list may hold empty places, hence the test before the book's definition is
      // read.
      if (book) add(book->getBookDef());
    }
  }
  for (const Ref<EnemyModel>& enemy : enemies) {
    // An enemy without a skill, or with one that skips the party quiz, adds no movie and so
    // nothing to wait for.
    if (enemy->getSkillDef() && !enemy->getSkillDef()->skipCollaboQuiz) add(enemy->getBookDef());
  }
  return movies;
}

}  // namespace

// These three widgets need no layout of their own here and exist from the start: setupForTask and
// assemble use the tutorial and the popup log without a null test. The control is kept as a plain
// pointer, so it has to outlive this layer up to onDispose, which clears it.
QuestUILayer::QuestUILayer(QuestSceneControl& control) : control(&control) {
  tutorialUI = make<TutorialUI>(make<Sprite>(), &control);
  popupBattleLog = make<PopupBattleLogManager>(&control);
  focusOverlay = make<FocusOverlaySprite>(&control);
}

// Queues the work and stacks the containers at once, while the layout widgets are still null. Each
// of them is set by its own callback when its layout is ready, in whatever order that happens, so
// nothing here may rely on one of them.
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
  // The manager takes one name for each player wanted, so a count becomes repetition: {"efx-heal",
  // 6} adds "efx-heal" six times.
  for (const auto& [name, count] : BATTLE_EFFECTS) effects.insert(effects.end(), count, std::string(name));
  EffectPlayerManager::prepareEffectPlayersForTask(queue, effects);
  for (const std::string_view sound : BATTLE_SOUNDS) SoundManager::loadEffectForTask(queue, sound);
  DamagePopup::setupForTask(queue);
  setupSkillWidgetsForTask(queue);
  tutorialUI->setupForTask(queue);
  // Loads "statusEffect0@image0" to "statusEffect0@image27". The type is captured by value, so
  // each texture lands in its own slot whatever the order of arrival.
  for (int type = 0; type < STATUS_EFFECT_NUM; ++type) {
    TextureCollector::loadTextureForTask(queue, "statusEffect0@image" + std::to_string(type),
                                         bind([this, type](const Ref<Texture>& texture) {
                                           statusEffectTextures[static_cast<std::size_t>(type)] = texture;
                                         }));
  }
  // The array's size sets the range of jobs, 0 to 3; a further job needs a larger array and a
  // tween name from getJobTweenName.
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
  // The tutorial's sprite goes in above the emotion container because assemble uses it as the mark
  // below which banners and overlays are inserted.
  addChild(tutorialUI->getDisplaySprite());
  addChild(frontestContainer);
  // Progress comes back through assemble, which waits for the full value before it touches the
  // widgets built by the tasks.
  queue->registerOnProgress(bind(&QuestUILayer::assemble));
}

void QuestUILayer::assemble(double progress) {
  // Progress can be reported several times. Values below 1 come too early, and the flag keeps a
  // repeated report of 1 from inserting the widgets again.
  if (progress < 1 || assembled) return;
  assembled = true;
  if (enemyGroup) enemyGroup->setupRotationCounter();
  // Indexes are looked up anew for each insertion, since the previous one has shifted them. From
  // background, skill, phase, the three insertions around the skill container give background,
  // enemies, quiz background, skill, party, phase. Reordering these lines changes what covers
  // what.
  if (enemyGroup) addChildAt(enemyGroup->getDisplaySprite(), getChildIndex(skillContainer));
  if (quizBackground) addChildAt(quizBackground->getDisplaySprite(), getChildIndex(skillContainer));
  if (playerGroup) addChildAt(playerGroup->getDisplaySprite(), getChildIndex(skillContainer) + 1);
  if (timeAttack) addChildAt(timeAttack->getDisplaySprite(), getChildIndex(effectContainer));
  addChildAt(popupBattleLog, getChildIndex(emotionContainer));
  // The banners and the caution frame lie above the status bar and below the tutorial's panels.
  const Ref<Sprite> tutorial = tutorialUI->getDisplaySprite();
  // Each insertion at the tutorial's index lands directly below it and above the one before.
  // Bottom to top this gives hurry-up banner, caution frame, focus overlay, tutorial, and then the
  // message window, which is placed one above.
  if (hurryUp) addChildAt(hurryUp->getDisplaySprite(), getChildIndex(tutorial));
  if (dyingOverlay) addChildAt(dyingOverlay->getDisplaySprite(), getChildIndex(tutorial));
  addChildAt(focusOverlay, getChildIndex(tutorial));
  if (messageWindow) addChildAt(messageWindow->getDisplay(), getChildIndex(tutorial) + 1);
  // Comes last, when the party, the enemies and the overlays already have their places in the
  // stack.
  stackSkillWidgets();
}

Ref<Texture> QuestUILayer::getStatusEffectTexture(std::int32_t type) const {
  // Types run from 0 to 27; a number outside that range gives null instead of reading past the
  // array.
  return type >= 0 && type < STATUS_EFFECT_NUM ? statusEffectTextures[static_cast<std::size_t>(type)] : nullptr;
}

// Kinds 0 to 2 index the table directly, so its order is part of the meaning of the number. The
// views point at string literals and stay valid after the call.
std::optional<std::pair<std::string_view, std::string_view>> QuestUILayer::getChangeStatusLook(std::int32_t kind) {
  static constexpr std::pair<std::string_view, std::string_view> looks[] = {
      {"efx-change_state", "battle_change_state"}, {"efx-buff", "battle_buff"}, {"efx-debuff", "battle_debuff"}};
  if (kind < 0 || kind >= static_cast<std::int32_t>(std::size(looks))) return std::nullopt;
  return looks[static_cast<std::size_t>(kind)];
}

// Effect and sound come from the same table entry. The sound does not depend on the anchor: if
// that has left the stage, playBattleEffect shows nothing and the sound still plays.
void QuestUILayer::playChangeStatusEffect(std::int32_t kind, const Ref<DisplayObject>& anchor, Point offset) {
  const auto look = getChangeStatusLook(kind);
  if (!look) return;
  playBattleEffect(std::string(look->first), anchor, offset);
  SoundManager::playEffect(look->second);
}

Ref<Texture> QuestUILayer::getEnemyTargetTimerTexture(std::int32_t job) const {
  // The upper bound is taken from the array, so it follows a change of its size; with four
  // textures, job 4 gives null.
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
  // Before the group is built the answer is 0, which is also a valid enemy index; a caller that
  // must tell the two apart can ask getFrontEnemyUI for null.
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
  // Numbers this change so that its callback can tell whether it is still the latest. If change 1
  // takes the lock and change 2 starts before the swap, callback 1 finds 1 against 2 and leaves
  // the lock alone, and callback 2 releases it.
  const std::uint32_t change = ++phaseSpriteChanges;
  // A null layout clears the phase area at once: a running morph is dropped, the shown root is
  // removed, the lock is given back and the callback gets null before this call returns.
  if (!nextLayout) {
    phaseInterpolator.dispose();
    if (currentPhaseSprite) currentPhaseSprite->removeFromParent();
    currentPhaseSprite = nullptr;
    // The exchange clears the flag while reading it, so one lock is released at most once. After
    // forgetPhaseSpriteLock the flag is already false and no unlock is sent for a lock that the
    // scene has dropped itself.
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
        // The counter is compared first, so an overtaken change does not even clear the flag that
        // the later change relies on.
        if (change == phaseSpriteChanges && std::exchange(phaseSpriteLocked, false) && control) {
          control->unlockInputForPhase();
        }
        // When the layout shown is changed to itself, its root must stay where it is rather than
        // be removed as the old one.
        if (currentPhaseSprite && currentPhaseSprite != root) {
          currentPhaseSprite->removeFromParent();
        }
        currentPhaseSprite = root;
        // Index 0 puts the layout beneath whatever else the phase container holds.
        phaseContainer->addChildAt(root, 0);
        if (callback) callback(root);
      }));
}

void QuestUILayer::setPhaseTouchable(bool touchable) {
  phaseContainer->setTouchable(touchable);
  if (playerGroup) playerGroup->setTouchable(touchable);
}
void QuestUILayer::setPhaseVisible(bool visible) {
  // While battleOver is set a request to show is turned into hiding and is not remembered, so the
  // area has to be shown again after startResultPhase has cleared the flag.
  phaseContainer->setVisible(visible && !battleOver);
}

void QuestUILayer::initAtBattle(Action callback) {
  // Without a control or one of the groups there is nothing to fill, yet the callback still runs
  // so that the caller's sequence goes on.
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
  // The count is shared because the callbacks outlive this method. Two players, three enemies and
  // two movies, all within the slots, start it at 7, and the seventh call reports. The test
  // against 0 keeps a surplus call from wrapping the unsigned number or reporting twice.
  const Action done = bindStatic([remaining, callback] {
    if (*remaining > 0 && --*remaining == 0 && callback) callback();
  });
  // With nothing to wait for, no one would ever call done, so the report is made here.
  if (*remaining == 0) {
    if (callback) callback();
    return;
  }
  // The full count is fixed before any of this starts, since done may run inside these calls;
  // counting while starting could reach 0 after the first item.
  initSkillWidgets();
  popupBattleLog->prepareForBattle(players, enemies);
  playerGroup->initPlayers(players, done);
  enemyGroup->initEnemies(enemies, done);
  // A movie on the device counts at once; any other is fetched first.
  RsrcManager& resources = RsrcManager::getInstance();
  for (const std::string& path : movies) {
    const std::optional<std::string> cached = resources.getCacheFile(path);
    const std::optional<std::string> packaged = resources.getPackageFile(path);
    // A path alone is not enough: the file must exist in the cache or in the package for the movie
    // to count without a download.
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
  // The performance belongs to the enemy of index 0, whichever enemy stands in front.
  if (const Ref<EnemyUI> enemy = getEnemyUI(0)) enemy->showRareEnemyApperPerformance();
}

void QuestUILayer::finishBattleUI(bool isVictory) {
  if (!control || !playerGroup || !enemyGroup) return;
  // Set before anything else is changed, so that a phase step that still asks for the area during
  // the closing moves cannot bring it back.
  battleOver = true;
  setPhaseVisible(false);
  // The bar's buttons stay away from now on, whatever a step of the last turn still shows.
  if (statusBar) statusBar->finishBattle();
  playerGroup->hideThinkingBalloonAllPlayers();
  // A battle that ends during the choice of a skill's target has panels and enemies in their
  // target places. That arrangement is undone piece by piece: stacking order, target mark, panels,
  // enemy mode. In other phases the ordinary move down is enough.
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
                                         // Goes through the slots rather than the players' server
                                         // indexes, and skips slots that have no model. Whether a
                                         // player is alive is read when the delay ends, not when
                                         // the battle was decided.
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
  if (statusBar) statusBar->hideStatusBarComponents();
  hideSkillButtonAndList();
  // Closes a cut-in that may still be on the screen, reporting false as its result.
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
  // Child indexes can only be compared when both sprites are direct children of this layer, which
  // they become in assemble.
  if (party->parent() != this || enemies->parent() != this) return;
  const int partyAt = getChildIndex(party);
  const int enemiesAt = getChildIndex(enemies);
  // Swaps only when the enemies lie above the party, so repeated calls do no harm; in the order
  // that assemble sets up, the call changes nothing.
  if (enemiesAt > partyAt) swapChildren(party, enemies);
}

void QuestUILayer::startResultPhase() {
  // Lets setPhaseVisible show the area again, but does not show it by itself. It comes before the
  // parent test, so the flag is cleared even when the container is elsewhere.
  battleOver = false;
  if (phaseContainer->parent() != this) return;
  // Above the status bar, below the tutorial's panels.
  const int below = getChildIndex(tutorialUI->getDisplaySprite());
  if (below >= 0) {
    // Moving a child upwards first takes it out, which lowers those above by one. With phase at 2,
    // emotion at 4 and the tutorial at 5, the phase container goes to 4, just below the tutorial;
    // emotion, then at 3, is set to 4 and ends directly above it.
    setChildIndex(phaseContainer, below - 1);
    setChildIndex(emotionContainer, getChildIndex(phaseContainer));
  }
}

void QuestUILayer::releaseFightEffects() {
  // An effect's sheet is named after its layout; the party quizzes' effects are in the pool too.
  const std::vector<std::string> effects = EffectPlayerManager::pooledNames();
  EffectPlayerManager::disposeCache();
  for (const std::string& name : effects) TextureCollector::clearAtName(name);
  // This effect is not among those prepared in BATTLE_EFFECTS, so its sheet is cleared by its own
  // name.
  TextureCollector::clearAtName(QuestNoticeUI::CLEAR_EFFECT);
}

// The line is formatted once and used twice. The popup manager's list is what a log dialog starts
// from when it opens, so a dialog is told directly only while it is open.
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
  // Bridges the time between the request and the dialog's arrival, when battleLogDialog is still
  // null; without it a second tap would ask for a second dialog.
  battleLogOpening = true;
  BattleLogDialog::show(bind([this](const Ref<BattleLogDialog>& dialog) {
                          battleLogOpening = false;
                          battleLogDialog = dialog;
                          // Starts from the list as it stands now, so lines pushed while the
                          // dialog was on its way are included.
                          dialog->start(popupBattleLog->getBattleLogList());
                        }),
                        bind(&QuestUILayer::hideBattleLog));
  popupBattleLog->setInvisiblePopupBattleLog(true);
  hideStatusBar();
}

void QuestUILayer::hideBattleLog() {
  if (!battleLogDialog) return;
  Engine::popScene(battleLogDialog);
  // Letting go of the dialog is what allows showBattleLog to open a new one, and stops
  // pushBattleLog from writing to a closed one.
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
  // The earlier dialog, or null the first time, is passed along so that it can be used again.
  battleItemDialog = BattleItemDialog::show(control, bind(&QuestUILayer::hideBattleItem), battleItemDialog);
}

void QuestUILayer::hideBattleItem() {
  // This is also the dialog's own close callback, so it may be reached more than once; a dialog
  // that is not shown is left alone. The reference is kept for the next opening.
  if (!battleItemDialog || !battleItemDialog->isShow()) return;
  battleItemDialog->hide();
  hideStatusBar();
}

void QuestUILayer::startBattleItemCooldownTimer(std::int32_t time) {
  if (const Ref<PlayerMyselfUI> own = playerGroup ? playerGroup->getPlayerMyselfUI() : nullptr) {
    own->startBattleItemCooldownTimer(time);
  }
}
// The cooldown is kept by the own player's panel; as long as there is no such panel the answer is
// false.
bool QuestUILayer::isInBattleItemColldown() const {
  const Ref<PlayerMyselfUI> own = playerGroup ? playerGroup->getPlayerMyselfUI() : nullptr;
  return own && own->isInBattleItemColldown();
}
// hideBattleItem folds the status bar too when it closes a dialog, so the fold action can run
// twice within this call.
void QuestUILayer::hideStatusBarComponents() {
  hideStatusBar();
  hideBattleItem();
  hideBattleLog();
}

void QuestUILayer::playBattleEffect(const std::string& effectName, const Ref<DisplayObject>& anchor, Point offset) {
  // An anchor that is gone or off the stage has no place on the screen, so the effect is skipped.
  // The test comes before a player is taken from the pool.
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
  // Played even if the anchor has left the stage and the blow itself stays unseen.
  SoundManager::playEffect(VyxUtil::getAttackSoundEffect(attackEffect));
}

void QuestUILayer::hideStatusBar() {
  if (onHideStatusBar) onHideStatusBar();
}
void QuestUILayer::showQuestStart() {
  if (questNotice) questNotice->showQuestStart();
}

void QuestUILayer::showQuestFinish(bool win, Action callback) {
  // Without the banner widget the callback runs at once, so whatever follows the finish is not
  // left waiting.
  if (questNotice) return questNotice->showQuestFinish(win, std::move(callback));
  if (callback) callback();
}

void QuestUILayer::showHurryUp(const IntList& hurryUpParam) {
  if (!hurryUp) return;
  // Both stand in the band between the log's line and the question: one text across the other reads as neither.
  if (isSkillShowing()) return holdHurryUp(hurryUpParam);
  hurryUp->showHurryUp(hurryUpParam);
}
void QuestUILayer::hideHurryUp() {
  // Emptying the held banner also ends the polling: a look still scheduled finds nothing and sets
  // no further one.
  heldHurryUp.reset();
  if (hurryUp) hurryUp->hideHurryUp();
}
void QuestUILayer::holdHurryUp(const IntList& hurryUpParam) {
  // A newer banner replaces the one that waits, so just the latest numbers are shown after the
  // skill.
  heldHurryUp = hurryUpParam;
  if (!control) return;
  JugglerEx& juggler = control->getSceneJuggler();
  // A look already scheduled is removed before the next is set, which keeps a single one pending
  // however often a banner is held. If a skill stays for 0.25 seconds, the looks at 0.1 and 0.2
  // hold the banner again and the one at 0.3 shows it.
  juggler.removeDelayedCalls(bind(&QuestUILayer::showHeldHurryUp));
  juggler.delayCall(bind(&QuestUILayer::showHeldHurryUp), HELD_BANNER_LOOK);
}
void QuestUILayer::showHeldHurryUp() {
  if (!heldHurryUp) return;
  // Copied and cleared before the call, because showHurryUp may hold the banner again; clearing
  // afterwards would drop what it has just stored.
  const IntList hurryUpParam = *heldHurryUp;
  heldHurryUp.reset();
  showHurryUp(hurryUpParam);
}
void QuestUILayer::showPlayerCautionFrame(double percent) {
  if (dyingOverlay) dyingOverlay->show(percent);
}
void QuestUILayer::hidePlayerCautionFrame() {
  // Called at the battle's end whether or not the frame is up, so the hiding is started only for a
  // frame that is shown.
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
  // The mask is set before showing, so the overlay does not appear with the previous object's
  // cut-out.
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
  // Per-frame work of party and enemies stops first, while both groups are still whole.
  removeEnterFrame();
  if (playerGroup) playerGroup->dispose();
  if (enemyGroup) enemyGroup->dispose();
  if (questNotice) questNotice->dispose();
  if (hurryUp) hurryUp->dispose();
  if (dyingOverlay) dyingOverlay->dispose();
  if (timeAttack) timeAttack->dispose();
  if (touchableField) touchableField->dispose();
  // Needs no null test, having been made in the constructor; the layout widgets are tested because
  // the layer may be disposed of before its set-up has finished.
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
  // Only the layer's own note of the lock is cleared; no unlock is sent to the scene from here.
  phaseSpriteLocked = false;
  // From here on the methods that test the control, such as initAtBattle, finishBattleUI and
  // holdHurryUp, fall back to doing nothing with the scene.
  control = nullptr;
  statusEffectTextures = {};
  enemyTargetTimerTextures = {};
  // The base class comes last, after the widgets that live in this sprite have been released.
  Sprite::onDispose();
}

}  // namespace vyx
