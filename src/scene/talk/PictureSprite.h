#pragma once

#include "platform/display/Sprite.h"
#include "scene/talk/TalkParams.h"

namespace vyx {

class EffectPlayer;
class SkeletonModel;
class Texture;

/// A picture laid over the talk: an image or an effect, shown and hidden with the tweens that the script names.
class PictureSprite : public Sprite {
public:
  /// The content becomes the sprite's child, an effect starting at once, and the sprite joins `parent`.
  PictureSprite(const Ref<Texture>& texture, const Ref<EffectPlayer>& effect, DisplayObjectContainer& parent);

  void start(Point point, const TalkParams& params);
  /// At `pos` quarter canvas widths from the group's origin.
  void showPicture(const std::string& tweenName, std::int32_t pos);
  /// Leaves the group once hidden, and then calls back; a hide while it hides calls back at the same end.
  void hidePicture(const std::string& tweenName, Action callback = {});

  bool isTopView() const { return topView_; }
  const std::string& resourceName() const { return resourceName_; }

private:
  Rect contentBounds() const;
  void done();
  void finish();

  Ref<DisplayObject> picture_;
  Ref<EffectPlayer> effect_;
  Ref<SkeletonModel> model_;
  std::string resourceName_;
  bool topView_ = false;
  bool hiding_ = false;
  std::vector<Action> waiting_;
};

}  // namespace vyx
