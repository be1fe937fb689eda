#pragma once

#include "base/TaskQueue.h"
#include "engine/SceneControl.h"
#include "platform/display/Sprite.h"
#include "runtime/JugglerEx.h"

namespace vyx {

/// A screen, a full-screen dialog or an overlay. The engine calls the hooks; a scene overrides those that it needs.
class BaseScene : public Sprite, public virtual SceneControl {
public:
  enum Type {
    /// Hides every scene below it.
    TYPE_COVER_ALL,
    /// Shows the scenes below it as one still picture.
    TYPE_CAPTURED_COVER,
    /// Shows the scenes below it live, but takes their touches.
    TYPE_MODAL,
    /// Is laid on top of what is there.
    TYPE_FREE,
  };

  explicit BaseScene(Type type);

  /// Advances with game time while the scene is on the stack, hidden or not.
  const Ref<JugglerEx> juggler = make<JugglerEx>();

  JugglerEx& getSceneJuggler() override { return *juggler; }
  Type getType() const { return type; }
  bool isPermanentScene() const { return scenePermanent; }

  void processSetupProgress(const ProgressCallback& onProgress);
  /// A later switch or a pop has taken the scene away before it was ready.
  virtual void cancelSetup() {}
  /// Disposes the scene unless it is permanent.
  virtual void removedFromStack();

  virtual bool needsLoadingTips() const { return false; }
  virtual bool needsForceClearCache() const { return false; }
  /// The scene lifts a priority cover by itself.
  virtual bool needsManualTransition() const { return false; }

  virtual void advanceTime(double dt) { juggler->advanceTime(dt); }

  /// The top scene asks for the time spent in the background to be replayed in steps.
  virtual bool usesGradualFocusGained() const { return false; }
  virtual void onFocusGainedStart() {}
  /// One step of that replay, which has come as far as `clientTime` on the millisecond timer.
  virtual void advanceTimeOnFocusGained(double dt, std::uint32_t /*clientTime*/) { juggler->advanceTime(dt); }
  virtual void onFocusGainedFinish() {}
  /// In place of `onFocusGainedFinish`, after an absence too long to replay.
  virtual void onFocusGainedInterrupt() {}

protected:
  /// Builds the scene and reports 1 in the end: as a rule by adding tasks to `queue` and starting it.
  virtual void setupProgress(const ProgressCallback& /*onProgress*/) {}
  /// The same for a permanent scene that is shown again.
  virtual void setupProgressForPermanent(const ProgressCallback& /*onProgress*/) {}

  /// The screen is covered, and the setup is about to start.
  virtual void transitionCloseFinished() {}
  virtual void addedToContainer() {}
  /// The scene has been revealed.
  virtual void transitionOpenFinished() {}

  void onDispose() override;

  const Type type;
  Ref<TaskQueue> queue = make<TaskQueue>();
  /// The root of the scene's layout.
  Ref<Sprite> displaySprite;
  /// A permanent scene is kept when it leaves the stack, to be shown again.
  bool scenePermanent = false;
};

}  // namespace vyx
