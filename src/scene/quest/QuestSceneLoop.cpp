#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "net/SocketConnector.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "resources/RsrcManager.h"
#include "scene/quest/ConnectionObserver.h"
#include "scene/quest/DelayedPacketObserver.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/phase/CollaboPhases.h"
#include "scene/quest/phase/DummyPhase.h"
#include "scene/quest/ui/CollaboQuizTitleUI.h"
#include "scene/quest/ui/PlayerUI.h"

namespace vyx {

// One packet a frame, answers first to the request that awaits them, then the phase's table and the scene's.

void QuestScene::advanceTime(double dt) {
  juggler->advanceTime(dt);
  phaseJuggler->advanceTime(dt);
  processReceivePacket();
  if (connectionObserver) connectionObserver->update();
}

void QuestScene::processReceivePacket() {
  if (!socketConnector || RsrcManager::getInstance().isLoading() || resume == RESUME_WAITING_SETUP) return;
  Ref<Packet> packet = resume == RESUME_WAITING_FINISH ? socketConnector->receiveByPacketType(checkResumePacketFunc)
                                                       : socketConnector->receive();
  if (packet) processPacket(packet);
}

void QuestScene::advanceTimeOnFocusGained(double dt, std::uint32_t clientTime) {
  processReceivePacketInTime(clientTime);
  phaseJuggler->advanceTime(dt);
  juggler->advanceTime(dt);
}

void QuestScene::processReceivePacketInTime(std::uint32_t clientTime) {
  const std::int32_t serverTime = getServerTime(static_cast<std::int32_t>(clientTime));
  for (;;) {
    if (!socketConnector) {
      Logger::info("processReceivePacketInTime reenterQuest");
      reenterQuest();
      return;
    }
    if (!socketConnector->hasPacketInTime(serverTime)) return;
    if (Ref<Packet> packet = socketConnector->receiveInTime(serverTime)) processPacket(packet);
  }
}

void QuestScene::onFocusGainedInterrupt() {
  Logger::info("onFocusGainedInterrupt");
  reenterQuest();
}

void QuestScene::onFocusGainedFinish() {
  if (currentPhase) currentPhase->onFocusGainedFinish();
}

// A packet that the battle cannot play, whatever it lacks, is the server's fault: it is told like any other mismatch,
// in the error dialog. A plain error would only be logged, and the battle would stand with the event half played.
void QuestScene::processPacket(const Ref<Packet>& packet) try {
  if (resume == RESUME_INITIALIZING && !checkResumePacketFunc(packet->type)) return;
  if (galleryMode) {
    if (processGalleryGeneral(packet)) return;
    processGalleryAnswer(packet);
  }
  const Ref<Phase> phase = currentPhase;
  const Phase::PacketHandler phaseHandler = phase ? phase->getPacketHandler(packet->type) : Phase::PacketHandler{};
  const auto own = packetHandlers.find(packet->type);
  const PacketHandler sceneHandler = own == packetHandlers.end() ? PacketHandler{} : own->second;
  if (phaseHandler) phaseHandler(packet);
  if (sceneHandler) sceneHandler(packet);
  if (delayedPacketObserver) delayedPacketObserver->check(packet->receivedTime, packet->time);
  if (!phaseHandler && !sceneHandler && waitingForCollaboQuiz &&
      packet->type != VyxPacketConstants::QUEST_CS_CHOOSE_QUIZ) {
    Logger::warn("unknown packet {}", packet->type);
  }
} catch (const ResponseMismatchError&) {
  throw;
} catch (const std::exception& error) {
  throw ResponseMismatchError("packet " + std::to_string(packet->type) + " cannot be played: " + error.what());
}

void QuestScene::sendPacket(const Ref<Packet>& packet, PacketCallback responseCallback) {
  if (!socketConnector) {
    Logger::info("QuestScene#sendPacket socketConnector is null");
    reenterQuest();
    return;
  }
  // The answer is awaited even when the write fails, so that the watch of the connection sees the wait.
  if (responseCallback) socketConnector->addOnetimeHandler(packet->type, std::move(responseCallback));
  awaitOpeningStep(packet->type);
  socketConnector->send(packet);
}

void QuestScene::changePhase(std::int32_t phaseId, PhaseArgs args) {
  // Once the host has ended the fight only the result follows; a turn that a late step asks for would come over it.
  if (battleFinished && phaseId != Phase::PHASE_RESULT && phaseId != Phase::PHASE_DUMMY) {
    Logger::debug("no phase {} after the battle's end", phaseId);
    return;
  }
  phaseJuggler->purgeWithComplete();
  unlockInputForPhaseForce();
  if (currentPhase) currentPhase->finish();
  if (phaseId < 0 || phaseId >= Phase::NUM_PHASES || !phaseList[static_cast<std::size_t>(phaseId)]) {
    throw Error("no phase " + std::to_string(phaseId));
  }
  // A change asked for while another is under way shows here as two lines in a row.
  Logger::debug("phase {} after {}", phaseId, currentPhaseIndex);
  currentPhaseIndex = phaseId;
  currentPhase = phaseList[static_cast<std::size_t>(phaseId)];
  currentPhase->start(args);
  if (galleryMode) {
    if (phaseId != Phase::PHASE_RESULT) {
      if (const Ref<Sprite>& sprite = currentPhase->getDisplaySprite()) sprite->setTouchable(false);
    } else {
      uiLayer->setTouchable(true);
    }
  }
}

bool QuestScene::isInSkillMoviePhase() const {
  return overwrapPhase && overwrapPhase == phaseList[Phase::PHASE_SKILL_MOVIE];
}

bool QuestScene::isInSkillPerformancePhase() const {
  return overwrapPhase && overwrapPhase == phaseList[Phase::PHASE_SKILL_PERFORMANCE];
}

void QuestScene::lockInputForPhase() {
  if (phaseInputLockCount == 0) uiLayer->setPhaseTouchable(false);
  ++phaseInputLockCount;
}

void QuestScene::unlockInputForPhase() {
  // An unlock too many leaves the count below 0, and the next lock only brings it back.
  if (--phaseInputLockCount == 0) uiLayer->setPhaseTouchable(true);
}

void QuestScene::unlockInputForPhaseForce() {
  phaseInputLockCount = 0;
  uiLayer->forgetPhaseSpriteLock();
  uiLayer->setPhaseTouchable(true);
}

void QuestScene::startOverwrapPhase(std::int32_t phaseId, const PhaseArgs& args) {
  overwrapPhase = phaseList.at(static_cast<std::size_t>(phaseId));
  overwrapPhase->start(args);
}

void QuestScene::finishOverwrapPhase() {
  if (!overwrapPhase) return;
  const Ref<Phase> phase = overwrapPhase;
  phase->finish();
  if (overwrapPhase == phase) overwrapPhase = nullptr;
}

void QuestScene::finishSkillPerformance(std::int32_t ownerIndex, const Ref<SkillDef>& skillDef) {
  if (skillDef && skillDef->skipCollaboQuiz && !skillByEnemy) {
    getPlayerModel(ownerIndex)->consumeSkillPoint(skillDef->skillPoint);
    if (const Ref<PlayerUI> panel = uiLayer->getPlayerUI(ownerIndex)) panel->onSkillPointChanged();
    if (ownerIndex == getMyPlayerIndex()) uiLayer->updateSkillConditions();
  }
  finishOverwrapPhase();
}

void QuestScene::setupCollaboQuizPhase(const Ref<TaskQueue>& queue, bool quizOwner,
                                       const Ref<CollaboQuizDef>& collaboQuizDef) {
  if (!collaboQuizDef) return;
  // The title card's pictures come with the first party quiz.
  if (const Ref<CollaboQuizTitleUI>& title = uiLayer->getCollaboQuizTitleUI()) title->loadTexturesForTask(queue);
  const std::int32_t type = collaboQuizDef->type;
  if (type < 0 || type > 6) return;
  const std::int32_t id =
      type == 0 ? (quizOwner ? Phase::PHASE_COLLABO_COLLECTLETTERS_OWNER : Phase::PHASE_COLLABO_COLLECTLETTERS)
                : Phase::PHASE_COLLABO_COLLECTLETTERS + type;
  Ref<Phase>& slot = phaseList[static_cast<std::size_t>(id)];
  if (slot) return;
  slot = CollaboPhases::create(id, *this);
  // A kind not built yet holds its slot with a phase that does nothing.
  if (!slot) slot = make<DummyPhase>(*this);
  slot->setupForTask(queue);
}

}  // namespace vyx
