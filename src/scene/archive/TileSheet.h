#pragma once

#include <optional>
#include <vector>

#include "platform/display/texture/RenderTexture.h"

namespace vyx {

class DisplayObject;

/// The pictures of a grid's tiles, side by side in one texture, so that the whole grid is drawn in one go. Each tile
/// that shows holds a slot; a tile that finds none free is drawn as it is. The tiles that changed are drawn into their
/// slots together, in one pass before the frame.
class TileSheet : public Object {
public:
  /// `tileSize` in points; room for `slots` tiles.
  TileSheet(Point tileSize, int slots);

  std::optional<int> acquire();
  void release(int slot);

  /// The tile is to be drawn, at its origin and without its own placement, into its slot.
  void ask(int slot, const Ref<DisplayObject>& tile);
  /// Draws what was asked for since the last time.
  void drawAsked();
  /// Whether the slot holds the picture of its tile as last asked, also after the window's scale has changed.
  bool isDrawn(int slot) const;
  /// Draws it now, alone.
  void draw(int slot, DisplayObject& tile);
  /// The slot's part of the sheet.
  const Ref<Texture>& picture(int slot) const { return pictures_.at(slot); }

protected:
  void onDispose() override;

private:
  struct Asked {
    int slot = 0;
    Weak<DisplayObject> tile;
  };

  Rect slotArea(int slot) const;
  void drawInPass(int slot, DisplayObject& tile);

  Point pitch_;
  int columns_ = 1;
  Ref<RenderTexture> texture_;
  std::vector<Ref<Texture>> pictures_;
  std::vector<int> free_;
  std::vector<bool> drawn_;
  std::vector<Asked> asked_;
};

}  // namespace vyx
