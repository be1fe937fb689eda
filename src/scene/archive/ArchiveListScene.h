#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "ui/book/BookSortUtil.h"

namespace vyx {

class BookDetailDialog;
class List;
class ListCollection;
class SpriteExtractor;
class TileSheet;

/// Every owned book in a grid, in the order that the player chose last, stored on the device.
class ArchiveListScene : public BaseScene {
public:
  /// Over the home screen.
  static Ref<ArchiveListScene> show();

  /// Reads the owned books once.
  ArchiveListScene();

  const BookSortUtil::BookList& sortedBooks() const { return sortedBooks_; }
  const Ref<List>& list() const { return list_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void render(Painter& painter) override;
  void onDispose() override;

private:
  void bindLayout(const BuiltLayout& layout);
  void setEntries(std::int32_t key);
  void processShowSortDialog();
  void processPressItemEvent(Event& event);
  void close();

  BookSortUtil::BookList myBooks_;
  BookSortUtil::BookList sortedBooks_;
  std::int32_t sortKey_ = 0;
  bool closing_ = false;
  Ref<TaskQueue> prepare_;
  Ref<SpriteExtractor> tiles_;
  Ref<TileSheet> sheet_;
  Ref<Sprite> root_;
  Ref<List> list_;
  Ref<ListCollection> collection_;
  Ref<BookDetailDialog> bookDetailDialog_;
};

}  // namespace vyx
