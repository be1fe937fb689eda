/*
 * Builds the one loading overlay and puts it on and off the pop-up layer together with its
 * indicator's animation. The tips run on a delayed call that renews itself with each tip, and its
 * presence also serves as the sign that tips are on. create must have run before show, which uses
 * the overlay without a check.
 */
#include "engine/LoadingDialog.h"

#include "data/master/GameSetting.h"
#include "engine/EmbeddedAssets.h"
#include "engine/ScreenFit.h"
#include "platform/controls/popup/PopUpManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/animation/Juggler.h"
#include "platform/host/Random.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

constexpr double INDICATOR_FPS = 7;
constexpr Point INDICATOR_SHIFT(20, -20);
constexpr Rect TIP_AREA(68, 0, 580, 175);
constexpr std::uint32_t TIP_COLOR = 0x4C4C4C;
constexpr double TIP_SIZE = 22;
constexpr double TIP_LEADING = 5;
constexpr double FIRST_TIP_DELAY = 1;
constexpr double TIP_INTERVAL = 3.9;
/// Tips come in series, each beginning at a multiple of this id.
constexpr int SERIES_STEP = 10;
constexpr int MAX_STEPS_TO_SERIES = 12;

struct State {
  Ref<LoadingDialog> overlay;
};

const Ref<LoadingDialog>& overlay() {
  return runLong<State>().overlay;
}

/// Empty before the master data has been loaded.
RecordList<LoadingTipsDef> loadingTips() {
  return GameSetting::def() ? GameSetting::def()->loadingTips : nullptr;
}

}  // namespace

void LoadingDialog::create() {
  if (!overlay()) runLong<State>().overlay = make<LoadingDialog>();
}

void LoadingDialog::show(bool tips) {
  LoadingDialog& self = *overlay();
  // This comes before the test for an overlay already shown, so that tips can join a plain one. A
  // call already pending is not doubled.
  if (tips && !self.nextTip_) {
    self.nextTip_ = Juggler::global().delayCall(self.bind(&LoadingDialog::showNextTip), FIRST_TIP_DELAY);
  }
  if (isShown()) return;
  Juggler::global().add(self.indicator_);
  PopUpManager::addPopUp(overlay());
  self.chooseFirstTip();
}

void LoadingDialog::hide() {
  if (!isShown()) return;
  LoadingDialog& self = *overlay();
  // Ends the chain of tips. The cleared reference lets the next show with tips start a new one.
  if (self.nextTip_) std::exchange(self.nextTip_, nullptr)->dispose();
  self.tips_->setVisible(false);
  PopUpManager::removePopUp(overlay());
  Juggler::global().remove(self.indicator_);
}

bool LoadingDialog::isShown() {
  return overlay() && PopUpManager::isPopUp(overlay());
}

bool LoadingDialog::isTipsShown() {
  return isShown() && overlay()->nextTip_;
}

LoadingDialog::LoadingDialog() {
  setPosition(ScreenFit::sceneX, ScreenFit::sceneY);
  addIndicator();
  addTips();
}

void LoadingDialog::addIndicator() {
  indicator_ = make<MovieClip>(EmbeddedAssets::loadingFrames(), INDICATOR_FPS);
  const Point corner(ScreenFit::sceneWidth - indicator_->width(), ScreenFit::sceneHeight - indicator_->height());
  // From the bottom right corner the shift goes 20 to the right and 20 up, so the indicator's
  // frame reaches 20 beyond the scene's right edge.
  indicator_->setPosition(corner + INDICATOR_SHIFT);
  addChild(indicator_);
}

void LoadingDialog::addTips() {
  const auto panel = Quad::fromTexture(EmbeddedAssets::loadingTips());
  tipsText_ = make<ColorTextField>(TIP_AREA.width, TIP_AREA.height);
  tipsText_->setX(TIP_AREA.x);
  tipsText_->format()->copyFrom(TextFormat(std::string(DIALOG_FONT_NAME), TIP_SIZE, TIP_COLOR, HAlign::Left));
  tipsText_->format()->setLeading(TIP_LEADING);

  tips_->addChild(panel);
  tips_->addChild(tipsText_);
  tips_->setY((ScreenFit::sceneHeight - panel->height()) / 2);
  tips_->setVisible(false);
  addChild(tips_);
}

void LoadingDialog::chooseFirstTip() {
  const auto tips = loadingTips();
  // Starts at a random tip and walks on to the beginning of a series. From id 18 in the order 18,
  // 19, 20 it stops at 20. Empty records are passed over, and after 12 steps it settles for the
  // tip it has reached.
  tipsIndex_ = Random::below(tips.size());
  for (int step = 0; step < MAX_STEPS_TO_SERIES && !tips.empty(); ++step) {
    if (tips[tipsIndex_] && tips[tipsIndex_]->id % SERIES_STEP == 0) return;
    tipsIndex_ = (tipsIndex_ + 1) % tips.size();
  }
}

void LoadingDialog::showNextTip() {
  // Renewed before the list is examined, so the chain goes on while there are no tips yet and
  // shows them once the master data is there.
  nextTip_ = Juggler::global().delayCall(bind(&LoadingDialog::showNextTip), TIP_INTERVAL);
  const auto tips = loadingTips();
  if (tips.empty()) return;
  // The index only grows here, and the remainder brings it back into the list: with 30 tips, index
  // 30 shows the first.
  const auto& tip = tips[tipsIndex_++ % tips.size()];
  tipsText_->setText(tip ? tip->message : "");
  tips_->setVisible(true);
}

}  // namespace vyx
