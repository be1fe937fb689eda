/*
 * Sends raw pointer, wheel and key input through the display and checks which objects hear of it,
 * in which phases and how often. The fixture writes each touch event down as a short string and
 * counts the button triggers that bubble up to the stage, so a test can compare a whole sequence
 * at once. Input passes from the helpers to the current touch processor, which finds the target
 * and dispatches. One test puts in a processor of its own that can swallow touches.
 */
#include "platform/display/Button.h"
#include "platform/display/input/KeyboardEvent.h"
#include "platform/display/input/TouchProcessor.h"
#include "platform/display/input/WheelEvent.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;

// While locked, a batch ends here and the base never learns of it, so a finger pressed during the
// lock is unknown to the base when its later moves arrive.
class LockableProcessor : public TouchProcessor {
public:
  using TouchProcessor::TouchProcessor;

  bool locked = false;

protected:
  void processTouches(Touches touches) override {
    if (!locked) TouchProcessor::processTouches(touches);
  }
};

class Touching : public DisplayTest {
protected:
  Touching() {
    stage().addEventListener(Event::TRIGGERED, bind([this] { ++triggers; }));
  }

  /// Notes the phases of the object's touches in each event that it gets.
  void watch(const Ref<DisplayObject>& object, std::string name) {
    // The listener lives on the object it watches, so it captures a plain pointer and holds no
    // reference to its own owner.
    object->addEventListener(TouchEvent::TOUCH, bind([this, name, watched = object.get()](Event& event) {
                               // One letter for each touch, picked by the numeric value of its
                               // phase, so the letters must stay in the order of the enumerators.
                               // Two touches, one resting and one pressed, give "quad:SB".
                               std::string line = name + ":";
                               for (const Touch* touch : event.as<TouchEvent>().getTouches(*watched))
                                 line += "HBMSE"[static_cast<int>(touch->phase)];
                               heard.push_back(line);
                             }));
  }

  std::vector<std::string> heard;
  int triggers = 0;
};

TEST_F(Touching, ATouchStaysWithItsTargetAndItsFormerParents) {
  const auto parent = show(make<Sprite>());
  const auto quad = make<Quad>(50, 50);
  parent->addChild(quad);
  parent->setScale(2);
  watch(quad, "quad");
  watch(parent, "parent");
  Point movement;
  quad->addEventListener(TouchEvent::TOUCH, bind([&](Event& event) {
                           // Stopping the event only for moves is why the expected list has
                           // "quad:M" without a "parent:M".
                           if (const Touch* touch = event.as<TouchEvent>().getTouch(*quad, TouchPhase::Moved)) {
                             movement = touch->getMovement(*quad);
                             event.stopPropagation();
                           }
                         }));
  press({10, 10});
  moveTo({310, 30});
  // The release must still reach the quad and the parent it had when the touch began, though the
  // two are no longer connected.
  quad->removeFromParent();
  lift({310, 30});
  EXPECT_THAT(heard, ElementsAre("quad:B", "parent:B", "quad:M", "quad:E", "parent:E"));
  // The finger went 300 by 20 on the stage; in the quad's own space, under a parent scaled by 2,
  // that is 150 by 10.
  EXPECT_EQ(movement, Point(150, 10));
}

TEST_F(Touching, BatchesHoldOneChangeOfEachFingerAndEndWithAPressOrRelease) {
  watch(show(make<Quad>(100, 100)), "quad");
  // Finger 7 was never pressed, so its release is ignored. The second press closes a batch in
  // which finger 1 rests (SB). The second move of finger 1 cannot share a batch with its first, so
  // the first goes out alone (MS) and the second joins the release of finger 2 (ME).
  for (const PointerInput& input : {PointerInput{PointerInput::ENDED, {1, 1}, 7},
                                    {PointerInput::BEGAN, {1, 1}, 1},
                                    {PointerInput::BEGAN, {2, 2}, 2},
                                    {PointerInput::MOVED, {3, 3}, 1},
                                    {PointerInput::MOVED, {4, 4}, 1},
                                    {PointerInput::ENDED, {2, 2}, 2}}) {
    Input::sendPointer(input);
  }
  step();
  moveTo({5, 5}, 1);
  EXPECT_THAT(heard, ElementsAre("quad:B", "quad:SB", "quad:MS", "quad:ME", "quad:M"));
}

