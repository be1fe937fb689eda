#include "scene/quest/ui/TutorialUI.h"

#include "runtime/JugglerEx.h"

namespace vyx {

void TutorialUI::show(const Ref<ProxyParagraphParam>& /*paragraph*/, Action completion) {
  if (!control) return;
  control->getSceneJuggler().delayCall(bind([completion] { completion(); }), 0);
}

}  // namespace vyx
