/*
 * Runs a timer on the phase's juggler while a sent choice awaits its confirmation, and leaves the
 * quest if the timer fires first.
 */
#include "scene/quest/result/ChoicePanel.h"

#include "runtime/JugglerEx.h"
#include "scene/quest/result/ResultPhase.h"

namespace vyx::result {

void ChoicePanel::onDispose() {
  // Comes before the base disposal, so that no pending call is left to act on a panel that is
  // gone.
  stopWaiting();
  PanelBase::onDispose();
}

void ChoicePanel::waitForConfirmation() {
  waiting = true;
  timeoutCheck = control->getPhaseJuggler().delayCall(bind([this] {
                                                        timeoutCheck = nullptr;
                                                        waiting = false;
                                                        if (phase) phase->finishResultWithQuestLeave();
                                                      }),
                                                      CHOICE_TIMEOUT);
}

void ChoicePanel::stopWaiting() {
  if (timeoutCheck && control) control->getPhaseJuggler().remove(timeoutCheck);
  timeoutCheck = nullptr;
  waiting = false;
}

}  // namespace vyx::result
