#pragma once

#include "engine/SceneControl.h"
#include "layout/tween/TweenCallback.h"
#include "platform/display/Sprite.h"

namespace vyx {

/// The base of widgets. It wraps one sprite of a built layout and is no display object itself.
class UIBase : public Object {
public:
  explicit UIBase(Ref<Sprite> display, SceneControl* control = nullptr);

  virtual Ref<Sprite> getDisplaySprite() const { return displaySprite; }
  virtual void setTouchable(bool touchable) { displaySprite->setTouchable(touchable); }
  virtual void setVisible(bool visible) { displaySprite->setVisible(visible); }
  virtual bool isVisible() const { return displaySprite->visible(); }

  // These play the entries of their name, or else a fade. With nothing to do they call back at once.
  virtual void moveIn(const Action& callback = {});
  virtual void moveOut(const Action& callback = {});

  // These four do nothing while locked. A callback never comes then, nor for a name that no entry has.
  // `once` leaves the sprite's descendants out.
  virtual void startTweenWithoutFinish(std::string_view twname, bool once = false, const TweenCallback& callback = {});
  virtual void startTween(std::string_view twname, bool once = false, const TweenCallback& callback = {});
  virtual void finishTween();
  virtual void cancelTween();

  virtual void setTweenLocked(bool locked) { tweenLocked = locked; }
  virtual void setAlpha(double alpha) { displaySprite->setAlpha(alpha); }

protected:
  Ref<Sprite> displaySprite;
  /// The widget's scene, which has to outlive it; or null.
  SceneControl* baseControl;
  bool tweenLocked = false;
  bool movingOut = false;

private:
  void move(std::string_view twname, std::string_view fade, const TweenCallback& callback);
};

}  // namespace vyx
