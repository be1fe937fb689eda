#pragma once

#include <array>
#include <vector>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "ui/book/BookDetailDialog.h"
#include "ui/book/UnlockEntry.h"

namespace vyx {

class ColorTextField;
class ScrollContainer;
class ToggleGroup;
class UnlockItemUI;

/// Every unlock step of one book with its state, under three filters; a tap on a step that can be unlocked asks, then
/// unlocks it.
class UnlockDialog : public BaseScene {
public:
  /// Once after each completed unlock, when the list and the book have been updated.
  static constexpr std::string_view UNLOCKED_EVENT = "unlocked";

  static Ref<UnlockDialog> show(const Ref<BookData>& book, const BookSkeleton& skeleton);

  UnlockDialog(Ref<BookData> book, BookSkeleton skeleton);

  int currentFilter() const { return currentFilter_; }
  const std::vector<UnlockEntry>& entries() const { return entries_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void transitionOpenFinished() override;
  void onDispose() override;

private:
  void bindLayout(const BuiltLayout& layout);
  void setupList();
  void makeEntries();
  void refreshRows();
  void updateFigures();
  void onFilterChange();
  void processUnlock(std::size_t index);
  void sendUnlock(std::size_t index);
  void onUnlocked(std::size_t index, const Value& answer);
  void refreshAfterUnlock(std::size_t index);
  void close();

  Ref<BookData> book_;
  BookSkeleton skeleton_;
  RecordList<UnlockParam> unlockList_;
  RecordList<UnlockParam> levelUnlockList_;
  std::vector<UnlockEntry> entries_;
  int currentFilter_ = UnlockEntry::FILTER_ALL;
  bool executingUnlock_ = false;
  bool closing_ = false;
  int unlockedShown_ = 0;
  Ref<TaskQueue> prepare_;
  Ref<BuiltLayout> rowLayout_;
  Ref<Texture> icon_;
  Ref<Sprite> root_;
  Ref<ScrollContainer> list_;
  std::vector<Ref<UnlockItemUI>> rows_;
  Ref<ToggleGroup> filters_;
  std::array<Ref<ColorTextField>, 3> filterTexts_;
  Ref<ColorTextField> ulp_;
  Ref<ColorTextField> money_;
  Ref<ColorTextField> number_;
};

}  // namespace vyx
