/*
 * Runs the yes-or-no step for one battle item, with its state held in closing and answerable.
 * Opening fills the row, picks the use or the purchase buttons and starts the fade-in, and answers
 * count only once that has ended. The first answer plays the hide tween, after which a yes hands
 * the stored id to the accepted callback.
 */
#include "scene/quest/ui/BattleItemConfirm.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "runtime/EngineCore.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {

BattleItemConfirm::BattleItemConfirm(Ref<Sprite> display, Accepted accepted)
    : UIBase(std::move(display)), accepted(std::move(accepted)) {
  matSprite = DisplayTreeUtil::get<Sprite>(*displaySprite, "matSprite");
  // Built without a press callback, so the row inside the question is display only and its button
  // takes no touch.
  row = make<BattleItemUI>(DisplayTreeUtil::get<Sprite>(*matSprite, "battleItem"));
  coopInfo = DisplayTreeUtil::get(*matSprite, "coopInfo");
  use = matSprite->getChildByName("use");
  cancel = matSprite->getChildByName("cancel");
  purchaseSprite = DisplayTreeUtil::get<Sprite>(*matSprite, "purchaseSprite");
  currency = DisplayTreeUtil::get<Image>(*purchaseSprite, "icon");
  before = DisplayTreeUtil::get<ColorTextField>(*purchaseSprite, "before");
  after = DisplayTreeUtil::get<ColorTextField>(*purchaseSprite, "after");
  buy = DisplayTreeUtil::get(*purchaseSprite, "buy");
  purchaseCancel = DisplayTreeUtil::get(*purchaseSprite, "cancel");
  if (!use || !cancel) throwError("the confirmation lacks its use or cancel button");
  use->addEventListener(Event::TRIGGERED, bind([this] { close(true); }));
  // Repeats the guard of close, so that a tap which close would ignore makes no purchase sound.
  buy->addEventListener(Event::TRIGGERED, bind([this] {
                          if (closing || !answerable) return;
                          SoundManager::playEffect("buy_item");
                          close(true);
                        }));
  cancel->addEventListener(Event::TRIGGERED, bind([this] { close(false); }));
  purchaseCancel->addEventListener(Event::TRIGGERED, bind([this] { close(false); }));
  displaySprite->setVisible(false);
}

void BattleItemConfirm::open(std::int32_t itemId, const BattleItemUI::Icons& icons) {
  const Ref<BattleItemDef> item = GameSetting::getBattleItem(itemId);
  if (!item) return;
  id = itemId;
  closing = false;
  row->setup(itemId, icons);
  const std::string_view look = EngineCore::isIosPlatform() ? "ios" : "android";
  for (const Ref<DisplayObject>& button : {use, cancel, buy, purchaseCancel}) TweenAnimator::startItself(button, look);
  const bool owned = UserDataWrapper::wrapper().getBattleItemNum(itemId) > 0;
  // Stock goes before buying: with 2 owned, the use buttons show even if the item has a price.
  // With none owned, 1200 held and a price of 300, the purchase part shows 1200 before and 900
  // after.
  const bool purchase = !owned && item->price;
  coopInfo->setVisible(!purchase);
  use->setVisible(!purchase);
  cancel->setVisible(!purchase);
  purchaseSprite->setVisible(purchase);
  if (purchase) {
    const ItemParam& price = *item->price;
    if (const Ref<Texture> texture = icons(BattleItemUI::priceIconName(price))) currency->setTexture(texture);
    const std::int32_t have = UserDataWrapper::wrapper().hasItemNum(price);
    before->setText(StringUtil::getNumStringCommas(have));
    after->setText(StringUtil::getNumStringCommas(have - BattleItemUI::priceAmount(price)));
  }
  TweenAnimator::startItself(matSprite, purchase ? "purchase" : "def");
  displaySprite->setVisible(true);
  // Cleared before the tween starts, because the tween's callback sets it. If startItself reports
  // that nothing started, no callback will come, so the question becomes answerable at once
  // instead of staying locked.
  answerable = false;
  if (!TweenAnimator::startItself(displaySprite, "show", true, bind([this] { answerable = true; }))) answerable = true;
}

void BattleItemConfirm::close(bool accept) {
  if (closing || !answerable) return;
  // Stays true until the next open, so a second tap during the hide tween cannot hand the item on
  // twice.
  closing = true;
  TweenAnimator::startItself(displaySprite, "hide", true, bind([this, accept] {
                               displaySprite->setVisible(false);
                               if (accept && accepted) accepted(id);
                             }));
}

void BattleItemConfirm::reset() {
  // An answer already given finishes as it would have.
  if (closing) return;
  TweenAnimator::cancelTween(displaySprite);
  displaySprite->setVisible(false);
}

void BattleItemConfirm::onDispose() {
  // Cleared so that a hide tween ending after disposal hands no item on.
  accepted = {};
  row->dispose();
  UIBase::onDispose();
}

}  // namespace vyx
