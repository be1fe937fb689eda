#pragma once

#include "protocol/records/ScriptRecords.h"
#include "scene/quest/QuestSceneControl.h"

namespace vyx {

/// What the battle asks at fixed points, the types of `ProxyDef`, whether the tutorial has something to show first.
/// This plain one never has: every question continues at once.
class QuestProxy : public Object {
public:
  explicit QuestProxy(QuestSceneControl& control) : control(&control) {}

  virtual void pool(std::int32_t /*type*/, const Ref<ProxyParagraphParam>& /*paragraph*/) {}
  /// True when a paragraph plays first, and `callback` after it; false when `callback` has run already.
  virtual bool delegate(std::int32_t type, Action callback = {}, double delay = 0);
  /// Plays all that waits, then calls back.
  virtual void delegateAll(Action callback = {});
  virtual void finish() {}

protected:
  void onDispose() override;

  /// Null once disposed.
  QuestSceneControl* control;
};

}  // namespace vyx
