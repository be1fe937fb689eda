#pragma once

#include "scene/quest/QuestSceneControl.h"
#include "ui/UIBase.h"

namespace vyx {

/// The base of the battle's widgets, which reach their scene through the facade.
class QuestUIBase : public UIBase {
public:
  explicit QuestUIBase(Ref<Sprite> display, QuestSceneControl* control = nullptr)
      : UIBase(std::move(display), control), control(control) {}

protected:
  void onDispose() override;

  /// Null once disposed, and for widgets built without a scene.
  QuestSceneControl* control;
};

}  // namespace vyx
