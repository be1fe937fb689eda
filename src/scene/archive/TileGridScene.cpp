#include "scene/archive/TileGridScene.h"

#include "engine/Engine.h"
#include "engine/transitions/TransitionEffect.h"
#include "layout/SpriteExtractor.h"
#include "platform/controls/layout/TiledLayout.h"
#include "platform/controls/list/List.h"

namespace vyx {
namespace {

constexpr double DECELERATION_RATE = 0.99;

}  // namespace

TileGridScene::TileGridScene(const Grid& grid) : BaseScene(TYPE_COVER_ALL), grid_(grid) {}

void TileGridScene::setupProgress(const ProgressCallback& onProgress) {
  prepare_ = make<TaskQueue>();
  Engine::setupLayoutForTask(prepare_, grid_.tileLayout,
                             bind([this](const Ref<BuiltLayout>& layout) { tileBuilt(layout); }));
  prepare_->registerOnProgress(bind([this, onProgress](double ratio) {
    if (ratio < 1) return;
    Engine::setupLayoutForTask(queue, grid_.screenLayout,
                               bind([this](const Ref<BuiltLayout>& layout) { bindLayout(*layout); }));
    queue->registerOnProgress(bind([this](double done) {
      if (done >= 1) root_->setVisible(true);
    }));
    queue->startTask(onProgress);
  }));
  prepare_->startTask();
}

void TileGridScene::tileBuilt(const Ref<BuiltLayout>& layout) {
  tiles_ = SpriteExtractor::forGross(layout->object, layout);
}

void TileGridScene::bindLayout(const BuiltLayout& layout) {
  root_ = layout.root();
  layout.get("btn_back")->addEventListener(Event::TRIGGERED, bind(&TileGridScene::close));
  list_ = layout.get<List>("list");
  const auto tiled = make<TiledRowsLayout>();
  tiled->setTileVerticalAlign(VAlign::Center);
  tiled->setTileHorizontalAlign(HAlign::Left);
  tiled->setUseSquareTiles(grid_.squareTiles);
  tiled->setVerticalGap(grid_.rowGap);
  tiled->setHorizontalGap(grid_.columnGap);
  tiled->setPadding({grid_.edge, 0, grid_.edge, 0});
  list_->setLayout(tiled);
  list_->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
  list_->verticalScrollBar().setWidth(grid_.barWidth);
  list_->setDecelerationRate(DECELERATION_RATE);
  bindGrid(layout);
  root_->setVisible(false);
  addChild(root_);
}

void TileGridScene::close() {
  if (closing_) return;
  closing_ = true;
  Engine::popScene(this, TransitionEffect::TYPE_FADE);
}

}  // namespace vyx
