#include "scene/quest/ui/DamagePopup.h"

#include <array>
#include <cstdlib>

#include "platform/display/animation/Tween.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestSceneControl.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

constexpr double WIDTH = 240;
constexpr double HEIGHT = 80;
constexpr double RISE = 56;
constexpr std::array<std::uint32_t, DamagePopup::STYLE_COUNT> COLORS{0xFF6858, 0xFFFFFF, 0xFFD977, 0x7CF0A0};
constexpr std::array<double, DamagePopup::STYLE_COUNT> SIZES{44, 52, 64, 44};

}  // namespace

void PopupPacing::push(Action start, double interval) {
  queue_.push_back({std::move(start), interval});
  if (!busy_) runNext();
}

void PopupPacing::clear() {
  queue_.clear();
}

void PopupPacing::runNext() {
  if (queue_.empty()) {
    busy_ = false;
    return;
  }
  busy_ = true;
  Entry entry = std::move(queue_.front());
  queue_.pop_front();
  Juggler::global().delayCall(bind([this] { runNext(); }), entry.interval);
  if (entry.start) entry.start();
}

std::string DamagePopup::digits(std::int32_t value) {
  return std::to_string(std::llabs(static_cast<long long>(value)));
}

void DamagePopup::showWithInterval(PopupPacing& pacing, double interval, const Ref<Sprite>& container,
                                   const Ref<DisplayObject>& anchor, std::int32_t value, int style,
                                   QuestSceneControl* control) {
  if (!container || !anchor) return;
  if (style < 0 || style >= STYLE_COUNT) style = STYLE_DAMAGE_ENEMY;
  if (control) control->notifyStartSkit();
  // Lowering the counter is the run's: it must happen even when the widget has gone.
  const Action finished = bindStatic([control] {
    if (control) control->notifyFinishedSkit();
  });
  pacing.push(bindStatic([container, anchor, value, style, finished] {
                if (container->isDisposed() || anchor->isDisposed()) return finished();
                const auto index = static_cast<std::size_t>(style);
                const Ref<ColorTextField> text =
                    make<ColorTextField>(WIDTH, HEIGHT, digits(value), "std", SIZES[index], COLORS[index], true);
                text->setOutline(true);
                text->setOutlineColor(0x0B091F);
                text->setTouchable(false);
                const Point at = DisplayTreeUtil::getCoordGlobal(*anchor);
                const Point local = DisplayTreeUtil::getCoordLocal(*container, at.x, at.y);
                text->setX(local.x - WIDTH / 2);
                text->setY(local.y - HEIGHT / 2);
                container->addChild(text);
                const Ref<Tween> rise = make<Tween>(*text, RISE_TIME, Transitions::EASE_OUT);
                rise->animate("y", text->y() - RISE);
                const Ref<Tween> fade = make<Tween>(*text, FADE_TIME);
                fade->setDelay(FADE_DELAY);
                fade->fadeTo(0);
                fade->setOnComplete(bindStatic([text, finished] {
                  text->removeFromParent();
                  text->dispose();
                  finished();
                }));
                EngineCore::tweenJuggler().add(rise);
                EngineCore::tweenJuggler().add(fade);
              }),
              interval);
}

}  // namespace vyx
