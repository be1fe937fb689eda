#include "base/Logger.h"
#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "net/SocketConnector.h"
#include "platform/display/animation/DelayedCall.h"
#include "protocol/PacketUtil.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuizRecords.h"
#include "scene/quest/BattleVoiceManager.h"
#include "scene/quest/ConnectionObserver.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/CollaboPlayerGroupUI.h"
#include "scene/quest/ui/EnemyUI.h"
#include "scene/quest/ui/PlayerUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "ui/battle/EmotionManager.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

/// The pause between a chain's notice and the next battle's reveal, in seconds.
constexpr double CHAIN_DELAY = 0.8;
/// A chance quiz's hit: an ordinary one, or one that only its heavy part carries.
constexpr std::int32_t DAMAGE_EFFECT_SKILL = 1;
constexpr std::int32_t DAMAGE_EFFECT_HEAVY = 3;
constexpr std::int32_t BARRIER = -1;
/// The own panel counts its emptied skill points after the skill button has come back.
constexpr double OWN_DEATH_POINTS_DELAY = 0.4;

}  // namespace

// The end of a battle, the chain to the next, the server's call to re-enter, stamps and the effects of chance
// quizzes.

void QuestScene::registerEndHandlers() {
  onPacket(P::QUEST_S_START_RESULT, &QuestScene::onStartResult);
  onPacket(P::QUEST_S_CHAIN_BATTLE, &QuestScene::onChainBattle);
  onPacket(P::QUEST_S_EMOTION, &QuestScene::onEmotion);
  onPacket(P::QUEST_S_CHANCEQUIZ_PERFORMED, &QuestScene::onChanceQuizPerformed);
  onPacket(P::QUEST_S_RESUME, &QuestScene::onResume);
  packetHandlers[P::QUEST_S_REQUEST_RESUME] = bind([this](const Ref<Packet>&) {
    Logger::info("QUEST_S_REQUEST_RESUME");
    reenterQuest();
  });
}

void QuestScene::onStartResult(const Ref<Packet>& packet) {
  uiLayer->finishTimeAttack(packet->payloadInt.getOr(3));
  if (waitingForCollaboQuiz) endWaitingForCollaboQuiz();
  const Ref<BattleSetupInfo> setup = packet->payloadObj0.as<BattleSetupInfo>();
  if (setup) {
    // A client that re-entered a finished battle goes to its result without a fight.
    setupPlayersAndEnemies(setup);
    if (!BattleVoiceManager::getInstance())
      BattleVoiceManager::createAndSetup(positionPlayerModels, enemyModels, *this);
    Engine::hideLoadingTips();
    Engine::openTransition({}, TransitionEffect::TYPE_WIPE, true);
    resume = RESUME_WAITING_SETUP;
    // No battle-end message comes before this one: the screen ends the battle itself, so that the exit and the item
    // buttons of a battle that is already over are not offered while its result loads.
    uiLayer->finishBattleUI(packet->payloadInt.getOr(0) == 1);
    // The resume watched its requests; the result has watches of its own.
    if (connectionObserver) connectionObserver->setEnabled(false);
  }
  if (packet->payloadInt.getOr(0) == 1 && !positionPlayerModels.empty()) {
    if (BattleVoiceManager* voices = BattleVoiceManager::getInstance()) {
      voices->playLeaderVoice(*getMyPlayerModel(), BookDef::BATTLE_SITUATION_WIN);
    }
  }
  if (resultTicker) juggler->remove(resultTicker);
  resultTicks = 0;
  const bool withSetup = static_cast<bool>(setup);
  resultTicker = juggler->repeatCall(bind([this, packet, withSetup] {
                                       ++resultTicks;
                                       if (!withSetup && skitCounter > 0 && resultTicks < RESULT_WAIT_TICKS) return;
                                       juggler->remove(std::exchange(resultTicker, nullptr));
                                       requestResult(packet);
                                     }),
                                     RESULT_WAIT_TICK);
}

void QuestScene::requestResult(const Ref<Packet>& packet) {
  Engine::showLoading(this);
  HttpConnector::main().sendRequest(
      PacketUtil::createWithObject(VyxServletConstants::QUEST_START_RESULT_SCENE, delaySummary()),
      bind([this, packet](const Value& answer) {
        const Ref<QuestResult> result = answer.as<QuestResult>();
        if (!result) throw ResponseMismatchError("QUEST_START_RESULT_SCENE answered without a result");
        // The hand-off takes the overlay up again under its own lock.
        Engine::hideLoading(this);
        processChangeToResult(packet, result);
      }));
}

void QuestScene::onChainBattle(const Ref<Packet>& packet) {
  const Ref<QuestData> next = packet->payloadObj0.record<QuestData>();
  if (!socketConnector) return;
  matchingResult->questData = next;
  socketConnector->init();
  handedOnConnection = true;
  auto scene = make<QuestScene>(matchingResult, false, socketConnector, true);
  scene->targetIndex = targetIndex;
  scene->targetUid = targetUid;
  Engine::switchScene(scene, TransitionEffect::TYPE_WIPE, CHAIN_DELAY);
  socketConnector = nullptr;
}

