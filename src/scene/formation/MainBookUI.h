#pragma once

#include <array>

#include "scene/formation/BookUIBase.h"

namespace vyx {

class ColorTextField;
class DragSourceComponent;

/// The card of a main slot, drawn for the deck's job, with the book's level and figures.
class MainBookUI : public BookUIBase {
public:
  MainBookUI(const Ref<Sprite>& display, PressListener::Report callback, const Ref<Image>& jobIcon);

  void setBookInfo(const Ref<BookData>& book) override;
  void setJob(std::int32_t deckJob) override;
  /// Shows or hides the figures, and with them the card once it has come.
  void setVisible(bool visible) override;
  /// The dark veil of a slot that takes no drop.
  void showFilter();
  void hideFilter();

protected:
  void onPress(int report) override;

private:
  Ref<Image> card_;
  Ref<Sprite> status_;
  Ref<ColorTextField> level_;
  std::array<Ref<ColorTextField>, 4> figures_;
  Ref<Image> jobIcon_;
  Ref<Image> filter_;
  Ref<Texture> icon_;
  std::int32_t job_ = 0;
  /// The card of the book last given has arrived.
  bool cardReady_ = false;
};

}  // namespace vyx
