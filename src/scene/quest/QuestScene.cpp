/*
 * Builds and runs the scene of one battle: it creates the phases, loads them through a task queue,
 * connects to the battle host and then either starts the preparation phase or resumes a running
 * battle. The host's set-up data becomes player and enemy models, with the own player at the
 * front, and much of the rest relies on that order. A broken connection is reopened by retrying
 * until the scene must be left. Delay and connection questions go to watchers that may not exist
 * yet, so they have neutral answers. Disposal takes down phases, watchers, voices and layer, but
 * leaves alone a connection passed on to the next battle.
 */
#include "scene/quest/QuestScene.h"

#include <algorithm>

#include "base/Checked.h"
#include "base/Clock.h"
#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "net/SocketConnector.h"
#include "platform/host/System.h"
#include "protocol/PacketUtil.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxPacketConstants.h"
#include "runtime/DialogTypes.h"
#include "scene/quest/BattleVoiceManager.h"
#include "scene/quest/ConnectionObserver.h"
#include "scene/quest/DelayedPacketObserver.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ServerTimeManager.h"
#include "scene/quest/jewel/PhysicsUtil.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/phase/DummyPhase.h"
#include "scene/quest/phase/PreparationPhase.h"
#include "scene/quest/phase/QuizAnswerPhase.h"
#include "scene/quest/phase/QuizChoicePhase.h"
#include "scene/quest/phase/SkillMoviePhase.h"
#include "scene/quest/phase/SkillPerformancePhase.h"
#include "scene/quest/phase/SkillTargetChoicePhase.h"
#include "scene/quest/result/ResultPhase.h"
#include "scene/quest/ui/NumberBitmapFontUtil.h"
#include "scene/quest/ui/PlayerUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "scene/quest/ui/TutorialProxy.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sound/SoundManager.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

/// The first connection waits this long on the run's clock, so that the switch has settled.
constexpr double CONNECT_DELAY = 1;
/// Seconds between two attempts to reopen a broken battle connection.
constexpr double RECONNECT_DELAY = 1;

}  // namespace

QuestScene::QuestScene(Ref<QuestMatchingResult> result, bool resume, Ref<SocketConnector> connector, bool talkDisabled)
    : BaseScene(TYPE_COVER_ALL), matchingResult(std::move(result)), talkDisabled(talkDisabled) {
  UserDataWrapper::wrapper().setQuestRoomType(matchingResult->roomType);
  galleryMode = matchingResult->galleryMode;
  this->resume = resume ? RESUME_INITIALIZING : RESUME_NONE;
  // The tutorial test reads both the matching result and the gallery flag, so these must be set
  // before this line.
  proxy = isTutorialQuest() ? Ref<QuestProxy>(make<TutorialProxy>(*this)) : make<QuestProxy>(*this);
  // A connector handed in comes from the previous battle of a chain and is taken over as it is;
  // the set-up then adds no connecting task.
  if (connector) {
    processingChainBattle = true;
    socketConnector = std::move(connector);
  } else {
    // On the battle port, unless the host names its own.
    socketConnector = make<SocketConnector>(matchingResult->hostGlobal);
  }
  registerPacketHandlers();
  buildPhases();
  uiLayer = make<QuestUILayer>(*this);
  // A new battle lets every packet pass.
  checkResumePacketFunc = resume ? fullResumeFilter() : [](std::int32_t) { return true; };
}

