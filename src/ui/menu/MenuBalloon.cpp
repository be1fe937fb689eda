#include "ui/menu/MenuBalloon.h"

#include "engine/Engine.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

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
  textField_->setWidth(Engine::sceneWidth);
  textField_->setHeight(Engine::sceneHeight);
  textField_->setText(text);
  const Rect bounds = textField_->textBounds();
  const double size = textField_->fontSize();
  textField_->setWidth(bounds.width + field.width - size);
  textField_->setHeight(bounds.height + field.height - size);
  const double width = bounds.width + background.width - size;
  const double height = bounds.height + background.height - size;
  background_->setWidth(width);
  background_->setHeight(height);

  // At its laid-out size it is centred over the button's top edge; a longer text grows it to the right and more lines
  // grow it downwards, so that its top left corner stays where it was. The drawing stands clear above that edge, so
  // that one line covers neither the button nor its neighbours.
  const Point anchor(anchor_->x() - anchor_->pivotX() + anchor_->width() / 2, anchor_->y() - anchor_->pivotY());
  displaySprite->setPivotX(width / 2);
  displaySprite->setPivotY(height / 2);
  sprite_->setPivotX(width / 2);
  sprite_->setPivotY(height / 2);
  sprite_->setX(width / 2);
  sprite_->setY(height / 2 - background.height / 2 - CLEARANCE);
  displaySprite->setX(anchor.x + (width - background.width) / 2);
  displaySprite->setY(anchor.y + (height - background.height) / 2);
  if (shown_) setVisible(true);
}

void MenuBalloon::show() {
  shown_ = true;
  setVisible(!text_.empty());
}

void MenuBalloon::hide() {
  shown_ = false;
  setVisible(false);
}

}  // namespace vyx
