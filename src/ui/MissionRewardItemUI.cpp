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

}  // namespace

MissionRewardItemUI::MissionRewardItemUI(const Ref<Sprite>& sprite)
    : UIBase(sprite),
      icon_(make<ItemIcon>(DisplayTreeUtil::get<Sprite>(*sprite, "item"))),
      name_(DisplayTreeUtil::get<ColorTextField>(*sprite, "name")) {}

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
    const std::string name = nameOf(*item);
    if (!name.empty() || item->kind == ItemParam::KIND_BOOK) name_->setText(name);
  }
  startTweenWithoutFinish("pos" + std::to_string(type));
}

void MissionRewardItemUI::onDispose() {
  icon_->dispose();
  UIBase::onDispose();
}

}  // namespace vyx
