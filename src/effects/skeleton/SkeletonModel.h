#pragma once

#include "effects/skeleton/SkeletonUtil.h"
#include "platform/display/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vyx {

/// Shows one skeletal animation. An animation whose name contains "loop" loops. Without a skeleton, before its load or
/// after its release, whatever needs one does nothing and answers false, 0 or an empty list.
class SkeletonModel : public Sprite {
public:
  VYX_PROPERTIES;

  SkeletonModel();
  ~SkeletonModel() override;

  static void preload(const std::string& name, SkeletonCallback callback);
  /// A load that a later one or the model's disposal has overtaken is dropped, and still calls back.
  virtual void load(const std::string& name, Action callback);
  virtual void setup(const std::string& name, const SkeletonResource& param);

  /// The callback gets the bubbling `TRIGGERED` that a touch sends as it begins.
  virtual void addTouchEvent(EventListener callback);
  virtual bool isLoaded() const { return static_cast<bool>(own_); }
  /// Set by playing an animation, not by `show`.
  virtual bool isShown() const { return shown_; }

  /// Starts the clock, if need be once `resourceName` has loaded. It does not make the model visible.
  virtual void show();
  virtual void hide(int trackIndex = -1);
  /// `onRemove`, then invisible.
  virtual void finish(bool cache = false);
  /// Stops the clock and, unless `cache`, releases the skeleton.
  virtual void onRemove(bool cache = false);
  /// Shows and runs another skeleton, which stays the caller's; null returns to the model's own.
  virtual void changeSkeleton(const Ref<SkeletonAnimation>& skeleton = nullptr);

  /// Replaces what plays on track 0, from the setup pose if `setup`, and makes the model visible. The callback comes at
  /// the end of every pass, unless the animation is replaced first. An unknown name is logged and changes nothing.
  virtual void changeAnimation(std::string_view state, bool setup = false, Action completeCallback = {});
  /// Queues behind the track's last animation, to begin `delay` after that one did or, for 0, when it has played
  /// through.
  virtual void appendAnimation(std::string_view state, int trackIndex = 0, double delay = 0,
                               Action completeCallback = {});
  virtual void changeSkin(std::string_view skin);
  virtual void changeColor(std::uint32_t color);
  virtual void changeTimeScale(double scale);
  virtual void setMixAniamtion(std::string_view from, std::string_view to, double duration);
  virtual void changeTexture(const Ref<Texture>& texture, std::string_view slotName,
                             std::string_view attachmentName = {}, std::string_view skinName = {});

  virtual bool containsAnimation(std::string_view state) const;
  virtual std::vector<std::string> getAniamtionStates() const;
  virtual bool existsBoneAtName(std::string_view boneName) const { return findBone(boneName) != nullptr; }
  /// The bone's place in the model plus the model's position. Throws when there is no such bone.
  virtual Point getBonePositionAtName(std::string_view boneName) const;
  virtual double getModelHeight() const { return current_ ? current_->skeleton().bounds().height : 0; }

  /// The animation last played or queued. Setting it only records the one that `resourceName` starts with.
  const std::string& state() const { return state_; }
  virtual void setState(std::string name);
  std::uint32_t color() const { return color_; }
  virtual void setColor(std::uint32_t color);
  const std::string& skin() const { return skin_; }
  virtual void setSkin(std::string name);
  /// Setting it loads, as a task of the layout in the making; the empty name releases and hides the model.
  const std::string& resourceName() const { return resourceName_; }
  virtual void setResourceName(std::string name);

protected:
  /// Hears the events of the animations that were played or queued.
  virtual void processUpdateEvent(const std::string& /*eventName*/, const std::optional<EventParam>& /*param*/) {}

  /// The skeleton on show, or null.
  const Ref<SkeletonAnimation>& skeletonAnimation() const { return current_; }
  const Bone* findBone(std::string_view name) const;
  void setShown(bool shown) { shown_ = shown; }
  void onDispose() override;

private:
  /// Calls `loaded` unless the load has been overtaken, and `done` in any case.
  SkeletonCallback beginLoad(SkeletonCallback loaded, Action done);
  void install(const SkeletonResource& resource);
  void installForLayout(const SkeletonResource& resource);
  void release();
  void dropSubstitute();
  void announce(TrackEntry& entry, Action completeCallback);
  void lacks(std::string_view state, Action completeCallback);
  void onTouch(Event& event);

  Ref<SkeletonAnimation> own_;
  Ref<SkeletonAnimation> current_;
  Ref<AnimationStateData> stateData_;
  std::string resourceName_;
  std::string state_;
  std::string skin_;
  std::uint32_t color_ = 0xFFFFFF;
  /// Counts loads, so that only the latest one counts.
  std::uint32_t loads_ = 0;
  bool shown_ = false;
  bool showWhenLoaded_ = false;
};

}  // namespace vyx
