/*
 * Supplies what the guild lists share: the tile layout, the row count, and the row set-up that
 * gives subclasses button_ to fill with their own data.
 */
#include "scene/guild/GuildListRow.h"

#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {

Ref<TiledRowsLayout> GuildListRow::tiles() {
  constexpr int COLUMNS = 3;
  auto tiles = make<TiledRowsLayout>();
  tiles->setRequestedColumnCount(COLUMNS);
  tiles->setTileVerticalAlign(VAlign::Center);
  tiles->setTileHorizontalAlign(HAlign::Left);
  tiles->setUseSquareTiles(false);
  return tiles;
}

int GuildListRow::rowCount(const Ref<List>& list) {
  return list && list->visible() && list->dataProvider() ? static_cast<int>(list->dataProvider()->data().size()) : 0;
}

void GuildListRow::initialize() {
  // Each row needs its own copy, since one extractor serves the whole list. The layout's first
  // child must be the button, as later lookups by name start from it.
  const auto copy = extractor_->duplicateAll<Sprite>();
  button_ = copy->getChildAt(0).as<ContainerButton>();
  button_->setTouchMovedCancel(true);
  button_->addEventListener(Event::TRIGGERED, bind([this] { tapped(); }));
  addChild(copy);
}

void GuildListRow::showIcon(const Ref<Texture>& icon) {
  const auto image = DisplayTreeUtil::get<Image>(*button_, "icon");
  image->setVisible(static_cast<bool>(icon));
  if (icon) image->setTexture(icon);
}

}  // namespace vyx
