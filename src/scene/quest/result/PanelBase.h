#pragma once

#include "base/TaskQueue.h"
#include "scene/quest/QuestUIBase.h"
#include "scene/quest/result/ResultInfo.h"
#include "scene/quest/result/ResultTouchField.h"

namespace vyx {

class Event;
class ResultPhase;

}  // namespace vyx

// The result's panel base is its own: the rooms have a page base of the same name.
namespace vyx::result {

/// One panel of a result page: it shows with its "show" tween, then animates frame by frame until its content is done
/// or the player taps, and then hands on to the next panel. A tap skips only the panel that is running.
class PanelBase : public QuestUIBase {
public:
  PanelBase(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase, ResultTouchField& touchableField,
            Action callback);

  /// Fills the panel; a panel with nothing to show is done at once.
  virtual void setup(const Ref<TaskQueue>& /*queue*/) {}
  virtual void show();
  virtual void start();
  virtual void finish();
  /// A push from the phase.
  virtual void notice() {}
  virtual void setButtonEnabled(bool /*enabled*/) {}
  /// A page left with invisible panels only is dropped.
  virtual bool isInvisible() const { return false; }
  /// What the page stacks below it.
  virtual double panelHeight() const;
  bool isDone() const { return done; }

protected:
  void onDispose() override;
  /// Subclasses do their frame's work first and call this last.
  virtual void onEnterFrame();
  virtual void onTouch();
  /// The steps of `finish` before the next panel is asked for.
  void stopRunning();
  /// Asks for the next panel after `callbackWaitTime` on the scene's clock.
  void handOn();
  const ResultInfo& resultData() const;
  ResultPhase& owner() const { return *phase; }

  /// Null once disposed.
  ResultPhase* phase;
  /// Held, since a layout built again replaces the phase's own while this panel's tween may still end.
  Ref<ResultTouchField> touchableField;
  Action callback;
  bool done = false;
  bool touch = false;
  double callbackWaitTime = 0;

private:
  void frame(Event& event);

  bool running = false;
  bool finished = false;
};

/// The last panel of a page: it waits for a tap, with the "next" arrow below the page's content.
class TouchPanel : public PanelBase {
public:
  using PanelBase::PanelBase;

  void show() override;
  void finish() override;
  bool isInvisible() const override { return true; }
  double panelHeight() const override { return 0; }
  void setNextImagePosition(double posY);
};

}  // namespace vyx::result

namespace vyx {
using result::PanelBase;
using result::TouchPanel;
}  // namespace vyx
