#pragma once

#include "base/Object.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace vyx {

class QuestSceneControl;

/// An invisible field over the screen that, while it has a callback, catches the next tap, presses whatever lies
/// beneath it and then calls back. Each setting catches one tap.
class TouchableFieldUI : public Object {
public:
  /// Without a parent the field lies in the battle layer's frontest container.
  explicit TouchableFieldUI(QuestSceneControl* control, const Ref<Sprite>& parent = nullptr);

  /// With nothing, touches pass through.
  void setTriggerable(Action triggered);
  void setHeight(double height);
  const Ref<Quad>& getField() const { return field; }
  void dispose();

private:
  void onTouch(Event& event);

  QuestSceneControl* control;
  Ref<Quad> field;
  Action triggered;
};

}  // namespace vyx
