#pragma once

#include "scene/quest/phase/CollaboQuizPhase.h"

namespace vyx {

/// Five options; each player eliminates one, and the option left over is the party's answer.
class CollaboEliminationQuizPhase : public CollaboQuizPhase {
public:
  static constexpr std::int32_t NUM_OPTIONS = 5;

  explicit CollaboEliminationQuizPhase(QuestSceneControl& control);

  void setupForTask(const Ref<TaskQueue>& queue) override;
  void onBuilt(const Ref<BuiltLayout>& layout);
  void start(const QuestSceneControl::PhaseArgs& args) override;
  void gotPacketQuizAnswer(const Ref<Packet>& packet) override;

protected:
  void initPacketHandlers() override;
  void onOptionTapped(std::int32_t index) override;

private:
  void onAnswered(const Ref<Packet>& packet);
  void onResult(const Ref<Packet>& packet);
  void onTimeover(const Ref<Packet>& packet);
  void eliminate(std::int32_t option);
};

}  // namespace vyx
