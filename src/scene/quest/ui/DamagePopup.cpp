#include "scene/quest/ui/DamagePopup.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/display/Image.h"
#include "platform/display/animation/Transitions.h"
#include "platform/display/animation/Tween.h"
#include "platform/host/Random.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestSceneControl.h"
#include "scene/quest/ui/NumberBitmapFontUtil.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {
namespace {

/// By digit count, four variants each; a place's gap after it and its height.
const std::vector<std::vector<Point>>& offsetTable(std::size_t count) {
  static const std::vector<std::vector<Point>> rows[] = {
      {},
      {{{0, 0}}, {{0, 0}}, {{0, 0}}, {{0, 0}}},
      {{{0, 0}, {0, 5}}, {{0, 5}, {0, 0}}, {{0, 15}, {0, 5}}, {{0, 5}, {0, 15}}},
      {{{0, 0}, {0, 5}, {0, 0}}, {{0, 10}, {0, 5}, {0, 0}}, {{0, 30}, {0, 15}, {0, 0}}, {{0, 0}, {0, 15}, {0, 0}}},
      {{{0, 25}, {0, 5}, {0, 15}, {0, 0}},
       {{0, 0}, {0, 15}, {0, 0}, {0, 20}},
       {{0, 45}, {0, 30}, {0, 15}, {0, 0}},
       {{-3, 5}, {-1, 2}, {1, -2}, {3, -5}}},
  };
  static const std::vector<std::vector<Point>> none;
  return count < std::size(rows) ? rows[count] : none;
}

const NumberBitmapFontUtil::Style& fontOf(int style) {
  switch (style) {
    case DamagePopup::STYLE_DAMAGE_PLAYER: return NumberBitmapFontUtil::DAMAGE_POPUP_PLAYER;
    case DamagePopup::STYLE_HEAL: return NumberBitmapFontUtil::HEAL_POPUP;
    case DamagePopup::STYLE_ROTATION: return NumberBitmapFontUtil::ROTATION_COUNT;
    default:
      return NumberBitmapFontUtil::DAMAGE_POPUP_ENEMY[static_cast<std::size_t>(style -
                                                                               DamagePopup::STYLE_DAMAGE_ENEMY)];
  }
}

}  // namespace

void DamagePopup::setupForTask(const Ref<TaskQueue>& queue) {
  NumberBitmapFontUtil::preloadForQuestScene(queue);
}

std::vector<Point> DamagePopup::offsets(std::size_t count, int variant) {
  const auto& rows = offsetTable(count);
  if (rows.empty()) return {};
  return rows[static_cast<std::size_t>(variant) % rows.size()];
}

Ref<Sprite> DamagePopup::compose(const std::vector<Ref<Image>>& images, int style, int variant) {
  const Ref<Sprite> number = make<Sprite>();
  // Only an enemy's damage staggers its digits; a number too long for the table stands side by side.
  const std::vector<Point> places =
      style >= STYLE_DAMAGE_ENEMY ? offsets(images.size(), variant) : std::vector<Point>{};
  double x = 0;
  double height = 0;
  for (std::size_t i = 0; i < images.size(); ++i) {
    const Ref<Image>& image = images[i];
    image->setX(x);
    image->setY(places.empty() ? 0 : places[i].y);
    image->setVisible(false);
    number->addChild(image);
    x += image->width() + (places.empty() ? 0 : places[i].x);
    height = std::max(height, image->height());
  }
  for (const Ref<Image>& image : images) {
    image->setX(image->x() - x / 2);
    image->setY(image->y() - height / 2);
  }
  number->setTouchable(false);
  return number;
}

double DamagePopup::springReach() {
  // The curve overshoots and swings back; its highest point is found once by sampling it.
  static const double reach = [] {
    constexpr int SAMPLES = 1000;
    const Easing spring = Transitions::find(Transitions::EASE_OUT_ELASTIC);
    double highest = 1;
    for (int i = 0; spring && i <= SAMPLES; ++i) highest = std::max(highest, spring(static_cast<double>(i) / SAMPLES));
    return highest * RISE;
  }();
  return reach;
}

