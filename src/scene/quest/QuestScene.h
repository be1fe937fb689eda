#pragma once

#include <array>
#include <functional>
#include <map>

#include "engine/BaseScene.h"
#include "protocol/Value.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/QuestSceneControl.h"

namespace vyx {

class ConnectionObserver;
class DelayedCall;
class DelayedPacketObserver;
class ServerTimeManager;
struct BattleSetupInfo;
struct CollaboQuizDef;
struct ResultInfo;

/// One quest battle: its connection to the battle server, the packets taken one a frame, the battle models, the
/// phases and the battle screen.
class QuestScene : public BaseScene, public QuestSceneControl {
public:
  using PacketHandler = Callback<void(const Ref<Packet>&)>;
  using PacketFilter = std::function<bool(std::int32_t)>;

  // The states of a resumed battle.
  static constexpr std::int32_t RESUME_NONE = 0;
  static constexpr std::int32_t RESUME_INITIALIZING = 1;
  static constexpr std::int32_t RESUME_WAITING_SETUP = 2;
  static constexpr std::int32_t RESUME_WAITING_FINISH = 3;
  static constexpr std::int32_t RESUME_RESUMED = 4;
  static constexpr int NUM_QUIZ_SLOTS = 4;
  /// Music for a quest without its own.
  static constexpr std::int32_t BATTLE_MUSIC = 3;
  static constexpr std::int32_t COLLABO_QUIZ_MUSIC = 5;

  /// With a connection, a chain battle that goes on over it.
  QuestScene(Ref<QuestMatchingResult> matchingResult, bool resume, Ref<SocketConnector> socketConnector = nullptr,
             bool talkDisabled = false);

  bool needsLoadingTips() const override { return true; }
  bool needsManualTransition() const override { return true; }
  bool usesGradualFocusGained() const override { return true; }
  void advanceTime(double dt) override;
  void advanceTimeOnFocusGained(double dt, std::uint32_t clientTime) override;
  void onFocusGainedInterrupt() override;
  void onFocusGainedFinish() override;

  // QuestSceneControl
  JugglerEx& getSceneJuggler() override { return *juggler; }
  std::int32_t getZoneId() const override { return matchingResult->zoneId; }
  std::int32_t getBackground() const override;
  std::int32_t getRoomType() const override { return matchingResult->roomType; }
  bool isTutorialQuest() const override;
  bool isRentalRoom() const override;
  bool finishesAtTheTitle() const override;
  bool isGalleryMode() const override { return galleryMode; }

  std::int32_t getMyPlayerIndex() const override;
  Ref<PlayerModel> getMyPlayerModel() const override;
  const std::vector<Ref<PlayerModel>>& getPlayerModels() const override { return positionPlayerModels; }
  Ref<PlayerModel> getPlayerModel(std::int32_t playerIndex) const override;
  std::int32_t getPlayerPosition(std::int32_t playerIndex) const override;
  std::int32_t getNumRealPlayers() const override;
  const std::vector<Ref<EnemyModel>>& getEnemyModels() const override { return enemyModels; }
  Ref<EnemyModel> getEnemyModel(std::int32_t index) const override;
  const std::vector<Ref<QuizData>>& getChoosableQuizzes() const override { return choosableQuizzes; }

  Phase* getCurrentPhase() const override { return currentPhase.get(); }
  /// The skill movie or performance that plays over the current phase, or null.
  Phase* getOverwrapPhase() const { return overwrapPhase.get(); }
  std::int32_t getCurrentPhaseIndex() const override { return currentPhaseIndex; }
  void changePhase(std::int32_t phaseId, PhaseArgs args = {}) override;
  JugglerEx& getPhaseJuggler() override { return *phaseJuggler; }
  void lockInputForPhase() override;
  void unlockInputForPhase() override;
  QuestUILayer& getUILayer() override { return *uiLayer; }
  QuestProxy& getProxy() override { return *proxy; }
  void finishSkillPerformance(std::int32_t ownerIndex, const Ref<SkillDef>& skillDef) override;

