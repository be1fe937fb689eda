#pragma once

#include <optional>

#include "platform/controls/list/ItemRenderer.h"
#include "platform/display/Button.h"
#include "protocol/records/BookRecords.h"

namespace vyx {

class ColorTextField;
class Image;
class ImageButton;
class SpriteExtractor;
class TileSheet;

/// What a tile of the archive shows: a book and the sort key whose figure it carries.
struct ArchiveEntry {
  Ref<BookData> book;
  std::int32_t sortKey = 0;
};

/// One tile of the archive list: a copy of the prepared tile, drawn again whenever its entry is committed. At rest it
/// shows as its picture in the grid's shared sheet, so that a scrolled grid costs the same however many books it holds.
class ArchiveItemRenderer : public ItemRenderer {
public:
  ArchiveItemRenderer(const Ref<SpriteExtractor>& extractor, const Ref<TileSheet>& sheet)
      : extractor_(extractor), sheet_(sheet) {}

  /// Every material of the set is held in its amount; an empty set holds.
  static bool exchangeableMaterial(const BookData& book);

protected:
  void initialize() override;
  void commitData() override;
  void render(Painter& painter) override;
  void onDispose() override;

private:
  /// What the picture in the slot depends on besides the entry: the book button's press and its face.
  struct Look {
    ButtonState state = ButtonState::Up;
    Matrix place;
    Matrix face;
    double alpha = 1;

    bool operator==(const Look&) const = default;
  };

  Look look() const;
  /// Whether the slot holds, or now gets, the tile as it looks. A tile is drawn as it is while its button moves under a
  /// finger, while a tween plays, or without a slot; a press that has settled is pictured in the slot too.
  bool showsPicture();
  /// Whether the tile in that look lies within its slot's picture.
  bool fitsSlot(const Look& now);
  void changed();
  void updateDisplaySortParam(const BookData& book, std::int32_t key);
  void updateStatusImage(const std::string& mark, const ColorTextField& figure);

  Ref<SpriteExtractor> extractor_;
  Ref<Sprite> tile_;
  Ref<ImageButton> book_;
  Ref<DisplayObject> lock_;
  Ref<DisplayObject> infoIcon_;
  Ref<Image> statusImage_;
  Ref<ColorTextField> levelNum_;
  Ref<ColorTextField> statusNum_;
  Ref<ColorTextField> name_;
  std::string mark_;
  Ref<TileSheet> sheet_;
  std::optional<int> slot_;
  Ref<Image> picture_;
  Look resting_;
  /// The area of the tile's own space that its slot pictures.
  Rect slotArea_;
  /// The look that the slot pictures, and the one of the frame before.
  std::optional<Look> pictured_;
  std::optional<Look> lastLook_;
  std::optional<Look> unfit_;
  /// The slot is asked to draw the tile before it is next shown.
  bool asked_ = false;
  bool tweened_ = false;
};

}  // namespace vyx
