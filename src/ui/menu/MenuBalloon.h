#pragma once

#include <optional>

#include "base/Geometry.h"
#include "ui/UIBase.h"

namespace vyx {

class ColorTextField;

/// The text balloon over a button of the lower bar, grown around its text and kept inside its screen. It stays hidden
/// while it has no text.
class MenuBalloon : public UIBase {
public:
  /// `root` is a fresh copy of the balloon layout's root, `anchor` the button that it stands over.
  MenuBalloon(Ref<Sprite> root, Ref<DisplayObject> anchor);

  /// An empty text changes nothing.
  void update(const std::string& text);
  /// The rectangle, in the coordinates of the balloon's parent, that a balloon of any text stays inside.
  void setScreen(const Rect& screen) { screen_ = screen; }
  void show();
  void hide();
  /// While held the balloon stays out of sight, whatever `show` and `hide` said; a release brings back what they said.
  void hold(bool held);

  const std::string& text() const { return text_; }
  bool isShown() const { return shown_; }

private:
  /// Points between a line's balloon and the top of the button under it.
  static constexpr double CLEARANCE = 4;

  /// Both as the first balloon was laid out.
  struct Boxes {
    Rect background;
    Rect textField;
  };
  static std::optional<Boxes>& boxes();

  Ref<Sprite> sprite_;
  Ref<DisplayObject> background_;
  Ref<ColorTextField> textField_;
  Ref<DisplayObject> anchor_;
  std::string text_;
  std::optional<Rect> screen_;
  bool shown_ = true;
  bool held_ = false;
};

}  // namespace vyx