// Dummies fill slots 3 to 7 first, and the real phases then replace those in 3 to 6, so only slot
// 7 keeps its dummy. The cooperative quizzes, from 10 on, are not built here.
void QuestScene::buildPhases() {
  phaseList[Phase::PHASE_PREPARATION] = make<PreparationPhase>(*this);
  phaseList[Phase::PHASE_QUIZ_CHOICE] = make<QuizChoicePhase>(*this);
  phaseList[Phase::PHASE_QUIZ_ANSWER] = make<QuizAnswerPhase>(*this);
  // The result phase takes its slot when it is built.
  for (std::int32_t id = Phase::PHASE_SKILL_TARGET_CHOICE; id <= Phase::PHASE_DUMMY; ++id) {
    phaseList[static_cast<std::size_t>(id)] = make<DummyPhase>(*this);
  }
  phaseList[Phase::PHASE_SKILL_TARGET_CHOICE] = make<SkillTargetChoicePhase>(*this);
  phaseList[Phase::PHASE_SKILL_MOVIE] = make<SkillMoviePhase>(*this);
  phaseList[Phase::PHASE_SKILL_PERFORMANCE] = make<SkillPerformancePhase>(*this);
  phaseList[Phase::PHASE_RESULT] = make<ResultPhase>(*this);
}

// The quest's own background wins when it is above 0; otherwise the zone's is used, and 0 when the
// zone is not found.
std::int32_t QuestScene::getBackground() const {
  if (matchingResult->questData && matchingResult->questData->background > 0)
    return matchingResult->questData->background;
  const Ref<ZoneDef> zone = GameSetting::getZone(matchingResult->zoneId);
  return zone ? zone->background : 0;
}

void QuestScene::showQuizChoicesMask() {
  if (auto* choice = dynamic_cast<QuizChoicePhase*>(phaseList[Phase::PHASE_QUIZ_CHOICE].get())) {
    choice->showChoicesMask();
  }
}

void QuestScene::disableSkillCancelButton() {
  if (auto* target = dynamic_cast<SkillTargetChoicePhase*>(phaseList[Phase::PHASE_SKILL_TARGET_CHOICE].get())) {
    target->disableCancelButton();
  }
}

void QuestScene::hideQuizChoicesMask() {
  if (auto* choice = dynamic_cast<QuizChoicePhase*>(phaseList[Phase::PHASE_QUIZ_CHOICE].get())) {
    choice->hideChoicesMask();
  }
}

// A gallery view never counts as a tutorial, even in a tutorial zone, so it gets the plain proxy.
bool QuestScene::isTutorialQuest() const {
  if (galleryMode) return false;
  const Ref<ZoneDef> zone = GameSetting::getZone(matchingResult->zoneId);
  return zone && zone->isTutorial();
}

bool QuestScene::isRentalRoom() const {
  return matchingResult->roomType == VyxConstants::TYPE_ROOM_RENTAL ||
         matchingResult->roomType == VyxConstants::TYPE_ROOM_ALL_RENTAL;
}

// Narrower than the rental room test: an ordinary rental room ends at the title only if the user
// is in rental mode, while an all-rental room does so by itself.
bool QuestScene::finishesAtTheTitle() const {
  return UserDataWrapper::wrapper().isRentalMode() || matchingResult->roomType == VyxConstants::TYPE_ROOM_ALL_RENTAL;
}

// Everything is put on the queue before it starts, and a progress of 1 leads on to `setupDone`.
// The layer and the phases queue their own loads here.
void QuestScene::setupProgress(const ProgressCallback& onProgress) {
  Logger::debug("matchingResult.hostGlobal {}", matchingResult->hostGlobal);
  addChild(uiLayer);
  uiLayer->setupForTask(queue);
  for (std::int32_t id = 0; id <= Phase::PHASE_DUMMY; ++id) {
    // The result phase is left out of these loads, and the loop stops at the dummy because the
    // phases beyond it are not built yet.
    if (id != Phase::PHASE_RESULT) phaseList[static_cast<std::size_t>(id)]->setupForTask(queue);
  }
  if (!processingChainBattle) {
    // This task stays open until `firstConnect` reports it done, so the set-up cannot complete
    // before the connection is open. A failed connection leaves it open, which is why that path
    // needs its own dialog.
    queue->addTask(bind([this] {
      Juggler::global().delayCall(bind([this] {
                                    socketConnector->connect(bind(&QuestScene::firstConnect),
                                                             bind(&QuestScene::firstConnectFailed));
                                  }),
                                  CONNECT_DELAY);
    }));
  }
  // Set for a connector from a chain as well, so that a break during this battle is handled by
  // this scene.
  socketConnector->setDisconnectedCallback(bind(&QuestScene::reconnect));
  for (const char* effect : {"battle_attack_normal", "battle_attack_scratch", "battle_attack_slash",
                             "battle_attack_magic1", "battle_attack_magic2", "battle_damaged", "quiz_collabo_start",
                             "quiz_choice", "quiz_correct", "quiz_incorrect", "battle_log", "battle_skill_getpoint"}) {
    SoundManager::loadEffectForTask(queue, effect);
  }
  queue->registerOnProgress(bind([this](double progress) {
    if (progress >= 1) setupDone();
  }));
  queue->startTask(onProgress);
}

