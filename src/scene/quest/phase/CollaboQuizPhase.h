#pragma once

#include "scene/quest/Phase.h"

namespace vyx {

class PartialBitmapFont;
struct CollaboQuizDef;
struct SkillDef;

/// What the seven quizzes that the whole party plays share: their start, the outcome and how long it shows, the
/// judge and time-up banners, and the request that brings the battle back to its turn after an unsuccessful quiz.
/// The server decides every outcome; a kind shows it.
class CollaboQuizPhase : public Phase {
public:
  static constexpr std::int32_t RESULT_UNSET = -1;
  static constexpr std::int32_t RESULT_TIMEOVER = 0;
  static constexpr std::int32_t RESULT_FAILURE = 1;
  static constexpr std::int32_t RESULT_SUCCESS = 2;

  /// A kind's constructor fills its packet table by calling its own `initPacketHandlers`.
  explicit CollaboQuizPhase(QuestSceneControl& control) : Phase(control) {}

  /// In gallery mode: the option that the watched player tapped.
  virtual void collaboAnswered(std::int32_t /*index*/) {}
  /// An answered notice handed over outside the packet table.
  virtual void gotPacketQuizAnswer(const Ref<Packet>& /*packet*/) {}

  /// `args`: whether this client owns the quiz, its definition, the skill that started it, how many milliseconds
  /// late the start came, and the kind's own data.
  void start(const QuestSceneControl::PhaseArgs& args) override;
  void finish() override;

  std::int32_t getResult() const { return result; }
  bool isQuizOwner() const { return quizOwner; }
  std::int32_t getDelayTime() const { return delayTime; }

protected:
  virtual void initPacketHandlers() {}

  /// Once per quiz, with the server's outcome. Locks the phase's input until the phase changes and, for a player's
  /// skill that did not succeed, asks for the normal turn once the outcome has shown.
  virtual void prepareResult(std::int32_t code);
  /// Seconds left of the outcome's showing; zero or below once it is over.
  double getResultRaminingTime() const;
  void showJudge(bool correct, double delay = 1, std::int32_t correctNum = 0);
  void showTimeover(double delay = 0.2);
  void restorePhase();

  bool quizOwner = false;
  Ref<CollaboQuizDef> collaboQuizDef;
  Ref<SkillDef> skillDef;
  std::int32_t delayTime = 0;
  std::int32_t result = RESULT_UNSET;
  std::uint32_t resultPareparedTime = 0;
  /// Built by a kind for its question and options; released after the quiz.
  Ref<PartialBitmapFont> sharedBitmapFont;

private:
  /// Shorter than this, a banner stays for the rule's judge time.
  double bannerTime(double remaining) const;
};

}  // namespace vyx
