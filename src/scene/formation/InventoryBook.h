#pragma once

#include "scene/formation/BookDragListeners.h"
#include "scene/formation/InventoryBookUI.h"

namespace vyx {

class FormationScene;

/// One entry of the inventory's page. Its book can be dragged while it is not in the deck.
class InventoryBook : public Object {
public:
  /// `callback` restores a book that a drop from this entry pushed out of its slot.
  InventoryBook(const Ref<DragSourceComponent>& dragSource, FormationScene& scene, Action callback);

  /// Without a book the entry empties. A sort key of 0 or more shows that key's figure.
  void setBookData(const Ref<BookData>& book, std::int32_t sortType = -1);
  /// Back from the deck: normal look, draggable.
  void restore();
  bool hasSameKey(std::int32_t key) const { return bookKey_ == key; }
  std::int32_t getBookKey() const { return bookKey_; }
  const Ref<DragSourceComponent>& getDragSource() const { return dragSource_; }
  const Ref<Sprite>& getDisplaySprite() const { return view_->getDisplaySprite(); }

protected:
  void onDispose() override;

private:
  void onDragStart();
  void onDragEnd(bool dropped);
  void onPress(int report);

  Ref<DragSourceComponent> dragSource_;
  FormationScene& scene_;
  Action callback_;
  std::int32_t bookKey_ = -1;
  Ref<BookData> bookData_;
  Ref<BookDragSourceListener> dragListener_;
  Ref<InventoryBookUI> view_;
};

}  // namespace vyx
