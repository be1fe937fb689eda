#pragma once

#include "ui/Hub.h"
#include "ui/UIBase.h"
#include "ui/menu/NotificateContainerButtonUI.h"

namespace vyx {

class ColorTextField;
class GeneralGauge;
class Image;
class ImageButton;

/// The upper bar: the player's money, premium currency, rank, job and deck level, and the chat, present and options
/// buttons with their badges.
class UpperPart : public UIBase {
public:
  explicit UpperPart(Ref<Sprite> display);

  /// The present badge from the player's count, the chat badge from the unread messages.
  void refresh();
  void updateVisibles(int flags);
  void updateUserInfo();
  /// "btn_menu" for `BTN_MENU`, else null.
  Ref<DisplayObject> getButton(Hub::ButtonId id) const;

  const Ref<NotificateContainerButtonUI> chatButton = make<NotificateContainerButtonUI>();
  const Ref<NotificateContainerButtonUI> presentButton = make<NotificateContainerButtonUI>();

  /// Fetches the waiting presents and opens the present box over them.
  void openPresentBox();

private:
  void showJob(std::int32_t job);
  void setPresentCount(std::int32_t count);

  Ref<ImageButton> menuButton_;
  Ref<ColorTextField> money_;
  Ref<ColorTextField> metal_;
  Ref<ColorTextField> rank_;
  Ref<ColorTextField> deckLevel_;
  Ref<GeneralGauge> gauge_;
  Ref<Image> classIcon_;
  /// The job whose pictures are shown, or -1.
  std::int32_t shownJob_ = -1;
};

}  // namespace vyx
