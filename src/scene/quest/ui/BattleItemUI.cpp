/*
 * Fills one battle item row from master data and the player's holdings, and reports presses by
 * item id. setup decides between the owned count and the price, and with it whether the button is
 * enabled; the press listener reads that state back. The static helpers turn items and prices into
 * icon names and amounts, and the dialog and the confirmation use them too.
 */
#include "scene/quest/ui/BattleItemUI.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

BattleItemUI::BattleItemUI(Ref<Sprite> display, Pressed pressed)
    : UIBase(std::move(display)), pressed(std::move(pressed)) {
  const DisplayObject& root = *displaySprite;
  button = DisplayTreeUtil::get<ContainerButton>(root, "battleItemContainer");
  icon = DisplayTreeUtil::get<Image>(root, "battleItemIcon");
  name = DisplayTreeUtil::get<ColorTextField>(root, "battleItemName");
  desc = DisplayTreeUtil::get<ColorTextField>(root, "battleItemDesc");
  num = DisplayTreeUtil::get<ColorTextField>(root, "battleItemNum");
  priceSprite = DisplayTreeUtil::get<Sprite>(root, "priceSprite");
  priceIcon = DisplayTreeUtil::get<Image>(*priceSprite, "icon");
  priceNum = DisplayTreeUtil::get<ColorTextField>(*priceSprite, "priceNum");
  // The member is meant, hence this->; the parameter of the same name has already been moved from.
  if (this->pressed) {
    button->addEventListener(Event::TRIGGERED, bind([this] {
                               // The id is -1 until the first setup, so a row that was never
                               // filled reports nothing.
                               if (id >= 0 && button->enabled()) this->pressed(id);
                             }));
  } else {
    button->setTouchable(false);
  }
}

std::string BattleItemUI::iconName(const BattleItemDef& item) {
  // An item with rsrc 12 gives "battleItem0@item12".
  return "battleItem0@item" + std::to_string(item.rsrc);
}

std::string BattleItemUI::priceIconName(const ItemParam& price) {
  const bool premium = price.kind == ItemParam::KIND_FREE_METAL || price.kind == ItemParam::KIND_CHARGE_METAL;
  return premium ? PREMIUM_ICON : MONEY_ICON;
}

std::int32_t BattleItemUI::priceAmount(const ItemParam& price) {
  // A money price with id 500 costs 500, whatever num holds; a price of a kind not named here with
  // num 3 costs 3.
  const bool inId = price.kind == ItemParam::KIND_MONEY || price.kind == ItemParam::KIND_FREE_METAL ||
                    price.kind == ItemParam::KIND_CHARGE_METAL;
  return inId ? price.id : price.num;
}

bool BattleItemUI::isEnabled() const {
  return button->enabled();
}

void BattleItemUI::setup(std::int32_t itemId, const Icons& icons) {
  id = itemId;
  const Ref<BattleItemDef> item = GameSetting::getBattleItem(itemId);
  if (!item) return;
  // A lookup that returns null leaves the present picture in place.
  if (const Ref<Texture> texture = icons(iconName(*item))) icon->setTexture(texture);
  name->setText(item->name);
  desc->setText(item->desc);
  const UserDataWrapper& me = UserDataWrapper::wrapper();
  const std::int32_t owned = me.getBattleItemNum(itemId);
  // A row can be set up again for another item, so both branches set the visibility of the count
  // and of the price. Owned items are enabled without looking at the price; one for sale is
  // enabled only if hasItem accepts its price.
  if (owned > 0) {
    num->setVisible(true);
    num->setText(StringUtil::replaceFirst(GameSetting::getUIText("mult.mark"), "%1", std::to_string(owned)));
    priceSprite->setVisible(false);
    button->setEnabled(true);
  } else if (item->price) {
    num->setVisible(false);
    if (const Ref<Texture> texture = icons(priceIconName(*item->price))) priceIcon->setTexture(texture);
    priceNum->setText(std::to_string(priceAmount(*item->price)));
    priceSprite->setVisible(true);
    button->setEnabled(me.hasItem(*item->price));
  }
}

}  // namespace vyx
