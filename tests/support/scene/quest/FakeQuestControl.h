/*
 * Plays the quest scene for code that needs one to talk to, without a server or a battle. State
 * lives in public members that a test fills and reads directly, while most overrides return a
 * fixed value or do nothing. Packets are kept with their callbacks until the test calls `answer`,
 * and exits are noted in a list. Before code under test asks for the layer or the proxy, the test
 * has to set them. Subclasses override single answers where a test needs more.
 */
#pragma once

#include <utility>
#include <vector>

#include "base/TaskQueue.h"
#include "protocol/records/BattleRecords.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestSceneControl.h"

namespace vyx {

/// A quest scene for the parts that only talk to it: it keeps what is sent, answers nothing by itself, and counts the
/// exits. Models and the layer are the test's to give.
class FakeQuestControl : public Object, public QuestSceneControl {
public:
  // One packet as sent. The callback is empty if the sender passed none or once `answer` has used
  // it.
  struct Sent {
    Ref<Packet> packet;
    PacketCallback callback;
  };

  // In the order of sending, which `answer` relies on to find the oldest request. Answered entries
  // stay in the list.
  std::vector<Sent> sent;
  // One entry for each exit, in order: the method's name, or for `forceExitWithoutLeaveQuest` the
  // message it was given.
  std::vector<std::string> exits;
  // The first entry counts as this client's own player.
  std::vector<Ref<PlayerModel>> players;
  std::vector<Ref<EnemyModel>> enemies;
  // Four places from the start, each a null reference until the test fills it.
  std::vector<Ref<QuizData>> quizzes = std::vector<Ref<QuizData>>(4);
  // Plain pointers that own nothing. `getUILayer` and `getProxy` dereference them, so they must be
  // set before those calls and their objects must outlive the use.
  QuestUILayer* layer = nullptr;
  QuestProxy* proxy = nullptr;
  SocketConnector* connector = nullptr;
  // Set apart from `players`: adding models does not change the number of real players reported.
  std::int32_t realPlayers = 1;
  std::int32_t hurryUp = -1;  ///< the battle's hurry-up stage, -1 before the first
  // Nothing in this class advances either juggler. Their time stands still until the test calls
  // `advanceTime`, and scene and phase can be moved separately.
  Ref<JugglerEx> sceneJuggler = make<JugglerEx>();
  Ref<JugglerEx> phaseJuggler = make<JugglerEx>();

  /// Hands the answer to the callback of the oldest request of its type that awaits one.
  void answer(const Ref<Packet>& packet);
  /// An own player of the sample game's four skill books 1001, 1008, 1002 and 2003, all at `level`.
  Ref<BattlePlayerInfo> addOwnSkillPlayer(std::int32_t skillPoint, std::int32_t level);
  /// Takes the layer and the proxy as the scene's, puts the layer on the top scene and starts its set-up.
  Ref<TaskQueue> setUpLayer(const Ref<QuestUILayer>& uiLayer, QuestProxy& questProxy);

