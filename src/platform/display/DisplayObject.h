#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "platform/display/Align.h"
#include "platform/display/element/Element.h"
#include "platform/display/render/BlendMode.h"
#include "platform/host/Window.h"

namespace vyx {

class DisplayObjectContainer;
class FragmentFilter;
class Painter;
class Stage;

/// Something that is placed, drawn and touched. A `space` is any other object of the tree, or null for the stage's.
/// While it is on the stage it gets `Event::ENTER_FRAME` (an `EnterFrameEvent`), visible or not.
class DisplayObject : public Element {
public:
  VYX_PROPERTIES;

  DisplayObject();
  ~DisplayObject() override;

  /// Draws the object in its own space: the painter already holds its matrix, alpha, mask and filter.
  virtual void render(Painter& painter) = 0;
  virtual Rect getBounds(const DisplayObject* space) const = 0;
  /// The topmost touchable object under a point of this object's own space, or null.
  virtual DisplayObject* hitTest(Point localPoint);
  /// Whether the object is visible and touchable and its mask lets the point through: how every `hitTest` begins.
  bool acceptsTouchAt(Point localPoint) const;

  /// What the object covers of its own space when that is just a rectangle: such a mask costs next to nothing.
  virtual std::optional<Rect> solidRectangle() const { return std::nullopt; }

  /// In the parent's space.
  Rect bounds() const;
  /// From this object's space to the parent's.
  const Matrix& transformationMatrix() const;
  /// Takes the matrix apart into position, scale and rotation or skew, and clears the pivot.
  void setTransformationMatrix(const Matrix& matrix);
  /// From this object's space to another. The roots of two separate trees count as lying in one space.
  Matrix getTransformationMatrix(const DisplayObject* space) const;
  Point localToGlobal(Point localPoint = {}) const;
  Point globalToLocal(Point globalPoint) const;

  /// The object stays in its container but is placed, live, as if it were a child of `leader`. With a `space`, the
  /// leader's place in that space counts as a place in the container. It rests where it was once the leader is gone.
  void setTransformationParent(DisplayObject* leader, DisplayObject* space = nullptr);
  DisplayObject* transformationParent() const;
  /// From the space in which `x` and `y` place the object (its parent's, or its leader's while it follows one) to
  /// `space`.
  Matrix placementMatrix(const DisplayObject* space) const;

  double x() const { return x_; }
  double y() const { return y_; }
  double pivotX() const { return pivotX_; }
  double pivotY() const { return pivotY_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double scale() const { return scaleX_; }
  double skewX() const { return skewX_; }
  double skewY() const { return skewY_; }
  /// In radians, clockwise, from -pi to pi.
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  Point position() const { return {x_, y_}; }
  /// The size of the bounds in the parent's space. Setting it scales the object.
  virtual double width() const { return bounds().width; }
  virtual double height() const { return bounds().height; }

  virtual void setX(double value) { place(x_, value); }
  virtual void setY(double value) { place(y_, value); }
  virtual void setPivotX(double value) { place(pivotX_, value); }
  virtual void setPivotY(double value) { place(pivotY_, value); }
  virtual void setScaleX(double value) { place(scaleX_, value); }
  virtual void setScaleY(double value) { place(scaleY_, value); }
  void setScale(double value);
  void setSkewX(double radians) { place(skewX_, radians); }
  void setSkewY(double radians) { place(skewY_, radians); }
  virtual void setRotation(double radians);
  /// Kept between 0 and 1.
  virtual void setAlpha(double value);
  void setPosition(double x, double y);
  void setPosition(Point position) { setPosition(position.x, position.y); }
  virtual void setWidth(double value);
  virtual void setHeight(double value);
  void alignPivot(HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center);

  bool visible() const { return visible_; }
  virtual void setVisible(bool value);
  /// An untouchable object lets touches through, and so does everything inside it.
  bool touchable() const { return touchable_; }
  virtual void setTouchable(bool value) { touchable_ = value; }
  /// What the mouse shows over the object and, unless they say otherwise, over its children.
  virtual Cursor cursor() const { return useHandCursor_ ? Cursor::BUTTON : Cursor::AUTO; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool value) { useHandCursor_ = value; }
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode mode);
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  /// The object shows only where the mask's triangles lie. A mask without a parent lies in this object's own space; one
  /// with a parent stays where the tree puts it, and is not drawn itself.
  const Ref<DisplayObject>& mask() const { return mask_; }
  void setMask(const Ref<DisplayObject>& mask);
  /// The mask cuts a hole instead.
  bool maskInverted() const { return maskInverted_; }
  void setMaskInverted(bool value);
  bool isMask() const { return maskee_ != nullptr; }
  /// From the mask's space to this object's.
  Matrix maskMatrix() const;