void DamagePopup::rise(const Ref<Sprite>& number, Action finished) {
  auto fade = std::make_shared<Ref<Tween>>();
  // Each digit's landing starts the fade again, so the number goes a fade's length after the last one.
  const Action restartFade = bindStatic([number, fade, finished] {
    if (number->isDisposed()) return;
    if (*fade) EngineCore::tweenJuggler().remove(*fade);
    *fade = make<Tween>(*number, FADE_TIME, "easeOutSine");
    (*fade)->animate("y", number->y() - RISE);
    (*fade)->fadeTo(0);
    (*fade)->setOnComplete(bindStatic([number, finished] {
      number->removeFromParent();
      number->dispose();
      if (finished) finished();
    }));
    EngineCore::tweenJuggler().add(*fade);
  });
  if (number->numChildren() == 0) return restartFade();
  for (int i = 0; i < number->numChildren(); ++i) {
    const Ref<DisplayObject> digit = number->getChildAt(i);
    digit->setVisible(true);
    const Ref<Tween> spring = make<Tween>(*digit, RISE_TIME, Transitions::EASE_OUT_ELASTIC);
    spring->setDelay(i * RISE_STAGGER);
    spring->animate("y", digit->y() - RISE);
    spring->setOnComplete(restartFade);
    EngineCore::tweenJuggler().add(spring);
  }
}

void PopupPacing::push(Action start, double interval) {
  queue_.push_back({std::move(start), interval});
  if (!busy_) runNext();
}

void PopupPacing::clear() {
  queue_.clear();
  stack_->clear();
}

void PopupPacing::runNext() {
  if (queue_.empty()) {
    busy_ = false;
    return;
  }
  busy_ = true;
  Juggler& clock = Juggler::global();
  // The next number keeps its own interval from the last one shown, which may have been of another kind.
  const double wait = lastShown_ < 0 ? 0 : queue_.front().interval - (clock.elapsedTime() - lastShown_);
  if (wait > 1e-9) {
    clock.delayCall(bind([this] { runNext(); }), wait);
    return;
  }
  Entry entry = std::move(queue_.front());
  queue_.pop_front();
  lastShown_ = clock.elapsedTime();
  if (!queue_.empty()) {
    clock.delayCall(bind([this] { runNext(); }), queue_.front().interval);
  } else {
    busy_ = false;
  }
  if (entry.start) entry.start();
}

std::string DamagePopup::digits(std::int32_t value) {
  return std::to_string(std::llabs(static_cast<long long>(value)));
}

void DamagePopup::place(const Ref<Sprite>& number, const Ref<Sprite>& container, const Ref<DisplayObject>& anchor,
                        Point at) {
  number->setTransformationParent(anchor.get());
  number->setPosition(at.x, at.y);
  container->addChild(number);
  if (container->stage()) DisplayTreeUtil::reviseInBounds(*number);
}

void DamagePopup::showWithInterval(PopupPacing& pacing, double interval, const Ref<Sprite>& container,
                                   const Ref<DisplayObject>& anchor, Point at, std::int32_t value, int style,
                                   QuestSceneControl* control) {
  if (!container || !anchor) return;
  if (style < 0 || style >= STYLE_COUNT) style = STYLE_DAMAGE_ENEMY;
  if (control) control->notifyStartSkit();
  // Lowering the counter is the run's: it must happen even when the widget has gone.
  const Action finished = bindStatic([control] {
    if (control) control->notifyFinishedSkit();
  });
  // The number is built and placed now, its digits hidden, and rises when its turn comes. With the fonts loaded the
  // digits come at once; before, whichever of the two comes last starts the rise.
  struct Waiting {
    Ref<Sprite> number;
    bool built = false;
    bool due = false;
  };
  const auto waiting = std::make_shared<Waiting>();
  const auto riseOrDrop = [waiting, container, anchor, finished, stack = pacing.stack()] {
    const Ref<Sprite> number = std::exchange(waiting->number, nullptr);
    if (!number || number->isDisposed() || container->isDisposed() || anchor->isDisposed()) {
      if (number) number->removeFromParent();
      return finished();
    }
    rise(number, finished);
    stack->add(number, springReach());
  };
  NumberBitmapFontUtil::getCharImages(
      digits(value), fontOf(style),
      bindStatic([waiting, container, anchor, at, style, riseOrDrop](const std::vector<Ref<Image>>& images) {
        waiting->built = true;
        if (!container->isDisposed() && !anchor->isDisposed()) {
          waiting->number = compose(images, style, Random::below(4));
          place(waiting->number, container, anchor, at);
        }
        if (waiting->due) riseOrDrop();
      }));
  pacing.push(bindStatic([waiting, riseOrDrop] {
                waiting->due = true;
                if (waiting->built) riseOrDrop();
              }),
              interval);
}

}  // namespace vyx