Ref<DisplayObject> QuestScene::getEmotionTargetSprite(std::int32_t playerIndex) const {
  if (isInResultPhase()) return getResultPlayerUI(playerIndex);
  if (isInCollaboQuizPhase()) {
    const Ref<CollaboPlayerGroupUI>& group = uiLayer->getCollaboPlayerGroup();
    return group ? group->getPlace(getPlayerPosition(playerIndex)) : nullptr;
  }
  const Ref<PlayerUI> panel = uiLayer->getPlayerUI(playerIndex);
  return panel ? Ref<DisplayObject>(panel->getOriginDisplayObject()) : nullptr;
}

void QuestScene::onEmotion(const Ref<Packet>& packet) {
  const std::int32_t playerIndex = packet->payloadInt[0];
  const std::int32_t stamp = packet->payloadInt[1];
  const Ref<DisplayObject> target = getEmotionTargetSprite(playerIndex);
  const Ref<EmotionManager>& stamps = uiLayer->getEmotionManager();
  Logger::debug("QUEST_S_EMOTION player={} stamp={}{}", playerIndex, stamp, target && stamps ? "" : " not shown");
  if (!target || !stamps) return;
  if (isInSkillMoviePhase() || uiLayer->isSkillResultPlaying()) {
    // The stamp widget takes the last character for the sender's place.
    const std::string label =
        getPlayerModel(playerIndex)->getPlayerName() + std::to_string(getPlayerPosition(playerIndex));
    stamps->playEmotion(stamp, target, EmotionManager::EMO_POS_UNDER, label);
  } else {
    stamps->playEmotion(stamp, target);
  }
}

void QuestScene::onChanceQuizPerformed(const Ref<Packet>& packet) {
  const std::int32_t answerer = packet->payloadInt[0];
  const Ref<ChanceQuizParam> param = packet->payloadObj0.record<ChanceQuizParam>();
  Logger::debug("QUEST_S_CHANCEQUIZ_PERFORMED from={} answerer={}", param->fromIndex, answerer);
  if (param->playerTarget) {
    const IntList values = packet->payloadObj1.ints();
    for (int k = 0; k < values.size(); ++k) {
      if (values[k] == 0) continue;
      // A barrier shows on the panel alone, and nothing changes.
      if (values[k] == BARRIER) {
        if (const Ref<PlayerUI> panel = uiLayer->getPlayerUI(k)) panel->showBarrierEffect();
        continue;
      }
      uiLayer->notifyPerformChanceQuizToPlayer(param, param->fromIndex, k, values[k]);
    }
    return;
  }
  const Ref<SkillAttackResult> result = packet->payloadObj1.record<SkillAttackResult>();
  for (std::int32_t k = 0; k < result->targetCount(); ++k) {
    const std::int32_t damage = result->damage.getOr(k);
    const std::int32_t heavy = result->heavyDamage.getOr(k);
    if (damage == 0 && heavy == 0) continue;
    if (damage == BARRIER) {
      if (const Ref<EnemyUI> view = uiLayer->getEnemyUI(k)) view->showBarrierEffect();
      continue;
    }
    const Ref<EnemyModel> enemy = getEnemyModel(k);
    if (!enemy) throw ResponseMismatchError("a chance quiz hit an enemy that the battle lacks");
    const std::int32_t amount = damage > 0 ? damage : heavy;
    enemy->decreaseHp(amount);
    uiLayer->notifyPerformChanceQuizToEnemy(param, answerer, k, amount,
                                            damage > 0 ? DAMAGE_EFFECT_SKILL : DAMAGE_EFFECT_HEAVY);
  }
}

void QuestScene::processPlayerDead(std::int32_t playerIndex, std::int32_t countdown) {
  getPlayerModel(playerIndex)->processDead(countdown);
  const Ref<PlayerUI> panel = uiLayer->getPlayerUI(playerIndex);
  if (!panel) return;
  // Death takes the skill points: the panels show them emptied.
  if (playerIndex == getMyPlayerIndex()) {
    // The skill rows were judged on the points just lost; an open list, or one opened before the next change of
    // points, would otherwise offer skills that can no longer be paid for.
    uiLayer->updateSkillConditions();
    if (const Ref<StatusBarUI>& bar = uiLayer->getStatusBarUI()) bar->showSkillButton();
    juggler->delayCall(bind([this, playerIndex] {
                         if (const Ref<PlayerUI> own = uiLayer->getPlayerUI(playerIndex))
                           own->onSkillPointChanged(true);
                       }),
                       OWN_DEATH_POINTS_DELAY);
  } else {
    panel->onSkillPointChanged();
  }
  panel->onRevivalCountdownChanged();
}

void QuestScene::updateTimeAttack() {
  sendPacket(PacketUtil::create(P::QUEST_CS_UPDATE_TIMEATTACK), bind([this](const Ref<Packet>& answer) {
               const std::int32_t elapsed = answer->payloadInt.getOr(0);
               if (elapsed > 0) uiLayer->resumeTimeAttack(elapsed, answer->time);
             }));
}

void QuestScene::stopCheckConnection() {
  if (checkConnectionCall) Juggler::global().remove(std::exchange(checkConnectionCall, nullptr));
}

void QuestScene::endWaitingForCollaboQuiz() {
  uiLayer->hideWaitingForCollaboQuizUI();
  stopCheckConnection();
  waitingForCollaboQuiz = false;
}

}  // namespace vyx
