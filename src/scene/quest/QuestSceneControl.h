#pragma once

#include <any>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/SceneControl.h"
#include "protocol/Packet.h"

namespace vyx {

class DisplayObject;
class EnemyModel;
class JugglerEx;
class Phase;
class PlayerModel;
class QuestProxy;
class QuestUILayer;
class SocketConnector;
struct MatchingRoomInfo;
struct QuizData;
struct SkillDef;

/// How everything that takes part in a battle reaches its quest scene: phases, battle widgets, the tutorial and the
/// watchers of the connection. Players are named by the server's index; a position is a place in the party as shown,
/// the own player (or the watched one) first. A delay is how many milliseconds an answer came later than it was sent.
class QuestSceneControl : public virtual SceneControl {
public:
  /// The extra arguments of a phase change, as each phase lays them out.
  using PhaseArgs = std::vector<std::any>;
  using PacketCallback = Callback<void(const Ref<Packet>&)>;
  /// Result, delay, the quiz (null unless chosen) and the options to disable.
  using ChooseQuizCallback = Callback<void(std::int32_t, std::int32_t, const Ref<QuizData>&, const IntList&)>;
  /// Judgement, the reacting character and the index of the correct option.
  using AnswerQuizCallback = Callback<void(std::int32_t, std::int32_t, std::int32_t)>;
  using ResultCallback = Callback<void(std::int32_t)>;

  // The quest, its room and its mode.
  virtual std::int32_t getZoneId() const = 0;
  /// The quest's own, or else the zone's.
  virtual std::int32_t getBackground() const = 0;
  virtual std::int32_t getRoomType() const = 0;
  virtual bool isTutorialQuest() const = 0;
  virtual bool isRentalRoom() const = 0;
  /// Finishing the result leads to the title, not to the map or the rooms: a guest with a lent deck, an event room.
  virtual bool finishesAtTheTitle() const = 0;
  /// This client watches another player's battle.
  virtual bool isGalleryMode() const = 0;

  // The battle models, once the set-up has come.
  virtual std::int32_t getMyPlayerIndex() const = 0;
  virtual Ref<PlayerModel> getMyPlayerModel() const = 0;
  /// By position.
  virtual const std::vector<Ref<PlayerModel>>& getPlayerModels() const = 0;
  /// Throws for an index that no player has.
  virtual Ref<PlayerModel> getPlayerModel(std::int32_t playerIndex) const = 0;
  /// Throws for an index that no player has, and before the set-up.
  virtual std::int32_t getPlayerPosition(std::int32_t playerIndex) const = 0;
  /// Those that the server does not play itself.
  virtual std::int32_t getNumRealPlayers() const = 0;
  virtual const std::vector<Ref<EnemyModel>>& getEnemyModels() const = 0;
  virtual Ref<EnemyModel> getEnemyModel(std::int32_t index) const = 0;
  /// Four slots; a slot is null while its quiz is taken and no other has come.
  virtual const std::vector<Ref<QuizData>>& getChoosableQuizzes() const = 0;

  // Phases, input and clocks.
  /// Never the overlay; null before the first change.
  virtual Phase* getCurrentPhase() const = 0;
  /// -1 before the first change.
  virtual std::int32_t getCurrentPhaseIndex() const = 0;
  /// Completes the phase clock's calls, drops the phase locks, finishes the current phase and starts that one.
  virtual void changePhase(std::int32_t phaseId, PhaseArgs args = {}) = 0;
  /// Everything on it completes at each phase change.
  virtual JugglerEx& getPhaseJuggler() = 0;
  virtual void lockInputForPhase() = 0;
  virtual void unlockInputForPhase() = 0;
  virtual QuestUILayer& getUILayer() = 0;
  virtual QuestProxy& getProxy() = 0;
  /// Pays a skill that skips its cooperative quiz, then ends the overlay phase.
  virtual void finishSkillPerformance(std::int32_t ownerIndex, const Ref<SkillDef>& skillDef) = 0;

