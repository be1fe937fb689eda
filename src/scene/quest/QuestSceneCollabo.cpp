#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "protocol/PacketUtil.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "scene/quest/BattleVoiceManager.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestProxy.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/ui/CollaboPlayerUI.h"
#include "scene/quest/ui/EnemyUI.h"
#include "scene/quest/ui/PlayerUI.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/SkillCutinUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

/// The last form of cooperative quiz.
constexpr std::int32_t LAST_COLLABO_TYPE = 6;
/// The pause before the quiz's tutorial paragraph, in seconds.
constexpr double COLLABO_START_PROXY_DELAY = 1;
/// The pause before the movie of a skill that skips its quiz, in seconds.
constexpr double CHANCE_MOVIE_DELAY = 0.5;
/// How long the owner's panel burns when its skill takes effect without its quiz.
constexpr double SKIPPED_QUIZ_FIRE_TIME = 2;

double seconds(std::int32_t millis) {
  return std::max(0, millis) / 1000.0;
}

}  // namespace

// A cooperative quiz is announced in stages: the owner's countdown, the skill's firing, the quiz's start and its end.
// The quiz phases take over from the start; what follows the quiz is the skill's performance.

void QuestScene::registerCollaboHandlers() {
  onPacket(P::QUEST_S_COLLABO_COUNTDOWN, &QuestScene::onCollaboCountdown);
  onPacket(P::QUEST_S_COLLABO_PLAYER_SKILL, &QuestScene::onCollaboPlayerSkill);
  onPacket(P::QUEST_S_COLLABO_ENEMY_SKILL, &QuestScene::onCollaboEnemySkill);
  onPacket(P::QUEST_S_COLLABO_START, &QuestScene::onCollaboStart);
}

Ref<CollaboQuizDef> QuestScene::collaboQuizOf(std::int32_t playerIndex, std::int32_t skillIndex) const {
  const Ref<SkillDef>& skill = getPlayerModel(playerIndex)->getSkillBook(skillIndex)->getSkillDef();
  const Ref<CollaboQuizDef> quiz = GameSetting::getCollaboQuiz(skill->collaboQuiz);
  if (!quiz) throw ResponseMismatchError("a cooperative skill without its quiz");
  return quiz;
}

void QuestScene::onCollaboCountdown(const Ref<Packet>& packet) {
  const std::int32_t owner = packet->payloadInt[1];
  const std::int32_t skillIndex = packet->payloadInt[2];
  setCollaboQuizCountdown(true);
  collaboQuizOnwerIndex = owner;
  collaboQuizEnemyTargetIndex = -1;
  skillByEnemy = packet->payloadInt[0] != 0;
  Logger::debug("QUEST_S_COLLABO_COUNTDOWN owner={} byEnemy={} quiz={}", owner, skillByEnemy, packet->payloadInt[3]);
  uiLayer->stopEnemyRotation();
  if (packet->payloadInt[3] == 0) {
    // The skill takes effect without its quiz, once the countdown has run.
    juggler->delayCall(bind([this] {
                         setCollaboQuizCountdown(false);
                         // The buttons that the countdown kept away come back to cards that came meanwhile.
                         const Ref<StatusBarUI>& bar = uiLayer->getStatusBarUI();
                         if (!bar || !isInQuizChoicePhase()) return;
                         bar->showSkillButton();
                         bar->showBattleItemButton();
                       }),
                       seconds(GameSetting::rule()->skipCollaboQuizCountdownTime));
    if (!skillByEnemy) {
      if (const Ref<PlayerUI> panel = uiLayer->getPlayerUI(owner)) panel->playSkillFireEffect(SKIPPED_QUIZ_FIRE_TIME);
      playChanceSkillMovie(owner, skillIndex);
    }
    return;
  }
  if (skillByEnemy) {
    if (const Ref<EnemyUI> enemy = uiLayer->getEnemyUI(owner)) enemy->changeCharacterState("skill_loop", "idle_loop");
    uiLayer->startCollaboCountdownTimer(false, owner);
  } else {
    const auto loading = make<TaskQueue>();
    const Ref<PlayerUI> panel = uiLayer->getPlayerUI(owner);
    if (panel) panel->loadSkillPreparationSkit(loading, skillIndex);
    if (const Ref<CollaboPlayerUI> icon = uiLayer->getCollaboPlayerUI(owner)) icon->changePlayerIcon(skillIndex);
    uiLayer->setupSkillCutinInfo(loading, getPlayerModel(owner), skillIndex);
    setupCollaboQuizPhase(loading, owner == getMyPlayerIndex(), collaboQuizOf(owner, skillIndex));
    loading->registerOnProgress(bind([this, owner](double progress) {
      if (progress < 1) return;
      if (const Ref<PlayerUI> ready = uiLayer->getPlayerUI(owner)) ready->startSkillPreparationSkit();
    }));
    loading->startTask();
    uiLayer->startSkillCountdown(owner);
  }
  uiLayer->hideSkillButtonAndList();
  if (const Ref<StatusBarUI>& bar = uiLayer->getStatusBarUI()) bar->hideBattleItemButton();
  uiLayer->hideBattleItem();
}