  JugglerEx& getSceneJuggler() override { return *sceneJuggler; }
  // Fixed answers for a plain quest: no tutorial, no rental room, no gallery.
  std::int32_t getZoneId() const override { return 1; }
  std::int32_t getBackground() const override { return 1; }
  std::int32_t getRoomType() const override { return 0; }
  bool isTutorialQuest() const override { return false; }
  bool isRentalRoom() const override { return false; }
  bool finishesAtTheTitle() const override { return false; }
  bool isGalleryMode() const override { return false; }
  // Gives 0 while there are no players, whereas `getMyPlayerModel` throws on an empty list.
  std::int32_t getMyPlayerIndex() const override;
  Ref<PlayerModel> getMyPlayerModel() const override;
  const std::vector<Ref<PlayerModel>>& getPlayerModels() const override { return players; }
  Ref<PlayerModel> getPlayerModel(std::int32_t playerIndex) const override;
  // Turns a player's index into a place in `players`, and throws if no player has it.
  std::int32_t getPlayerPosition(std::int32_t playerIndex) const override;
  std::int32_t getNumRealPlayers() const override { return realPlayers; }
  const std::vector<Ref<EnemyModel>>& getEnemyModels() const override { return enemies; }
  // Here the index is the place in `enemies`, and one out of range throws.
  Ref<EnemyModel> getEnemyModel(std::int32_t index) const override;
  const std::vector<Ref<QuizData>>& getChoosableQuizzes() const override { return quizzes; }
  // There is no phase by default: a null pointer here goes with the index -1 below.
  Phase* getCurrentPhase() const override { return nullptr; }
  std::int32_t getCurrentPhaseIndex() const override { return -1; }
  // The request is dropped and leaves no record, so the current phase stays as it was.
  void changePhase(std::int32_t, PhaseArgs) override {}
  JugglerEx& getPhaseJuggler() override { return *phaseJuggler; }
  // Locks have no effect here; `CollaboControl` overrides both calls to count them.
  void lockInputForPhase() override {}
  void unlockInputForPhase() override {}
  QuestUILayer& getUILayer() override { return *layer; }
  QuestProxy& getProxy() override { return *proxy; }
  void finishSkillPerformance(std::int32_t, const Ref<SkillDef>&) override {}
  // The battle counts as started from the beginning, while each of the phase and waiting queries
  // below says no.
  bool isBattleStarted() const override { return true; }
  bool isInQuizChoicePhase() const override { return false; }
  bool isInCollaboQuizPhase() const override { return false; }
  bool isInSkillMoviePhase() const override { return false; }
  bool isInSkillPerformancePhase() const override { return false; }
  bool isInCollaboQuizCountdown() const override { return false; }
  bool isWaitingForRestore() const override { return false; }
  bool isWaitingForCollaboQuiz() const override { return false; }
  bool isSkillByEnemy() const override { return false; }
  // Owner, skill and target all report -1, in line with no cooperative quiz running.
  std::int32_t getCollaboQuizOnwerIndex() const override { return -1; }
  std::int32_t getCollaboQuizSkillIndex() const override { return -1; }
  std::int32_t getCollaboQuizEnemyTargetIndex() const override { return -1; }
  bool isCollaboQuizOwnerOrTarget() const override { return false; }
  // The outcome is discarded, so `isCollaboQuizResult` stays false even after a success is set.
  void setCollaboQuizResult(bool) override {}
  bool isCollaboQuizResult() const override { return false; }
  void setDecidedMyPlayerDie(bool) override {}
  bool isDecidedMyPlayerDie() const override { return false; }
  std::int32_t getHurryUpCount() const override { return hurryUp; }
  std::int32_t getTimeAttackElapsedTime() const override { return 0; }
  Ref<DisplayObject> getResultPlayerUI(std::int32_t) const override { return nullptr; }
  void notifyStartSkit() override {}
  void notifyFinishedSkit() override {}
  std::int32_t getSkitCounter() const override { return 0; }
  // Never calls back from here, even for a packet that expects a reply. The callback is moved into
  // the entry and waits for `answer`.
  void sendPacket(const Ref<Packet>& packet, PacketCallback responseCallback = {}) override {
    sent.push_back({packet, std::move(responseCallback)});
  }
  // These requests are not kept in `sent`, and their callbacks are dropped, so code that waits for
  // the reply waits for good.
  void sendChooseQuiz(std::int32_t, ChooseQuizCallback) override {}
  void sendChooseChanceQuiz(std::int32_t, ChooseQuizCallback) override {}
  void sendAnswerQuiz(std::int32_t, AnswerQuizCallback) override {}
  // The exception among the requests: it calls back at once, before returning, so the caller's
  // follow-up runs inside its own call.
  void sendJudge(std::int32_t, Action callback) override { callback(); }
  void sendUseSkill(std::int32_t, ResultCallback) override {}
  void sendSkillTargetConfirm(std::int32_t, ResultCallback) override {}
  void sendCancelSkill(ResultCallback) override {}
  void sendChangeQuizChoicePhase(Action) override {}
  void sendPlayEmotion(std::int32_t) override {}
  // The item calls drop their callbacks as well, so no use or purchase is ever confirmed.
  void useBattleItem(std::int32_t, Action) override {}
  void purchaseAndUseBattleItem(std::int32_t, Action) override {}
  // Skill effects change no model: hit points stay as the test set them.
  void processAttackSkill(bool, std::int32_t, std::int32_t, std::int32_t, bool, std::int32_t) override {}
  void processHealingSkill(bool, std::int32_t, std::int32_t, std::int32_t, bool) override {}
  void processChanceQuiz(bool, std::int32_t, std::int32_t) override {}
  void showQuizChoicesMask() override {}
  void hideQuizChoicesMask() override {}
  void disableSkillCancelButton() override {}
  // Null unless the test has set `connector`.
  SocketConnector* getSocketConnector() const override { return connector; }
  std::int32_t getConnectionState() const override { return 0; }
  // The exits only leave their mark in `exits`. The scene stays usable, and a second exit adds a
  // second entry.
  void clientDisconnected() override { exits.push_back("clientDisconnected"); }
  void sendFinishResult() override { exits.push_back("sendFinishResult"); }
  void sendFinishResultWithQuestLeave() override { exits.push_back("sendFinishResultWithQuestLeave"); }
  // Records just the name; the room and the other arguments are ignored.
  void moveMatchingRoom(bool, std::int32_t, const Ref<MatchingRoomInfo>&) override {
    exits.push_back("moveMatchingRoom");
  }
  void leaveQuest() override { exits.push_back("leaveQuest"); }
  // Without an argument this adds an empty string, so the exit still counts in the size of the
  // list.
  void forceExitWithoutLeaveQuest(const std::string& message = {}) override { exits.push_back(message); }
  void reenterQuest(bool) override { exits.push_back("reenterQuest"); }
};

}  // namespace vyx
