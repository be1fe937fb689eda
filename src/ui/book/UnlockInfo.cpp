/*
 * Shows what a book's current material offer asks for and whether the player can pay it. Each slot
 * compares its amount with the player's stock and keeps the outcome as a number, which UnlockInfo
 * adds up to decide whether the exchange button is live. That decision also needs a reward above 0
 * and the outer enable switch, so both update() and setButtonEnable() work it out again from the
 * stored state.
 */
#include "ui/book/UnlockInfo.h"

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/PopupBalloon.h"

namespace vyx {
namespace {

constexpr std::uint32_t ENOUGH_COLOR = 0x29CD96;
constexpr std::uint32_t SHORT_COLOR = 0xFF4C4C;
constexpr std::array<std::uint32_t, 4> FILLED_TINTS{0x7A7ACC, 0xFFFFFF, 0x7A7ACC, 0xFFFFFF};
constexpr std::array<std::uint32_t, 4> EMPTY_TINTS{0xADC3D9, 0xF0F4F7, 0xADC3D9, 0xF0F4F7};

void loadInto(const Ref<Image>& image, const std::string& name) {
  // The lambda holds its own Ref to the image, so the image outlives a load that completes later.
  TextureCollector::loadTexture(name, bindStatic([image](const Ref<Texture>& texture) { image->setTexture(texture); }));
}

}  // namespace

RequiredMaterial::RequiredMaterial(const Sprite& slot) {
  number_ = DisplayTreeUtil::get<ColorTextField>(slot, "number");
  denom_ = DisplayTreeUtil::get<ColorTextField>(slot, "denom");
  empty_ = DisplayTreeUtil::get(slot, "empty");
  for (int i = 0; i < 4; ++i) frames_[i] = DisplayTreeUtil::get<Image>(slot, "mat_goods" + std::to_string(i));
  button_ = DisplayTreeUtil::get<ContainerButton>(slot, "button");
  item_ = DisplayTreeUtil::get<Sprite>(*button_, "item");
  itemImage_ = DisplayTreeUtil::get<Image>(*item_, "item");
  grade_ = DisplayTreeUtil::get<Image>(*item_, "mat");
  DisplayTreeUtil::get(*item_, "num")->setVisible(false);
}

void RequiredMaterial::update(const Ref<MaterialAmountData>& amount) {
  // The listener added below captures one material id. Without removing the old one first,
  // repeated updates would stack balloons for earlier materials, and an emptied slot would still
  // react.
  button_->removeEventListeners(Event::TRIGGERED);
  if (!amount) {
    state_ = EMPTY;
    return showFilled(false);
  }
  const std::int32_t held = UserDataWrapper::wrapper().getMaterial(amount->materialId);
  // Having exactly the amount is enough. With 5 needed and 3 held the state is SHORT: `denom_`
  // shows 3 in the short colour and `number_` shows 5.
  state_ = amount->amount <= held ? ENOUGH : SHORT;
  denom_->setText(std::to_string(held));
  denom_->setColor(state_ == ENOUGH ? ENOUGH_COLOR : SHORT_COLOR);
  number_->setText(std::to_string(amount->amount));
  loadInto(itemImage_, "material0@item" + std::to_string(amount->materialId));
  const Ref<MaterialDef> def = GameSetting::getMaterial(amount->materialId);
  // The picture name is built from the grade, so the grade is kept within 0 to 4; a material
  // without a definition uses 0.
  loadInto(grade_, "material0@mat" + std::to_string(def ? std::clamp(def->grade, 0, 4) : 0));
  const std::int32_t id = amount->materialId;
  button_->addEventListener(Event::TRIGGERED, bind([this, id] {
                              PopupBalloon::fromPool(item_, button_, PopupBalloon::createPopupBalloonMaterialText(id),
                                                     {}, HAlign::Center);
                            }));
  showFilled(true);
}

void RequiredMaterial::showFilled(bool filled) {
  for (const auto& part : {Ref<DisplayObject>(number_), Ref<DisplayObject>(denom_), Ref<DisplayObject>(item_)}) {
    part->setVisible(filled);
  }
  empty_->setVisible(!filled);
  for (int i = 0; i < 4; ++i) frames_[i]->setColor((filled ? FILLED_TINTS : EMPTY_TINTS)[i]);
}

void RequiredMaterial::setButtonEnable(bool enable) {
  button_->setTouchable(enable);
  button_->setEnabled(enable);
}

UnlockInfo::UnlockInfo(const Sprite& sprite, Action exchange, Action openUnlockList) {
  const auto goods = DisplayTreeUtil::get<Sprite>(sprite, "goodsSprite");
  use_ = DisplayTreeUtil::get<ContainerButton>(*goods, "btn_use");
  getPoint_ = DisplayTreeUtil::get<ColorTextField>(*use_, "getpoint");
  light_ = DisplayTreeUtil::get(*use_, "light");
  notice_ = DisplayTreeUtil::get(*use_, "notice");
  for (int i = 0; i < 3; ++i) {
    materials_[i] =
        make<RequiredMaterial>(*DisplayTreeUtil::get<Sprite>(*goods, "requestMaterial" + std::to_string(i)));
  }
  unlockList_ = DisplayTreeUtil::get<ContainerButton>(sprite, "btn_unlocklist");
  unlockPoints_ = DisplayTreeUtil::get<ColorTextField>(*unlockList_, "ulp");
  badge_ = DisplayTreeUtil::get<Sprite>(*unlockList_, "noticeSprite");
  badgeNumber_ = DisplayTreeUtil::get<ColorTextField>(*badge_, "num");
  use_->addEventListener(Event::TRIGGERED, bind([exchange] { exchange(); }));
  unlockList_->addEventListener(Event::TRIGGERED, bind([openUnlockList] { openUnlockList(); }));
}

void UnlockInfo::update(const BookData& book) {
  const Ref<UnlockPointMaterialData>& offer = book.currentUnlockMaterial;
  // Kept in a field because setButtonEnable() decides about the button again without having the
  // book. No offer means a reward of 0, which keeps the exchange disabled.
  reward_ = offer ? offer->rewardUnlockPoint : 0;
  badge_->setVisible(book.unlockableCount > 0);
  badgeNumber_->setText(std::to_string(book.unlockableCount));
  unlockPoints_->setText(std::to_string(book.unlockPoint));
  getPoint_->setText(std::to_string(reward_));
  // The slots must be updated before showExchange() below, since isExchangeable() reads their
  // states. A missing offer empties all three.
  for (int i = 0; i < 3; ++i) materials_[i]->update(offer ? offer->materials.getOr(i) : nullptr);
  showExchange(enabled_ && isExchangeable() && reward_ > 0);
}

bool UnlockInfo::isExchangeable() const {
  int sum = 0;
  for (const auto& material : materials_) {
    // SHORT is -1, so the sum alone would not do: two ENOUGH and one SHORT give 1. Returning here
    // lets the sum count just the ENOUGH slots, and three EMPTY slots give 0, which is not
    // exchangeable.
    if (material->enoughMaterial() == RequiredMaterial::SHORT) return false;
    sum += material->enoughMaterial();
  }
  return sum > 0;
}

/// Enabled, the button draws live with its light on; disabled, it is flattened into a grey picture without it.
void UnlockInfo::showExchange(bool enabled) {
  TweenAnimator::startItself(light_, enabled ? "active" : "inactive", true);
  notice_->setVisible(enabled);
  // The inactive tween is brought to its end before the button is flattened on the next line, so
  // that the picture is not taken with the light halfway.
  if (!enabled) TweenAnimator::finishItself(light_);
  use_->setEnableWithDrawCache(enabled, false, true);
}

void UnlockInfo::setButtonEnable(bool enable) {
  // Remembered so that an update() arriving while the buttons are disabled does not bring the
  // exchange button back to life.
  enabled_ = enable;
  unlockList_->setTouchable(enable);
  unlockList_->setEnabled(enable);
  use_->setTouchable(enable);
  showExchange(enable && isExchangeable() && reward_ > 0);
  for (const auto& material : materials_) material->setButtonEnable(enable);
}

}  // namespace vyx
