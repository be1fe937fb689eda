#pragma once

#include "scene/quest/QuestUILayer.h"
#include "support/layout/LayoutFixture.h"
#include "support/scene/quest/FakeQuestControl.h"

namespace vyx {

/// A widget of the battle screen on its own: a quest scene that only listens, the screen's layer, and their clocks.
class QuestWidgetFixture : public LayoutFixture {
protected:
  QuestWidgetFixture() { control->layer = layer.get(); }

  /// The scene's clock and the tweens', frame by frame.
  void play(double seconds) {
    for (double passed = 0; passed < seconds - 1e-9; passed += 1.0 / 60) {
      control->sceneJuggler->advanceTime(1.0 / 60);
      advanceTweens(1.0 / 60);
    }
  }

  Ref<FakeQuestControl> control = make<FakeQuestControl>();
  Ref<QuestUILayer> layer = make<QuestUILayer>(*control);
};

}  // namespace vyx
