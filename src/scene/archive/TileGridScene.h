#pragma once

#include <string_view>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"

namespace vyx {

class List;
class ListCollection;
class SpriteExtractor;

/// A screen of the archive: a grid of tiles over the home screen, left by its back button. The tile's layout is built
/// first, for every renderer to copy, then the screen's own, which shows once the whole of it is there.
class TileGridScene : public BaseScene {
public:
  /// The screen's layouts and the spacing of its grid.
  struct Grid {
    std::string_view tileLayout;
    std::string_view screenLayout;
    double rowGap = 0;
    double columnGap = 0;
    double edge = 0;
    double barWidth = 0;
    bool squareTiles = false;
  };

  const Ref<List>& list() const { return list_; }

protected:
  explicit TileGridScene(const Grid& grid);

  void setupProgress(const ProgressCallback& onProgress) override;
  /// Takes the tile's pictures, which the renderers draw from.
  virtual void tileBuilt(const Ref<BuiltLayout>& layout);
  /// The screen's other widgets, the grid's renderers and its data, with `list_` already laid out.
  virtual void bindGrid(const BuiltLayout& layout) = 0;
  void close();

  bool closing_ = false;
  Ref<SpriteExtractor> tiles_;
  Ref<List> list_;
  Ref<ListCollection> collection_;

private:
  void bindLayout(const BuiltLayout& layout);

  const Grid grid_;
  Ref<TaskQueue> prepare_;
  Ref<Sprite> root_;
};

}  // namespace vyx
