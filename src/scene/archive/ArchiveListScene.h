#pragma once

#include "scene/archive/TileGridScene.h"
#include "ui/book/BookSortUtil.h"

namespace vyx {

class BookDetailDialog;
class TileSheet;

/// Every owned book in a grid, in the order that the player chose last, stored on the device.
class ArchiveListScene : public TileGridScene {
public:
  /// Over the home screen.
  static Ref<ArchiveListScene> show();

  /// Reads the owned books once.
  ArchiveListScene();

  const BookSortUtil::BookList& sortedBooks() const { return sortedBooks_; }

protected:
  void tileBuilt(const Ref<BuiltLayout>& layout) override;
  void bindGrid(const BuiltLayout& layout) override;
  void render(Painter& painter) override;
  void onDispose() override;

private:
  void setEntries(std::int32_t key);
  void processShowSortDialog();
  void processPressItemEvent(Event& event);

  BookSortUtil::BookList myBooks_;
  BookSortUtil::BookList sortedBooks_;
  std::int32_t sortKey_ = 0;
  Ref<TileSheet> sheet_;
  Ref<BookDetailDialog> bookDetailDialog_;
};

}  // namespace vyx