  bool isBattleStarted() const override { return currentPhaseIndex > 0; }
  bool isInQuizChoicePhase() const override { return currentPhaseIndex == 1; }
  bool isInCollaboQuizPhase() const override { return currentPhaseIndex >= 10; }
  bool isInSkillMoviePhase() const override;
  bool isInSkillPerformancePhase() const override;
  bool isInCollaboQuizCountdown() const override { return collaboQuizCountdown; }
  bool isWaitingForRestore() const override { return waitingForRestore; }
  bool isWaitingForCollaboQuiz() const override { return waitingForCollaboQuiz; }
  bool isSkillByEnemy() const override { return skillByEnemy; }
  std::int32_t getCollaboQuizOnwerIndex() const override { return collaboQuizOnwerIndex; }
  std::int32_t getCollaboQuizSkillIndex() const override { return collaboQuizSkillIndex; }
  std::int32_t getCollaboQuizEnemyTargetIndex() const override { return collaboQuizEnemyTargetIndex; }
  bool isCollaboQuizOwnerOrTarget() const override;
  void setCollaboQuizResult(bool success) override { collaboQuizResult = success; }
  bool isCollaboQuizResult() const override { return collaboQuizResult; }
  void setDecidedMyPlayerDie(bool decided) override { decidedMyPlayerDie = decided; }
  bool isDecidedMyPlayerDie() const override { return decidedMyPlayerDie; }
  std::int32_t getHurryUpCount() const override { return hurryUpCount; }
  std::int32_t getTimeAttackElapsedTime() const override;
  Ref<DisplayObject> getResultPlayerUI(std::int32_t playerIndex) const override;
  void notifyStartSkit() override { ++skitCounter; }
  void notifyFinishedSkit() override { --skitCounter; }
  std::int32_t getSkitCounter() const override { return skitCounter; }

  void sendPacket(const Ref<Packet>& packet, PacketCallback responseCallback = {}) override;
  void sendChooseQuiz(std::int32_t choiceIndex, ChooseQuizCallback callback) override;
  void sendChooseChanceQuiz(std::int32_t choiceIndex, ChooseQuizCallback callback) override;
  void sendAnswerQuiz(std::int32_t optionIndex, AnswerQuizCallback callback) override;
  void sendJudge(std::int32_t judgement, Action callback) override;
  void sendUseSkill(std::int32_t skillIndex, ResultCallback callback) override;
  void sendSkillTargetConfirm(std::int32_t targetIndex, ResultCallback callback) override;
  void sendCancelSkill(ResultCallback callback) override;
  void sendChangeQuizChoicePhase(Action callback) override;
  void sendPlayEmotion(std::int32_t stampIndex) override;
  void useBattleItem(std::int32_t itemId, Action callback) override;
  void purchaseAndUseBattleItem(std::int32_t itemId, Action callback) override;

  void processAttackSkill(bool targetPlayer, std::int32_t ownerIndex, std::int32_t opponentIndex, std::int32_t damage,
                          bool skipCollaboQuizByEnemy, std::int32_t damageEffectType) override;
  void processHealingSkill(bool targetPlayer, std::int32_t ownerIndex, std::int32_t opponentIndex, std::int32_t healing,
                           bool skipPerformance = false) override;
  void processChanceQuiz(bool targetPlayer, std::int32_t ownerIndex, std::int32_t opponentIndex) override;
  void showQuizChoicesMask() override;
  void hideQuizChoicesMask() override;
  void disableSkillCancelButton() override;

  SocketConnector* getSocketConnector() const override { return socketConnector.get(); }
  std::int32_t getConnectionState() const override;
  void clientDisconnected() override;

  void sendFinishResult() override;
  void sendFinishResultWithQuestLeave() override;
  void moveMatchingRoom(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>& info) override;
  void leaveQuest() override;
  void forceExitWithoutLeaveQuest(const std::string& message = {}) override;
  void reenterQuest(bool needsMessage = false) override;

  // For the handler table and the resume.
  void setupBattleSetupInfo(const Ref<BattleSetupInfo>& info);
  void setupPlayersAndEnemies(const Ref<BattleSetupInfo>& info);
  void createServerTimeManager();
  void syncServerTime();
  std::int32_t getDelayedTime(std::int32_t receivedTime, std::int32_t serverTime) const;
  /// How far behind the server's clock a packet that starts a timer is handled: its delay on the way, and the time it
  /// then waited here behind the packets before it.
  std::int32_t getHandlingDelay(const Packet& packet) const;
  std::int32_t getServerTime(std::int32_t clientTime) const;
  void playBattleMusic();
  /// After a party quiz the own panel rests again.
  void idleOwnPanel();
  void playCollaboQuizMusic();
  void finishOverwrapPhase();
  void setupCollaboQuizPhase(const Ref<TaskQueue>& queue, bool quizOwner, const Ref<CollaboQuizDef>& collaboQuizDef);
  void unlockInputForPhaseForce();
  bool isInResultPhase() const { return currentPhaseIndex == 6; }
  bool isAllPlayerDead() const;
  bool isAllEnemyDead() const;
  void setTargetUid(std::int32_t uid) { targetUid = uid; }
  std::int32_t getResumeState() const { return resume; }
  /// Handles one packet as the frame's intake does, after the one-time answers.
  void processPacket(const Ref<Packet>& packet);
  bool isLeaveRequired() const { return leaveRequired; }
  /// Where a stamp of that player shows: the result's panel, the cooperative quiz's icon, or the battle panel.
  Ref<DisplayObject> getEmotionTargetSprite(std::int32_t playerIndex) const;
  void processPlayerDead(std::int32_t playerIndex, std::int32_t countdown);
  void updateTimeAttack();
  /// How long the result notice waits for running animations, at most.
  static constexpr double RESULT_WAIT_TICK = 0.2;
  static constexpr int RESULT_WAIT_TICKS = 25;
  /// Takes the result into the player's state and moves on to the result phase; `packet` is the battle server's
  /// result notice and `response` the game server's answer with the rewards.
  void processChangeToResult(const Ref<Packet>& packet, const Ref<QuestResult>& response);

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  /// For the tests of the resume's intake.
  void setResumeState(std::int32_t state) { resume = state; }
  void onDispose() override;

