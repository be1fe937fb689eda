#pragma once

#include <optional>

#include "base/Callback.h"
#include "base/TaskQueue.h"
#include "platform/display/Sprite.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/SkillRecords.h"
#include "ui/battle/SkillEffectInfoUI.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class Image;
class PartialBitmapFont;

/// One row of a skill list: the book's icon, the skill's name, point and effect line, its condition, the marks of a
/// weakened skill and a cover while it cannot be used. The battle's skill list and the deck screens' ability dialog
/// fill it from what they know of the owner.
class SkillUI : public Object {
public:
  /// What the row shows of its book and of the owner's hold on it.
  struct SkillInfo {
    Ref<BookDef> book;
    Ref<SkillDef> skill;
    std::int32_t powerPercent = 100;
    bool jobMismatch = false;
    /// The book's level is below the deck's.
    bool levelShortage = false;
  };
  /// Whether it can be used now, and which of its numbers still fall short.
  struct Condition {
    bool usable = false;
    bool lacksSkillPoint = false;
    bool lacksCount = false;
  };
  using Triggered = Callback<void(std::int32_t skillIndex)>;

  static constexpr std::int32_t TYPE_CHANCE_QUIZ = 40;
  /// The digits of the row font: skill points and counts.
  static constexpr std::string_view FONT_CHARACTERS = "0123456789";

  SkillUI(Ref<Sprite> display, std::optional<SkillEffectInfoUI::Textures> statusEffectTextures,
          std::int32_t skillIndex);

  Ref<Sprite> getDisplaySprite() const { return displaySprite; }
  /// Without a shared font, makes the row font and returns it, so that the next row shares it.
  Ref<PartialBitmapFont> createAndRegisterBitmaptFont(const Ref<PartialBitmapFont>& sharedFont);
  /// Calls back once the row is ready and shown.
  void initSkillInfo(const SkillInfo& info, Action loaded = {});
  void setTriggeredCallback(Triggered callback) { triggeredCallback = std::move(callback); }
  void updateSkillConditionText(const Condition& condition);

  std::int32_t bookId = 0;
  std::int32_t skillPoint = 0;
  Ref<ContainerButton> buttonSprite;

  std::int32_t getChoiceIndex() const { return choiceIndex; }
  const Ref<SkillEffectInfoUI>& getSkillEffectInfo() const { return skillEffectInfo; }

protected:
  void onDispose() override;
  void writeCondition(const SkillDef& skill, const Ref<TaskQueue>& queue);
  void writeMarks(const SkillInfo& info);
  void writeCategory(const SkillDef& skill);

  Ref<Sprite> displaySprite;
  std::int32_t choiceIndex;
  Ref<Image> playerIcon;
  Ref<ColorTextField> skillName;
  Ref<Sprite> information;
  Ref<SkillEffectInfoUI> skillEffectInfo;
  Triggered triggeredCallback;
  Ref<ColorTextField> skillPointText;
  Ref<ColorTextField> correctCountText;
  Ref<Sprite> addConditionSprite;
  Ref<Image> correctImage;
  Ref<Image> consecutiveCorrectImage;
  Ref<Sprite> skillPowerSprite;
  Ref<Image> frameImage;
  Ref<DisplayObject> filter;
  Ref<Image> skillQuizCategoryMat;
  Ref<ColorTextField> skillQuizCategoryText;
  Ref<DisplayObject> jobMismatchImage;
  Ref<DisplayObject> levelShortageImage;
  std::string formatBracket;
};

}  // namespace vyx
