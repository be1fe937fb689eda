/*
 * Plays the result of a trade of materials for points as a chain of panels that grow one after
 * another. setData stores the figures before show, and each grant then fills the skit's slots and
 * later runs showResult. From there every grow starts the next step from its end callback: points,
 * rank points, next offer, then the wait for the closing touch. phase_ records the step reached
 * and decides whether a touch or a report of the rank panel still counts. The scene is kept
 * between grants, so whatever one run moves, scales or hides has to be set again for the next.
 */
#include "ui/book/MaterialExchangeUI.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "layout/SpriteExtractor.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "sorv/text/ColorTextField.h"
#include "ui/RankPanelUI.h"
#include "ui/book/UnlockInfo.h"

namespace vyx {
namespace {

// Must match the size of the arrays for the skit's materials and their positions.
constexpr int SLOTS = 3;
constexpr double ROW_STEP = 104;

// The callback holds its own reference to the image, which therefore still exists when the texture
// arrives.
void loadInto(const Ref<Image>& image, const std::string& name) {
  TextureCollector::loadTexture(name, bindStatic([image](const Ref<Texture>& texture) { image->setTexture(texture); }));
}

}  // namespace

MaterialExchangeUI::MaterialExchangeUI() : GrantPresentation("MaterialExchangeLayout", "material_exchange", true) {}

void MaterialExchangeUI::setData(const BookSkeleton& skeletonData, const RecordList<MaterialAmountData>& consumed,
                                 std::int32_t newPoint, std::int32_t addedPoint,
                                 const Ref<UnlockPointMaterialData>& nextMaterial, std::int32_t rankPoint,
                                 const RankBefore& rank) {
  skeleton = skeletonData;
  consumed_ = consumed;
  newPoint_ = newPoint;
  addedPoint_ = addedPoint;
  nextMaterial_ = nextMaterial;
  rankPoint_ = rankPoint;
  rank_ = rank;
}

void MaterialExchangeUI::bindResult(const BuiltLayout& layout) {
  // The slots' positions are read here, once, because fillSkitMaterials moves the slots; read
  // later they would already be shifted.
  for (int i = 0; i < SLOTS; ++i) {
    const auto slot = DisplayTreeUtil::get(*skit, "material" + std::to_string(i));
    skitMaterials_[i] = DisplayTreeUtil::get<Image>(*slot, "item");
    skitSlotX_[i] = slot->x();
  }
  result_ = layout.get<Sprite>("result");
  dialog_ = DisplayTreeUtil::get<Sprite>(*result_, "sprite");
  points_ = DisplayTreeUtil::get<Sprite>(*dialog_, "getPP");
  rankPanel_ = DisplayTreeUtil::get<Sprite>(*dialog_, "getRankPoint");
  nextGoods_ = DisplayTreeUtil::get<Sprite>(*dialog_, "nextGoods");
  materialList_ = DisplayTreeUtil::get<Sprite>(*nextGoods_, "material_list");
  closeText_ = DisplayTreeUtil::get(*dialog_, "closeText");
  rankFill_ = make<RankPanelUI>(rankPanel_, bind(&MaterialExchangeUI::onRankFilled), "status0@classicon");
  result_->setVisible(false);
}

void MaterialExchangeUI::transitionOpenFinished() {
  // Done at each opening rather than in bindResult, which serves all grants of the kept scene,
  // while the materials differ from grant to grant.
  fillSkitMaterials();
  GrantPresentation::transitionOpenFinished();
}

/// The materials handed in, centred under the figure however many they are.
void MaterialExchangeUI::fillSkitMaterials() {
  // Materials beyond the third have no slot and are not counted.
  const int shown = std::min(SLOTS, static_cast<int>(consumed_.size()));
  const double step = skitSlotX_[1] - skitSlotX_[0];
  const double middle = skitSlotX_[1];
  for (int i = 0; i < SLOTS; ++i) {
    const Ref<MaterialAmountData> material = consumed_.getOr(i);
    const Ref<DisplayObject> slot = skitMaterials_[i]->parent();
    slot->setVisible(static_cast<bool>(material));
    // Spreads the slots evenly around the middle one. With a step of 100, two materials stand 50
    // left and 50 right of it, one stands on it, and three return to their layout places.
    slot->setX(middle + (i - (shown - 1) / 2.0) * step);
    if (material) loadInto(skitMaterials_[i], "material0@item" + std::to_string(material->materialId));
  }
}

void MaterialExchangeUI::showResult() {
  // The new total already contains the added points, so the earlier one is derived: 120 after a
  // gain of 20 shows 100 before.
  DisplayTreeUtil::get<ColorTextField>(*points_, "before")->setText(std::to_string(newPoint_ - addedPoint_));
  DisplayTreeUtil::get<ColorTextField>(*points_, "after")->setText(std::to_string(newPoint_));
  DisplayTreeUtil::get<ColorTextField>(*points_, "point")->setText(std::to_string(addedPoint_));
  rankFill_->setup(nullptr, rankPoint_, rank_.job, rank_.lastRank, rank_.lastRankPointRate, rank_.wasMaxRank);
  const bool hasNext = nextMaterial_ && !nextMaterial_->materials.empty();
  nextGoods_->setVisible(hasNext);
  // The three rows are made once and filled again for every trade.
  if (hasNext && itemLayout_ && rows_.empty()) {
    const auto extractor = SpriteExtractor::forGross(itemLayout_->object, itemLayout_);
    for (int i = 0; i < SLOTS; ++i) {
      const auto row = extractor->duplicateAll<Sprite>();
      // Puts the rows at 0, 104 and 208.
      row->setX(i * ROW_STEP);
      materialList_->addChild(row);
      rows_.push_back(row);
    }
  }
  if (hasNext) {
    // Every row is updated, also those past the end of a short list, so that none keeps a material
    // of the trade before.
    for (std::size_t i = 0; i < rows_.size(); ++i)
      RequiredMaterial(*rows_[i]).update(nextMaterial_->materials.getOr(static_cast<int>(i)));
  }
  closeText_->setVisible(false);
  // The last run left these panels grown; they start from nothing again.
  for (const auto& panel : {points_, rankPanel_, nextGoods_}) panel->setScale(0);
  result_->setVisible(true);
  TweenAnimator::startItself(dialog_, "show", true, bind([this] {
                               grow(points_, PHASE_UNLOCK_POINT, bind([this] {
                                      grow(rankPanel_, PHASE_RANK_POINT, bind(&MaterialExchangeUI::fillRank));
                                    }));
                             }));
}

/// A touch while the gauge fills completes it; one that comes later, before the close is offered, does nothing.
void MaterialExchangeUI::fillRank() {
  waitForTouch(bind([this] {
    if (phase_ == PHASE_RANK_POINT) rankFill_->finish();
  }));
  rankFill_->start();
}

/// The panel reports once when it has filled, and again when finished after that.
void MaterialExchangeUI::onRankFilled() {
  // grow sets the next phase at once, so a second report is dropped here and cannot start the next
  // panel twice.
  if (phase_ != PHASE_RANK_POINT) return;
  // Runs without a next offer too: the panel is then invisible, but its end callback is what
  // offers the close.
  grow(nextGoods_, PHASE_NEXT_GOODS, bind([this] {
         phase_ = PHASE_WAIT_CLOSE;
         closeText_->setVisible(true);
         waitForTouch(bind(&MaterialExchangeUI::onResultTouch));
       }));
}

void MaterialExchangeUI::grow(const Ref<Sprite>& panel, int phase, const Action& then) {
  phase_ = phase;
  // When no tween starts, the panel would stay at scale zero and the chain would stop, so both are
  // settled here.
  if (!TweenAnimator::startItself(panel, "show", true, bind([then] { then(); }))) {
    panel->setScale(1);
    then();
  }
}

void MaterialExchangeUI::onDispose() {
  // Still null when the scene goes before its layout was bound.
  if (rankFill_) rankFill_->dispose();
  GrantPresentation::onDispose();
}

void MaterialExchangeUI::onResultTouch() {
  const auto close = [this] {
    result_->setVisible(false);
    // Undoes whatever scale the hide tween left, since the same dialog is shown for the next
    // grant.
    dialog_->setScale(1);
    closeResult();
  };
  if (!TweenAnimator::startItself(dialog_, "hide", false, bind(close))) close();
}

}  // namespace vyx
