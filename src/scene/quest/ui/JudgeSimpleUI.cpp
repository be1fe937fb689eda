/*
 * Shows a small mark, holds it for a time and plays it out again. show chains the two halves: it
 * makes the mark visible with its start tween, and close waits on the scene juggler before the
 * closing tween. A drop-out uses the incorrect mark but calls the halves separately, so it stays
 * until it is told to go.
 */
#include "scene/quest/ui/JudgeSimpleUI.h"

#include "layout/tween/TweenAnimator.h"
#include "runtime/JugglerEx.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {

JudgeSimpleUI::JudgeSimpleUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  correctGroup = DisplayTreeUtil::get<Sprite>(*displaySprite, "CorrectGroup");
  incorrectGroup = DisplayTreeUtil::get<Sprite>(*displaySprite, "IncorrectGroup");
  correctGroup->setVisible(false);
  incorrectGroup->setVisible(false);
}

void JudgeSimpleUI::showCorrect(double time) {
  show(correctGroup, time, "finish");
}

void JudgeSimpleUI::showIncorrect(double time, std::string_view closingTween) {
  show(incorrectGroup, time, std::string(closingTween));
}

void JudgeSimpleUI::showDropout() {
  incorrectGroup->setVisible(true);
  TweenAnimator::startItself(incorrectGroup, "start");
}

void JudgeSimpleUI::hideDropout(double time) {
  // The time counts from this call, not from showDropout.
  close(incorrectGroup, time, "finish");
}

void JudgeSimpleUI::show(const Ref<Sprite>& mark, double time, std::string closingTween) {
  mark->setVisible(true);
  TweenAnimator::startItself(mark, "start");
  close(mark, time, std::move(closingTween));
}

void JudgeSimpleUI::close(const Ref<Sprite>& mark, double time, std::string closingTween) {
  if (!control) return;
  Sprite* target = mark.get();
  control->getSceneJuggler().delayCall(
      bind([target, closingTween] {
        const Ref<Sprite> shown(target);
        const Action hide = bindStatic([shown] {
          TweenAnimator::finishItself(shown);
          shown->setVisible(false);
        });
        // Without a closing tween no callback would come and the mark would stay, so it is hidden
        // directly.
        if (!TweenAnimator::startItselfWithoutFinish(shown, closingTween, false, hide)) {
          hide();
        }
      }),
      time);
}

}  // namespace vyx
