/*
 * Drives drag and drop with simulated touches, one listener object standing on both the source's
 * and the target's side. It logs callbacks as a word plus the name of the event's target, so a
 * test can compare the whole order of events with a list. Its flags decide whether a drag may
 * start, whether a target accepts, and whether the source is removed on the drop. Taking the log
 * empties it, so a check covers what happened since the last one.
 */
#include "platform/controls/scroll/ScrollContainer.h"
#include "sorv/dnd/DragSourceComponent.h"
#include "sorv/dnd/DropTargetComponent.h"
#include "support/sorv/WidgetTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Referee : Object, DropTargetListener, DragSourceListener {
  bool dragEnter(DragDropEvent& event, DragSourceComponent& /*source*/) override {
    note("enter", event);
    return accepts;
  }
  void dragExit(DragDropEvent& event, DragSourceComponent& /*source*/) override { note("exit", event); }
  void dropped(DragDropEvent& event, DragSourceComponent& source) override {
    note("drop", event);
    // The source goes away inside the callback, so no "placed" or "missed" entry follows the
    // "drop".
    if (disposesSource) source.removeFromParent(true);
  }
  bool isDraggable(TouchEvent& /*event*/, DragSourceComponent& /*source*/) override { return allows; }
  void dragStarted(DragDropEvent& event, DragSourceComponent& /*source*/) override { note("start", event); }
  void dragCompleted(DragDropEvent& event, DragSourceComponent& /*source*/) override {
    note(event.isDropped ? "placed" : "missed", event);
  }

  void note(const std::string& what, const Event& event) {
    log.push_back(what + " " + dynamic_cast<DisplayObject&>(*event.target()).name());
  }
  std::vector<std::string> take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  bool accepts = true;
  bool allows = true;
  bool disposesSource = false;
};

template <class T>
Ref<T> component(const std::string& name) {
  auto made = make<T>();
  made->setName(name);
  made->setSize(100, 100);
  return made;
}

// GRIP lies 30, 70 inside the card and ON_SLOT in the middle of the slot; NOWHERE is below both.
constexpr Point GRIP(130, 170);
constexpr Point ON_SLOT(450, 150);
constexpr Point NOWHERE(300, 600);

/// A red card at 100, 100 and an empty slot at 400, 100.
class DragDropTest : public WidgetTest {
protected:
  DragDropTest() {
    card->addChild(make<Quad>(100, 100, RED));
    card->setDragSourceListener(referee.get());
    slot->setDropTargetListener(referee.get());
    step();
  }

  Ref<Referee> referee = make<Referee>();
  Ref<DragSourceComponent> card = show(component<DragSourceComponent>("card"), {100, 100});
  Ref<DropTargetComponent> slot = show(component<DropTargetComponent>("slot"), {400, 100});
};

TEST_F(DragDropTest, APictureOfTheSourceTravelsToATargetThatLightsUp) {
  press(GRIP);
  moveTo(GRIP + Point(1, 0));
  moveTo(NOWHERE);
  // The avatar hangs from the point where the drag began, not where the press was: GRIP plus 1 is
  // 31, 70 inside the card, and 300 - 31 = 269, 600 - 70 = 530.
  EXPECT_THAT(card->getAvatar()->bounds(), isRect(269, 530, 100, 100));
  EXPECT_THAT(pixelAt(270, 531), isColor(RED));
  moveTo(ON_SLOT);
  // This point is in the slot but clear of the avatar, which now spans 419 to 519 across and 80 to
  // 180 down.
  EXPECT_THAT(pixelAt(405, 195), isColor(0x808080));
  lift(ON_SLOT);
  EXPECT_THAT(pixelAt(405, 195), isColor(BLACK));
  EXPECT_THAT(referee->take(), ElementsAre("start card", "enter slot", "drop slot", "placed card"));
}

TEST_F(DragDropTest, AGivenCentredAvatarServesOneDrag) {
  const auto icon = make<Quad>(40, 40, GREEN);
  icon->setPosition(500, 500);
  card->setAvatarTexture(*icon);
  card->setAvatarOffsetCenter();
  // The first drag uses the icon, centred on the finger (300 - 20 = 280, 600 - 20 = 580) wherever
  // it stood before. That uses up icon and centring, so the second shows the card's picture at the
  // grip again.
  for (const auto& [bounds, color] :
       {std::pair(Rect(280, 580, 40, 40), GREEN), std::pair(Rect(269, 530, 100, 100), RED)}) {
    press(GRIP);
    moveTo(GRIP + Point(1, 0));
    moveTo(NOWHERE);
    EXPECT_EQ(card->getAvatar()->bounds(), bounds);
    EXPECT_THAT(pixelAt(NOWHERE.x, NOWHERE.y), isColor(color));
    lift(NOWHERE);
  }
}

