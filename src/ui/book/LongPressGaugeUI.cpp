/*
 * Shows a gauge at a pressed object and takes it away when the press ends. setupLayout has to run
 * first, since start and finish do nothing without a root. A press runs from start to finish, and
 * the gauge leaves its parent only when the closing tween is over.
 */
#include "ui/book/LongPressGaugeUI.h"

#include "layout/tween/TweenAnimator.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/CircleGauge.h"

namespace vyx {
namespace {

constexpr double CYCLE_SECONDS = 1;
constexpr double BELOW_TOP = 10;

}  // namespace

void LongPressGaugeUI::setupLayout(const Ref<Sprite>& sprite) {
  root_ = sprite;
  // The gauge must not catch touches itself, as it lies over the object being pressed.
  root_->setTouchable(false);
  gaugeSprite_ = DisplayTreeUtil::get<Sprite>(*sprite, "gaugeSprite");
  gauge_ = DisplayTreeUtil::get<CircleGauge>(*sprite, "gauge");
  glow_ = DisplayTreeUtil::get<CircleGauge>(*sprite, "glow");
  for (const auto& ring : {gauge_, glow_}) ring->setCycleTime(CYCLE_SECONDS);
}

void LongPressGaugeUI::start(DisplayObjectContainer& parent, const DisplayObject& location) {
  if (!root_) return;
  pressing_ = true;
  parent.addChild(root_);
  // The bounds are taken in the parent's coordinates because the root becomes its child: x 100, y
  // 50 and width 80 put it at 140, 60.
  const Rect area = location.getBounds(&parent);
  root_->setPosition(area.x + area.width / 2, area.y + BELOW_TOP);
  TweenAnimator::startItself(gaugeSprite_, "start", true);
  for (const auto& ring : {gauge_, glow_}) ring->start();
}

void LongPressGaugeUI::finish(bool canceled, const Action& callback) {
  if (!root_ || !pressing_) return;
  // Cleared before the tween, so a second finish during the animation returns early.
  pressing_ = false;
  if (canceled) {
    TweenAnimator::startItself(gaugeSprite_, "finish", true, bind([this, callback] {
                                 for (const auto& ring : {gauge_, glow_}) ring->finish();
                                 takeAway(callback);
                               }));
    return;
  }
  TweenAnimator::startItself(glow_, "finish", true, bind([this, callback] {
                               glow_->finish();
                               takeAway(callback);
                             }));
  // Only the glow's tween calls back; this one just ends the gauge.
  TweenAnimator::startItself(gaugeSprite_, "finish", true, bind([this] { gauge_->finish(); }));
}

void LongPressGaugeUI::takeAway(const Action& callback) {
  root_->removeFromParent();
  callback();
}

void LongPressGaugeUI::onDispose() {
  if (root_) {
    root_->removeFromParent();
    root_->dispose();
  }
  Object::onDispose();
}

}  // namespace vyx
