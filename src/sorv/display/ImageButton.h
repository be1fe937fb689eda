#pragma once

#include <any>

#include "platform/display/Button.h"
#include "platform/display/texture/RenderTexture.h"
#include "sorv/display/PressAnimation.h"
#include "sorv/display/PressTracker.h"

namespace vyx {

/// A button whose face is one picture: a stretched background with an icon in the middle. The face grows under a press,
/// whose end plays the sound of the button's type and dispatches a bubbling `Event::TRIGGERED`.
class ImageButton : public Button {
public:
  VYX_PROPERTIES;

  static constexpr auto TYPE_STRINGS = PressTracker::TYPE_STRINGS;
  static constexpr auto TYPE_SOUND_EFFECT = PressTracker::TYPE_SOUND_EFFECT;
  static constexpr std::uint32_t DISABLE_COLOR = 0xBEBEBE;

  explicit ImageButton(const Ref<Texture>& image, std::string_view text = {});

  // These four compose the face anew. It is a copy, which outlives its textures. Sizes of 0 or less are ignored.
  void setWidth(double value) override;
  void setHeight(double value) override;
  void setBackground(const Ref<Texture>& texture);
  /// At its natural size. Null is ignored.
  void setTopImage(const Ref<Texture>& texture);
  const Ref<Texture>& background() const { return back_->texture(); }
  const Ref<Texture>& topImage() const { return icon_->texture() ? icon_->texture() : firstTexture_; }

  /// Tints the whole face.
  std::uint32_t color() const override { return color_; }
  void setColor(std::uint32_t color) override;
  /// The background's; it counts from the next composition.
  const std::optional<Rect>& scale9Grid() const override { return back_->scale9Grid(); }
  void setScale9Grid(std::optional<Rect> grid) override { back_->setScale9Grid(grid); }

  /// One of `TYPE_STRINGS`, at first "SILENT"; any other name is ignored.
  std::string_view buttonType() const { return press_.buttonType(); }
  void setButtonType(std::string_view name) { press_.setButtonType(name); }
  /// Keeps its touches from a button around it.
  void setStopPropagation(bool value) { press_.setStopPropagation(value); }
  /// A press no longer shows, but still sounds and triggers.
  void disableStateDown() { disableDown_ = true; }
  /// Whatever the owner wants to attach.
  const std::any& helperObject() const { return helperObject_; }
  void setHelperObject(std::any object) { helperObject_ = std::move(object); }

  DisplayObject* hitTest(Point localPoint) override;
  void render(Painter& painter) override;

protected:
  void onTouch(TouchEvent& event) override { press_.onTouch(*this, event); }
  void showState() override;
  void onDispose() override;

private:
  void compose();
  void drawFace();
  void showPress();
  void showRelease();
  void showDisabled(bool disabled);

  Ref<Texture> firstTexture_;
  Ref<Image> back_;
  Ref<Image> icon_ = make<Image>();
  Ref<RenderTexture> face_;
  /// The size that `face_` was made for.
  Point faceSize_;
  Point size_;
  PressTracker press_;
  PressAnimation animation_{*this, *contents()};
  std::any helperObject_;
  std::uint32_t color_ = Vertex::WHITE;
  bool recentDisabled_ = false;
  bool disableDown_ = false;
  bool isOver_ = false;
};

}  // namespace vyx
