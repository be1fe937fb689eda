#pragma once

#include <optional>

#include "platform/display/input/TouchEvent.h"
#include "platform/display/texture/RenderTexture.h"
#include "sorv/dnd/DragDropComponent.h"

namespace vyx {

/// A component that the first movement of a finger picks up. A picture of it, the avatar, follows the finger.
class DragSourceComponent : public DragDropComponent {
public:
  DragSourceComponent();

  /// Without one, every touch may become a drag.
  void setDragSourceListener(ListenerRef<DragSourceListener> listener) { sourceListener_ = std::move(listener); }

  /// These two hold for the next drag only: it shows a copy of that image, and has the finger in the avatar's middle.
  void setAvatarTexture(DisplayObject& image);
  void setAvatarOffsetCenter() { offsetCenter_ = true; }
  /// Of the running or the last drag; null before the first. It shows nothing once its drag is over.
  const Ref<Image>& getAvatar() const { return avatar_; }

  /// Also forgets a touch that has begun on it.
  void setIsEnabled(bool value) override;

protected:
  void onDispose() override;

private:
  void onTouch(TouchEvent& event);
  void startDrag(const Touch& touch);
  void onDragStart(Event& event);
  void onDragComplete(Event& event);
  void releaseAvatarTexture();
  void releaseAvatar();

  ListenerRef<DragSourceListener> sourceListener_;
  std::optional<int> touchId_;
  Ref<RenderTexture> avatarTexture_;
  Ref<Image> avatar_;
  bool offsetCenter_ = false;
};

}  // namespace vyx
