#include "scene/quest/ui/PopupStack.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"

namespace vyx {
namespace {

/// Below this vertical scale a number has no height worth keeping apart.
constexpr double FLAT_SCALE = 1e-6;

}  // namespace

void PopupStack::add(const Ref<Sprite>& number, double reach) {
  if (!number || number->isDisposed()) return;
  const Rect own = number->getBounds(number.get());
  shown_.push_back({Weak<Sprite>(number.get()), own.y - reach});
  // The newest number shows from this frame on, so the others make room at once.
  keepApart();
  EngineCore::tweenJuggler().add(this);
}

void PopupStack::clear() {
  shown_.clear();
  EngineCore::tweenJuggler().remove(this);
}

void PopupStack::advanceTime(double /*seconds*/) {
  keepApart();
  if (shown_.empty()) EngineCore::tweenJuggler().remove(this);
}

void PopupStack::keepApart() {
  std::erase_if(shown_, [](const Shown& shown) {
    const Ref<Sprite> number = shown.number.lock();
    return !number || number->isDisposed() || !number->parent();
  });
  // From the newest upwards: each number's lowest edge stays above the highest that the one after it may reach.
  double limit = std::numeric_limits<double>::infinity();
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
    const Ref<Sprite> number = it->number.lock();
    const Matrix toStage = number->getTransformationMatrix(nullptr);
    const Rect bounds = number->getBounds(nullptr);
    double top = std::min(bounds.y, toStage.apply(Point(0, it->reachTop)).y);
    const double lift = bounds.bottom() - (limit - GAP);
    if (lift > 0 && std::abs(toStage.d) > FLAT_SCALE) {
      number->setPivotY(number->pivotY() + lift / toStage.d);
      top -= lift;
    }
    limit = top;
  }
}

}  // namespace vyx
