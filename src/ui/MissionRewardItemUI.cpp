/*
 * Shows one reward slot by passing the item to an `ItemIcon` and writing its name beside it. The
 * name comes from master data or from a fixed UI text, depending on the kind. `setReward` can be
 * called repeatedly on the same slot, and `nameOf` serves callers without a slot.
 */
#include "ui/MissionRewardItemUI.h"

#include "data/master/GameSetting.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "ui/ItemIcon.h"

namespace vyx {
namespace {

template <class Def>
std::string nameIn(const Ref<Def>& def) {
  return def ? def->name : std::string();
}

// Has to list the same kinds as `nameOf`. A kind found just there would keep the slot's old text,
// and one found just here would blank it.
bool hasName(std::int32_t kind) {
  switch (kind) {
    case ItemParam::KIND_BOOK:
    case ItemParam::KIND_MONEY:
    case ItemParam::KIND_BATTLE:
    case ItemParam::KIND_MATERIAL:
    case ItemParam::KIND_FREE_METAL:
    case ItemParam::KIND_CHARGE_METAL:
    case ItemParam::KIND_GACHA_TICKET:
    case ItemParam::KIND_GACHA_CATEGORY_TICKET:
    case ItemParam::KIND_MISSION:
    case ItemParam::KIND_TRIGGER: return true;
    default: return false;
  }
}

}  // namespace

MissionRewardItemUI::MissionRewardItemUI(const Ref<Sprite>& sprite)
    : UIBase(sprite),
      icon_(make<ItemIcon>(DisplayTreeUtil::get<Sprite>(*sprite, "item"))),
      name_(DisplayTreeUtil::get<ColorTextField>(*sprite, "name")) {}

// Books, battle items, materials and triggers are named by their definition. The other named kinds
// share a fixed text, so both metals read "metal.name" whatever their id.
std::string MissionRewardItemUI::nameOf(const ItemParam& item) {
  switch (item.kind) {
    case ItemParam::KIND_BOOK: return nameIn(GameSetting::getBook(item.id));
    case ItemParam::KIND_MONEY: return GameSetting::getUIText("money.name");
    case ItemParam::KIND_BATTLE: return nameIn(GameSetting::getBattleItem(item.id));
    case ItemParam::KIND_MATERIAL: return nameIn(GameSetting::getMaterial(item.id));
    case ItemParam::KIND_FREE_METAL:
    case ItemParam::KIND_CHARGE_METAL: return GameSetting::getUIText("metal.name");
    case ItemParam::KIND_GACHA_TICKET:
    case ItemParam::KIND_GACHA_CATEGORY_TICKET: return GameSetting::getUIText("gachaTicket.name");
    case ItemParam::KIND_MISSION: return GameSetting::getUIText("mission.item.name");
    case ItemParam::KIND_TRIGGER: return nameIn(GameSetting::getTrigger(item.id));
    default: return {};
  }
}

void MissionRewardItemUI::setReward(const ItemParam* item, int type) {
  setVisible(item != nullptr);
  if (item) {
    icon_->updateIconByItemParam(*item);
    const bool metal = item->kind == ItemParam::KIND_FREE_METAL || item->kind == ItemParam::KIND_CHARGE_METAL;
    name_->setColor(metal ? METAL_COLOR : NAME_COLOR);
    // A kind without a name leaves the text as it was; one whose item the master data lacks shows none, rather than
    // the name of the reward that the slot showed before.
    if (hasName(item->kind)) name_->setText(nameOf(*item));
  }
  // Runs for an empty slot too. With two rewards `type` is 1, so a slot plays "pos1".
  startTweenWithoutFinish("pos" + std::to_string(type));
}

void MissionRewardItemUI::onDispose() {
  icon_->dispose();
  UIBase::onDispose();
}

}  // namespace vyx
