#pragma once

#include "scene/formation/BookDragListeners.h"
#include "scene/formation/BookUIBase.h"

namespace vyx {

class FormationScene;
class MainBookUI;

/// One slot of the deck: the drag source of its book, and a target for other books.
class DeckBook : public Object {
public:
  /// Preview keys of a main slot besides a book's key.
  static constexpr std::int32_t PREVIEW_NONE = -1;
  static constexpr std::int32_t PREVIEW_EMPTY = -2;

  /// A sub slot shows its book at once; a main slot waits for the job, then its book.
  DeckBook(const Ref<DragSourceComponent>& dragSource, FormationScene& scene, bool isMain, std::int32_t key = -1);

  void setBookInfo(std::int32_t key);
  /// The editor's status panel, told of every change of a main slot.
  void setCallback(Action callback) { callback_ = std::move(callback); }
  /// A negative key clears the preview; -2 shows the slot as empty.
  void setTempBookData(std::int32_t key);
  std::int32_t getBookKey() const { return bookKey_; }
  /// The previewed book when there is one, else the placed book.
  Ref<BookData> getBookData() const { return tempBookData_ ? tempBookData_ : bookData_; }
  std::int32_t getTempBookKey() const { return tempBookKey_; }
  bool isMainDeck() const { return isMain_; }
  const Ref<DragSourceComponent>& getDragSource() const { return dragSource_; }
  const Ref<Sprite>& getDisplaySprite() const { return view_->getDisplaySprite(); }

  /// A main slot darkens.
  void disableDropped();
  void disableDroppedSub() { dropListener_->setDisabled(); }
  void disableDraged() { dragListener_->setDisabled(); }
  void enableDropped();
  void updateJobInfo(std::int32_t job) { view_->setJob(job); }
  void updateSkillPowerPercent() { view_->updateSkillPowerPercent(); }

protected:
  void onDispose() override;

private:
  void onDragStart();
  void onDragEnd(bool dropped);
  void onDrop();
  void onEnter();
  void onExit();
  void onPress(int report);
  MainBookUI* mainView() const;

  Ref<DragSourceComponent> dragSource_;
  FormationScene& scene_;
  const bool isMain_;
  std::int32_t bookKey_ = -1;
  Ref<BookData> bookData_;
  std::int32_t tempBookKey_ = 0;
  Ref<BookData> tempBookData_;
  Ref<BookDragSourceListener> dragListener_;
  Ref<DeckDropTargetListener> dropListener_;
  Ref<BookUIBase> view_;
  Action callback_;
};

}  // namespace vyx
