#pragma once

#include "protocol/records/ScriptRecords.h"
#include "scene/quest/QuestUIBase.h"

namespace vyx {

class TouchEvent;
class TutorialUI;

/// The work that panels add to one stage of a sentence: the stage goes on once each piece has called its `done`, at
/// once when none was added.
class TutorialSteps : public Object {
public:
  /// One more piece; call what it gives exactly once.
  Action add();
  /// `then` runs when every piece is done, which may be now.
  void start(Action then);
  /// Pieces added and not yet done.
  int waiting() const { return open_; }

private:
  void pieceDone();

  int open_ = 0;
  bool started_ = false;
  Action then_;
};

/// What a panel of the battle tutorial does at each step of a sentence. A step that takes time adds a piece to the
/// steps it is given; by default every step is done at once.
class PanelUIBase : public QuestUIBase {
public:
  PanelUIBase(Ref<Sprite> display, QuestSceneControl* control, TutorialUI& player)
      : QuestUIBase(std::move(display), control), player(&player) {}

  /// At the start of each paragraph.
  virtual void init() {}
  virtual void preload(TutorialSteps& /*steps*/, const ProxySentenceParam& /*sentence*/) {}
  /// Once everything of the paragraph has loaded.
  virtual void setup();
  virtual void initSentence(const Ref<ProxySentenceParam>& value) { sentence = value; }
  virtual void cleanupSentence(TutorialSteps& /*steps*/) {}
  virtual void startEventAfterCleanup() {}
  virtual void setupSentence(TutorialSteps& /*steps*/) {}
  virtual void startEventAfterSetup() {}
  virtual void startSentence();
  virtual void finishParagraph(TutorialSteps& /*steps*/) {}
  /// The battle is over.
  virtual void finish() {}
  virtual void onTouch(TouchEvent& /*event*/) {}
  /// Whether the panel can show words at all; one without a display only carries its sentences' events.
  bool hasDisplay() const { return static_cast<bool>(getDisplaySprite()); }

  void setLock(bool value) { locked = value; }
  void setTimeout(std::int32_t millis);
  void setTouchMode(bool value) { touchMode = value; }

protected:
  void onDispose() override;
  /// The sentence's forced time, if it has one, has come.
  bool isForcedTimeUp() const;

  /// Null once disposed.
  TutorialUI* player;
  Ref<ProxySentenceParam> sentence;
  bool locked = false;
  std::uint32_t endTime = 0;
  bool touchMode = false;
  std::uint32_t forcedTime = 0;
};

/// The panel of sentences that are only events.
class EmptyUI : public PanelUIBase {
public:
  EmptyUI(QuestSceneControl* control, TutorialUI& player) : PanelUIBase(nullptr, control, player) {}

  void setup() override {}
};

}  // namespace vyx
