#pragma once

#include "scene/formation/DeckContext.h"
#include "scene/formation/InventoryBookUI.h"

namespace vyx {

/// The icon of a sub slot with its level, and the two marks of what weakens a sub book's skill: a job that the deck
/// does not have, and a level below the deck's.
class SubBookUI : public InventoryBookUI {
public:
  SubBookUI(const Ref<Sprite>& display, PressListener::Report callback, const DeckContext& deck,
            const Ref<Sprite>& marks);

  void setBookInfo(const Ref<BookData>& book) override;
  void setVisible(bool visible) override;
  void updateSkillPowerPercent() override;
  /// A deck book leaves its slot while it is dragged, as a main card does. The inventory's grey would stay on the slot
  /// after a drag that ends where nothing takes the book, since no used mark is set afterwards to clear it.
  void startDrag() override { BookUIBase::startDrag(); }

private:
  const DeckContext& deck_;
  Ref<DisplayObject> levelMark_;
  Ref<DisplayObject> jobMark_;
};

}  // namespace vyx
