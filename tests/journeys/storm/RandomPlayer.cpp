/*
 * Sends input through a TestPlayer's hands, or to Input directly, as the dice decide, and reads
 * the stage anew whenever it picks a target. actWildly mixes raw input of many kinds with plain
 * taps and may leave fingers down or the window inactive, which calmDown sets right. actPatiently
 * makes one sensible move and then waits. Both share dice_, so an added, dropped or reordered
 * throw changes the rest of a seed's run.
 */
#include "journeys/storm/RandomPlayer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Clock.h"
#include "platform/controls/Control.h"
#include "platform/controls/scroll/Scroller.h"
#include "platform/display/input/TouchEvent.h"
#include "sorv/display/ContainerButton.h"
#include "support/engine/Shown.h"

namespace vyx {
namespace {

// Ids 0 to 2 may stay down between turns; the two-button case in actWildly uses 3 and 4, so its
// presses never clash with them.
constexpr int FINGERS = 3;
constexpr int SLOW_FRAME_MILLIS = 200;
constexpr int KEYS = static_cast<int>(Key::PASTE) + 1;

bool isEnabled(const DisplayObject& object) {
  if (const auto* button = dynamic_cast<const ContainerButton*>(&object)) return button->enabled();
  if (const auto* control = dynamic_cast<const Control*>(&object)) return control->isEnabled();
  return true;
}

}  // namespace

void RandomPlayer::actWildly() {
  const Point point = mostlyOnTarget();
  const int finger = dice_.below(FINGERS);
  switch (dice_.below(20)) {
    case 0: hands_.tap(anywhere()); break;
    case 1: hands_.drag(point, anywhere(), 3); break;
    case 2: hands_.press(point, finger); break;
    case 3: hands_.point(static_cast<PointerInput::Phase>(dice_.below(PointerInput::LEFT + 1)), point, finger); break;
    case 4: hands_.turnWheel(point, Point(0, dice_.below(21) - 10)); break;
    case 5: Input::sendKey({static_cast<Key>(dice_.below(KEYS)), dice_.oneIn(2)}); break;
    case 6: typeNonsense(); break;
    case 7: changeWindow(); break;
    case 8: idle(dice_.below(dice_.oneIn(2) ? 40 : 4)); break;
    case 9:
    case 10:
      // Two buttons in one frame.
      for (const Point each : {point, mostlyOnTarget()}) {
        const Point native = Display::toNative({each.x, each.y, 0, 0}).center();
        // Both phases go out before the next frame, under id 4 for the first point and id 3 for
        // the other, if it lies elsewhere.
        for (const auto phase : {PointerInput::BEGAN, PointerInput::ENDED})
          Input::sendPointer({phase, native, FINGERS + (each == point)});
      }
      break;
    default: tapAndFillIn();
  }
  hands_.step(dice_.below(dice_.oneIn(6) ? 20 : 3));
  if (dice_.oneIn(3)) idle(0.1);
  if (dice_.oneIn(4)) Input::setActive(true);
}

void RandomPlayer::calmDown() {
  Input::setActive(true);
  // Nothing here records which fingers are down, so each id that press and point may have used is
  // cancelled.
  for (int finger = 0; finger < FINGERS; ++finger) hands_.point(PointerInput::CANCELLED, {}, finger);
}

/// A player who looks for the way back takes a back, close or exit button now and then, as screens nest deeper; with
/// none in view, the player scrolls a list on now and then to see what lies below. A game with every screen open has
/// so many ways on, and battles so long, that the way back has to win in the end.
void RandomPlayer::actPatiently(bool homeward) {
  std::vector<Target> ways;
  for (const Target& target : targets()) {
    const bool way = target.name == "btn_back" || target.name == "btn_close" || target.name == "btn_exit" ||
                     (homeward && target.name == "btn_home");
    // Homeward, a switched-off way would hold the player up, as a way in view is then always
    // tapped.
    if (way && (!homeward || target.enabled)) ways.push_back(target);
  }
  if (!ways.empty() && (homeward || dice_.oneIn(4))) {
    hands_.tap(dice_.among(ways).point);
  } else if (const auto scroll = scrollOn(); ways.empty() && scroll && dice_.oneIn(4)) {
    // What lies below the end of the screen, such as a result's way on, comes into reach as the list moves up.
    hands_.drag(scroll->first, scroll->second);
  } else {
    tapAndFillIn();
  }
  idle(1);
}

void RandomPlayer::idle(double seconds) {
  // The clock is read again after each frame, so the wait may run over: 0.1 seconds still takes
  // one frame of 200 ms, and 0 takes none.
  for (const auto end = Clock::millis() + std::llround(seconds * 1000); Clock::millis() < end; hands_.step())
    Clock::step(SLOW_FRAME_MILLIS);
}

std::vector<RandomPlayer::Target> RandomPlayer::targets() {
  std::vector<Target> found;
  for (const auto& object : shown::all()) {
    if (!object->hasEventListener(TouchEvent::TOUCH)) continue;
    if (const auto point = shown::reach(*object); point && object != &Display::stage())
      found.push_back({object->name(), *point, isEnabled(*object)});
  }
  return found;
}

std::optional<std::pair<Point, Point>> RandomPlayer::scrollOn() {
  for (const auto& object : shown::all()) {
    const auto* scroller = dynamic_cast<const Scroller*>(object.get());
    if (!scroller || scroller->verticalScrollPolicy() == ScrollPolicy::Off) continue;
    // A list already at its end, or one with nothing to scroll (0 >= 0), is passed over for the
    // next.
    if (scroller->verticalScrollPosition() >= scroller->maxVerticalScrollPosition()) continue;
    const auto point = shown::reach(*object);
    if (!point) continue;
    // Half the list's height, cut so that the finger does not leave the stage at the top: from y =
    // 100 on a list 400 high it moves up by 100, not 200, and ends at 0.
    const double by = std::min(point->y, object->getBounds(nullptr).height / 2);
    return std::pair{*point, Point(point->x, point->y - by)};
  }
  return std::nullopt;
}

Point RandomPlayer::anywhere() {
  // Shares run from -0.1 to 1.09, so some points lie just outside the stage.
  const Point share{dice_.below(120) / 100.0 - 0.1, dice_.below(120) / 100.0 - 0.1};
  return {share.x * hands_.stage().stageWidth(), share.y * hands_.stage().stageHeight()};
}

Point RandomPlayer::mostlyOnTarget() {
  const auto found = targets();
  return found.empty() || dice_.oneIn(5) ? anywhere() : dice_.among(found).point;
}

void RandomPlayer::tapAndFillIn() {
  const auto found = targets();
  // Without this, among() would ask an empty list for its first item, and at() throws.
  if (found.empty()) return hands_.tap(anywhere());
  const Target target = dice_.among(found);
  hands_.tap(target.point);
  if (!answers.contains(target.name)) return;
  // Selecting first makes the answer replace text from an earlier visit instead of adding to it.
  hands_.pressKey(Key::SELECT_ALL);
  hands_.type(answers[target.name]);
}

void RandomPlayer::typeNonsense() {
  static const std::array<std::string, 8> TEXTS{"",       "a",  "P7",    "ひかり",
                                                "😀😀😀", "@[", "\t\n ", std::string(500, '9')};
  Input::sendText({dice_.among(TEXTS), dice_.oneIn(3), dice_.below(5)});
}

void RandomPlayer::changeWindow() {
  if (dice_.oneIn(3)) {
    const Point size{160.0 + dice_.below(1200), 280.0 + dice_.below(1200)};
    return SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), static_cast<int>(size.x), static_cast<int>(size.y));
  }
  Input::setActive(false);
  // A phone lets its applications sleep.
  if (dice_.oneIn(4)) Clock::step(dice_.below(60000));
}

}  // namespace vyx
