#pragma once

#include <array>
#include <string>

#include "layout/BuiltLayout.h"
#include "protocol/records/BookRecords.h"

namespace vyx {

class ColorTextField;
class ScrollContainer;
class ContainerButton;
class BookAbilityCallout;
class SpriteExtractor;

/// The lower half of the book detail: the tabs of the skill, the abilities and the story of the book.
class BookInfoTabs : public Object {
public:
  static constexpr std::string_view SKILL = "skill";
  static constexpr std::string_view ABILITY = "ability";
  static constexpr std::string_view ARCHIVE = "archive";

  /// `sprite` holds the tab buttons and pages; `row` is the built row of an ability, copied for each.
  BookInfoTabs(const Ref<Sprite>& sprite, const Ref<BuiltLayout>& row, const Ref<BookAbilityCallout>& callout);

  void update(const Ref<BookData>& book, const Ref<BookDef>& def);
  /// An unknown id changes nothing.
  void changeTab(std::string_view id);
  void setTouchable(bool touchable);

  /// The abilities that a book shows: the highest grade of each type, the first of equal grades, in order of type.
  static RecordList<AbilityParam> getActivateAbilites(const RecordList<AbilityParam>& abilities);
  static std::string abilityName(const AbilityParam& ability);
  static std::string abilityInfo(const AbilityParam& ability);
  static std::string skillCondition(const SkillDef& skill);

protected:
  void onDispose() override;

private:
  struct Tab {
    std::string_view id;
    Ref<ContainerButton> button;
    Ref<DisplayObject> page;
  };

  void setupAbilityList();
  void updateSkill();
  void updateAbilities();
  Ref<Sprite> makeAbilityRow();
  void showStory();

  std::array<Tab, 3> tabs_;
  Ref<BookData> book_;
  Ref<BookDef> def_;
  Ref<ColorTextField> skillName_;
  Ref<ColorTextField> skillInfo_;
  Ref<ColorTextField> skillCondition_;
  Ref<ScrollContainer> abilityList_;
  Ref<ColorTextField> noAbility_;
  Ref<ScrollContainer> storyScroll_;
  Ref<ColorTextField> story_;
  Ref<BuiltLayout> row_;
  Ref<BookAbilityCallout> callout_;
  Ref<SpriteExtractor> extractor_;
  std::vector<Ref<Sprite>> rows_;
};

}  // namespace vyx
