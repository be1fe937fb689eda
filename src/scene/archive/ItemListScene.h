#pragma once

#include <array>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"

namespace vyx {

class List;
class ListCollection;
class SpriteExtractor;
class ToggleGroup;

/// What the player holds besides books and currencies, one kind at a time: a tap on an item names it.
class ItemListScene : public BaseScene {
public:
  /// One tile.
  struct Entry {
    std::int32_t kind = 0;
    std::int32_t id = 0;
    std::int32_t num = 0;
  };

  static Ref<ItemListScene> show();

  /// Reads the player's items once.
  ItemListScene();

  void processChangeItemList(std::int32_t kind);
  std::int32_t currentKind() const { return currentKind_; }
  const std::vector<Entry>& entries() const { return entries_; }
  int numShown() const;

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void onDispose() override;

private:
  void bindLayout(const BuiltLayout& layout);
  void close();

  std::vector<Entry> entries_;
  std::int32_t currentKind_;
  bool closing_ = false;
  Ref<TaskQueue> prepare_;
  Ref<SpriteExtractor> tiles_;
  Ref<Sprite> root_;
  Ref<List> list_;
  Ref<ListCollection> collection_;
  Ref<ToggleGroup> tabs_;
};

}  // namespace vyx
