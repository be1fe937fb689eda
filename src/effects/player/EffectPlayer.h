#pragma once

#include "platform/display/Sprite.h"

namespace vyx {

class Effect;

/// A short effect whose children come and go at the times of their "effectData". When all have gone it returns to the
/// pool if `cacheEnabled`, and leaves its parent unless `inLayout`. Leaving the stage finishes it.
class EffectPlayer : public Sprite {
public:
  VYX_PROPERTIES;

  static constexpr std::string_view EFFECT_FINISH_EVENT = "effect_finish";
  static constexpr std::string_view EFFECT_COMPLETED = "effect_completed";

  explicit EffectPlayer(std::string effectName = {}, bool enableCache = false);
  ~EffectPlayer() override;

  virtual bool isLoaded();
  /// Makes elements of the children that the player's element of an effect layout names.
  virtual void setup(const Json& elementData);
  void addChildAt(const Ref<DisplayObject>& child, int index) override;

  /// Adds the player to `parent` and tells its emitters where their particles live.
  virtual void init(const Ref<DisplayObjectContainer>& parent,
                    const Ref<DisplayObjectContainer>& targetSpace = nullptr);
  /// `targetSpace` is for the emitters of mode "extra".
  virtual void setTargetSpace(const Ref<DisplayObjectContainer>& targetSpace = nullptr);
  /// Shows nothing until everything has loaded, and then starts all elements together.
  virtual void start();
  /// Ends the effect early; a started one completes.
  virtual void finishAll();
  /// Completes the player if all of its elements have finished. `reporter` is one that has just gone.
  virtual void finish(Effect* reporter = nullptr);
  virtual void movePos(Point start, Point end, double time, std::string_view twName = "MOVE_POS");
  /// Tints the images.
  virtual void changeColor(std::uint32_t color);

  void render(Painter& painter) override;

  std::string effectName;
  bool cacheEnabled;
  /// It stands in a screen's layout: each child that is added becomes an element.
  bool inLayout = false;

protected:
  void onDispose() override;

private:
  enum class Phase { IDLE, WAITING, RUNNING };

  void startWhenLoaded();
  void startElements(const EventListener& listener);
  void onElementGone(Event& event);

  std::vector<Ref<Effect>> effects_;
  Phase phase_ = Phase::IDLE;
};

}  // namespace vyx