void QuestScene::setupDone() {
  // The time the switch took, then the memory in KB: what the allocator keeps free, what the process holds, and what
  // the allocator holds in all.
  constexpr std::size_t KB = 1024;
  Logger::info("QuestScene setup done: {} {} {} {}", Clock::millis() - Engine::switchSceneTime, System::heapFree() / KB,
               System::privateMemory() / KB, (System::heapInUse() + System::heapFree()) / KB);
  if (galleryMode) addGalleryExit();
  // A resumed battle returns before the preparation phase is started; its course comes from
  // `startResume` instead.
  if (resume != RESUME_NONE) {
    // Until the server says where the battle stands, it may already be over: leaving and items wait for its quiz
    // choice, which offers them again.
    if (const Ref<StatusBarUI>& bar = uiLayer->getStatusBarUI()) bar->hideBattleButtonsAtOnce();
    startResume();
    return;
  }
  watchOpening();
  changePhase(Phase::PHASE_PREPARATION);
}

// Enters as a player or as a gallery viewer with the same three numbers; only the packet type
// differs. A refusal arrives later, in `onEntered`, possibly when the set-up has already finished.
void QuestScene::firstConnect() {
  const std::int32_t type =
      galleryMode ? VyxPacketConstants::GENERAL_CS_ENTER_QUEST_AS_GALLERY : VyxPacketConstants::GENERAL_CS_ENTER_QUEST;
  sendPacket(PacketUtil::createWithInt(type, {UserDataWrapper::data()->uid, matchingResult->sessionId, targetUid}),
             bind(&QuestScene::onEntered));
  // The set-up goes on without waiting for the answer.
  queue->taskDone();
}

void QuestScene::firstConnectFailed() {
  // Nothing is awaited yet, so no watch would end the wait, and the set-up would stand under the loading sign for
  // good: the battle cannot be joined, as when the host refuses the entry.
  if (leaveRequired) return;
  MessageDialog::show(DialogTypes::TYPE_ERROR, GameSetting::getUIText("error.connect"),
                      bind([this](int) { clientDisconnected(); }));
}

void QuestScene::reconnect() {
  // The connector is null once it has gone on to the next battle, and then there is nothing to
  // reopen here.
  if (!socketConnector) return;
  // A host that is restarting refuses the connection for a moment: each refusal tries again a little later, for as
  // long as the scene lasts, while the connection's watch counts the time since the break towards its forced exit.
  const Action again = bind([this] {
    if (leaveRequired) return;
    Juggler::global().delayCall(bind(&QuestScene::reconnect), RECONNECT_DELAY);
  });
  const Action reenter = bind([this] {
    // Beside the ids goes the sequence of the last packet received, which tells the host how far
    // this client had come before the break.
    sendPacket(PacketUtil::createWithInt(VyxPacketConstants::GENERAL_CS_RECONNECT_QUEST,
                                         {UserDataWrapper::data()->uid, matchingResult->sessionId,
                                          socketConnector->getLastReceivedSequence()}),
               bind([this](const Ref<Packet>& answer) {
                 onEntered(answer);
                 // The default here is -1, whereas `onEntered` takes a missing result as OK. An
                 // answer without a result thus shows no error, but does not resend the opening
                 // either.
                 if (answer->payloadInt.getOr(0, -1) == VyxPacketConstants::QUEST_ENTER_RESPONSE_OK) resendOpening();
               }));
  });
  socketConnector->connect(reenter, again);
}

