#pragma once

#include "protocol/records/ScriptRecords.h"
#include "scene/quest/QuestUIBase.h"

namespace vyx {

/// Plays the tutorial's paragraphs over the battle. Until the tutorial has its panels, a paragraph is shown as done
/// on the frame after it was given, so that the battle goes on.
class TutorialUI : public QuestUIBase {
public:
  TutorialUI(Ref<Sprite> display, QuestSceneControl* control) : QuestUIBase(std::move(display), control) {}

  /// `completion` runs once the paragraph has been played to its end.
  virtual void show(const Ref<ProxyParagraphParam>& paragraph, Action completion);
  /// The battle is over: what still plays ends.
  virtual void finish() {}
};

}  // namespace vyx
