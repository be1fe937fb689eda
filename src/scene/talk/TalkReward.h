#pragma once

#include "platform/display/Sprite.h"

namespace vyx {

class ItemIcon;
struct ItemParam;

/// The reward that a talk hands out, shown above it until the player dismisses it.
class TalkReward : public Object {
public:
  /// `dismissed` runs at the tap that closes it, before the screen fades; the reward leaves behind the fade.
  void show(DisplayObjectContainer& parent, const ItemParam& item, Action dismissed);

protected:
  void onDispose() override;

private:
  void close();

  Ref<Sprite> sprite_;
  Ref<ItemIcon> icon_;
  Action dismissed_;
  bool closing_ = false;
};

}  // namespace vyx