void QuestScene::setCollaboQuizCountdown(bool counting) {
  collaboQuizCountdown = counting;
  // The button stays on screen through the countdown of a skill without its quiz, and opens nothing meanwhile.
  if (const Ref<SkillButtonGroupUI>& button = uiLayer->getSkillButtonUI()) button->setHeldByCountdown(counting);
}

void QuestScene::playChanceSkillMovie(std::int32_t owner, std::int32_t skillIndex) {
  const Ref<SkillCutinUI>& cutin = uiLayer->getSkillCutinUI();
  if (!cutin) return;
  const Ref<SkillBook>& book = getPlayerModel(owner)->getSkillBook(skillIndex);
  // Only the owner's client tells the server that the movie is over, and only once it is.
  const bool mine = owner == getMyPlayerIndex();
  cutin->loadChanceSkillMovie(book->getBookDef()->id, bind([this, mine] {
                                if (mine) sendPacket(PacketUtil::create(P::QUEST_C_CHANCEQUIZ_MOVIE_FINISH));
                              }));
  juggler->delayCall(bind([this] {
                       if (const Ref<SkillCutinUI>& later = uiLayer->getSkillCutinUI()) later->startChanceSkillMovie();
                     }),
                     CHANCE_MOVIE_DELAY);
}

void QuestScene::closeQuizChoiceForCollabo() {
  // The quiz's notice covers the battle with the loading overlay while the quiz choice still runs, and the overlay
  // takes every tap until the quiz begins: the cards go under their mask and the exit goes, so that nothing looks ready
  // that cannot be tapped. A question whether to leave would stand under the overlay, where no tap reaches its buttons.
  if (const Ref<StatusBarUI>& bar = uiLayer->getStatusBarUI()) bar->hideExitButton();
  if (isInQuizChoicePhase()) showQuizChoicesMask();
}

void QuestScene::onCollaboPlayerSkill(const Ref<Packet>& packet) {
  if (waitingForCollaboQuiz) return;
  const std::int32_t owner = packet->payloadInt[0];
  collaboQuizSkillIndex = packet->payloadInt[1];
  Logger::debug("QUEST_S_COLLABO_PLAYER_SKILL owner={}", owner);
  const Ref<CollaboQuizDef> quiz = collaboQuizOf(owner, collaboQuizSkillIndex);
  closeQuizChoiceForCollabo();
  Engine::showLoading(0);
  uiLayer->hideSkillList();
  SoundManager::stopMusic();
  uiLayer->showCollaboQuizTitle(quiz);
  sendPacket(PacketUtil::create(P::QUEST_C_COLLABO_READY));
  uiLayer->pushBattleLog(4, {getPlayerModel(owner)->getPlayerName()});
  uiLayer->finishCollaboCountdownTimer();
  SoundManager::playEffect("quiz_collabo_start");
}

void QuestScene::onCollaboEnemySkill(const Ref<Packet>& packet) {
  if (waitingForCollaboQuiz) return;
  const std::int32_t enemyIndex = packet->payloadInt[0];
  Logger::debug("QUEST_S_COLLABO_ENEMY_SKILL enemy={}", enemyIndex);
  const Ref<EnemyModel> enemy = getEnemyModel(enemyIndex);
  const Ref<CollaboQuizDef> quiz = GameSetting::getCollaboQuiz(packet->payloadInt[1]);
  if (!enemy || !quiz) throw ResponseMismatchError("an enemy's cooperative skill that the battle lacks");
  collaboQuizEnemyTargetIndex = packet->payloadInt[2];
  closeQuizChoiceForCollabo();
  Engine::showLoading(0);
  uiLayer->hideSkillList();
  SoundManager::stopMusic();
  uiLayer->playCollaboQuizPrepareNoticeByEnemy();
  juggler->delayCall(bind([this, quiz] {
                       uiLayer->showCollaboQuizTitle(quiz);
                       SoundManager::playEffect("quiz_collabo_start");
                     }),
                     seconds(GameSetting::rule()->collaboQuizPreparePerformanceByEnemy));
  const auto loading = make<TaskQueue>();
  uiLayer->setupSkillCutinInfoForEnemy(loading, enemyIndex, collaboQuizEnemyTargetIndex);
  setupCollaboQuizPhase(loading, collaboQuizEnemyTargetIndex == getMyPlayerIndex(), quiz);
  loading->registerOnProgress(bind([this](double progress) {
    if (progress >= 1) sendPacket(PacketUtil::create(P::QUEST_C_COLLABO_READY));
  }));
  loading->startTask();
  uiLayer->pushBattleLog(5, {enemy->getBookDef()->name});
  uiLayer->finishCollaboCountdownTimer();
}

