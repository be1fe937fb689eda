#pragma once

#include "scene/quest/QuestUIBase.h"

namespace vyx {

/// The banners at the battle's start and end. Each lies over the layer's frontest container while it shows.
class QuestNoticeUI : public QuestUIBase {
public:
  static constexpr double START_TIME = 1.6;
  static constexpr double END_HOLD_TIME = 3;
  static constexpr double FADE_TIME = 0.3;

  QuestNoticeUI(Ref<Sprite> display, QuestSceneControl* control);

  void showQuestStart();
  /// `callback` runs once the banner has faded.
  void showQuestFinish(bool win, Action callback);
  /// Takes the banners off the screen.
  void finish();

private:
  void show();

  Ref<Sprite> questStart;
  Ref<Sprite> questFinish;
  Ref<Sprite> questClear;
  Ref<Sprite> questFailed;
};

}  // namespace vyx
