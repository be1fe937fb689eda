#pragma once

#include <vector>

#include "layout/BuiltLayout.h"
#include "protocol/Value.h"
#include "ui/book/CalloutUI.h"

namespace vyx {

struct AbilityParam;
struct BookDef;
class ColorTextField;
class Image;
class SpriteExtractor;

/// Explains one ability in a balloon: a deck ability with the books it comes from and the weight of each position, or
/// one ability of the friend or guild board.
class AbilityCalculatdInfoCallout : public CalloutUI {
public:
  /// The weights of the second to seventh source, in percent.
  static constexpr std::array RATIOS{50, 40, 30, 20, 10, 5};
  static constexpr int ROW_HEIGHT = 40;
  static constexpr int BACK_HEIGHT = 115;

  explicit AbilityCalculatdInfoCallout(Ref<Sprite> sprite);

  /// Entries are `AbilityInfo`, `FriendAbilityDef`, `GuildAbilityDef` or null. Showing the entry already shown, or
  /// without a base, closes the balloon.
  void show(const Ref<DisplayObject>& base, const ValueList& entries, int index);
  int currentIndex() const { return currentIndex_; }
  int numRows() const { return static_cast<int>(rows_.size()); }
  /// The copy of the row layout that the row at this place is drawn from.
  const Sprite& rowTree(int place) const { return *rows_.at(place).tree; }
  /// The weight text of the row at this position, counted from 1: none for the first, "0%" past the seventh.
  static std::string ratioText(int position);

protected:
  void dress(Callout& callout) override;
  void forget() override { currentIndex_ = -1; }
  void onDispose() override;

private:
  /// One source row: its own copy of the row layout, and the picture of it that the list shows.
  struct SourceRow {
    Ref<Sprite> tree;
    Ref<Image> picture;
  };

  void updateRows(const struct AbilityInfo& info);
  SourceRow makeRow();
  void fillRow(const SourceRow& row, const AbilityParam& source, const Ref<BookDef>& def, int position,
               bool mostPowerfulOnly);
  void drawRow(const SourceRow& row);
  void disposeRow(const SourceRow& row);

  int currentIndex_ = -1;
  Ref<BuiltLayout> rowLayout_;
  Ref<Image> bg_;
  Ref<ColorTextField> name_;
  Ref<ColorTextField> info_;
  Ref<Sprite> list_;
  Ref<SpriteExtractor> extractor_;
  std::vector<SourceRow> rows_;
  /// The points at the callout's bottom and top edges.
  std::array<Ref<Image>, 2> arrows_;
};

}  // namespace vyx