// Does nothing for a gallery, before the first phase, or once the battle has started or its start
// was taken. Otherwise a new battle that had already reported itself ready repeats that report;
// one that had not, and any resumed one, sends that it is prepared.
void QuestScene::resendOpening() {
  // What was sent while the connection was breaking may never have arrived, and the opening of a new battle waits
  // for it; the host takes each of these once. A resumed battle that had yet to start starts once the host has
  // its readiness.
  if (galleryMode || !currentPhase || isBattleStarted() || battleStartTaken) return;
  sendPacket(PacketUtil::create(battleReadySent && resume == RESUME_NONE ? VyxPacketConstants::QUEST_C_BATTLE_READY
                                                                         : VyxPacketConstants::QUEST_C_PREPARED));
}

// A result above 0 is a refusal: 3, for example, looks up "error.connect.3" and falls back to
// "error.connect", and closing the dialog leaves the battle. When the host asks for a resume, the
// quest is entered anew. Other results need nothing here.
void QuestScene::onEntered(const Ref<Packet>& answer) {
  const std::int32_t result = answer->payloadInt.getOr(0, VyxPacketConstants::QUEST_ENTER_RESPONSE_OK);
  if (result > 0) {
    MessageDialog::show(DialogTypes::TYPE_ERROR,
                        GameSetting::getUITextOr("error.connect." + std::to_string(result), "error.connect"),
                        bind([this](int) { clientDisconnected(); }));
  } else if (result == VyxPacketConstants::QUEST_RECONNECT_NEEDS_RESUME) {
    reenterQuest();
  }
}

// The models must be built first: the voices are created from them, and the battle items are read
// from the front player. That there is a front player is ensured by the step before, which throws
// on an empty list.
void QuestScene::setupBattleSetupInfo(const Ref<BattleSetupInfo>& info) {
  setupPlayersAndEnemies(info);
  BattleVoiceManager::createAndSetup(positionPlayerModels, enemyModels, *this);
  const ByteList& items = positionPlayerModels.front()->getPlayerInfo()->battleItems;
  if (!items.isNull()) UserDataWrapper::wrapper().setBattleItem(items);
}

// Puts the own player at the front and keeps the others in the host's order: players A, B and own
// C become C, A, B. If two entries had the own id, only the first would be moved. A gallery looks
// for the watched player instead, and when that one is absent the host's order stands.
void QuestScene::setupPlayersAndEnemies(const Ref<BattleSetupInfo>& info) {
  const std::int32_t ownUid = galleryMode ? targetUid : UserDataWrapper::data()->encodedUid;
  std::vector<Ref<PlayerModel>> players;
  std::int32_t ownPlace = -1;
  for (int i = 0; i < info->players.size(); ++i) {
    const Ref<BattlePlayerInfo>& player = info->players[i];
    if (!player) throw ResponseMismatchError("a battle player is null");
    auto model = make<PlayerModel>(player);
    if (ownPlace < 0 && player->encodedUid == ownUid) {
      ownPlace = i;
      players.insert(players.begin(), std::move(model));
    } else {
      players.push_back(std::move(model));
    }
  }
  Logger::debug("myPlayerIndex {}", ownPlace);
  if (ownPlace < 0 && !galleryMode) throw ResponseMismatchError("encodedUid not found in battleSetupInfo.players");
  if (players.empty()) throw ResponseMismatchError("a battle without players");
  std::vector<Ref<EnemyModel>> enemies;
  for (int i = 0; i < info->enemies.size(); ++i) {
    if (!info->enemies[i]) throw ResponseMismatchError("an enemy is null");
    // The enemy's place in the host's list becomes its index, which `getEnemyModel` later uses
    // directly as the position.
    enemies.push_back(make<EnemyModel>(info->enemies[i], i));
  }
  // The members are replaced only after every check has passed, so a mismatch that throws leaves
  // the earlier models as they were.
  positionPlayerModels = std::move(players);
  enemyModels = std::move(enemies);
}