  /// Puts a phase into its slot, as the phases are built.
  void installPhase(std::int32_t phaseId, Ref<Phase> phase) {
    phaseList.at(static_cast<std::size_t>(phaseId)) = std::move(phase);
  }

  /// The scene's own table; the phase's runs first.
  std::map<std::int32_t, PacketHandler> packetHandlers;

private:
  void buildPhases();
  void registerPacketHandlers();
  /// Puts one of the scene's own handlers into its table.
  void onPacket(std::int32_t type, void (QuestScene::*handler)(const Ref<Packet>&)) {
    packetHandlers[type] = bind(handler);
  }
  void firstConnect();
  /// The battle host could not be reached at all.
  void firstConnectFailed();
  void reconnect();
  /// After a reconnection, the last step of a new battle's opening that the client took, again.
  void resendOpening();
  void onEntered(const Ref<Packet>& answer);
  bool beginExit();
  /// Takes the card as chosen until the answer comes. False once `callback` is settled: called with a failure for a
  /// card that is not there, or kept, in a gallery, for the watched player's choice.
  bool beginChoice(const Ref<QuizData>& quiz, std::int32_t choiceIndex, ChooseQuizCallback& callback,
                   std::string_view request);
  void closeConnection(const std::string& cause);
  void onResumeChecked(const Value& answer, bool needsMessage);
  /// The delays measured so far, for the game server; null before any.
  Value delaySummary() const;
  void registerEndHandlers();
  void registerCollaboHandlers();
  Ref<CollaboQuizDef> collaboQuizOf(std::int32_t playerIndex, std::int32_t skillIndex) const;
  /// The small movie of a player's skill that takes effect without its quiz.
  void playChanceSkillMovie(std::int32_t owner, std::int32_t skillIndex);
  /// The countdown's flag, and the skill button's look that goes with it.
  void setCollaboQuizCountdown(bool counting);
  void onCollaboCountdown(const Ref<Packet>& packet);
  /// As a party quiz fires, the quiz choice under its notice shows that it takes no more taps.
  void closeQuizChoiceForCollabo();
  void onCollaboPlayerSkill(const Ref<Packet>& packet);
  void onCollaboEnemySkill(const Ref<Packet>& packet);
  void onCollaboStart(const Ref<Packet>& packet);
  void startCollaboQuiz(std::int32_t quizOwner, const Ref<CollaboQuizDef>& quiz, const Ref<SkillDef>& skill,
                        std::int32_t delay, const Value& content);
  void startResume();
  /// Lets the connection observer look at the battle's waiting requests, outside gallery mode.
  void watchConnection();
  /// Until the battle starts, outside gallery mode: the observer awaits the host's steps of the opening.
  void watchOpening();
  /// A new battle's opening step, just sent, is followed by the host's next ones: they are awaited as answers are.
  void awaitOpeningStep(std::int32_t sentType);
  /// The packets that a resumed battle takes before its set-up.
  static PacketFilter fullResumeFilter();
  void onResume(const Ref<Packet>& packet);
  void revealResumedBattle(const Ref<BattleSetupInfo>& info);
  void onFinishResume(const Ref<Packet>& answer, const Ref<BattleSetupInfo>& info);
  void onStartResult(const Ref<Packet>& packet);
  void requestResult(const Ref<Packet>& packet);
  void onChainBattle(const Ref<Packet>& packet);
  void onEmotion(const Ref<Packet>& packet);
  void onChanceQuizPerformed(const Ref<Packet>& packet);
  void stopCheckConnection();
  /// Takes the hit points from the player's model and shows the hit, through the own death's sequence when it kills
  /// the own player outside a cooperative quiz.
  void hitPlayer(std::int32_t playerIndex, std::int32_t damage, const std::function<void()>& show);
  /// A watcher's own handling of the battle server's general packets; true when the packet goes no further.
  bool processGalleryGeneral(const Ref<Packet>& packet);
  /// A watcher completes the watched player's requests with their answers, before the tables see them.
  void processGalleryAnswer(const Ref<Packet>& packet);
  void completeGalleryChoice(const Ref<Packet>& answer, bool chance);
  void addGalleryExit();
  void endWaitingForCollaboQuiz();
  void processReceivePacket();
  void processReceivePacketInTime(std::uint32_t clientTime);
  void takePacket(Ref<Packet> packet);
  void setupDone();

