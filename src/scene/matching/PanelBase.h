#pragma once

#include <optional>

#include "base/TaskQueue.h"
#include "platform/display/animation/DelayedCall.h"
#include "protocol/Value.h"
#include "protocol/records/QuestRecords.h"
#include "ui/UIBase.h"

namespace vyx {

class MatchingScene;

/// What a page move hands to the next page: a request for the party room to send, or a room that the player is in.
struct PanelArgs {
  /// The request id of the party room's entry, or `GIVEN_ROOM` for `info`.
  static constexpr std::int32_t GIVEN_ROOM = -1;
  std::int32_t requestId = GIVEN_ROOM;
  IntList payload;
  Ref<MatchingRoomInfo> info;
};

/// A page of the rooms. It builds its layout the first time it is moved to, keeps it for the scene's life, and runs a
/// one-second timer while it is on display.
class PanelBase : public UIBase {
public:
  static constexpr int TYPE_NEXT = 0;
  static constexpr int TYPE_BACK = 1;

  explicit PanelBase(MatchingScene& scene);

  virtual void init() { setTouchable(false); }
  virtual void load(const Ref<TaskQueue>& /*queue*/) {}
  virtual void loaded();
  virtual void setup(const Ref<TaskQueue>& queue, const std::optional<PanelArgs>& args);
  virtual void show(int type);
  virtual void start() { setTouchable(true); }
  virtual void finish();
  virtual void hide(int type);
  virtual void onDelayedCall() {}
  virtual void pushReceived(std::int32_t /*type*/, const IntList& /*pushedArgi*/, const Value& /*pushedData*/) {}
  virtual void onFocusGainedFinish() {}

  /// Starts the timer unless it runs, with a first tick at once.
  void startDelayedCall();
  /// Lets the timer's next `seconds` pass at once, its ticks one after the other.
  void advanceDelayedCall(double seconds);
  void setTouchable(bool touchable) override;
  void setVisible(bool visible) override;
  bool isVisible() const override;
  bool isStory() const;
  bool isLoaded() const { return loaded_; }
  int delayCallCount() const { return delayCallCount_; }

protected:
  void onDispose() override;
  void stopDelayedCall();

  MatchingScene& scene;
  Ref<Sprite> pageSprite;
  int delayCallCount_ = 0;

private:
  Ref<DelayedCall> delayedCall_;
  bool loaded_ = false;
};

}  // namespace vyx
