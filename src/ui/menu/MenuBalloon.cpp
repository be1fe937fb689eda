#include "ui/menu/MenuBalloon.h"

#include <algorithm>

#include "engine/Engine.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "ui/PopupBalloon.h"

namespace vyx {

std::optional<MenuBalloon::Boxes>& MenuBalloon::boxes() {
  return runLong<std::optional<Boxes>>();
}

MenuBalloon::MenuBalloon(Ref<Sprite> root, Ref<DisplayObject> anchor)
    : UIBase(std::move(root)), anchor_(std::move(anchor)) {
  sprite_ = DisplayTreeUtil::get<Sprite>(*displaySprite, "sprite");
  background_ = DisplayTreeUtil::get(*displaySprite, "bg");
  textField_ = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "text");
  if (!boxes()) boxes() = Boxes{background_->bounds(), textField_->bounds()};
  displaySprite->setTouchable(false);
  setVisible(false);
}

void MenuBalloon::update(const std::string& text) {
  text_ = text;
  if (text.empty()) return;
  const auto& [background, field] = *boxes();
  const double size = textField_->fontSize();
  // A text that is too long for one line breaks where its balloon would leave the screen.
  const double widest = screen_ ? screen_->width : Engine::sceneWidth;
  textField_->setWidth(std::max(size, widest - (background.width - size)));
  textField_->setHeight(Engine::sceneHeight);
  textField_->setText(text);
  const Rect bounds = textField_->textBounds();
  textField_->setWidth(bounds.width + field.width - size);
  textField_->setHeight(bounds.height + field.height - size);
  const double width = bounds.width + background.width - size;
  const double height = bounds.height + background.height - size;
  background_->setWidth(width);
  background_->setHeight(height);

  // Centred over the button, standing clear above its top edge, so that it covers neither the button nor its
  // neighbours; a longer text grows to both sides and more lines grow upwards. Then it is moved into its screen.
  const Point anchor(anchor_->x() - anchor_->pivotX() + anchor_->width() / 2, anchor_->y() - anchor_->pivotY());
  const Rect box(anchor.x - width / 2, anchor.y - CLEARANCE - height, width, height);
  const Point corner = Point(box.x, box.y) + (screen_ ? PopupBalloon::shiftInto(*screen_, box) : Point());
  for (const auto& sprite : {displaySprite, sprite_}) {
    sprite->setPivotX(width / 2);
    sprite->setPivotY(height / 2);
  }
  sprite_->setX(width / 2);
  sprite_->setY(height / 2);
  displaySprite->setX(corner.x + width / 2);
  displaySprite->setY(corner.y + height / 2);
  if (shown_ && !held_) setVisible(true);
}

void MenuBalloon::show() {
  shown_ = true;
  setVisible(!held_ && !text_.empty());
}

void MenuBalloon::hide() {
  shown_ = false;
  setVisible(false);
}

void MenuBalloon::hold(bool held) {
  held_ = held;
  setVisible(shown_ && !held_ && !text_.empty());
}

}  // namespace vyx
