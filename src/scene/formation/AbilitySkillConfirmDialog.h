#pragma once

#include <vector>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "protocol/Value.h"
#include "ui/battle/SkillEffectInfoUI.h"

namespace vyx {

class AbilityCalculatdInfoCallout;
class AbilityRow;
class ColorTextField;
class ScrollContainer;
class SkillItem;
class SwipeGesture;

/// The skills of a deck's books and the deck's total abilities, on two pages that a swipe turns. Kept and reused by
/// the deck editor.
class AbilitySkillConfirmDialog : public BaseScene {
public:
  static constexpr int STATE_SKILL = 0;
  static constexpr int STATE_ABILITY = 1;

  /// `keys` are the seven slots' keys, negative for an empty slot.
  static Ref<AbilitySkillConfirmDialog> show(IntList keys, std::int32_t deckLevel, std::int32_t job,
                                             const Ref<BaseScene>& cachedScene = {});

  AbilitySkillConfirmDialog(IntList keys, std::int32_t deckLevel, std::int32_t job);

  /// The sources' powers weighted by their positions; a source past the seventh adds nothing.
  static double calculatePower(const struct AbilityInfo& info);
  int currentState() const { return currentState_; }
  int numAbilityRows() const { return static_cast<int>(abilityRows_.size()); }
  int numSkillRows() const { return static_cast<int>(skillRows_.size()); }
  const std::vector<Ref<SkillItem>>& skillRows() const { return skillRows_; }
  const std::vector<Ref<AbilityRow>>& abilityRows() const { return abilityRows_; }
  const Ref<AbilityCalculatdInfoCallout>& abilityCallout() const { return callout_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void setupProgressForPermanent(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void onDispose() override;

private:
  void requestAbilities(const Ref<TaskQueue>& queue);
  void bindLayout(const BuiltLayout& layout);
  void buildSkillRows();
  void buildAbilityRows();
  void changePage(int page);
  void close();

  IntList keys_;
  std::int32_t deckLevel_ = 0;
  std::int32_t job_ = 0;
  ValueList abilityInfoArray_;
  int currentState_ = STATE_SKILL;
  bool closing_ = false;
  Ref<TaskQueue> prepare_;
  Ref<BuiltLayout> abilityRow_;
  Ref<BuiltLayout> skillRow_;
  Ref<Sprite> root_;
  Ref<ColorTextField> title_;
  Ref<ScrollContainer> pages_;
  Ref<ScrollContainer> skillPage_;
  Ref<ScrollContainer> abilityPage_;
  std::vector<Ref<DisplayObject>> pageDots_;
  std::vector<Ref<SkillItem>> skillRows_;
  SkillEffectInfoUI::Textures statusEffectTextures_;
  std::vector<Ref<AbilityRow>> abilityRows_;
  Ref<AbilityCalculatdInfoCallout> callout_;
  Ref<SwipeGesture> swipe_;
};

}  // namespace vyx
