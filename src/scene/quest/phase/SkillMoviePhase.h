#pragma once

#include <array>

#include "platform/display/animation/Animatable.h"
#include "protocol/Value.h"
#include "scene/quest/Phase.h"
#include "scene/quest/phase/SkillPowerCount.h"

namespace vyx {

class Image;
class SkeletonModel;
struct SkillDef;

/// The cut-in movie of a performed skill, played over the battle while the scene's current phase waits, with the
/// skill's power counted up in digits so that the count ends with the movie. The movie's end asks the server to
/// restore the battle, which then plays the skill's performance with the exact sum.
class SkillMoviePhase : public Phase, public Animatable {
public:
  static constexpr std::string_view LAYOUT_NAME = "_SkillPowerSkit";
  static constexpr double MIN_RATIO = SkillPowerCount::MIN_RATIO;

  using Phase::Phase;

  void setupForTask(const Ref<TaskQueue>& queue) override;
  /// [owner index, the owner's skill index, the results].
  void start(const QuestSceneControl::PhaseArgs& args) override;
  void finish() override;
  void advanceTime(double dt) override;

  /// Null until the layout is built.
  const Ref<Sprite>& getPowerSkitSprite() const { return powerSkitSprite; }
  const SkillPowerCount& getCount() const { return count; }

protected:
  void onDispose() override;

private:
  using Models = std::array<Ref<SkeletonModel>, SkillPowerCount::PLACES>;

  void onBuilt(const Ref<BuiltLayout>& layout);
  void chooseKind(bool heal);
  void showDamageDrumRoll(std::int32_t total);
  void startDrumRoll();
  void showStep(const SkillPowerCount::Step& step);
  void onFinishTween();

  Ref<Sprite> powerSkitSprite;
  /// Ones first.
  Models numDamageModels;
  Models numHealModels;
  Models currentModels;
  Ref<Image> power;
  Ref<Image> powerGlow;
  SkillPowerCount count;
  /// Counts the starts, so that a late texture or a delayed roll of an earlier skill changes nothing.
  std::uint32_t starts = 0;
};

}  // namespace vyx
