#pragma once

#include <vector>

#include "scene/quest/Phase.h"

namespace vyx {

class CollaboPlayerUI;
class CollaboQuizOptionUI;
class CollaboQuizQuestionUI;
class PartialBitmapFont;
struct CollaboQuizDef;
struct QuizData;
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
  /// Lines of a player's leader when an answer is judged.
  static constexpr std::int32_t VOICE_CORRECT_OWN = 4;
  static constexpr std::int32_t VOICE_CORRECT_OTHER = 5;
  static constexpr std::int32_t VOICE_INCORRECT_OWN = 6;
  static constexpr std::int32_t VOICE_INCORRECT_OTHER = 7;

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
  const Ref<CollaboQuizQuestionUI>& getQuestion() const { return collaboQuizQuestion; }
  const std::vector<Ref<CollaboQuizOptionUI>>& getOptions() const { return collaboQuizOptions; }
  bool isQuizOwner() const { return quizOwner; }
  std::int32_t getDelayTime() const { return delayTime; }

protected:
  void onDispose() override;
  virtual void initPacketHandlers() {}

  /// Once per quiz, with the server's outcome. Locks the phase's input until the phase changes and, for a player's
  /// skill that did not succeed, asks for the normal turn once the outcome has shown.
  virtual void prepareResult(std::int32_t code);
  /// Seconds left of the outcome's showing; zero or below once it is over.
  double getResultRaminingTime() const;
  void showJudge(bool correct, double delay = 1, std::int32_t correctNum = 0);
  void showTimeover(double delay = 0.2);
  void playOwnersFailureVoice();
  void restorePhase();

  /// One font of exactly the question's and the options' characters, which they all then use.
  void buildSharedFont(const QuizData& quiz);
  /// The question in that font, its clock counting from the quiz's late start, and every option whole.
  /// `waited` is how long the message that brought the question waited here before it was handled, in milliseconds.
  void setQuestion(const QuizData& quiz, std::int32_t waited = 0);
  /// The party's panels at their place beside the question, and the phase's layout on the battle screen.
  void showPhaseLayout();
  /// Unregisters the font at once.
  void releaseSharedFont();
  /// The leader's line of that player for the situation; nothing for a seat without a player.
  void playLeaderVoice(std::int32_t playerIndex, std::int32_t situation);
  bool isMe(std::int32_t playerIndex) const { return control && playerIndex == control->getMyPlayerIndex(); }
  static constexpr std::int32_t NUM_PANELS = 4;
  /// The party member's cooperative panel; null for a seat out of range or while the battle screen has none.
  CollaboPlayerUI* panelOf(std::int32_t playerIndex) const;
  void showPanel(std::int32_t playerIndex, bool answerer = false);
  /// Every seat's panel, the answerer mark on that seat's (-1 for none).
  void showPanels(std::int32_t answerer = -1);
  /// The panel's icon plays the animation once and then idles.
  void playPanelIcon(std::int32_t playerIndex, std::string_view animation);
  /// The panel's small mark of a right or a wrong answer, with its icon's animation.
  void markPanel(std::int32_t playerIndex, bool correct);
  /// Null outside the kind's options.
  CollaboQuizOptionUI* optionAt(std::int32_t index) const;
  /// Builds the question and the options named "option0" upward, each tap going to `onTap` unless the phase has
  /// changed.
  void bindWidgets(const Ref<BuiltLayout>& layout, std::int32_t questionType, std::size_t optionCount);
  virtual void onOptionTapped(std::int32_t /*index*/) {}
  void sendAnswer(std::int32_t index);

  Ref<CollaboQuizQuestionUI> collaboQuizQuestion;
  std::vector<Ref<CollaboQuizOptionUI>> collaboQuizOptions;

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
