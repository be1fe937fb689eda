#include "ui/PopupBalloon.h"

#include <algorithm>
#include <vector>

#include "base/StringMap.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "platform/display/Display.h"
#include "platform/display/input/Touch.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

/// Pixels by which drawn letters may stand off their font's measure at each edge.
constexpr double PIXEL_SLACK = 1;
/// Keeps that room finite on a screen scaled near nothing.
constexpr double MIN_SCALE = 0.25;

/// As the layout builds them.
struct Boxes {
  Rect background;
  Rect textField;
};

struct State {
  std::vector<Ref<PopupBalloon>> pool;
  /// By text, from the request to the end of the closing animation.
  StringMap<Ref<PopupBalloon>> shown;
  std::optional<Boxes> boxes;
};

State& state() {
  return runLong<State>();
}

}  // namespace

Point PopupBalloon::shiftInto(const Rect& screen, const Rect& box) {
  return {std::max(screen.x - box.x, 0.0) - std::max(box.right() - screen.right(), 0.0),
          std::max(screen.y - box.y, 0.0) - std::max(box.bottom() - screen.bottom(), 0.0)};
}

void PopupBalloon::fromPool(const Ref<DisplayObject>& parent, const Ref<DisplayObject>& connectObject,
                            const std::string& text, std::optional<Rect> displayScreen, std::optional<HAlign> align) {
  if (state().shown.contains(text)) return;
  auto& pool = state().pool;
  if (pool.empty()) pool.push_back(make<PopupBalloon>());
  const Ref<PopupBalloon> balloon = pool.back();
  pool.pop_back();
  state().shown[text] = balloon;

  const Rect canvas(0, 0, Engine::sceneWidth, Engine::sceneHeight);
  balloon->request_ = {parent, connectObject, text, displayScreen.value_or(canvas), align};
  if (balloon->displaySprite) return balloon->setup();
  balloon->build();
}

void PopupBalloon::disposeCache() {
  for (const auto& balloon : std::exchange(state().pool, {})) balloon->dispose();
  for (const auto& [text, balloon] : std::exchange(state().shown, {})) balloon->dispose();
}

std::string PopupBalloon::createPopupBalloonMaterialText(std::int32_t materialId) {
  const auto material = GameSetting::getMaterial(materialId);
  if (!material) return {};
  std::string text = material->name;
  if (!material->dropZones.empty()) text += "\n" + GameSetting::getUIText("popup.material.dropzones");
  for (const std::int32_t zoneId : material->dropZones) {
    if (const auto zone = GameSetting::getZone(zoneId); zone && !zone->event) text += "\n" + zone->name;
  }
  return text;
}

PopupBalloon::PopupBalloon() : UIBase(nullptr) {}

void PopupBalloon::build() {
  queue_ = make<TaskQueue>();
  Engine::setupLayoutForTask(queue_, "_PopupBalloon", bind(&PopupBalloon::onBuilt));
  queue_->startTask(bind([this](double ratio) {
    if (ratio >= 1) setup();
  }));
}

void PopupBalloon::onBuilt(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  sprite_ = layout->get<Sprite>("sprite");
  bg_ = layout->get("bg");
  textField_ = layout->get<ColorTextField>("text");
  layoutAlign_ = textField_->format()->horizontalAlign();
  if (!state().boxes) state().boxes = {bg_->bounds(), textField_->bounds()};
}

void PopupBalloon::setup() {
  place(resize());
  displaySprite->addEventListener(Event::ENTER_FRAME, bind(&PopupBalloon::follow));
  setVisible(true);
  Engine::getPopupContainer().addChild(displaySprite);

  // Locked meanwhile, so that the touch that opened the balloon cannot close it.
  Engine::showLoading();
  const Action listen = bind([this] { Engine::addTouchStageCallback(bind(&PopupBalloon::onStageTouch)); });
  startTween("show", false, bindStatic([listen] {
               Engine::hideLoading();
               listen();
             }));
}

Point PopupBalloon::resize() {
  const auto& [background, field] = *state().boxes;
  const HAlign align = request_.align.value_or(layoutAlign_);
  textField_->format()->setHorizontalAlign(align);
  textField_->setX(align == HAlign::Center ? field.x / 2 : field.x);
  textField_->setWidth(Engine::sceneWidth);
  textField_->setHeight(Engine::sceneHeight);
  textField_->setText(request_.text);

  const Rect text = textField_->textBounds();
  const Point growth(text.width - textField_->fontSize(), text.height - textField_->fontSize());
  // The measure is of the letters as drawn, each edge on a pixel of the screen, while lines break by the font's own
  // measure: off a scale of one the two part by up to a pixel at each side, and a field cut to the drawn measure broke
  // its widest line and dropped the rest. The field keeps those pixels; the background is the text's own size.
  const double spare = 2 * PIXEL_SLACK / std::max(Display::contentScaleFactor(), MIN_SCALE);
  textField_->setWidth(field.width + growth.x + spare);
  textField_->setHeight(field.height + growth.y + spare);
  const Point size = Point(background.width, background.height) + growth;
  bg_->setWidth(size.x);
  bg_->setHeight(size.y);
  return size;
}

void PopupBalloon::place(Point size) {
  const Point half = size * 0.5;
  for (const auto& sprite : {displaySprite, sprite_}) {
    sprite->setPivotX(half.x);
    sprite->setPivotY(half.y);
  }
  lastAnchorPoint_ = anchorPoint();
  const Point corner = lastAnchorPoint_ - half;
  const Point center = lastAnchorPoint_ + shiftInto(request_.screen, {corner.x, corner.y, size.x, size.y});
  const Rect& built = state().boxes->background;
  displaySprite->setPosition(Point(Engine::sceneX, Engine::sceneY) + center + half -
                             Point(built.width, built.height) * 0.5);
}

Point PopupBalloon::anchorPoint() const {
  return Engine::getCoordGlobal(*request_.anchor, std::trunc(request_.anchor->width() / 2), 0);
}

void PopupBalloon::follow() {
  // A row that its list has taken away has no place to follow.
  if (!request_.anchor->stage()) return;
  const Point before = std::exchange(lastAnchorPoint_, anchorPoint());
  displaySprite->setPosition(displaySprite->position() + (lastAnchorPoint_ - before));
}

void PopupBalloon::onStageTouch(const Touch& touch) {
  if (touch.phase != TouchPhase::Began) return;
  Engine::removeTouchStageCallback(bind(&PopupBalloon::onStageTouch));
  startTween("hide", false, bind(&PopupBalloon::returnToPool));
}

void PopupBalloon::returnToPool() {
  displaySprite->removeEventListener(Event::ENTER_FRAME, bind(&PopupBalloon::follow));
  setVisible(false);
  state().pool.emplace_back(this);
  state().shown.erase(std::exchange(request_, {}).text);
}

void PopupBalloon::onDispose() {
  request_ = {};
  displaySprite = sprite_ = nullptr;
  bg_ = textField_ = nullptr;
  UIBase::onDispose();
}

}  // namespace vyx
