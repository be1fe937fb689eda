#pragma once

#include <any>

#include "sorv/display/ImageUtil.h"
#include "sorv/display/PressAnimation.h"
#include "sorv/display/PressTracker.h"

namespace vyx {

/// A button of any children on a background, which gives it its size. It is pressed as an `ImageButton` is, but grows
/// as a whole and then rests at scale 1: to show it at another scale, scale a container around it.
class ContainerButton : public Sprite {
public:
  VYX_PROPERTIES;

  explicit ContainerButton(const Ref<Texture>& texture);

  ButtonState state() const { return state_; }
  void setState(ButtonState state);
  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  /// 1 at first: only a draw cache shows that the button is disabled.
  double alphaWhenDisabled() const { return alphaWhenDisabled_; }
  void setAlphaWhenDisabled(double value);

  /// Flattens the button, as it looks now, into one picture under its live parts; or else draws it live again. Changes
  /// to the rest do not show until the next call, or until the window's scale changes.
  /// `disposeChildren` has the text fields give up their fonts meanwhile; `disable` greys the picture.
  void enableDrawCache(bool enable = true, bool disposeChildren = false, bool disable = false);
  /// A draw cache whose picture the caller drew, as `ImageUtil::drawStill` draws the button at its origin: many buttons
  /// can share one texture that way. The button takes the picture over.
  void useDrawCache(const Ref<Texture>& picture);
  /// Enabled and live, or disabled, flattened and grey.
  void setEnableWithDrawCache(bool enabled, bool disposeChildren = false, bool disable = false);
  /// Greys the draw cache, if there is one, and leaves `enabled` alone.
  void disable(bool grey);
  bool hasDrawCache() const { return static_cast<bool>(drawCache_); }
  /// Pictures a flattened button again as it looks now, in the tint it had; a live button needs nothing. For parts
  /// that change while it is flattened, such as a count on its corner.
  void redrawCache();

  /// The button keeps its size.
  const Ref<Texture>& background() const { return back_->texture(); }
  void setBackground(const Ref<Texture>& texture);
  /// The background's.
  std::uint32_t color() const { return back_->color(); }
  void setColor(std::uint32_t color);
  const std::optional<Rect>& scale9Grid() const { return back_->scale9Grid(); }
  void setScale9Grid(std::optional<Rect> grid);

  /// One of `ImageButton::TYPE_STRINGS`, at first "SILENT"; any other name is ignored.
  std::string_view buttonType() const { return press_.buttonType(); }
  void setButtonType(std::string_view name) { press_.setButtonType(name); }
  /// Keeps its touches from a button around it.
  void setStopPropagation(bool value) { press_.setStopPropagation(value); }
  /// For rows of lists: a finger that moves more than a few points at a time triggers nothing.
  void setTouchMovedCancel(bool value) { press_.setTouchMovedCancel(value); }
  /// These two are the owner's to use.
  int index() const { return index_; }
  void setIndex(int index) { index_ = index; }
  const std::any& helperObject() const { return helperObject_; }
  void setHelperObject(std::any object) { helperObject_ = std::move(object); }

  /// A position that is set while the button grows or settles (as it does on being enabled) lasts only until it rests.
  void setX(double value) override;
  void setY(double value) override;
  /// These stretch the background and leave the children alone. Sizes of 0 or less are ignored.
  void setWidth(double value) override;
  void setHeight(double value) override;

  Cursor cursor() const override { return enabled_ ? Cursor::BUTTON : Cursor::AUTO; }
  /// The box of the background's size, as every transform up to that space places it.
  Rect getBounds(const DisplayObject* space) const override;
  DisplayObject* hitTest(Point localPoint) override;
  void render(Painter& painter) override;

protected:
  void onDispose() override;

private:
  void stretchBackground();
  void animate(PressAnimation::Move move);
  void showDisabled(bool disabled);
  void flatten(std::uint32_t tint);
  void dropDrawCache();

  /// Not a child: it is drawn behind them.
  Ref<Image> back_;
  Point size_;
  Point restPosition_;
  Ref<Image> drawCache_;
  ImageUtil::LiveParts drawCacheObjects_;
  PressTracker press_;
  PressAnimation animation_{*this, *this};
  std::any helperObject_;
  ButtonState state_ = ButtonState::Up;
  double alphaWhenDisabled_ = 1;
  int index_ = 0;
  bool enabled_ = true;
  bool recentDisabled_ = false;
  bool releasesFonts_ = false;
};

}  // namespace vyx
