#pragma once

#include <array>

#include "scene/archive/TileGridScene.h"

namespace vyx {

class ToggleGroup;

/// What the player holds besides books and currencies, one kind at a time: a tap on an item names it.
class ItemListScene : public TileGridScene {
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
  void bindGrid(const BuiltLayout& layout) override;
  void onDispose() override;

private:
  std::vector<Entry> entries_;
  std::int32_t currentKind_;
  Ref<ToggleGroup> tabs_;
};

}  // namespace vyx
