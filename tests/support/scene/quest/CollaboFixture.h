#pragma once

#include <gtest/gtest.h>

#include "layout/BuiltLayout.h"
#include "protocol/PacketUtil.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "support/data/TestData.h"
#include "support/layout/LayoutFixture.h"
#include "support/scene/quest/FakeQuestControl.h"

namespace vyx {

/// A party of four, this client's player at index 0, and the quest scene of a cooperative quiz: the phase that it
/// names is current, its locks and the recorded outcome are counted.
class CollaboControl : public FakeQuestControl {
public:
  Phase* current = nullptr;
  bool byEnemy = false;
  int locks = 0;
  bool collaboResult = false;
  bool gallery = false;

  Phase* getCurrentPhase() const override { return current; }
  bool isGalleryMode() const override { return gallery; }
  bool isSkillByEnemy() const override { return byEnemy; }
  void lockInputForPhase() override { ++locks; }
  void unlockInputForPhase() override { --locks; }
  void setCollaboQuizResult(bool success) override { collaboResult = success; }

  /// The integers of every packet of that type sent so far.
  std::vector<IntList> sentOf(std::int32_t type) const;
};

/// The layout trees of the quizzes, built by hand with the elements that the phases bind.
class CollaboFixture : public LayoutFixture {
protected:
  CollaboFixture();

  /// A question group and `options` options, plus whatever `extra` adds to the root.
  Ref<BuiltLayout> quizLayout(int options, const std::function<void(Sprite&)>& extra = {});
  Ref<QuizData> quiz(int options = 4) const;
  Ref<CollaboQuizDef> def(std::int32_t type, IntList param = {}) const;
  /// The start arguments, this client owning the quiz.
  QuestSceneControl::PhaseArgs args(const Ref<CollaboQuizDef>& def, std::any data) const;
  static Ref<Packet> packet(std::int32_t type, IntList ints, Value obj0 = {});
  /// Game time and the phase's clock together, in frames.
  void advance(double seconds);
  void deliver(Phase& phase, const Ref<Packet>& packet);
  /// Whether the judge shows that banner: "CollaboSuccess", "CollaboFailure" or "TimeupGroup".
  bool banner(std::string_view name) const;
  /// The number of correct players on the success banner.
  std::string bannerCount() const;
  int restores() const;

  Ref<CollaboControl> control = make<CollaboControl>();
  Ref<QuestUILayer> layer = make<QuestUILayer>(*control);
  Ref<Sprite> judgeRoot;
  double clock = 0;
};

}  // namespace vyx
