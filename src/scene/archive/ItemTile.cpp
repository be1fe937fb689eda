#include "scene/archive/ItemTile.h"

#include "base/Json.h"
#include "data/master/GameSetting.h"
#include "layout/SpriteExtractor.h"
#include "protocol/records/ItemRecords.h"
#include "sorv/display/ContainerButton.h"
#include "ui/ItemIcon.h"
#include "ui/PopupBalloon.h"

namespace vyx {

std::string ItemTile::balloonText(const ItemListScene::Entry& entry) {
  switch (entry.kind) {
    case ItemParam::KIND_MATERIAL: return PopupBalloon::createPopupBalloonMaterialText(entry.id);
    case ItemParam::KIND_TRIGGER: {
      const Ref<TriggerDef> def = GameSetting::getTrigger(entry.id);
      return def ? def->name : "";
    }
    default: {
      const Ref<BattleItemDef> def = GameSetting::getBattleItem(entry.id);
      return def ? def->name : "";
    }
  }
}

void ItemTile::initialize() {
  ItemRenderer::initialize();
  tile_ = extractor_->duplicateAll<Sprite>();
  button_ = DisplayTreeUtil::get<ContainerButton>(*tile_, "button");
  icon_ = make<ItemIcon>(DisplayTreeUtil::get<Sprite>(*button_, "_Item"));
  button_->addEventListener(Event::TRIGGERED, bind(&ItemTile::showBalloon));
  addChild(tile_);
}

void ItemTile::commitData() {
  const auto* entry = data().get<ItemListScene::Entry>();
  tile_->setVisible(entry != nullptr);
  if (!entry) return;
  icon_->updateIconByItemParam(ItemParam(entry->kind, entry->id, entry->num));
  text_ = balloonText(*entry);
  isMaterial_ = entry->kind == ItemParam::KIND_MATERIAL;
}

void ItemTile::showBalloon() {
  std::optional<Rect> area;
  if (const auto bounds = bounds_.lock()) area = bounds->getBounds(nullptr);
  PopupBalloon::fromPool(tile_, button_, text_, area, isMaterial_ ? std::optional(HAlign::Center) : std::nullopt);
}

void ItemTile::onDispose() {
  if (icon_) icon_->dispose();
  extractor_ = nullptr;
  ItemRenderer::onDispose();
}

}  // namespace vyx
