#pragma once

#include <any>
#include <string>

#include "platform/controls/LayoutGroup.h"
#include "platform/controls/dnd/DragDropManager.h"
#include "platform/controls/scroll/Scroller.h"
#include "platform/display/Image.h"
#include "sorv/dnd/DragListeners.h"

namespace vyx {

/// A group that drags can enter, anywhere in its rectangle. One that takes no drops itself leaves them to its parent,
/// if that is such a component too.
class DragDropComponent : public LayoutGroup, public DropTarget {
public:
  VYX_PROPERTIES;

  static constexpr std::uint32_t ACCEPTING_COLOR = 0xFFFFFF;

  /// One transparent texture that all share, for slots that show nothing.
  static void setEmptyTexture(Image& image);
  static bool hasEmptyTexture(const Image& image);

  DragDropComponent();

  /// Without one, every drag of the right format is accepted.
  void setDropTargetListener(ListenerRef<DropTargetListener> listener) { listener_ = std::move(listener); }
  /// False for null, a disabled target and this component, and for a drop that would stay with the same parent.
  bool canDropTo(const DragDropComponent* target) const;
  bool acceptDrop() const { return acceptDrop_; }
  void setAcceptDrop(bool value) { acceptDrop_ = value; }
  /// A target hears only of drags from sources of its own format.
  const std::string& dragFormat() const { return dragFormat_; }
  void setDragFormat(std::string format) { dragFormat_ = std::move(format); }
  /// Disabled, it ignores touches and drags, and so does all that is inside it.
  bool enabled() const { return isEnabled(); }
  void setEnabled(bool value) { setIsEnabled(value); }

  /// Lies over it while it accepts a drag, in place of a white veil; "enter_drop" tweens replace both.
  const Ref<DisplayObject>& dragEnteredSkin() const { return dragEnteredSkin_; }
  void setDragEnteredSkin(const Ref<DisplayObject>& skin) { dragEnteredSkin_ = skin; }
  /// Only stored.
  double alphaWhenDisabled() const { return alphaWhenDisabled_; }
  void setAlphaWhenDisabled(double value) { alphaWhenDisabled_ = value; }
  /// How far the next drag's avatar is moved to the left and up from where it was grabbed.
  int avatarOffsetX() const { return avatarOffsetX_; }
  int avatarOffsetY() const { return avatarOffsetY_; }
  void setAvatarOffsetX(int value) { avatarOffsetX_ = value; }
  void setAvatarOffsetY(int value) { avatarOffsetY_ = value; }

  /// The owner's to use.
  const std::any& documentData() const { return documentData_; }
  void setDocumentData(std::any data) { documentData_ = std::move(data); }
  bool isEmpty() const { return !documentData_.has_value(); }
  void clearData() { documentData_.reset(); }

  /// The component that was its parent when it was initialised, or null.
  DragDropComponent* parentTarget() const { return parentTarget_.get(); }
  /// Only a component that measures itself knows of a scroller around it; its children know through it.
  bool isInScroller() const;
  void stopScrolling();

  /// At least a point in each direction.
  Rect getBounds(const DisplayObject* space) const override;
  DisplayObject* hitTest(Point localPoint) override;
  void render(Painter& painter) override;

protected:
  void initialize() override;
  void onDispose() override;

private:
  void makeSignQuad();
  DragDropComponent* decider(const DragDropEvent& event);
  void onDragEnter(DragDropEvent& event);
  void onDragLeave(DragDropEvent& event);
  void showSign(bool shown);

  ListenerRef<DropTargetListener> listener_;
  Weak<DragDropComponent> parentTarget_;
  Weak<Scroller> scroller_;
  Ref<DisplayObject> acceptingSign_;
  Ref<DisplayObject> signQuad_;
  Ref<DisplayObject> dragEnteredSkin_;
  std::string dragFormat_ = "aikotoba";
  std::any documentData_;
  double alphaWhenDisabled_ = 0.5;
  int avatarOffsetX_ = 0;
  int avatarOffsetY_ = 0;
  bool acceptDrop_ = false;
};

}  // namespace vyx