  const Ref<FragmentFilter>& filter() const { return filter_; }
  void setFilter(const Ref<FragmentFilter>& filter);

  /// Left out of the still pictures of its ancestors, to be drawn live over them.
  bool dynamic() const { return dynamic_; }
  void setDynamic(bool value) { dynamic_ = value; }
  /// Glides to its namesake's place when one layout morphs into the next.
  bool followPosition() const { return followPosition_; }
  void setFollowPosition(bool value) { followPosition_ = value; }
  /// A free-form record; null at first.
  const Json& userObject() const { return userObject_; }
  void setUserObject(Json record) { userObject_ = std::move(record); }

  DisplayObjectContainer* parent() const { return parent_; }
  /// Null unless this is a container: the quick test for walks through the tree.
  virtual DisplayObjectContainer* asContainer() { return nullptr; }
  /// Null while the object is not on the stage.
  Stage* stage() const;
  /// Whether `ancestor` is this object or holds it, however deep.
  bool isWithin(const DisplayObject* ancestor) const;
  /// False when neither this object nor any below it has ever listened to the type, so that a broadcast can pass
  /// them by. Known only of `Event::ENTER_FRAME`, which every frame broadcasts; true of any other type.
  bool mayListenWithin(std::string_view type) const { return frameChannels_ > 0 || type != Event::ENTER_FRAME; }
  void removeFromParent(bool dispose = false);

  /// Tells the display that the picture has changed. Every setter here does so by itself.
  void setRequiresRedraw() const;

protected:
  EventDispatcher* eventParent() const override;
  void onChannelOpened(std::string_view type) override;
  /// Disposing does not take the object out of its parent; it is no longer drawn or touched.
  void onDispose() override;

private:
  friend class DisplayObjectContainer;
  struct Following;

  void place(double& field, double value);
  Matrix ownMatrix() const;
  const Matrix& followedMatrix() const;
  void releaseMask();
  /// Adds to the count of frame channels of this object and its ancestors.
  void countFrameChannels(std::ptrdiff_t added);

  double x_ = 0;
  double y_ = 0;
  double pivotX_ = 0;
  double pivotY_ = 0;
  double scaleX_ = 1;
  double scaleY_ = 1;
  double skewX_ = 0;
  double skewY_ = 0;
  double rotation_ = 0;
  double alpha_ = 1;
  mutable Matrix matrix_;
  mutable bool matrixStale_ = false;
  bool visible_ = true;
  bool touchable_ = true;
  bool useHandCursor_ = false;
  bool maskInverted_ = false;
  bool dynamic_ = false;
  bool followPosition_ = false;
  bool leavingParent_ = false;
  BlendMode blendMode_ = BlendMode::Auto;
  DisplayObjectContainer* parent_ = nullptr;
  /// The objects, this one and those below it, with a channel for `Event::ENTER_FRAME`.
  std::ptrdiff_t frameChannels_ = 0;
  DisplayObject* maskee_ = nullptr;
  Ref<DisplayObject> mask_;
  Ref<FragmentFilter> filter_;
  std::unique_ptr<Following> following_;
  std::string name_;
  Json userObject_;
};

}  // namespace vyx
