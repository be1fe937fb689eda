/*
 * Fills one row of a skill list inside a display tree built elsewhere. The constructor looks up
 * the parts by name and leaves the row hidden; initSkillInfo writes the texts and marks at once,
 * queues the pictures and shows the row when the queue is complete. After that,
 * updateSkillConditionText switches the row between usable and covered as the owner's numbers
 * change. It reads the visibility that writeCondition gave the count text, so initSkillInfo has to
 * come first. A tap goes back to the owner with the index given at construction.
 */
#include "ui/battle/SkillUI.h"

#include "data/master/GameSetting.h"
#include "layout/BookImageCreator.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "sorv/text/PartialBitmapFont.h"

namespace vyx {
namespace {

constexpr std::uint32_t CHANCE_OUTLINE = 0xFF806820;
constexpr std::uint32_t CHANCE_TINT = 0xFFE5C316;
constexpr std::uint32_t NORMAL_OUTLINE = 0xFF252525;
constexpr std::uint32_t NORMAL_TINT = 0xFF333333;
/// The correct-count pictures of the difficulties follow the four general ones.
constexpr std::int32_t DIFFICULTY_PICTURE_BASE = 4;

template <class T>
Ref<T> part(const DisplayObject& root, std::string_view name) {
  return DisplayTreeUtil::get<T>(root, name);
}

}  // namespace

SkillUI::SkillUI(Ref<Sprite> display, std::optional<SkillEffectInfoUI::Textures> statusEffectTextures,
                 std::int32_t skillIndex)
    : displaySprite(std::move(display)), choiceIndex(skillIndex) {
  const Sprite& root = *displaySprite;
  buttonSprite = part<ContainerButton>(root, "skillOption");
  playerIcon = part<Image>(root, "icon");
  skillName = part<ColorTextField>(root, "skillName");
  information = part<Sprite>(root, "conditionSprite");
  skillPointText = part<ColorTextField>(root, "skillpoint");
  addConditionSprite = part<Sprite>(root, "Requirements");
  correctCountText = part<ColorTextField>(*addConditionSprite, "point");
  correctImage = part<Image>(*addConditionSprite, "mat_correctnum");
  consecutiveCorrectImage = part<Image>(*addConditionSprite, "mat_chaincorrectnum");
  skillPowerSprite = part<Sprite>(root, "skillPowerSprite");
  frameImage = part<Image>(root, "mat");
  filter = part<DisplayObject>(root, "filterImage");
  const auto category = part<Sprite>(root, "Category");
  skillQuizCategoryMat = part<Image>(*category, "mat");
  skillQuizCategoryText = part<ColorTextField>(*category, "text");
  const auto mismatch = part<Sprite>(root, "mismatch");
  jobMismatchImage = part<DisplayObject>(*mismatch, "1");
  levelShortageImage = part<DisplayObject>(*mismatch, "0");
  formatBracket = GameSetting::getUIText("skilloption.format.bracket");
  // Needs the information sprite found above, and takes over the textures, so the parameter is
  // spent after this line.
  skillEffectInfo = make<SkillEffectInfoUI>(information, std::move(statusEffectTextures));

  displaySprite->setVisible(false);
  skillPowerSprite->setVisible(false);
  filter->setVisible(false);
  // The callback is looked up at the moment of the tap, so it may be set or replaced after
  // construction; without one a tap does nothing.
  buttonSprite->addEventListener(Event::TRIGGERED, bind([this] {
                                   if (triggeredCallback) triggeredCallback(choiceIndex);
                                 }));
}

// A new font is made from the skill point text and holds only the ten digits, so both texts that
// use it may show nothing but whole numbers. The count text takes the font by name in either case.
Ref<PartialBitmapFont> SkillUI::createAndRegisterBitmaptFont(const Ref<PartialBitmapFont>& sharedFont) {
  Ref<PartialBitmapFont> font = sharedFont;
  if (!font) {
    font = PartialBitmapFont::createAndRegisterBitmapFont(*skillPointText, FONT_CHARACTERS);
  } else {
    skillPointText->setFontName(font->name());
  }
  correctCountText->setFontName(font->name());
  return font;
}

// Both the book and the skill must be set, since they are read without a check.
void SkillUI::initSkillInfo(const SkillInfo& info, Action loaded) {
  const SkillDef& skill = *info.skill;
  bookId = info.book->id;
  skillName->setText(skill.name);
  skillEffectInfo->createSkillInfo(skill);

  auto queue = make<TaskQueue>();
  // This task is done only when the icon's texture has arrived, which keeps the row hidden until
  // it can be shown with its picture.
  queue->addTask(bind([this, book = info.book, done = queue->doneCallback()] {
    BookImageCreator::createIconTexture(book, bind([this, done](const Ref<Texture>& texture) {
                                          playerIcon->setTexture(texture);
                                          done();
                                        }));
  }));
  // No callback takes this texture; the task only makes the row wait until it is loaded.
  TextureCollector::loadTextureForTask(queue, "quest0@classicon" + std::to_string(info.book->job), {});
  skillPoint = skill.skillPoint;
  skillPointText->setText(std::to_string(skillPoint));
  // May add a picture to the queue, so it has to run before startTask.
  writeCondition(skill, queue);
  writeMarks(info);
  writeCategory(skill);
  // Progress below 1 is only an intermediate report. The row becomes visible first, then the
  // button's draw cache is turned on, and the caller is told last.
  queue->startTask(bind([this, loaded](double progress) {
    if (progress < 1) return;
    displaySprite->setVisible(true);
    buttonSprite->enableDrawCache(true, true);
    if (loaded) loaded();
  }));
}

void SkillUI::writeCondition(const SkillDef& skill, const Ref<TaskQueue>& queue) {
  // A plain correct count wins when the skill sets both counts; the consecutive count is looked at
  // only if this one is zero or less.
  if (skill.conditionCorrectCount > 0) {
    correctCountText->setText(std::to_string(skill.conditionCorrectCount));
    addConditionSprite->setVisible(true);
    correctCountText->setVisible(true);
    correctImage->setVisible(true);
    consecutiveCorrectImage->setVisible(false);
    if (skill.conditionCorrectCountDifficultyType >= 0) {
      // Difficulty type 0 gives picture 4 and type 2 gives picture 6. A negative type skips this,
      // and the image keeps the picture it has.
      const std::string region = "quest0@mat_skilllist_point" +
                                 std::to_string(DIFFICULTY_PICTURE_BASE + skill.conditionCorrectCountDifficultyType);
      TextureCollector::loadTextureForTask(queue, region, bind([this](const Ref<Texture>& texture) {
                                             // Without a texture the former picture stays.
                                             if (texture) correctImage->setTexture(texture);
                                           }));
    }
  } else if (skill.conditionConsecutiveCorrectCount > 0) {
    correctCountText->setText(std::to_string(skill.conditionConsecutiveCorrectCount));
    addConditionSprite->setVisible(true);
    correctCountText->setVisible(true);
    correctImage->setVisible(false);
    consecutiveCorrectImage->setVisible(true);
  } else {
    addConditionSprite->setVisible(false);
    correctCountText->setVisible(false);
    // With no condition to show, the name moves to the x of the hidden requirement sprite and
    // fills its place.
    skillName->setX(addConditionSprite->x());
  }
}

void SkillUI::writeMarks(const SkillInfo& info) {
  // Full power without a job mismatch hides both marks, even if levelShortage is set.
  if (!info.jobMismatch && info.powerPercent == 100) {
    levelShortageImage->setVisible(false);
    jobMismatchImage->setVisible(false);
    return;
  }
  levelShortageImage->setVisible(info.levelShortage);
  jobMismatchImage->setVisible(info.jobMismatch);
  for (const Ref<DisplayObject>& mark : {levelShortageImage, jobMismatchImage}) {
    if (mark->visible()) TweenAnimator::startItself(mark, "pos0");
  }
  // A single mark stays at "pos0". When both are shown, "pos1" is started on each after "pos0", so
  // this has to follow the loop.
  if (info.levelShortage && info.jobMismatch) {
    TweenAnimator::startItself(levelShortageImage, "pos1");
    TweenAnimator::startItself(jobMismatchImage, "pos1");
  }
}

void SkillUI::writeCategory(const SkillDef& skill) {
  const bool chance = skill.type == TYPE_CHANCE_QUIZ;
  // Only a chance quiz sets the frame's alpha; for other types it stays as it was.
  if (chance) frameImage->setAlpha(1);
  skillQuizCategoryText->setText(
      GameSetting::getUIText(chance ? "skilloption.quiz.category.chance" : "skilloption.quiz.category.normal"));
  skillQuizCategoryText->setOutlineColor(chance ? CHANCE_OUTLINE : NORMAL_OUTLINE);
  skillQuizCategoryMat->setColor(chance ? CHANCE_TINT : NORMAL_TINT);
}

void SkillUI::updateSkillConditionText(const Condition& condition) {
  buttonSprite->setTouchable(condition.usable);
  filter->setVisible(!condition.usable);
  TweenAnimator::startItself(skillPointText, condition.lacksSkillPoint ? "red" : "white");
  if (condition.lacksCount) {
    TweenAnimator::startItself(correctCountText, "red");
  } else if (correctCountText->visible()) {
    TweenAnimator::startItself(correctCountText, "white");
  }
}

void SkillUI::onDispose() {
  // Dropped first, so that no tap during the teardown reaches the owner. The effect line and the
  // button go before the display tree they were found in, and the base class comes last.
  triggeredCallback = {};
  if (skillEffectInfo) skillEffectInfo->dispose();
  if (buttonSprite) buttonSprite->dispose();
  if (displaySprite) displaySprite->dispose();
  Object::onDispose();
}

}  // namespace vyx