// Gives 0 until the players are set up; a gallery gives the index of the player it watches.
std::int32_t QuestScene::getMyPlayerIndex() const {
  if (galleryMode) return targetIndex;
  return positionPlayerModels.empty() ? 0 : positionPlayerModels.front()->getPlayerIndex();
}

Ref<PlayerModel> QuestScene::getMyPlayerModel() const {
  Engine::assertWithError(!positionPlayerModels.empty(), "positionPlayerInfos is null");
  return positionPlayerModels.front();
}

Ref<PlayerModel> QuestScene::getPlayerModel(std::int32_t playerIndex) const {
  return positionPlayerModels[static_cast<std::size_t>(getPlayerPosition(playerIndex))];
}

// Index and position differ because the own player was moved to the front: with the own index 2,
// position 0 holds player 2 and position 1 holds player 0.
std::int32_t QuestScene::getPlayerPosition(std::int32_t playerIndex) const {
  Engine::assertWithError(!positionPlayerModels.empty(), "positionPlayerInfos is null");
  for (std::size_t i = 0; i < positionPlayerModels.size(); ++i) {
    if (positionPlayerModels[i]->getPlayerIndex() == playerIndex) return static_cast<std::int32_t>(i);
  }
  // Player indexes come from the battle server: one that no model has is its mismatch, told with the error dialog.
  throw ResponseMismatchError("playerIndex not found " + std::to_string(playerIndex));
}

// Pseudo players do not count. The watch for late packets relies on this number to tell a party
// from a player fighting alone.
std::int32_t QuestScene::getNumRealPlayers() const {
  return static_cast<std::int32_t>(std::ranges::count_if(
      positionPlayerModels, [](const Ref<PlayerModel>& player) { return !player->getPlayerInfo()->pseudoPlayer; }));
}

Ref<EnemyModel> QuestScene::getEnemyModel(std::int32_t index) const {
  if (!hasIndex(enemyModels, index)) throw ResponseMismatchError("enemyIndex not found " + std::to_string(index));
  return enemyModels[static_cast<std::size_t>(index)];
}

// An empty list also counts as all dead, as it does for the enemies below, so the answer means
// something only after the battle's set-up.
bool QuestScene::isAllPlayerDead() const {
  return std::ranges::none_of(positionPlayerModels, [](const Ref<PlayerModel>& player) { return player->isAlive(); });
}

bool QuestScene::isAllEnemyDead() const {
  return std::ranges::none_of(enemyModels, [](const Ref<EnemyModel>& enemy) { return enemy->isAlive(); });
}

// When an enemy used the skill, the owner index is not compared, and only the target of the quiz
// matches.
bool QuestScene::isCollaboQuizOwnerOrTarget() const {
  const std::int32_t own = getMyPlayerIndex();
  return own == collaboQuizEnemyTargetIndex || (!skillByEnemy && own == collaboQuizOnwerIndex);
}

std::int32_t QuestScene::getTimeAttackElapsedTime() const {
  return uiLayer->getTimeAttackElapsedTime();
}

// Null outside the result phase, even though the phase object itself exists from the start.
Ref<DisplayObject> QuestScene::getResultPlayerUI(std::int32_t playerIndex) const {
  const auto* result = dynamic_cast<const ResultPhase*>(phaseList[Phase::PHASE_RESULT].get());
  return result && isInResultPhase() ? result->getPlayerUI(playerIndex) : nullptr;
}

