#include "scene/quest/ui/PlayerDyingOverlayUI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Mesh.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {
namespace {

constexpr double MIN_PULSE = 0.4;
constexpr double MAX_PULSE = 1;
constexpr double BRIGHTEST_AT = 1.2;

}  // namespace

PlayerDyingOverlayUI::PlayerDyingOverlayUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  frame = DisplayTreeUtil::get(*displaySprite, "frame");
  fitToScreen();
  displaySprite->setTouchable(false);
  displaySprite->setVisible(false);
}

void PlayerDyingOverlayUI::fitToScreen() {
  // The rim is only a few points wide: drawn over the whole canvas and both its margins, it would lie beyond the
  // edges of a screen that shows less of them than that.
  const Rect shown = Engine::getVisibleArea();
  frame->setPosition((Engine::sceneWidth - shown.width) / 2, 0);
  frame->setWidth(shown.width);
  frame->setHeight(shown.height);
}

double PlayerDyingOverlayUI::pulseTime(double percent) {
  return std::clamp(percent / CAUTION_HP_PERCENT, MIN_PULSE, MAX_PULSE);
}

double PlayerDyingOverlayUI::pulseAlpha(double percent) {
  return std::clamp(BRIGHTEST_AT - percent / CAUTION_HP_PERCENT, MIN_PULSE, MAX_PULSE);
}

void PlayerDyingOverlayUI::show(double percent) {
  displaySprite->setVisible(true);
  if (!shown) {
    startPulse(percent);
  } else {
    if (!TweenAnimator::startItself(frame, "disappear", false, bind([this, percent] { startPulse(percent); }))) {
      startPulse(percent);
    }
  }
  shown = true;
}

void PlayerDyingOverlayUI::startPulse(double percent) {
  if (const Ref<Mesh> image = frame.as<Mesh>()) image->setColor(CAUTION_COLOR);
  TweenAnimator::startTween(frame, "FEADE_ALPHA_REPEAT_AND_REVERS",
                            {{"alpha", pulseAlpha(percent)}, {"time", pulseTime(percent)}});
}

void PlayerDyingOverlayUI::hide() {
  shown = false;
  TweenAnimator::startItself(frame, "disappear", false, bind([this] {
                               // A pulse started meanwhile keeps the frame.
                               if (!shown) displaySprite->setVisible(false);
                             }));
}

}  // namespace vyx