TEST_F(DragDropTest, ACardThatLeavesItsListStopsItAndLightsTheTargetsOwnSkin) {
  card->removeFromParent();
  const auto list = show(make<ScrollContainer>(), {100, 100});
  const auto entry = make<DragSourceComponent>();
  entry->addChild(make<Quad>(100, 100, RED));
  list->setSize(200, 300);
  // Content 2000 high in a list 300 high leaves room to scroll.
  list->addChild(make<Quad>(10, 2000));
  list->addChild(entry);
  slot->setDragEnteredSkin(make<Quad>(100, 100, GREEN));
  step(2);

  press(GRIP);
  for (const double rise : {20, 40, 60}) moveTo(GRIP - Point(0, rise));
  EXPECT_TRUE(DragDropManager::isDragging() && list->isScrolling());
  // Already inside the slot, whose top is at 100. The position is read after this move, so the
  // remaining 40 points, the lift and the settling would shift a list that still followed the
  // finger or coasted.
  moveTo(ON_SLOT - Point(0, 40));
  const double stoppedAt = list->verticalScrollPosition();
  moveTo(ON_SLOT);
  EXPECT_THAT(pixelAt(405, 195), isColor(GREEN));
  lift(ON_SLOT);
  settle();
  EXPECT_EQ(list->verticalScrollPosition(), stoppedAt);
}

TEST_F(DragDropTest, WhatIsRefusedIsNeitherDraggedNorDropped) {
  tap(GRIP);
  referee->allows = false;
  drag(GRIP, ON_SLOT);
  referee->allows = true;
  card->setEnabled(false);
  drag(GRIP, ON_SLOT);
  EXPECT_EQ(stage().hitTest(GRIP), card.get());
  card->setEnabled(true);
  EXPECT_THAT(referee->take(), IsEmpty());

  // A target that refuses is still entered and left, but one with another format is not even
  // asked.
  referee->accepts = false;
  drag(GRIP, ON_SLOT);
  EXPECT_THAT(referee->take(), ElementsAre("start card", "enter slot", "exit slot", "missed card"));
  slot->setDragFormat("letters");
  drag(GRIP, ON_SLOT);
  EXPECT_THAT(referee->take(), ElementsAre("start card", "missed card"));
}

TEST_F(DragDropTest, AParentDecidesForAChildThatTakesNoDrops) {
  services.layoutTweens = {"enter_drop", "exit_drop"};
  // The tile has no listener and takes no drops, so the slot's listener answers, while the events
  // still name the tile as their target.
  slot->addChild(component<DragSourceComponent>("tile"));
  drag(GRIP, ON_SLOT);
  EXPECT_THAT(referee->take(), ElementsAre("start card", "enter tile", "drop tile", "placed card"));
  EXPECT_THAT(services.playedTweens, ElementsAre("enter_drop", "exit_drop"));
}

TEST_F(DragDropTest, ASourceCannotBeDroppedWhereItAlreadyLies) {
  const auto tile = component<DragSourceComponent>("tile");
  const auto sibling = component<DragSourceComponent>("sibling");
  slot->addChild(tile);
  slot->addChild(sibling);
  // The sibling takes no drops itself, which leaves the decision to the slot, and the tile already
  // lies there. Once the sibling accepts drops, it counts as a place of its own until it is
  // disabled.
  EXPECT_FALSE(tile->canDropTo(nullptr) || tile->canDropTo(tile.get()) || tile->canDropTo(slot.get()) ||
               tile->canDropTo(sibling.get()));
  EXPECT_TRUE(tile->canDropTo(card.get()));
  EXPECT_FALSE(card->canDropTo(make<DragSourceComponent>().get()));
  sibling->setAcceptDrop(true);
  EXPECT_TRUE(tile->canDropTo(sibling.get()) && sibling->canDropTo(slot.get()));
  sibling->setEnabled(false);
  EXPECT_FALSE(tile->canDropTo(sibling.get()));
}

TEST_F(DragDropTest, TheListenerAndTheSourceMayGoAwayMeanwhile) {
  const auto other = show(component<DragSourceComponent>("other"), {100, 300});
  referee->disposesSource = true;
  drag(GRIP, ON_SLOT);
  EXPECT_THAT(referee->take(), ElementsAre("start card", "enter slot", "drop slot"));

  press({150, 350});
  moveTo(ON_SLOT);
  // The fixture lets go of the listener while the drag hovers over the slot; the lift still has to
  // end the drag and put out the light.
  referee = nullptr;
  step();
  lift(ON_SLOT);
  EXPECT_FALSE(DragDropManager::isDragging());
  EXPECT_THAT(pixelAt(405, 195), isColor(BLACK));
}

}  // namespace
}  // namespace vyx
