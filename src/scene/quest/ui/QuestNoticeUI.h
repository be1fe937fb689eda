#pragma once

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class EffectPlayer;

/// The banners at the battle's start and end. Each lies over the layer's frontest container while it shows.
class QuestNoticeUI : public QuestUIBase {
public:
  /// How long an end banner stands before it fades.
  static constexpr double END_HOLD_TIME = 3;
  static constexpr std::string_view CLEAR_EFFECT = "efx-questClear";

  QuestNoticeUI(Ref<Sprite> display, QuestSceneControl* control);

  void showQuestStart();
  /// `callback` runs once the banner has faded.
  void showQuestFinish(bool win, Action callback);
  /// Takes the banners off the screen.
  void finish();

private:
  void show();
  /// Fades the banner out; then the effect ends, the banners leave the screen and `done` runs.
  void fadeOut(const Ref<Sprite>& banner, const Ref<EffectPlayer>& effect, const Action& done);

  Ref<Sprite> questStart;
  Ref<Sprite> questFinish;
  Ref<Sprite> questClear;
  Ref<Sprite> questFailed;
};

}  // namespace vyx
