#pragma once

#include "scene/quest/ui/BattleItemUI.h"

namespace vyx {

/// The question before a battle item is used, or bought and used: the item's row, and either the use buttons or the
/// currency before and after the purchase.
class BattleItemConfirm : public UIBase {
public:
  using Accepted = Callback<void(std::int32_t)>;

  BattleItemConfirm(Ref<Sprite> display, Accepted accepted);

  void open(std::int32_t id, const BattleItemUI::Icons& icons);
  /// Closes it; `accept` hands the item on.
  void close(bool accept);
  /// Puts an unanswered question away at once, so that a new opening of the dialog shows its rows.
  void reset();
  bool isOpen() const { return displaySprite->visible(); }
  bool isPurchase() const { return purchaseSprite->visible(); }

protected:
  void onDispose() override;

private:
  Ref<Sprite> matSprite;
  Ref<BattleItemUI> row;
  Ref<DisplayObject> coopInfo;
  Ref<DisplayObject> use;
  Ref<DisplayObject> cancel;
  Ref<Sprite> purchaseSprite;
  Ref<Image> currency;
  Ref<ColorTextField> before;
  Ref<ColorTextField> after;
  Ref<DisplayObject> buy;
  Ref<DisplayObject> purchaseCancel;
  Accepted accepted;
  std::int32_t id = -1;
  bool closing = false;
  /// False while the question fades in: the second tap of a double tap on a row, which lands where its buttons come,
  /// must not answer a question that the player has not yet seen.
  bool answerable = false;
};

}  // namespace vyx
