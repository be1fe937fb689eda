#include "ui/menu/GuideCalloutUI.h"

#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/popup/Callout.h"
#include "platform/display/Image.h"
#include "platform/display/assets/AssetManager.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

namespace {

/// Whether the object and every container above it are visible: a control whose bar is hidden is not to be pointed at.
bool shownOnStage(const DisplayObject& object) {
  for (const DisplayObject* at = &object; at; at = at->parent()) {
    if (!at->visible()) return false;
  }
  return object.stage() != nullptr;
}

}  // namespace

/// A callout that outlives its origin's absences: it hides while the origin is off the stage or hidden (as the menu's
/// bars are through a draw's reveal) and comes back with it.
class GuideCallout : public Callout {
public:
  explicit GuideCallout(GuideCalloutUI& owner) : owner_(&owner) {
    disposeContent = false;
    disposeOnSelfClose = false;
  }

protected:
  void onFrame() override {
    const DisplayObject* origin = this->origin();
    if (!origin || origin->isDisposed()) return;
    if (!shownOnStage(*origin)) return onOriginRemoved();
    const Side before = currentPosition();
    positionRelativeToOrigin();
    if (currentPosition() != before) owner_->placeArrow();
    if (visible()) return;
    setVisible(true);
    owner_->tween();
  }
  void onOriginRemoved() override { setVisible(false); }

private:
  GuideCalloutUI* owner_;
};

namespace {

constexpr double TURN_TO_RIGHT = -1.57;
constexpr double TURN_TO_LEFT = 1.57;
constexpr double TURN_UPWARD = 3.14159;
/// Room left of and right of the text.
constexpr double TEXT_PADDING = 35;

Callout::Sides sidesOf(const std::string& side) {
  // A side with an arrow turns to the opposite one where it has no room, so that a control at the screen's edge is
  // pointed at and not covered by a balloon pushed back into the screen.
  if (side == "top") return {Callout::Side::Top, Callout::Side::Bottom};
  if (side == "left") return {Callout::Side::Left, Callout::Side::Right};
  if (!side.empty()) return Callout::sidesOf(side);
  Callout::Sides sides;
  for (const std::string_view each : GuideCalloutUI::CALLOUT_POSITIONS) sides.push_back(Callout::sidesOf(each).front());
  return sides;
}

/// The control's left edge in the scene's coordinates, from positions alone.
double leftEdgeInScene(const DisplayObject& control) {
  double left = control.x() - control.pivotX();
  for (const DisplayObject* parent = control.parent(); parent && !dynamic_cast<const BaseScene*>(parent);
       parent = parent->parent()) {
    left += parent->x() - parent->pivotX();
  }
  return left;
}

/// The control itself if it listens for triggers, else its first descendant that does, depth first.
DisplayObject* firstTriggered(DisplayObject& object) {
  if (object.hasEventListener(Event::TRIGGERED)) return &object;
  const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
  if (!container) return nullptr;
  for (const Ref<DisplayObject>& child : container->children()) {
    if (DisplayObject* found = firstTriggered(*child)) return found;
  }
  return nullptr;
}

}  // namespace

GuideCalloutUI::GuideCalloutUI(const Ref<Sprite>& root) : BaseScene(TYPE_FREE) {
  displaySprite = root;
  body_ = DisplayTreeUtil::get<Sprite>(*root, "sprite");
  background_ = DisplayTreeUtil::get(*root, "bg");
  textField_ = DisplayTreeUtil::get<ColorTextField>(*root, "text");
  defaultWidth_ = background_->width();
  textX_ = textField_->x();
  arrow_ = make<Image>(AssetManager::global().getTexture("assets-arrow"));
  arrow_->setPivotX(arrow_->width() / 2);
  arrow_->setPivotY(arrow_->height() / 2);
  arrow_->setTouchable(false);
  root->setTouchable(false);
  scenePermanent = true;
}

void GuideCalloutUI::showForTutorial(const Ref<GuideCalloutUI>& scene, const Ref<DisplayObject>& control,
                                     const std::string& side, const std::string& text) {
  // A callout that an earlier step left open moves to the new control; the stack holds it once.
  if (!Engine::isOnSceneStack(*scene)) Engine::pushScene(scene);
  scene->show(control, side, text);
}

