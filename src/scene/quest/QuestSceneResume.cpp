#include "base/Logger.h"
#include "engine/Engine.h"
#include "net/SocketConnector.h"
#include "platform/display/animation/DelayedCall.h"
#include "protocol/PacketUtil.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxPacketConstants.h"
#include "scene/quest/BattleVoiceManager.h"
#include "scene/quest/ConnectionObserver.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestProxy.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/EnemyUI.h"
#include "scene/quest/ui/QuizBackgroundUI.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

// The reopening of a resumed battle, in seconds of the scene's clock.
constexpr double PARTY_DELAY = 0.3;
constexpr double ENEMIES_DELAY = 1.2;
constexpr double FINISH_DELAY = 1.5;
/// How often a battle that waits for its cooperative quiz synchronises its clock.
constexpr double SYNC_INTERVAL = 5;

bool isResumePacket(std::int32_t type) {
  return type == P::QUEST_S_RESUME || type == P::QUEST_S_START_RESULT || type == P::QUEST_CS_FINISH_RESUME ||
         type == P::GENERAL_CS_ENTER_QUEST || type == P::GENERAL_CS_RECONNECT_QUEST;
}

}  // namespace

// A resumed battle fetches the battle as it stands, rebuilds its screen from it, and only then takes the battle's
// packets again, in an order that its resume state sets.

QuestScene::PacketFilter QuestScene::fullResumeFilter() {
  return [](std::int32_t type) { return isResumePacket(type); };
}

void QuestScene::startResume() {
  // The resume's own requests are watched as the battle's are: an answer that never comes would otherwise hold the
  // screen for good, since nothing else leads on from here.
  watchConnection();
  sendPacket(PacketUtil::create(P::QUEST_CS_GET_BATTLE_SETUP_INFO), bind([this](const Ref<Packet>& answer) {
               const Ref<BattleSetupInfo> info = answer->payloadObj0.as<BattleSetupInfo>();
               if (info) {
                 setupBattleSetupInfo(info);
                 // The host replies with the battle as it stands, or with its result, and nothing else would follow
                 // if that reply were lost: the watch waits for it as for an answer.
                 if (socketConnector) socketConnector->awaitMessage({P::QUEST_S_RESUME, P::QUEST_S_START_RESULT});
                 sendPacket(PacketUtil::create(P::QUEST_C_RESUME));
               } else {
                 // No battle to go back to: it goes on as a new one.
                 resume = RESUME_NONE;
                 watchOpening();
               }
               changePhase(Phase::PHASE_PREPARATION);
             }));
}

void QuestScene::watchConnection() {
  if (galleryMode) return;
  if (!connectionObserver) connectionObserver = make<ConnectionObserver>(*this);
  connectionObserver->setEnabled(true);
}

void QuestScene::watchOpening() {
  // The opening asks for nothing but the entry: each of its steps is a message that only the host's next step
  // follows. Those steps are awaited as answers are (`awaitOpeningStep`), so that a host that falls silent before the
  // battle stands ends in the dialog, where it would leave the loading sign up for good.
  watchConnection();
}

void QuestScene::awaitOpeningStep(std::int32_t sentType) {
  if (galleryMode || resume != RESUME_NONE || isBattleStarted()) return;
  // A step sent again after a reconnection awaits only what has not come yet: the host answers each step once.
  if (sentType == P::QUEST_C_PREPARED) {
    if (!serverTimeManager) socketConnector->awaitMessage({P::QUEST_S_START});
    if (positionPlayerModels.empty()) socketConnector->awaitMessage({P::QUEST_S_START_READY});
  } else if (sentType == P::QUEST_C_BATTLE_READY) {
    socketConnector->awaitMessage({P::QUEST_S_START_BATTLE});
  }
}