  void onStart(const Ref<Packet>& packet);
  void onStartReady(const Ref<Packet>& packet);
  void revealBattle();
  void onStartBattle(const Ref<Packet>& packet);
  void onFinishBattle(const Ref<Packet>& packet);
  /// The skill movie gives way to the battle's end: the field comes back and a performance that waited for the
  /// movie's end lands at once.
  void endSkillMovieForFinish();
  void onSkillPerformed(const Ref<Packet>& packet);
  void onRestorePhase(const Ref<Packet>& packet);
  // The steps of the hand-off, once the finish banner has ended.
  void loadResultPhase(const Ref<ResultInfo>& info, const Ref<TalkDef>& talk, bool resumed);
  void playResultTalk(const Ref<ResultInfo>& info, const Ref<TalkDef>& talk, bool resumed);
  void changeToResultPhase(const Ref<ResultInfo>& info);
  /// Starts a phase above the current one, without making it current.
  void startOverwrapPhase(std::int32_t phaseId, const PhaseArgs& args);
  void performSkill(std::int32_t ownerIndex, std::int32_t skillIndex, const Ref<SkillDef>& skillDef,
                    const Value& results, const PhaseArgs& restore);

  Ref<QuestMatchingResult> matchingResult;
  Ref<SocketConnector> socketConnector;
  bool talkDisabled;
  bool galleryMode = false;
  Ref<QuestUILayer> uiLayer;
  Ref<QuestProxy> proxy;
  std::vector<Ref<PlayerModel>> positionPlayerModels;
  std::vector<Ref<EnemyModel>> enemyModels;
  std::vector<Ref<QuizData>> choosableQuizzes = std::vector<Ref<QuizData>>(NUM_QUIZ_SLOTS);
  std::vector<Ref<QuizData>> chosenQuizzes = std::vector<Ref<QuizData>>(NUM_QUIZ_SLOTS);
  Ref<QuizData> currentQuiz;

  std::int32_t currentPhaseIndex = -1;
  Ref<Phase> currentPhase;
  Ref<Phase> overwrapPhase;
  std::int32_t phaseInputLockCount = 0;
  std::array<Ref<Phase>, 18> phaseList;
  Ref<JugglerEx> phaseJuggler = make<JugglerEx>();

  Ref<ServerTimeManager> serverTimeManager;
  Ref<DelayedPacketObserver> delayedPacketObserver;
  Ref<ConnectionObserver> connectionObserver;

  bool skillByEnemy = false;
  bool collaboQuizCountdown = false;
  std::int32_t collaboQuizOnwerIndex = -1;
  std::int32_t collaboQuizSkillIndex = -1;
  std::int32_t collaboQuizEnemyTargetIndex = -1;
  bool collaboQuizResult = false;
  bool waitingForRestore = false;
  bool waitingForCollaboQuiz = false;
  std::int32_t hurryUpCount = -1;
  bool decidedMyPlayerDie = false;
  std::int32_t skitCounter = 0;
  bool talking = false;
  /// The opening's last step has been taken: the battle waits for the host's start.
  bool battleReadySent = false;
  /// The host's start of the battle has been taken; the battle stands once its performance has played.
  bool battleStartTaken = false;
  /// The host has ended the fight: no turn, skill dialog or movie of it comes back before the result.
  bool battleFinished = false;

  std::int32_t resume = RESUME_NONE;
  PacketFilter checkResumePacketFunc;
  std::int32_t targetIndex = 0;
  std::int32_t targetUid = 0;
  // What the watched player's requests wait for, in gallery mode.
  ChooseQuizCallback galleryChooseCallback;
  AnswerQuizCallback galleryAnswerCallback;
  Action galleryJudgeCallback;
  Action galleryAnnounceCallback;
  Ref<QuizData> chosenQuiz_gallery;
  std::int32_t chosenQuizIndex_gallery = -1;
  std::int32_t sendCheckUseSkillIndex = -1;
  bool leaveRequired = false;
  /// Built with the connection of the battle before it in a chain.
  bool processingChainBattle = false;
  /// The connection went on to the next battle of the chain, so the scene's disposal leaves it open.
  bool handedOnConnection = false;
  /// The clock synchronisation that a resumed battle repeats while it waits for a cooperative quiz.
  Ref<DelayedCall> checkConnectionCall;
  /// The ticks with which the result notice waits for the battle's animations.
  Ref<DelayedCall> resultTicker;
  int resultTicks = 0;
  /// The performance of the last skill reported, which waits for the server's restore.
  std::function<void(const PhaseArgs&)> skillPerformanceCallback;
};

}  // namespace vyx