void GuideCalloutUI::show(const Ref<DisplayObject>& control, const std::string& side, const std::string& text) {
  if (!control->stage()) throwError("Callout origin must be added to the stage.");
  if (showing_) close();
  control_ = control;
  side_ = side;
  if (!text.empty()) textField_->setText(text);
  fitText();
  if (!callout_) callout_ = make<GuideCallout>(*this);
  placeArrow();

  callout_->attach(displaySprite, control, sidesOf(side));
  addChild(callout_);
  callout_->setVisible(true);
  callout_->validate();
  if (callout_->currentPosition() != takenSide_) {
    placeArrow();
    callout_->validate();
  }
  showing_ = true;
  armCloseTrigger();
  tween();
}

void GuideCalloutUI::fitText() {
  // Measured on a field as wide as the canvas, then grown around.
  textField_->setWidth(Engine::sceneWidth);
  textField_->setX(textX_);
  const double width = textField_->textBounds().width;
  textField_->setWidth(width + 2);
  background_->setWidth(std::max(width + 2 * TEXT_PADDING, defaultWidth_ / 2));
}

void GuideCalloutUI::placeArrow() {
  arrow_->removeFromParent();
  arrow_->setRotation(0);
  // Before the first placement the balloon takes the side asked for.
  takenSide_ = callout_ && callout_->origin() ? callout_->currentPosition() : Callout::sidesOf(side_).front();
  const double width = background_->width();
  const double height = background_->height();
  if (side_ == "top") {
    double x = width / 2;
    const double centre = leftEdgeInScene(*control_) + control_->width() / 2;
    const double visibleLeft = Engine::sceneWidth / 2.0 - Engine::getVisibleArea().width / 2;
    if (centre + width / 2 > Engine::sceneWidth) {
      x += centre + width / 2 - Engine::sceneWidth;
    } else if (centre - width / 2 < visibleLeft) {
      x += centre - width / 2;
    }
    arrow_->setX(x);
    if (takenSide_ == Callout::Side::Bottom) {
      arrow_->setY(-arrow_->height() / 2);
      arrow_->setRotation(TURN_UPWARD);
    } else {
      arrow_->setY(height + arrow_->height() / 2);
    }
    body_->addChild(arrow_);
  } else if (side_ == "left") {
    arrow_->setY(height / 2);
    if (takenSide_ == Callout::Side::Right) {
      arrow_->setX(-arrow_->width() / 2);
      arrow_->setRotation(TURN_TO_LEFT);
    } else {
      arrow_->setX(width - arrow_->width() / 2);
      arrow_->setRotation(TURN_TO_RIGHT);
    }
    body_->addChild(arrow_);
  }
  if (callout_) callout_->invalidate();
}

void GuideCalloutUI::armCloseTrigger() {
  if (DisplayObject* target = firstTriggered(*control_)) {
    target->addEventListener(Event::TRIGGERED, bind(&GuideCalloutUI::onArmedTrigger));
  }
}

void GuideCalloutUI::onArmedTrigger(Event& event) {
  if (auto* target = event.currentTarget()) {
    target->removeEventListener(Event::TRIGGERED, bind(&GuideCalloutUI::onArmedTrigger));
  }
  close();
}

void GuideCalloutUI::tween() {
  if (side_ == "top" || side_ == "bottom") {
    TweenAnimator::startItself(body_, "down", true);
  } else if (side_ == "left" || side_ == "right") {
    TweenAnimator::startItself(body_, "right", true);
  }
  TweenAnimator::startItselfWithoutFinish(body_, "show", true);
}

void GuideCalloutUI::close() {
  if (!callout_) return;
  TweenAnimator::startItselfWithoutFinish(body_, "hide", true);
  showing_ = false;
  callout_->close();
  callout_->setContent(nullptr);
  callout_->setOrigin(nullptr);
  TweenAnimator::finishItself(body_);
  body_->setX(0);
  body_->setY(0);
  body_->setAlpha(0);
  arrow_->removeFromParent();
}

void GuideCalloutUI::setupProgressForPermanent(const ProgressCallback& onProgress) {
  displaySprite->setVisible(true);
  onProgress(1);
}

void GuideCalloutUI::onDispose() {
  if (callout_) callout_->dispose();
  BaseScene::onDispose();
}

}  // namespace vyx
