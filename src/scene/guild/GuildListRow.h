#pragma once

#include "layout/SpriteExtractor.h"
#include "platform/controls/layout/TiledLayout.h"
#include "platform/controls/list/ItemRenderer.h"
#include "platform/controls/list/List.h"
#include "platform/display/texture/Texture.h"
#include "sorv/display/ContainerButton.h"

namespace vyx {

/// A row of the guild screens' lists: a copy of the row's layout, one button, and the small icon of a leader book.
class GuildListRow : public ItemRenderer {
public:
  /// The lists' tiles: three to a line, each as tall as its row.
  static Ref<TiledRowsLayout> tiles();
  /// How many rows the list shows; none while it is hidden.
  static int rowCount(const Ref<List>& list);

protected:
  explicit GuildListRow(Ref<SpriteExtractor> extractor) : extractor_(std::move(extractor)) {}

  /// Copies the row's layout; a tap on its button that is not a scroll calls `tapped`.
  void initialize() override;
  virtual void tapped() = 0;
  /// Hidden without one.
  void showIcon(const Ref<Texture>& icon);

  Ref<ContainerButton> button_;

private:
  Ref<SpriteExtractor> extractor_;
};

}  // namespace vyx
