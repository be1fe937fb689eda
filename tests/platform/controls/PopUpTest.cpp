/*
 * Drives pop-ups, callouts and drags through simulated touches on a 640 by 1136 stage, then reads
 * back positions, hit tests, stage children and events. The first three tests use the plain stage
 * fixture. The drag tests share a fixture whose listeners append to one log string, so the order
 * of events is checked by comparing text; a test empties that log between its rounds.
 */
#include "platform/controls/dnd/DragDropManager.h"
#include "platform/controls/popup/Callout.h"
#include "platform/controls/popup/PopUpManager.h"
#include "platform/display/input/TouchEvent.h"
#include "support/platform/controls/BoxRow.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

using Side = Callout::Side;
using PopUps = DisplayTest;

TEST_F(PopUps, AModalOneTakesAllTouchesHoweverItLeaves) {
  const auto ground = show(make<Quad>(640, 1136));
  const auto lower = make<Quad>(100, 100);
  const auto upper = make<Quad>(100, 100);
  PopUpManager::addPopUp(lower, false);
  EXPECT_EQ(ground.get(), stage().hitTest({500, 500}));
  PopUpManager::addPopUp(upper, true, true);
  // Adding the same pop-up twice must count as once: a second overlay left behind would still
  // cover the lower one after the dispose below.
  PopUpManager::addPopUp(upper, true, true);
  // Centred on the stage: (640 - 100) / 2 = 270 and (1136 - 100) / 2 = 518.
  EXPECT_EQ(upper->position(), Point(270, 518));
  EXPECT_NE(lower.get(), stage().hitTest({50, 50}));
  EXPECT_FALSE(PopUpManager::isTopLevelPopUp(lower));

  // Disposed while still on the stage: its hold on touches must end here, before it is removed.
  upper->dispose();
  EXPECT_EQ(lower.get(), stage().hitTest({50, 50}));
  upper->removeFromParent();
  EXPECT_FALSE(PopUpManager::isPopUp(upper));
  // The ground is no pop-up, so this call must leave it on the stage, as the last check confirms.
  PopUpManager::removePopUp(ground);
  PopUpManager::removePopUp(lower, true);
  EXPECT_TRUE(lower->isDisposed());
  EXPECT_THAT(stage().children(), testing::ElementsAre(ground));
}