void QuestScene::onCollaboStart(const Ref<Packet>& packet) {
  if (waitingForCollaboQuiz) return;
  const std::int32_t quizOwner = packet->payloadInt[0];
  const Ref<CollaboQuizDef> quiz = GameSetting::getCollaboQuiz(packet->payloadInt[1]);
  const Ref<SkillDef> skill = GameSetting::getSkill(packet->payloadInt[2]);
  if (!quiz || !skill) throw ResponseMismatchError("a cooperative quiz that the master data lacks");
  Logger::debug("QUEST_S_COLLABO_START owner={}", quizOwner);
  BattleVoiceManager::stopAll();
  if (BattleVoiceManager* voices = BattleVoiceManager::getInstance()) {
    if (skillByEnemy) {
      if (const Ref<EnemyModel> enemy = getEnemyModel(collaboQuizOnwerIndex)) {
        voices->playEnemySkillVoice(*enemy, BookDef::BATTLE_SITUATION_COLLABO_START);
      }
    } else {
      voices->playSkillVoice(*getPlayerModel(collaboQuizOnwerIndex), collaboQuizSkillIndex,
                             BookDef::BATTLE_SITUATION_COLLABO_START);
    }
  }
  uiLayer->moveCollaboQuizTitle();
  uiLayer->hideCollaboQuizTitleBackground();
  uiLayer->startSkillCutin();
  uiLayer->setupSkillMoviePlayer();
  playCollaboQuizMusic();
  // Late by the way here and by its wait behind the messages before it: a blow's numbers, a movie's load.
  const std::int32_t delay = getHandlingDelay(*packet);
  const Value content = packet->payloadObj0;
  proxy->delegate(ProxyDef::TYPE_COLLABO_START, bind([this, quizOwner, quiz, skill, delay, content] {
                    juggler->delayCall(bind([this, quizOwner, quiz, skill, delay, content] {
                                         startCollaboQuiz(quizOwner, quiz, skill, delay, content);
                                       }),
                                       seconds(GameSetting::rule()->collaboQuizStartDelayTime));
                  }),
                  COLLABO_START_PROXY_DELAY);
}

void QuestScene::startCollaboQuiz(std::int32_t quizOwner, const Ref<CollaboQuizDef>& quiz, const Ref<SkillDef>& skill,
                                  std::int32_t delay, const Value& content) {
  // The loading overlay stays until the battle's end takes it away.
  if (isAllPlayerDead() || isAllEnemyDead()) return;
  setCollaboQuizCountdown(false);
  Engine::hideLoading(0);
  uiLayer->doSkillCutinCollaboQuiz();
  uiLayer->scaleChangeCollaboQuizTitle();
  if (!skillByEnemy) {
    getPlayerModel(quizOwner)->consumeSkillPoint(skill->skillPoint);
    if (const Ref<PlayerUI> panel = uiLayer->getPlayerUI(quizOwner)) {
      panel->onSkillPointChanged();
      panel->finishSkillPreparationSkit();
    }
    if (quizOwner == getMyPlayerIndex()) uiLayer->updateSkillConditions();
  }
  const bool own = quizOwner == getMyPlayerIndex();
  if (quiz->type < 0 || quiz->type > LAST_COLLABO_TYPE) {
    Engine::assertWithError(false, "CollaboQuiz not found:" + std::to_string(quiz->type));
    return;
  }
  const std::int32_t phase =
      quiz->type == 0 ? (own ? Phase::PHASE_COLLABO_COLLECTLETTERS_OWNER : Phase::PHASE_COLLABO_COLLECTLETTERS)
                      : Phase::PHASE_COLLABO_COLLECTLETTERS + quiz->type;
  // A quiz whose phase was not prepared gets it now, so that the battle never stops at a missing one.
  setupCollaboQuizPhase(TaskQueue::IMMEDIATE(), own, quiz);
  changePhase(phase, {own, quiz, skill, delay, content});
}

}  // namespace vyx
