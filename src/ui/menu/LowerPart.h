#pragma once

#include "ui/Hub.h"
#include "ui/UIBase.h"
#include "ui/menu/MenuBalloon.h"
#include "ui/menu/NotificateContainerButtonUI.h"

namespace vyx {

class ContainerButton;

/// The lower bar, which leads to home, the world map, the shop, the guild and the friends; and the shop's balloon.
class LowerPart : public UIBase {
public:
  /// `balloon` is a fresh copy of the balloon layout's root.
  LowerPart(Ref<Sprite> display, Ref<Sprite> balloon);

  /// The friend badge from the followers; the guild button stays hidden where guilds are off.
  void refresh();
  Ref<DisplayObject> getButton(Hub::ButtonId id) const;

  // Only the shop has a balloon.
  void updateBalloon(Hub::ButtonId id, const std::string& text);
  void showBalloon(Hub::ButtonId id);
  void hideBalloon(Hub::ButtonId id);
  /// Keeps every balloon out of sight while the tutorial's pointer may stand over the bar.
  void holdBalloons(bool held);
  /// Keeps the balloons across the canvas, between `top` (in the coordinates of the bar's parent) and the buttons.
  void keepBalloonsBelow(double top);

  const Ref<NotificateContainerButtonUI> friendButton = make<NotificateContainerButtonUI>(false, "notice");

private:
  void enterHome();
  void enterWorld();
  void enterShop();
  void enterGuild();
  void enterFriend();
  void hideGuildIfDisabled();

  Ref<ContainerButton> homeButton_;
  Ref<ContainerButton> questButton_;
  Ref<ContainerButton> shopButton_;
  Ref<ContainerButton> guildButton_;
  Ref<MenuBalloon> shopBalloon_;
};

}  // namespace vyx