TEST_F(Touching, AButtonTriggersOnlyForAPressThatEndsNearIt) {
  const auto button = show(make<Button>(Texture::fromColor(100, 40), "OK"), {200, 200});
  hover({210, 210});
  EXPECT_EQ(button->state(), ButtonState::Over);
  EXPECT_EQ(Window::cursor(), Cursor::BUTTON);
  hover({10, 10});
  EXPECT_EQ(button->state(), ButtonState::Up);
  EXPECT_EQ(Window::cursor(), Cursor::AUTO);

  // The button spans 200 to 300 across. A release at 170 is 30 outside and still counts; one at
  // 100 is too far away.
  drag({210, 210}, {170, 210});
  EXPECT_EQ(triggers, 1);
  drag({210, 210}, {100, 210});
  // A press that starts outside does not trigger the button it is released on.
  drag({100, 210}, {210, 210});
  press({210, 210});
  // Losing activity ends the press, so the lift that follows triggers nothing.
  Input::setActive(false);
  lift({210, 210});
  button->setEnabled(false);
  tap(*button);
  EXPECT_EQ(triggers, 1);
}

TEST_F(Touching, AFingerTriggersAButtonUnderTheRestingMouse) {
  show(make<Button>(Texture::fromColor(100, 40), "OK"), {200, 200});
  hover({210, 210});
  // The finger has an id of its own, so the hovering mouse must neither take over its press nor
  // block it.
  press({250, 220}, 1);
  lift({250, 220}, 1);
  EXPECT_EQ(triggers, 1);
}

TEST_F(Touching, APressThatALockSwallowedReachesOnlyTheObservers) {
  const auto processor = make<LockableProcessor>(stage());
  Display::setTouchProcessor(processor);
  const auto button = show(make<Button>(Texture::fromColor(100, 40)));
  tap(*button);
  hover({10, 10});
  std::vector<DisplayObject*> observed;
  TouchProcessor::observers().add(bind([&](const Touch&, DisplayObject* hit) { observed.push_back(hit); }));
  processor->locked = true;
  press({10, 10});
  processor->locked = false;
  moveTo({11, 10});
  lift({11, 10});
  EXPECT_EQ(triggers, 1);
  // Observers get the press with the object under it even though the processor dropped it. The
  // move and the release belong to no known touch, so they come with null, and the button does not
  // trigger a second time.
  EXPECT_THAT(observed, ElementsAre(button.get(), nullptr, nullptr));
}

TEST_F(Touching, AThrowingListenerLosesOnlyItsBatch) {
  const auto quad = show(make<Quad>(100, 100));
  watch(quad, "quad");
  // Added after the watcher, so the watcher has noted the batch before the error is thrown.
  quad->addEventListener(TouchEvent::TOUCH, bind([] { throw Error("broken"); }));
  tap(*quad);
  EXPECT_THAT(heard, ElementsAre("quad:B", "quad:E"));
  // One error for the press and one for the release: the first failure must not stop the second
  // batch, nor leave the touch among the current ones.
  EXPECT_EQ(takeErrors().size(), 2U);
  EXPECT_TRUE(Display::touchProcessor().currentTouches().empty());
}

TEST_F(Touching, TheWheelBubblesFromUnderTheMouseAndKeysReachTheTree) {
  const auto list = show(make<Sprite>());
  list->addChild(make<Quad>(100, 100));
  double notches = 0;
  Key key = Key::OTHER;
  list->addEventListener(WheelEvent::WHEEL, bind([&](Event& event) { notches += event.as<WheelEvent>().delta.y; }));
  list->addEventListener(KeyboardEvent::KEY_DOWN,
                         bind([&](Event& event) { key = event.as<KeyboardEvent>().input.key; }));
  turnWheel({50, 50}, {0, 2});
  // This point is beside the quad, so the list hears nothing and the sum stays at 2 instead of 7.
  turnWheel({150, 50}, {0, 5});
  Input::sendKey({Key::ENTER});
  EXPECT_EQ(notches, 2);
  EXPECT_EQ(key, Key::ENTER);
}

}  // namespace
}  // namespace vyx
