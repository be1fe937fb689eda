#pragma once

#include "platform/display/Sprite.h"
#include "ui/book/UnlockEntry.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class Image;

/// One unlock step: its name, badges and description, its cost and price, and its state.
class UnlockItemUI : public Object {
public:
  explicit UnlockItemUI(const Ref<Sprite>& sprite);

  void updateData(const UnlockEntry& entry);
  void updateForConfirmUI(const UnlockParam& unlock);
  void updateForResultUI(const UnlockParam& unlock);
  const Ref<Sprite>& getDisplaySprite() const { return sprite_; }
  const Ref<ContainerButton>& button() const { return button_; }

  /// An ability step: its ability's name, and "+" and the grade above 0. A level-cap step: the name of that kind.
  static std::string getUnlockName(const UnlockParam& unlock);

private:
  void updateUnlockInfo(const UnlockParam& unlock);
  void showCosts(const UnlockParam& unlock);
  void placeGenreBadge();

  Ref<Sprite> sprite_;
  Ref<ContainerButton> button_;
  Ref<ColorTextField> name_;
  Ref<ColorTextField> info_;
  /// The description's place in the layout: a genre badge on a line of its own pushes it down.
  double infoTop_ = 0;
  double infoHeight_ = 0;
  Ref<ColorTextField> money_;
  Ref<ColorTextField> ulp_;
  Ref<DisplayObject> filterImage_;
  Ref<Sprite> moneySprite_;
  Ref<Sprite> ppSprite_;
  Ref<Sprite> stateSprite_;
  Ref<ColorTextField> stateText_;
  Ref<ColorTextField> condition_;
  Ref<Image> stateMat_;
  Ref<DisplayObject> conditionMat_;
  Ref<Image> stateIcon_;
  Ref<Sprite> abilityBadge_;
  Ref<Sprite> genreBadge_;
  Ref<ColorTextField> genreText_;
  Ref<Image> genreMat_;
};

}  // namespace vyx
