#pragma once

#include <array>

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class EffectPlayer;
class Image;
class Particle;
class Quad;
class SkeletonModel;
struct SkillDef;

/// The big number of a skill's total result after its movie: damage or healing, with the icons of the status effects
/// that the skill adds and, for an enemy's skill that the party warded, the guard.
class SkillResultUI : public QuestUIBase {
public:
  /// The most that four digit places show.
  static constexpr std::int32_t MAX_SHOWN = 9999;

  SkillResultUI(Ref<Sprite> display, QuestSceneControl* control);

  /// Waits in the skill container, below the movie; a small movie gets a black backdrop.
  void showSkillResult(bool smallMovie);
  void startSkillResult(std::int32_t result, bool isHeal, const SkillDef& skillDef);
  bool isSkillResultPlaying() const { return playing; }

  /// One skeletal digit model for each place, ones first, and a frame around them.
  class NumberEffects : public Object {
  public:
    explicit NumberEffects(const Sprite& sprite);
    void start(std::int32_t result);
    /// The skin of each place now shown, ones first; empty for a hidden place.
    std::array<std::string, 4> shownDigits() const;

  protected:
    void onDispose() override;

  private:
    Ref<EffectPlayer> frame;
    std::array<Ref<EffectPlayer>, 4> places;
    std::array<Ref<SkeletonModel>, 4> models;
    std::array<bool, 4> shown{};
  };

  const Ref<NumberEffects>& getDamageNumbers() const { return damageNumbers; }
  const Ref<NumberEffects>& getHealNumbers() const { return healNumbers; }
  const Ref<Quad>& getBackdrop() const { return backdrop; }

protected:
  void onDispose() override;

private:
  void setStatusEffects(const SkillDef& skillDef);
  void finishShow();

  Ref<Sprite> damageResult;
  Ref<Sprite> healResult;
  Ref<Sprite> healSprite;
  Ref<Sprite> stateSprite;
  Ref<Image> state0;
  Ref<Image> state1;
  Ref<DisplayObject> guardSprite;
  Ref<NumberEffects> damageNumbers;
  Ref<NumberEffects> healNumbers;
  Ref<Particle> healParticle;
  Ref<Quad> backdrop;
  bool smallMovie = false;
  bool playing = false;
};

}  // namespace vyx
