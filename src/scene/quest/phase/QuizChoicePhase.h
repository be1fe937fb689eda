#pragma once

#include <array>

#include "platform/display/Image.h"
#include "platform/display/texture/Texture.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestUIBase.h"

namespace vyx {

class SkillEffectInfoUI;

class ColorTextField;
class ContainerButton;
struct QuizData;

/// What the eight cards of the quiz choice share: one badge per difficulty.
struct ChoiceOptionParams : RefCounted {
  std::vector<Ref<Texture>> difficultyTextures;
};

/// A quiz card of a slot: its genre, difficulty and the start of its question.
class ChoiceOptionUI : public QuestUIBase {
public:
  using TapHandler = Callback<void(std::int32_t)>;

  ChoiceOptionUI(Ref<Sprite> display, QuestSceneControl& control, std::int32_t choiceIndex,
                 Ref<ChoiceOptionParams> params, TapHandler tapped);

  virtual void setQuiz(const Ref<QuizData>& quiz);
  const Ref<QuizData>& getQuiz() const { return currentQuiz; }
  /// Puts the card back where the layout has it, at full size and alpha.
  void resetPose();
  void bringToFront();
  void startTweenWithoutFinish(std::string_view twname, bool once = false, const TweenCallback& callback = {}) override;
  /// The question as the card shows it: its first seven characters and "...".
  static std::string shortQuestion(const std::string& question);

protected:
  void setDifficulty(const QuizData& quiz);

  std::int32_t choiceIndex;
  Ref<ContainerButton> button;
  Ref<Image> difficultyImage;
  Ref<ColorTextField> genreText;
  Ref<ColorTextField> questionField;
  Ref<QuizData> currentQuiz;
  Ref<ChoiceOptionParams> params;
  double homeX = 0;
  double homeY = 0;
};

/// The card of a chance quiz that another player's skill gave, over the slot's quiz card.
class ChanceChoiceOptionUI : public ChoiceOptionUI {
public:
  using ChoiceOptionUI::ChoiceOptionUI;

  void setQuiz(const Ref<QuizData>& chanceQuiz) override;
  void setVisible(bool visible) override;
  void finishSkillEffectInfo();
  const std::string& getEffectText() const;

protected:
  void onDispose() override;

private:
  /// The line of the chance quiz's effect, built at its first use with the battle screen's status icons.
  SkillEffectInfoUI& effectInfo();

  Ref<SkillEffectInfoUI> skillEffectInfo;
  /// Whether the line tells that the own hero is down, rather than the effect.
  bool showsDying = false;
};

/// The start of each turn: up to four quiz cards, of which the player takes one.
class QuizChoicePhase : public Phase {
public:
  static constexpr std::string_view LAYOUT_NAME = "QuizChoiceLayout";
  static constexpr int NUM_SLOTS = 4;

  explicit QuizChoicePhase(QuestSceneControl& control);

  void setupForTask(const Ref<TaskQueue>& queue) override;
  void start(const QuestSceneControl::PhaseArgs& args) override;
  void finish() override;

  void setChanceQuiz(std::int32_t suppliedIndex, const Ref<QuizData>& chanceQuiz);
  /// As a tap on the card would; for the watched player's choices.
  void choiceQuiz(std::int32_t choiceIndex);
  void choicechanceQuiz(std::int32_t choiceIndex);
  void showChoicesMask();
  void hideChoicesMask();

  const Ref<ChoiceOptionUI>& getChoiceOption(std::int32_t slot) const {
    return choiceOptions.at(static_cast<std::size_t>(slot));
  }
  const Ref<ChanceChoiceOptionUI>& getChanceChoiceOption(std::int32_t slot) const {
    return chanceChoiceOptions.at(static_cast<std::size_t>(slot));
  }

protected:
  void onDispose() override;

private:
  void onBuilt(const Ref<BuiltLayout>& layout);
  void onChoiceTapped(std::int32_t choiceIndex);
  void onChanceChoiceTapped(std::int32_t choiceIndex);
  void onQuizChosen(const Ref<Packet>& packet);
  void onQuizRemove(const Ref<Packet>& packet);
  void onQuizSupplied(const Ref<Packet>& packet);
  ChoiceOptionUI* slotCard(const Ref<Packet>& packet) const;

  std::array<Ref<ChoiceOptionUI>, NUM_SLOTS> choiceOptions;
  std::array<Ref<ChanceChoiceOptionUI>, NUM_SLOTS> chanceChoiceOptions;
  Ref<DisplayObject> choicesMask;
  Ref<ChoiceOptionParams> params = make<ChoiceOptionParams>();
};

}  // namespace vyx
