#pragma once

#include "platform/controls/list/ItemRenderer.h"
#include "scene/archive/ItemListScene.h"

namespace vyx {

class ContainerButton;
class ItemIcon;

/// One tile of the item list: the item's icon and amount, and on a tap a balloon with its name.
class ItemTile : public ItemRenderer {
public:
  ItemTile(const Ref<SpriteExtractor>& extractor, const Ref<DisplayObject>& bounds)
      : extractor_(extractor), bounds_(bounds) {}

  /// A material's name and where it drops; a trigger's or battle item's name.
  static std::string balloonText(const ItemListScene::Entry& entry);

protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

private:
  void showBalloon();

  Ref<SpriteExtractor> extractor_;
  Weak<DisplayObject> bounds_;
  Ref<Sprite> tile_;
  Ref<ContainerButton> button_;
  Ref<ItemIcon> icon_;
  std::string text_;
  bool isMaterial_ = false;
};

}  // namespace vyx
