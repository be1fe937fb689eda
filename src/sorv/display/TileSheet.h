#pragma once

#include <optional>
#include <vector>

#include "platform/display/texture/RenderTexture.h"

namespace vyx {

class DisplayObject;

/// The pictures of many like tiles, side by side in a few shared textures, so that a grid of them draws in one go and
/// a board of them is pictured in one pass. Each tile that shows holds a slot; a tile that finds none free is drawn as
/// it is. The tiles asked for are drawn into their slots together.
class TileSheet : public Object {
public:
  /// How a tile is pictured: whole, or without its live parts, as a button's draw cache is.
  enum class Look { Whole, Still };

  /// `tileSize` in points; room for `slots` tiles. A whole tile may also draw up to `margin` points beyond its box on
  /// every side, as a pressed button's face does; its picture then begins that far above and to the left of it.
  TileSheet(Point tileSize, int slots, Look look = Look::Whole, double margin = 0);

  /// How far a slot's picture reaches beyond the tile's box on each side, in points.
  double margin() const { return margin_; }

  /// The number of slots.
  int size() const { return static_cast<int>(drawn_.size()); }
  std::optional<int> acquire();
  void release(int slot);

  /// The tile is to be drawn, at its origin and without its own placement, into its slot, once however often it is
  /// asked before the next `drawAsked`.
  void ask(int slot, const Ref<DisplayObject>& tile);
  /// Draws what was asked for since the last time, in one pass for each texture.
  void drawAsked();
  /// Whether the slot holds the picture of its tile as last asked, also after the window's scale has changed.
  bool isDrawn(int slot) const;
  /// Draws it now, alone.
  void draw(int slot, DisplayObject& tile);
  /// The slot's part of the sheet; a new texture each time, which may be disposed without harm to the sheet.
  Ref<Texture> picture(int slot) const;

protected:
  void onDispose() override;

private:
  struct Asked {
    int slot = 0;
    Weak<DisplayObject> tile;
  };

  RenderTexture& pageOf(int slot) const { return *pages_.at(slot / perPage_); }
  Rect slotArea(int slot) const;
  void drawInPass(int slot, DisplayObject& tile);

  Point pitch_;
  Point picture_;
  double margin_ = 0;
  int columns_ = 1;
  int perPage_ = 1;
  Look look_;
  std::vector<Ref<RenderTexture>> pages_;
  std::vector<int> free_;
  std::vector<bool> drawn_;
  std::vector<Asked> asked_;
};

}  // namespace vyx
