#include "scene/formation/SkillItem.h"

#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "sorv/display/ContainerButton.h"

namespace vyx {
namespace {

constexpr int MAIN_SLOTS = 3;

}  // namespace

SkillItem::SkillItem(Ref<Sprite> display, SkillEffectInfoUI::Textures statusEffectTextures)
    : SkillUI(std::move(display), std::move(statusEffectTextures), -1) {
  buttonSprite->setTouchable(false);
  frameImage->setVisible(false);
  displaySprite->setScale(SCALE);
}

void SkillItem::update(const Ref<BookData>& book, int slot, std::int32_t deckLevel, std::int32_t job) {
  const Ref<BookDef> def = GameSetting::getBook(book->bookId);
  const Ref<SkillDef> skill = def ? GameSetting::getSkill(def->skill) : nullptr;
  if (!skill) return displaySprite->setVisible(false);
  getSkillEffectInfo()->flush();
  initSkillInfo({def, skill});
  const bool sub = slot >= MAIN_SLOTS;
  showMarks(sub && book->level < deckLevel, sub && !VyxUtil::checkSameJob(*book, job));
}

/// A mark alone stands at its first place; both stand side by side.
void SkillItem::showMarks(bool levelShortage, bool jobMismatch) {
  levelShortageImage->setVisible(levelShortage);
  jobMismatchImage->setVisible(jobMismatch);
  const char* place = levelShortage && jobMismatch ? "pos1" : "pos0";
  for (const Ref<DisplayObject>& mark : {levelShortageImage, jobMismatchImage}) {
    if (mark->visible()) TweenAnimator::startItself(mark, place);
  }
}

}  // namespace vyx