// Repeated calls keep the first pair, and with it the time already synchronised and the late
// packets already counted.
void QuestScene::createServerTimeManager() {
  if (serverTimeManager) return;
  serverTimeManager = ServerTimeManager::create(*this);
  delayedPacketObserver = make<DelayedPacketObserver>(*this, serverTimeManager);
}

void QuestScene::syncServerTime() {
  if (serverTimeManager) serverTimeManager->doSync();
}

std::int32_t QuestScene::getDelayedTime(std::int32_t receivedTime, std::int32_t serverTime) const {
  return serverTimeManager ? serverTimeManager->getDelayedTime(receivedTime, serverTime) : 0;
}

// Adds the time a packet lay unhandled on this side to its delay on the way: one that came 120 ms
// late and then waited 80 ms gives 200.
std::int32_t QuestScene::getHandlingDelay(const Packet& packet) const {
  const std::int32_t waited = ServerTimeManager::waitedSince(packet.receivedTime);
  if (waited > 0) Logger::debug("packet {} waited {} ms before it was handled", packet.type, waited);
  return getDelayedTime(packet.receivedTime, packet.time) + waited;
}

std::int32_t QuestScene::getServerTime(std::int32_t clientTime) const {
  return serverTimeManager ? serverTimeManager->getServerTime(clientTime) : clientTime;
}

// The worse of two grades, from 0 to 2. A watcher that does not exist counts as 0, and the -1 of
// one that has not looked yet is lifted to 0 by the maximum.
std::int32_t QuestScene::getConnectionState() const {
  const std::int32_t watched = connectionObserver ? std::min(connectionObserver->getConnectionState(), 2) : 0;
  const std::int32_t delayed = delayedPacketObserver ? delayedPacketObserver->getConnectionState() : 0;
  return std::max(watched, delayed);
}

// The quest's own music is played when its id is above 0, otherwise the common battle music.
void QuestScene::playBattleMusic() {
  const Ref<QuestData>& data = matchingResult->questData;
  SoundManager::playMusicId(data && data->music > 0 ? data->music : BATTLE_MUSIC, SoundManager::ENDLESS);
}

void QuestScene::idleOwnPanel() {
  if (const Ref<PlayerUI> own = uiLayer->getPlayerUI(getMyPlayerIndex())) own->startIdle();
}

void QuestScene::playCollaboQuizMusic() {
  SoundManager::playMusicId(COLLABO_QUIZ_MUSIC, SoundManager::ENDLESS);
}

void QuestScene::onDispose() {
  PhysicsUtil::dispose();
  // A connection that went on to the next battle of a chain is that scene's now.
  if (handedOnConnection) {
    socketConnector = nullptr;
  } else {
    closeConnection("dispose");
  }
  stopCheckConnection();
  if (resultTicker) juggler->remove(resultTicker);
  phaseJuggler->purge();
  // Slots that were never built are null and are skipped. The phases go before the proxy and the
  // layer, which are disposed further down.
  for (Ref<Phase>& phase : phaseList) {
    if (phase) phase->dispose();
    phase = nullptr;
  }
  currentPhase = nullptr;
  overwrapPhase = nullptr;
  for (const Ref<Object>& watcher :
       {Ref<Object>(serverTimeManager), Ref<Object>(delayedPacketObserver), Ref<Object>(connectionObserver)}) {
    if (watcher) watcher->dispose();
  }
  // Only one voice manager exists at a time, so it is disposed only if it was made for this scene;
  // one belonging to another battle is left running.
  if (BattleVoiceManager* voices = BattleVoiceManager::getInstance(); voices && voices->belongsTo(*this)) {
    voices->dispose();
  }
  NumberBitmapFontUtil::dispose();
  packetHandlers.clear();
  skillPerformanceCallback = {};
  proxy->dispose();
  SoundManager::unloadAllEffect();
  uiLayer->dispose();
  BaseScene::onDispose();
  // The battle drew its run-time fonts plainly; every other screen wants them sharp.
  PartialBitmapFont::setForceHighQuality(true);
}

}  // namespace vyx
