#include "scene/quest/ui/FocusOverlaySprite.h"

#include <algorithm>

#include "base/Event.h"
#include "runtime/EngineCore.h"
#include "scene/quest/QuestSceneControl.h"
#include "scene/quest/QuestUILayer.h"

namespace vyx {

FocusOverlaySprite::FocusOverlaySprite(QuestSceneControl* control) : control(control) {
  for (Ref<Quad>& shade : shades) {
    shade = make<Quad>(1, 1, 0);
    shade->setAlpha(SHADE_ALPHA);
    addChild(shade);
  }
  setTouchable(false);
  setVisible(false);
  layOut();
}

void FocusOverlaySprite::setMaskObject(const Ref<DisplayObject>& next, double nextMargin) {
  if (!next || !control) return;
  element = next;
  margin = nextMargin;
  const Rect bounds = next->getBounds(&control->getUILayer());
  holeSize = {bounds.width + margin, bounds.height + margin};
  // Where the element's bounds begin from its origin: nothing for one whose origin is its top-left corner, but a
  // figure centred on its origin has its hole around it too.
  const Point origin = originOf(*next);
  corner = {bounds.x - origin.x, bounds.y - origin.y};
  hole = {bounds.x - margin / 2, bounds.y - margin / 2, holeSize.x, holeSize.y};
  layOut();
}

Point FocusOverlaySprite::originOf(const DisplayObject& target) const {
  // On the canvas, which is the battle layer's space.
  const Point global = target.localToGlobal({0, 0});
  return control ? control->getUILayer().globalToLocal(global) : global;
}

void FocusOverlaySprite::show() {
  setVisible(true);
  if (following) return;
  following = true;
  addEventListener(Event::ENTER_FRAME, bind([this] { follow(); }));
}

void FocusOverlaySprite::hide() {
  setVisible(false);
  following = false;
  removeEventListeners(Event::ENTER_FRAME);
  element = nullptr;
}

void FocusOverlaySprite::follow() {
  if (!element || element->isDisposed()) return;
  // The hole keeps its corner where the element's bounds begin and grows with the element's scale.
  const Point origin = originOf(*element);
  const Rect next{origin.x + corner.x * element->scaleX() - margin / 2,
                  origin.y + corner.y * element->scaleY() - margin / 2, holeSize.x * element->scaleX(),
                  holeSize.y * element->scaleY()};
  if (next == hole) return;
  hole = next;
  layOut();
}

void FocusOverlaySprite::layOut() {
  // The shade covers the canvas and its side margins.
  const double left = -EngineCore::designWidthMargin;
  const double right = EngineCore::designWidth + EngineCore::designWidthMargin;
  const double bottom = EngineCore::designHeight;
  const double top = std::clamp(hole.y, 0.0, bottom);
  const double below = std::clamp(hole.y + hole.height, top, bottom);
  const double from = std::clamp(hole.x, left, right);
  const double to = std::clamp(hole.x + hole.width, from, right);
  const Rect areas[] = {{left, 0, right - left, top},
                        {left, below, right - left, bottom - below},
                        {left, top, from - left, below - top},
                        {to, top, right - to, below - top}};
  for (std::size_t i = 0; i < shades.size(); ++i) {
    const Rect& area = areas[i];
    shades[i]->setVisible(area.width > 0 && area.height > 0);
    shades[i]->setX(area.x);
    shades[i]->setY(area.y);
    shades[i]->setWidth(std::max(area.width, 1.0));
    shades[i]->setHeight(std::max(area.height, 1.0));
  }
}

void FocusOverlaySprite::onDispose() {
  hide();
  control = nullptr;
  Sprite::onDispose();
}

}  // namespace vyx
