#pragma once

#include "ui/UIBase.h"

namespace vyx {

class ColorTextField;
class ItemIcon;
struct ItemParam;

/// One reward of a mission or of a rank-up: the item's icon and its name. Its layout places the slots of a set by the
/// tweens "pos0" to "pos2", for one to three rewards.
class MissionRewardItemUI : public UIBase {
public:
  static constexpr std::uint32_t NAME_COLOR = 0x4C4C4C;
  static constexpr std::uint32_t METAL_COLOR = 0x6666FF;

  /// The sprite holds the item widget "item" and the text "name".
  explicit MissionRewardItemUI(const Ref<Sprite>& sprite);

  /// Null hides the slot. `type` is the number of rewards shown together, less one.
  void setReward(const ItemParam* item, int type);

  /// The name of an item as a reward shows it; empty for a kind that has none.
  static std::string nameOf(const ItemParam& item);

protected:
  void onDispose() override;

private:
  Ref<ItemIcon> icon_;
  Ref<ColorTextField> name_;
};

}  // namespace vyx
