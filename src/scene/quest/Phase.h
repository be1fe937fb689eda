#pragma once

#include <map>

#include "base/TaskQueue.h"
#include "layout/BuiltLayout.h"
#include "scene/quest/QuestSceneControl.h"

namespace vyx {

/// A step of a battle, which the quest scene starts and finishes. Each phase handles the packets of its own table
/// before the scene's table does.
class Phase : public Object {
public:
  using PacketHandler = Callback<void(const Ref<Packet>&)>;

  static constexpr std::int32_t PHASE_PREPARATION = 0;
  static constexpr std::int32_t PHASE_QUIZ_CHOICE = 1;
  static constexpr std::int32_t PHASE_QUIZ_ANSWER = 2;
  static constexpr std::int32_t PHASE_SKILL_TARGET_CHOICE = 3;
  /// Runs only as the overlay, as does the next.
  static constexpr std::int32_t PHASE_SKILL_MOVIE = 4;
  static constexpr std::int32_t PHASE_SKILL_PERFORMANCE = 5;
  static constexpr std::int32_t PHASE_RESULT = 6;
  static constexpr std::int32_t PHASE_DUMMY = 7;
  /// From here on, the cooperative quizzes, built on first use.
  static constexpr std::int32_t PHASE_COLLABO_OFFSET = 10;
  static constexpr std::int32_t PHASE_COLLABO_COLLECTLETTERS_OWNER = 10;
  static constexpr std::int32_t PHASE_COLLABO_COLLECTLETTERS = 11;
  static constexpr std::int32_t PHASE_COLLABO_COMMON_QUESTION = 12;
  static constexpr std::int32_t PHASE_COLLABO_ELIMINATION = 13;
  static constexpr std::int32_t PHASE_COLLABO_FILL_LETTERS = 14;
  static constexpr std::int32_t PHASE_COLLABO_TWO_CHOICE = 15;
  static constexpr std::int32_t PHASE_COLLABO_SURVIVAL = 16;
  static constexpr std::int32_t PHASE_COLLABO_SPEED_ANSWER = 17;
  static constexpr std::int32_t NUM_PHASES = 18;

  explicit Phase(QuestSceneControl& control) : control(&control) {}

  /// Adds the phase's loads to the scene's set-up.
  virtual void setupForTask(const Ref<TaskQueue>& /*queue*/) {}
  /// `args` are the extra arguments of the change, empty when there are none.
  virtual void start(const QuestSceneControl::PhaseArgs& /*args*/) {}
  /// The phase is no longer current, or the overlay has ended.
  virtual void finish() {}
  /// The application is back, and what it missed has been replayed.
  virtual void onFocusGainedFinish() {}

  const Ref<Sprite>& getDisplaySprite() const { return displaySprite; }
  /// Null for a type that the phase does not handle.
  PacketHandler getPacketHandler(std::int32_t packetType) const;

protected:
  void onDispose() override;

  /// Phases test it in delayed calls and callbacks, and do nothing once another phase has come.
  bool isPhaseChanged() const { return !control || control->getCurrentPhase() != this; }

  /// Null once disposed.
  QuestSceneControl* control;
  Ref<Sprite> displaySprite;
  Ref<BuiltLayout> displayLayout;
  std::map<std::int32_t, PacketHandler> packetHandlers;
};

}  // namespace vyx
