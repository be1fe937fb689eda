#include "scene/formation/AbilityRow.h"

#include "data/master/VyxUtil.h"
#include "engine/Engine.h"
#include "scene/formation/AbilitySkillConfirmDialog.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ImageUtil.h"
#include "sorv/text/ColorTextField.h"
#include "ui/book/BookInfoTabs.h"

namespace vyx {

AbilityRow::AbilityRow(Ref<Sprite> row) : Button(Ref<Texture>()), row_(row) {
  setName("button");
  // The row's size from the start, so that the page can be measured before the first drawing.
  const Rect size = row->getBounds(row.get());
  body()->readjustSize(size.right(), size.bottom());
}

AbilityRow::Texts AbilityRow::textsOf(const AbilityInfo& info) {
  const AbilityParam& ability = *info.ability;
  const auto power = static_cast<std::int32_t>(AbilitySkillConfirmDialog::calculatePower(info));
  return {VyxUtil::getAbilityNameText(ability.type), BookInfoTabs::abilityInfo(ability),
          VyxUtil::getAbilityPowerText(ability.type, power)};
}

void AbilityRow::setAbility(Ref<AbilityInfo> info, int index) {
  info_ = std::move(info);
  index_ = index;
  drawn_ = false;
  Engine::addSequentialCallback(bind([this, info = info_] {
    // A later filling has queued its own drawing.
    if (info == info_) draw();
  }));
}

void AbilityRow::draw() {
  const Ref<Sprite> row = row_.lock();
  if (!row || !info_ || !info_->ability) return;
  const Texts texts = textsOf(*info_);
  DisplayTreeUtil::get<ColorTextField>(*row, "name")->setText(texts.name);
  DisplayTreeUtil::get<ColorTextField>(*row, "info")->setText(texts.info);
  DisplayTreeUtil::get<ColorTextField>(*row, "num")->setText(texts.num);
  row->setPosition(0, 0);
  const Rect size = row->getBounds(row.get());
  const Ref<Texture> former = upState();
  const Ref<RenderTexture> picture = ImageUtil::renderToTexture(size.right(), size.bottom(), {row});
  // New pixels for a new screen scale are blank: the row is drawn again.
  picture->setOnRestore(bind([this] { setAbility(info_, index_); }));
  setUpState(picture);
  body()->readjustSize();
  if (former) former->dispose();
  drawn_ = true;
}

void AbilityRow::onDispose() {
  if (const Ref<Texture> picture = upState()) picture->dispose();
  info_ = nullptr;
  Button::onDispose();
}

}  // namespace vyx