TEST_F(PopUps, ACalloutFollowsItsOriginOnTheFirstSideWithRoom) {
  const auto origin = make<Quad>(40, 40);
  const auto content = make<Quad>(200, 100);
  // The origin is not on the stage yet, so there is nothing to point at and the call throws.
  EXPECT_THROW(Callout::show(content, origin), Error);
  Callout::setStagePadding({.left = 30});
  const auto callout = Callout::show(content, show(origin, {300, 500}), {Side::Bottom, Side::Top});
  const auto arrow = make<Quad>(20, 13);
  callout->setArrowSkin(Side::Bottom, arrow, -3);
  // Below the origin: y is 500 + 40, and x is the origin's centre less half the content, 320 -
  // 100.
  EXPECT_THAT(content->getBounds(nullptr), isRect(220, 540, 200, 100));

  origin->setPosition(50, 1050);
  step();
  // Below, 1050 + 40 + 100 would pass the stage's end at 1136, so the top side is taken. The arrow
  // of 13 less the overlap of 3 puts the content at 1050 - 10 - 100 = 940. Centring would give x =
  // 70 - 100 = -30, which the left padding raises to 30.
  EXPECT_THAT(content->getBounds(nullptr), isRect(30, 940, 200, 100));
  EXPECT_THAT(arrow->getBounds(nullptr), isRect(60, 1037, 20, 13));
  origin->removeFromParent();
  EXPECT_TRUE(content->isDisposed());
  EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(PopUps, OnlyALaterTouchOutsideClosesACallout) {
  const auto origin = show(make<Quad>(40, 40), {300, 500});
  const auto content = make<Quad>(200, 100);
  const auto callout = make<Callout>();
  callout->closeOnTouchEndedOutside = true;
  // Both stay alive after a close, because the second round shows the same callout and content
  // again.
  callout->disposeOnSelfClose = callout->disposeContent = false;
  const auto closes = countEvents(*callout, Event::CLOSE);
  for (int use = 1; use <= 2; ++use) {
    // This touch begins before the callout is shown, so its end outside must not close it.
    press({10, 10});
    Callout::show(content, origin, Callout::sidesOf("top"), false, bindStatic([&] { return callout; }));
    lift({10, 10});
    tap(*origin);
    tap(*content);
    EXPECT_TRUE(callout->stage());
    tap({10, 10});
    // Already closed by the tap; closing again must not send a second CLOSE, or the count would
    // run ahead of the round.
    callout->close();
    EXPECT_EQ(*closes, use);
  }
  callout->dispose();
  EXPECT_FALSE(content->isDisposed());
}

struct Slot : Sprite, DropTarget {};

class Dragging : public DisplayTest {
protected:
  Dragging() {
    source->addEventListener(TouchEvent::TOUCH, bindStatic([this](Event& event) {
                               const Touch* touch = event.as<TouchEvent>().getTouch(*source, TouchPhase::Began);
                               if (touch) DragDropManager::startDrag(source, *touch, {}, avatar, {-5, -5});
                             }));
    source->addEventListener(DragDropEvent::DRAG_START,
                             bindStatic([this] { log += avatar->stage() ? "start " : "? "; }));
    source->addEventListener(DragDropEvent::DRAG_COMPLETE, bindStatic([this](Event& event) {
                               log += event.as<DragDropEvent>().isDropped ? "dropped" : "returned";
                             }));
    addSlot("no", 100, false);
    addSlot("yes", 200, true);
  }

  void addSlot(const std::string& name, double x, bool accepts) {
    const auto slot = show(make<Slot>(), {x, 0});
    // The quad gives the slot an area that a touch can hit.
    slot->addChild(make<Quad>(100, 100));
    for (const auto type : {DragDropEvent::DRAG_ENTER, DragDropEvent::DRAG_EXIT, DragDropEvent::DRAG_DROP}) {
      // The name is captured by copy, since the listener outlives the call that passed it.
      slot->addEventListener(type, bindStatic([=, this](Event& event) {
                               log += name + ":" + std::string(type) + " ";
                               if (accepts) DragDropManager::acceptDrag(event.target());
                             }));
    }
  }

  Ref<Quad> source = show(make<Quad>(100, 100));
  Ref<Quad> avatar = make<Quad>(50, 50);
  std::string log;
};

TEST_F(Dragging, TellsTheTargetsInOrderAndTheSourceLast) {
  drag({50, 50}, {250, 50});
  EXPECT_EQ(std::exchange(log, ""), "start no:dragEnter no:dragExit yes:dragEnter yes:dragDrop dropped");
  // The finger's last point plus the offset of (-5, -5) given at the start.
  EXPECT_EQ(avatar->position(), Point(245, 45));

  press({50, 50});
  // One jump from the source to the second slot, so the first is not entered on the way.
  moveTo({250, 50});
  lift({150, 50});
  EXPECT_EQ(std::exchange(log, ""), "start yes:dragEnter yes:dragExit no:dragEnter no:dragExit returned");

  press({50, 50});
  moveTo({250, 50});
  DragDropManager::cancelDrag();
  EXPECT_EQ(std::exchange(log, ""), "start yes:dragEnter yes:dragExit returned");
  lift({250, 50});
  EXPECT_EQ(log, "");
  EXPECT_FALSE(DragDropManager::isDragging());
  EXPECT_FALSE(avatar->stage());
}

TEST_F(Dragging, AListenerMayCancelIt) {
  // Child 0 is the source, shown by the field initialisers, so child 1 is the slot "no".
  // Cancelling inside its exit event must neither repeat that exit nor let the drag go on into
  // "yes".
  stage().getChildAt(1)->addEventListener(DragDropEvent::DRAG_EXIT, bindStatic(&DragDropManager::cancelDrag));
  drag({50, 50}, {250, 50});
  EXPECT_EQ(log, "start no:dragEnter no:dragExit returned");
}

}  // namespace
}  // namespace vyx
