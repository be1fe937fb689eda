#include "scene/formation/SkillItem.h"

#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ImageUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

constexpr int MAIN_SLOTS = 3;

}  // namespace

SkillItem::SkillItem(Ref<Sprite> display, SkillEffectInfoUI::Textures statusEffectTextures)
    : SkillUI(std::move(display), std::move(statusEffectTextures), -1), picture_(make<Image>()) {
  buttonSprite->setTouchable(false);
  frameImage->setVisible(false);
  displaySprite->setScale(SCALE);
  picture_->setTouchable(false);
  nameX_ = skillName->x();
  correctTexture_ = correctImage->texture();
}

void SkillItem::update(const Ref<BookData>& book, int slot, std::int32_t deckLevel, std::int32_t job) {
  const Ref<BookDef> def = GameSetting::getBook(book->bookId);
  const Ref<SkillDef> skill = def ? GameSetting::getSkill(def->skill) : nullptr;
  picture_->setVisible(skill != nullptr);
  if (!skill) return displaySprite->setVisible(false);
  const bool sub = slot >= MAIN_SLOTS;
  const Drawn wanted{book->bookId, sub && book->level < deckLevel, sub && !VyxUtil::checkSameJob(*book, job)};
  const bool again = wanted != drawn_;
  drawn_ = wanted;
  getSkillEffectInfo()->flush();
  // A row shows one book after another: what only some skills change goes back to the layout's first.
  skillName->setX(nameX_);
  correctImage->setTexture(correctTexture_);
  initSkillInfo({def, skill}, again ? bind(&SkillItem::draw) : Action());
  showMarks(wanted.levelShortage, wanted.jobMismatch);
}

/// A mark alone stands at its first place; both stand side by side. The places are taken at once, for the picture.
void SkillItem::showMarks(bool levelShortage, bool jobMismatch) {
  levelShortageImage->setVisible(levelShortage);
  jobMismatchImage->setVisible(jobMismatch);
  const char* place = levelShortage && jobMismatch ? "pos1" : "pos0";
  for (const Ref<DisplayObject>& mark : {levelShortageImage, jobMismatchImage}) {
    if (!mark->visible()) continue;
    TweenAnimator::startItself(mark, place);
    TweenAnimator::finishItself(mark);
  }
}

/// Into a new texture, which replaces the former one.
void SkillItem::draw() {
  displaySprite->setPosition(0, 0);
  const Rect area = displaySprite->getBounds(displaySprite.get());
  const Ref<RenderTexture> texture =
      ImageUtil::renderToTexture(area.right() * SCALE, area.bottom() * SCALE, {displaySprite});
  // New pixels for a new screen scale are blank: the row, which is kept, is drawn into them again.
  texture->setOnRestore(bind([this, target = texture.get()] { target->draw(*displaySprite); }));
  const Ref<Texture> former = picture_->texture();
  picture_->setTexture(texture);
  picture_->readjustSize();
  if (former) former->dispose();
}

void SkillItem::onDispose() {
  if (const Ref<Texture> texture = picture_->texture()) texture->dispose();
  picture_->removeFromParent(true);
  SkillUI::onDispose();
}

}  // namespace vyx
