#pragma once

#include <vector>

#include "layout/BuiltLayout.h"
#include "scene/quest/QuestUIBase.h"
#include "ui/battle/SkillUI.h"

namespace vyx {

class ColorTextField;
class PartialBitmapFont;
class ScrollContainer;
class SkillBook;
class TouchEvent;

/// The own skill list over a dimmed battle: a row for each skill book that has not used its skill, the player's
/// points and counts, and a line that tells why nothing can be used. Rows stay paired with their books.
class SkillListUI : public QuestUIBase {
public:
  static constexpr std::string_view ROW_LAYOUT = "_SkillOption";

  SkillListUI(Ref<Sprite> display, QuestSceneControl* control);

  void initSkillBooks(const std::vector<Ref<SkillBook>>& skillBooks);
  /// Rows of used skills leave; the others show whether they can be used.
  void updateConditions();
  void showSkillList(bool chargedSkill, SkillUI::Triggered triggered);
  void hideSkillList();
  bool isSkillListShown() const { return shown; }
  /// `index` names the row; the line says why it cannot be used.
  void showFailure(std::int32_t index, bool disabledSkill = false);
  /// Only the rows of these books stay usable; an empty list disables every row.
  void disableOtherListItems(const std::vector<std::int32_t>& enableList);

  /// In list order.
  const std::vector<Ref<SkillUI>>& getRows() const { return rows; }
  const std::vector<Ref<SkillBook>>& getBooks() const { return books; }
  const Ref<PartialBitmapFont>& getSharedFont() const { return sharedFont; }

protected:
  void onDispose() override;

private:
  void addRow(std::int32_t index, const Ref<SkillBook>& book, const Ref<BuiltLayout>& layout, std::size_t total);
  void sortAndShow();
  void onQuadTouch(Event& event);
  SkillUI::Condition conditionOf(const SkillBook& book) const;
  void setNumber(std::string_view name, std::int32_t value);

  Ref<ScrollContainer> container;
  Ref<Sprite> informationSprite;
  Ref<ColorTextField> information;
  Ref<Sprite> status;
  Ref<DisplayObject> quad;
  std::vector<Ref<SkillUI>> rows;
  std::vector<Ref<SkillBook>> books;
  Ref<PartialBitmapFont> sharedFont;
  bool shown = false;
  std::size_t built = 0;
};

}  // namespace vyx