void QuestScene::onResume(const Ref<Packet>& packet) {
  const Ref<BattleSetupInfo> info = packet->payloadObj0.record<BattleSetupInfo>();
  const ValueList parts = packet->payloadObj1.items();
  if (parts.size() < 2) throw ResponseMismatchError("QUEST_S_RESUME lacks its quizzes");
  if (galleryMode && parts.size() > 2) {
    const IntList watched = parts[2].ints();
    targetIndex = watched.getOr(0);
    targetUid = watched.getOr(1);
  }
  const RecordList<QuizData> quizzes = parts[0].records<QuizData>();
  for (int i = 0; i < NUM_QUIZ_SLOTS; ++i) {
    choosableQuizzes[static_cast<std::size_t>(i)] = quizzes.getOr(i);
    chosenQuizzes[static_cast<std::size_t>(i)] = nullptr;
  }
  setupBattleSetupInfo(info);
  checkResumePacketFunc = [](std::int32_t type) { return type != P::QUEST_S_START_RESULT && isResumePacket(type); };
  const RecordList<QuizData> chances = parts[1].records<QuizData>();
  for (int i = 0; i < NUM_QUIZ_SLOTS; ++i) {
    if (const Ref<QuizData> chance = chances.getOr(i)) getMyPlayerModel()->setChanceQuiz(i, chance);
  }
  // Nothing is taken from the connection until the screen stands again.
  resume = RESUME_WAITING_SETUP;
  createServerTimeManager();
  if (connectionObserver) connectionObserver->dispose();
  connectionObserver = make<ConnectionObserver>(*this);
  if (info->inCollaboQuiz == 1) {
    waitingForCollaboQuiz = true;
    uiLayer->showWaitingForCollaboQuizUI();
    skillByEnemy = !info->isPlayerSkill;
    stopCheckConnection();
    checkConnectionCall = Juggler::global().repeatCall(bind([this] { syncServerTime(); }), SYNC_INTERVAL);
  }
  uiLayer->initAtBattle(bind([this, info] { revealResumedBattle(info); }));
}

void QuestScene::revealResumedBattle(const Ref<BattleSetupInfo>& info) {
  Engine::hideLoadingTips();
  Engine::openTransition({}, TransitionEffect::TYPE_WIPE, true);
  playBattleMusic();
  juggler->delayCall(bind([this] {
                       uiLayer->startBattlePlayer();
                       if (const Ref<QuizBackgroundUI>& background = uiLayer->getQuizBackground()) {
                         background->showQuizBackground();
                       }
                     }),
                     PARTY_DELAY);
  juggler->delayCall(bind([this, info] {
                       uiLayer->showEnemies();
                       juggler->delayCall(bind([this, info] {
                                            resume = RESUME_WAITING_FINISH;
                                            watchConnection();
                                            sendPacket(PacketUtil::create(P::QUEST_CS_FINISH_RESUME),
                                                       bind([this, info](const Ref<Packet>& answer) {
                                                         onFinishResume(answer, info);
                                                       }));
                                          }),
                                          FINISH_DELAY);
                     }),
                     ENEMIES_DELAY);
}

void QuestScene::onFinishResume(const Ref<Packet>& answer, const Ref<BattleSetupInfo>& info) {
  // 0: the battle had started and goes on where it stood; otherwise its start comes as for a new one.
  if (answer->payloadInt.getOr(0, -1) == 0) {
    if (BattleVoiceManager* voices = BattleVoiceManager::getInstance()) {
      voices->playLeaderVoice(*getMyPlayerModel(), BookDef::BATTLE_SITUATION_START);
    }
    uiLayer->startBattleEnemies(1);
    uiLayer->rotateEnemies(info->frontEnemyIndex, info->rotationTimer);
    // Each enemy aims again where it aimed: a player, or the whole party for -1.
    for (std::int32_t i = 0; i < info->enemies.size(); ++i) {
      const std::int32_t target = info->enemies[i]->attackTargetIndex;
      const Ref<EnemyUI> view = uiLayer->getEnemyUI(i);
      if (view && target >= -1) view->startTargetMarkTween(target);
    }
    if (info->hurryUpDamageUpPercent > 0) {
      hurryUpCount = info->hurryUpCount;
      uiLayer->showHurryUp(IntList{info->hurryUpDamageUpPercent, info->hurryUpCount});
    }
    proxy->delegateAll(bind([this] {
      changePhase(Phase::PHASE_QUIZ_CHOICE);
      if (waitingForCollaboQuiz) {
        uiLayer->setEnemyRotationUIMode(-1);
      } else {
        updateTimeAttack();
      }
    }));
  }
  watchConnection();
  resume = RESUME_RESUMED;
}

}  // namespace vyx
