#pragma once

#include <functional>
#include <string>

#include "protocol/records/ItemRecords.h"
#include "ui/UIBase.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class Image;

/// One battle item's row: its icon, name and description, and either the count owned or the price.
class BattleItemUI : public UIBase {
public:
  static constexpr const char* PREMIUM_ICON = "quest0@veltra";
  static constexpr const char* MONEY_ICON = "quest0@many";
  using Pressed = Callback<void(std::int32_t)>;
  using Icons = std::function<Ref<Texture>(const std::string&)>;

  /// Without a callback the row is only shown.
  explicit BattleItemUI(Ref<Sprite> display, Pressed pressed = {});

  void setup(std::int32_t id, const Icons& icons);
  std::int32_t getId() const { return id; }
  bool isEnabled() const;

  static std::string iconName(const BattleItemDef& item);
  /// The icon of the price's currency.
  static std::string priceIconName(const ItemParam& price);
  /// The amount of a price, which money and the premium currency carry in `id`.
  static std::int32_t priceAmount(const ItemParam& price);

private:
  Ref<ContainerButton> button;
  Ref<Image> icon;
  Ref<ColorTextField> name;
  Ref<ColorTextField> desc;
  Ref<ColorTextField> num;
  Ref<Sprite> priceSprite;
  Ref<Image> priceIcon;
  Ref<ColorTextField> priceNum;
  Pressed pressed;
  std::int32_t id = -1;
};

}  // namespace vyx
