#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/animation/Animatable.h"

namespace vyx {

class EffectPlayer;
class MovieClip;
class Particle;
class SkeletonModel;

/// The timer of one element of an `EffectPlayer`. It sends `EFFECT_FINISH_EVENT` when the element has gone.
class Effect : public EventDispatcher, public Animatable {
public:
  enum State { STATE_NONE, STATE_SHOW, STATE_HIDE };

  /// `data` holds the element's "effectData" and "tweenData".
  Effect(Ref<DisplayObject> object, const Json& data);

  /// Null unless the element is of that kind.
  Particle* particle() const { return particle_; }
  EffectPlayer* nestedPlayer() const { return nested_; }
  bool isFinished() const { return finished_; }

  /// A loaded model is also given its animations anew.
  bool isLoaded();
  /// Back to before its appearance.
  void reset();
  void start();
  void finish();
  void changeColor(std::uint32_t color);
  void advanceTime(double seconds) override;

protected:
  void onDispose() override;

private:
  struct ModelState {
    double time;
    std::string name;
  };

  void readModelStates(const Json& customParams);
  void conceal();
  void appear();
  void leave();
  void disappear();
  void stopClip();
  void report();

  Ref<DisplayObject> object_;
  // At most one of these is `object_`.
  Particle* particle_;
  MovieClip* clip_;
  SkeletonModel* model_;
  EffectPlayer* nested_;
  /// An image, or anything else that is neither of those nor a container.
  bool isPicture_;

  double appearTime_;
  double disappearTime_;
  bool loop_;
  bool hasStartTween_;
  bool hasFinishTween_;
  std::vector<ModelState> modelStates_;

  State state_ = STATE_NONE;
  double currentTime_ = 0;
  bool finished_ = false;
};

}  // namespace vyx