  // The state of the battle.
  /// Past the preparation.
  virtual bool isBattleStarted() const = 0;
  virtual bool isInQuizChoicePhase() const = 0;
  virtual bool isInCollaboQuizPhase() const = 0;
  virtual bool isInSkillMoviePhase() const = 0;
  virtual bool isInSkillPerformancePhase() const = 0;
  virtual bool isInCollaboQuizCountdown() const = 0;
  virtual bool isWaitingForRestore() const = 0;
  virtual bool isWaitingForCollaboQuiz() const = 0;
  virtual bool isSkillByEnemy() const = 0;
  /// -1 before the first cooperative quiz.
  virtual std::int32_t getCollaboQuizOnwerIndex() const = 0;
  virtual std::int32_t getCollaboQuizSkillIndex() const = 0;
  virtual std::int32_t getCollaboQuizEnemyTargetIndex() const = 0;
  virtual bool isCollaboQuizOwnerOrTarget() const = 0;
  virtual void setCollaboQuizResult(bool success) = 0;
  virtual bool isCollaboQuizResult() const = 0;
  virtual void setDecidedMyPlayerDie(bool decided) = 0;
  virtual bool isDecidedMyPlayerDie() const = 0;
  /// -1 before any.
  virtual std::int32_t getHurryUpCount() const = 0;
  virtual std::int32_t getTimeAttackElapsedTime() const = 0;
  /// Null unless the result phase shows that player.
  virtual Ref<DisplayObject> getResultPlayerUI(std::int32_t playerIndex) const = 0;
  /// The result waits while animations that it must not cut are running.
  virtual void notifyStartSkit() = 0;
  virtual void notifyFinishedSkit() = 0;
  virtual std::int32_t getSkitCounter() const = 0;

  // Requests on the battle connection; answers come on the frame loop.
  /// With a callback, the next packet of its type goes to the callback alone. Without a connection it re-enters the
  /// quest and sends nothing.
  virtual void sendPacket(const Ref<Packet>& packet, PacketCallback responseCallback = {}) = 0;
  virtual void sendChooseQuiz(std::int32_t choiceIndex, ChooseQuizCallback callback) = 0;
  virtual void sendChooseChanceQuiz(std::int32_t choiceIndex, ChooseQuizCallback callback) = 0;
  virtual void sendAnswerQuiz(std::int32_t optionIndex, AnswerQuizCallback callback) = 0;
  /// Reported only in a tutorial quest; elsewhere it calls back at once.
  virtual void sendJudge(std::int32_t judgement, Action callback) = 0;
  virtual void sendUseSkill(std::int32_t skillIndex, ResultCallback callback) = 0;
  virtual void sendSkillTargetConfirm(std::int32_t targetIndex, ResultCallback callback) = 0;
  virtual void sendCancelSkill(ResultCallback callback) = 0;
  /// Nothing, and no callback, once a side is all dead.
  virtual void sendChangeQuizChoicePhase(Action callback) = 0;
  virtual void sendPlayEmotion(std::int32_t stampIndex) = 0;
  virtual void useBattleItem(std::int32_t itemId, Action callback) = 0;
  virtual void purchaseAndUseBattleItem(std::int32_t itemId, Action callback) = 0;

  // Effects of the battle that the client plays by itself, and shortcuts into the phases.
  virtual void processAttackSkill(bool targetPlayer, std::int32_t ownerIndex, std::int32_t opponentIndex,
                                  std::int32_t damage, bool skipCollaboQuizByEnemy, std::int32_t damageEffectType) = 0;
  virtual void processHealingSkill(bool targetPlayer, std::int32_t ownerIndex, std::int32_t opponentIndex,
                                   std::int32_t healing, bool skipPerformance = false) = 0;
  virtual void processChanceQuiz(bool targetPlayer, std::int32_t ownerIndex, std::int32_t opponentIndex) = 0;
  virtual void showQuizChoicesMask() = 0;
  virtual void hideQuizChoicesMask() = 0;
  virtual void disableSkillCancelButton() = 0;

  // The connection.
  /// Null once closed or handed on.
  virtual SocketConnector* getSocketConnector() const = 0;
  /// 0 good, 1 caution, 2 bad.
  virtual std::int32_t getConnectionState() const = 0;
  /// Ends the quest once, after a refused connection.
  virtual void clientDisconnected() = 0;

  // Exits: the first one of a scene wins, and the others do nothing.
  virtual void sendFinishResult() = 0;
  virtual void sendFinishResultWithQuestLeave() = 0;
  virtual void moveMatchingRoom(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>& info) = 0;
  virtual void leaveQuest() = 0;
  /// Closes the connection and returns to the title, after a dialog when there is a message.
  virtual void forceExitWithoutLeaveQuest(const std::string& message = {}) = 0;
  /// Asks the server whether the quest goes on, and reopens it or returns to the title.
  virtual void reenterQuest(bool needsMessage = false) = 0;

protected:
  ~QuestSceneControl() = default;
};

}  // namespace vyx
