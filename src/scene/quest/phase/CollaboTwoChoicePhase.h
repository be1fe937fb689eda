#pragma once

#include <array>

#include "platform/display/animation/Animatable.h"
#include "scene/quest/phase/CollaboQuizPhase.h"

namespace vyx {

class ColorTextField;
class Image;

/// The ring of twelve lights of the two-choice quiz: the lights below the goal start lit, and each correct answer
/// lights one more.
class LightEffects : public Object, public Animatable {
public:
  static constexpr std::int32_t NUM_LIGHT = 11;

  LightEffects(const Ref<Sprite>& meter, std::int32_t goal);

  void reset();
  void onLight(bool on);
  void onAllLight();
  void advanceTime(double seconds) override;

  std::int32_t getCurrentIndex() const { return currentIndex; }
  bool isLit(std::int32_t index) const;

private:
  std::int32_t startBaseIndex;
  std::int32_t currentIndex;
  std::int32_t newIndex;
  std::array<Ref<DisplayObject>, NUM_LIGHT + 1> lights;
};

/// A run of two-choice questions against one countdown; the party works toward a goal of correct answers.
class CollaboTwoChoicePhase : public CollaboQuizPhase {
public:
  static constexpr std::int32_t NUM_OPTIONS = 2;

  explicit CollaboTwoChoicePhase(QuestSceneControl& control);

  void setupForTask(const Ref<TaskQueue>& queue) override;
  /// The layout, then the two stamps.
  void onBuilt(const Ref<BuiltLayout>& layout, Ref<Sprite> correctStamp = {}, Ref<Sprite> incorrectStamp = {});
  void start(const QuestSceneControl::PhaseArgs& args) override;
  void collaboAnswered(std::int32_t index) override;
  void gotPacketQuizAnswer(const Ref<Packet>& packet) override;
  void processPacketQuizNext(const Ref<Packet>& packet);

  const Ref<LightEffects>& getLights() const { return lights; }
  std::int32_t getGoalPoint() const { return goalPoint; }

protected:
  void initPacketHandlers() override;
  void onOptionTapped(std::int32_t index) override;
  void onDispose() override;

private:
  void onAnswered(const Ref<Packet>& packet);
  /// The right answer's spark, from the answerer's icon to the middle of the ring.
  void flyToMeter(std::int32_t player);
  void onResult(const Ref<Packet>& packet);
  void onTimeover(const Ref<Packet>& packet);
  void moveChosen(std::int32_t index, bool finishRunning);
  void detachLights();

  std::int32_t goalPoint = 0;
  Ref<ColorTextField> currentPointText;
  Ref<Sprite> meterSprite;
  Ref<LightEffects> lights;
  Ref<Sprite> correctSprite;
  Ref<Sprite> incorrectSprite;
};

}  // namespace vyx
