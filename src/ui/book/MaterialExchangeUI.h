#pragma once

#include <array>

#include "ui/book/GrantPresentation.h"

namespace vyx {

class ColorTextField;
class Image;
class RankPanelUI;

/// The presentation of an exchange of materials for unlock points: the book with the materials handed in, then the
/// points before and after, the rank points of the book's job and the materials of the next offer.
class MaterialExchangeUI : public GrantPresentation {
public:
  static constexpr int PHASE_UNLOCK_POINT = 0;
  static constexpr int PHASE_RANK_POINT = 1;
  static constexpr int PHASE_NEXT_GOODS = 2;
  static constexpr int PHASE_WAIT_CLOSE = 3;

  /// The job's state before the rank points were added.
  struct RankBefore {
    std::int32_t job = 0;
    std::int32_t lastRank = 0;
    double lastRankPointRate = 0;
    bool wasMaxRank = false;
  };

  MaterialExchangeUI();

  /// The built row of a required material, copied for each of the next offer's.
  void setItemLayout(const Ref<BuiltLayout>& layout) { itemLayout_ = layout; }
  void setData(const BookSkeleton& skeleton, const RecordList<MaterialAmountData>& consumed, std::int32_t newPoint,
               std::int32_t addedPoint, const Ref<UnlockPointMaterialData>& nextMaterial, std::int32_t rankPoint,
               const RankBefore& rank);
  void show(const Action& callback) { present(callback); }
  int phase() const { return phase_; }

protected:
  void bindResult(const BuiltLayout& layout) override;
  void showResult() override;
  void transitionOpenFinished() override;
  void onDispose() override;

private:
  void fillSkitMaterials();
  void grow(const Ref<Sprite>& panel, int phase, const Action& then);
  void fillRank();
  void onRankFilled();
  void onResultTouch();

  RecordList<MaterialAmountData> consumed_;
  std::int32_t newPoint_ = 0;
  std::int32_t addedPoint_ = 0;
  Ref<UnlockPointMaterialData> nextMaterial_;
  std::int32_t rankPoint_ = 0;
  RankBefore rank_;
  int phase_ = PHASE_UNLOCK_POINT;
  Ref<BuiltLayout> itemLayout_;
  std::array<Ref<Image>, 3> skitMaterials_;
  /// Where the layout puts the three slots.
  std::array<double, 3> skitSlotX_{};
  Ref<Sprite> result_;
  Ref<Sprite> dialog_;
  Ref<Sprite> points_;
  Ref<Sprite> rankPanel_;
  Ref<Sprite> nextGoods_;
  Ref<Sprite> materialList_;
  Ref<DisplayObject> closeText_;
  std::vector<Ref<Sprite>> rows_;
  Ref<RankPanelUI> rankFill_;
};

}  // namespace vyx
