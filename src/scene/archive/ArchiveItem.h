#pragma once

#include "platform/controls/list/ItemRenderer.h"
#include "protocol/records/BookRecords.h"

namespace vyx {

class ColorTextField;
class Image;
class ImageButton;
class SpriteExtractor;

/// What a tile of the archive shows: a book and the sort key whose figure it carries.
struct ArchiveEntry {
  Ref<BookData> book;
  std::int32_t sortKey = 0;
};

/// One tile of the archive list: a copy of the prepared tile, drawn again whenever its entry is committed.
class ArchiveItemRenderer : public ItemRenderer {
public:
  explicit ArchiveItemRenderer(const Ref<SpriteExtractor>& extractor) : extractor_(extractor) {}

  /// Every material of the set is held in its amount; an empty set holds.
  static bool exchangeableMaterial(const BookData& book);

protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

private:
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
};

}  // namespace vyx
