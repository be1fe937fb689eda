#include "scene/quest/ui/DamagePopup.h"

#include <array>
#include <cstdlib>

#include "layout/TextureCollector.h"
#include "platform/display/Image.h"
#include "platform/display/animation/Tween.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestSceneControl.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {
namespace {

constexpr double RISE = 56;
/// Digits overlap a little, as their outlines are wide.
constexpr double OVERLAP = 0.18;

struct Digits {
  std::array<std::array<Ref<Texture>, 10>, DamagePopup::STYLE_COUNT> textures;
};

/// The digits in a row, centred on the origin.
Ref<Sprite> compose(const std::string& digits, int style) {
  const Ref<Sprite> number = make<Sprite>();
  double x = 0;
  double width = 0;
  for (const char c : digits) {
    const Ref<Texture> texture = DamagePopup::getDigitTexture(style, c - '0');
    if (!texture) continue;
    const Ref<Image> image = make<Image>(texture);
    image->setX(x);
    image->setY(-image->height() / 2);
    number->addChild(image);
    width = x + image->width();
    x += image->width() * (1 - OVERLAP);
  }
  for (int i = 0; i < number->numChildren(); ++i) number->getChildAt(i)->setX(number->getChildAt(i)->x() - width / 2);
  number->setTouchable(false);
  return number;
}

}  // namespace

void DamagePopup::setupForTask(const Ref<TaskQueue>& queue) {
  for (int style = 0; style < STYLE_COUNT; ++style) {
    for (int digit = 0; digit < 10; ++digit) {
      TextureCollector::loadTextureForTask(
          queue, "battleNumber0@style" + std::to_string(style) + "_" + std::to_string(digit),
          bindStatic([style, digit](const Ref<Texture>& texture) {
            runLong<Digits>().textures[static_cast<std::size_t>(style)][static_cast<std::size_t>(digit)] = texture;
          }));
    }
  }
}

Ref<Texture> DamagePopup::getDigitTexture(int style, int digit) {
  if (style < 0 || style >= STYLE_COUNT || digit < 0 || digit > 9) return nullptr;
  return runLong<Digits>().textures[static_cast<std::size_t>(style)][static_cast<std::size_t>(digit)];
}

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
                const Ref<Sprite> text = compose(digits(value), style);
                const Point at = DisplayTreeUtil::getCoordGlobal(*anchor);
                const Point local = DisplayTreeUtil::getCoordLocal(*container, at.x, at.y);
                text->setX(local.x);
                text->setY(local.y);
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
