#pragma once

#include <array>

#include "platform/display/Sprite.h"
#include "protocol/records/BookRecords.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class Image;

/// One material of a book's exchange offer, against the player's stock.
class RequiredMaterial : public Object {
public:
  /// 0 for an empty slot.
  static constexpr int EMPTY = 0;
  static constexpr int ENOUGH = 1;
  static constexpr int SHORT = -1;

  explicit RequiredMaterial(const Sprite& slot);

  /// Without an amount the slot shows empty.
  void update(const Ref<MaterialAmountData>& amount);
  void setButtonEnable(bool enable);
  int enoughMaterial() const { return state_; }

private:
  void showFilled(bool filled);

  Ref<ColorTextField> number_;
  Ref<ColorTextField> denom_;
  Ref<DisplayObject> empty_;
  std::array<Ref<Image>, 4> frames_;
  Ref<ContainerButton> button_;
  Ref<Sprite> item_;
  Ref<Image> itemImage_;
  Ref<Image> grade_;
  int state_ = EMPTY;
};

/// The book detail's unlock points: the exchange of the current material offer, and the way to the unlock list.
class UnlockInfo : public Object {
public:
  UnlockInfo(const Sprite& sprite, Action exchange, Action openUnlockList);

  void update(const BookData& book);
  void setButtonEnable(bool enable);
  /// Every filled slot has enough, and at least one is filled.
  bool isExchangeable() const;

private:
  void showExchange(bool enabled);

  Ref<ContainerButton> use_;
  Ref<ColorTextField> getPoint_;
  Ref<DisplayObject> light_;
  Ref<DisplayObject> notice_;
  std::array<Ref<RequiredMaterial>, 3> materials_;
  Ref<ContainerButton> unlockList_;
  Ref<ColorTextField> unlockPoints_;
  Ref<Sprite> badge_;
  Ref<ColorTextField> badgeNumber_;
  std::int32_t reward_ = 0;
  bool enabled_ = true;
};

}  // namespace vyx
