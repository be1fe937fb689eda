/*
 * Places buttons on a screen, points the guide callout at them and checks where balloon and arrow
 * end up and when the balloon closes. The fixture builds the callout from its layout once per
 * test; show pushes it as a scene over the buttons and waits for the transition. Triggering a
 * button hides the balloon but the tests pop the scene themselves, which has to happen before the
 * next button is placed.
 */
#include "ui/menu/GuideCalloutUI.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "support/ui/UiTest.h"

namespace vyx {
namespace {

class GuideCalloutUITest : public UiTest {
protected:
  GuideCalloutUITest() {
    Engine::setupLayout("_GuideCallout",
                        bind([this](const Ref<BuiltLayout>& built) { callout = make<GuideCalloutUI>(built->root()); }));
    // The layout arrives through a callback, so the constructor steps until the callout exists;
    // the tests use it without a check.
    stepUntil([this] { return callout; });
  }

  /// A button on the screen below, whose triggers the test counts.
  Ref<ContainerButton> buttonAt(double x, double y) {
    // The button goes to whatever scene is on top at the time. Call this before show, or the
    // button lands in the callout's own scene.
    const auto button = make<ContainerButton>(nullptr);
    button->addChild(make<Quad>(100, 80, 0x3D3486));
    button->setPosition(x, y);
    button->addEventListener(Event::TRIGGERED, bind([this] { ++triggers; }));
    Engine::getTopScene()->addChild(button);
    return button;
  }
  void show(const Ref<DisplayObject>& control, const std::string& side, const std::string& text = {}) {
    GuideCalloutUI::showForTutorial(callout, control, side, text);
    stepUntil([this] { return Engine::getTopScene() == callout && !Engine::isSceneTransitioning(); });
    wait(0.3);
  }
  // Sends the event straight to the button, so no touch has to get through the callout's scene
  // above it.
  void trigger(const Ref<ContainerButton>& button) { button->dispatchEventWith(Event::TRIGGERED); }

  Ref<GuideCalloutUI> callout;
  int triggers = 0;
};

TEST_F(GuideCalloutUITest, ItPointsFromTheGivenSideAndAtTheCentreNearTheEdges) {
  struct Case {
    double x;
    std::string side;
    bool arrow;
    // A sign and not a distance: 0 is the exact middle of the balloon, 1 right of it and -1 left
    // of it.
    double arrowShift;
  };
  // The button is 100 wide, so x 270 puts its centre at 320, where the arrow stays in the
  // balloon's middle. At 600 the centre is 650 and at -20 it is 30, and the arrow has to leave the
  // middle towards the control.
  for (const Case& it : {Case{270, "top", true, 0},
                         {600, "top", true, 1},
                         {-20, "top", true, -1},
                         {270, "left", true, 0},
                         {270, "bottom", false, 0},
                         {270, "", false, 0}}) {
    SCOPED_TRACE(testing::Message() << it.side << " at " << it.x);
    const auto button = buttonAt(it.x, 500);
    show(button, it.side, "Over here");
    EXPECT_TRUE(callout->isShowing());
    EXPECT_EQ(callout->textField()->text(), "Over here");
    // For "bottom" and for an empty side the balloon shows without an arrow, which then has no
    // parent.
    ASSERT_EQ(static_cast<bool>(callout->arrow()->parent()), it.arrow);
    if (it.side == "top") {
      const double middle = callout->background()->width() / 2;
      const double x = callout->arrow()->x();
      EXPECT_TRUE(it.arrowShift == 0 ? x == middle : (it.arrowShift > 0 ? x > middle : x < middle)) << x;
    }
    if (it.side == "left") {
      EXPECT_NE(callout->arrow()->rotation(), 0);
    }
    trigger(button);
    EXPECT_FALSE(callout->isShowing());
    Engine::popScene(callout);
    // Until the pop has finished the callout may still be the top scene, and the next round's
    // button would be added to it.
    stepUntil([this] { return Engine::getTopScene() != callout && !Engine::isSceneTransitioning(); });
  }
}

TEST_F(GuideCalloutUITest, AtAControlWithoutRoomOnItsSideItTurnsToTheOtherAndNeitherCoversNorMissesIt) {
  struct Case {
    double x, y;
    std::string side;
    Callout::Side taken;
  };
  // A control at the screen's top (the deck editor's way back), one at its left edge, and the two with room.
  for (const Case& it : {Case{270, 500, "top", Callout::Side::Top},
                         {20, 4, "top", Callout::Side::Bottom},
                         {270, 500, "left", Callout::Side::Left},
                         {0, 500, "left", Callout::Side::Right}}) {
    SCOPED_TRACE(testing::Message() << it.side << " at " << it.x << ", " << it.y);
    const auto button = buttonAt(it.x, it.y);
    show(button, it.side, "Here!");
    wait(0.5);
    EXPECT_EQ(callout->takenSide(), it.taken);
    const Rect target = button->getBounds(nullptr);
    const Rect balloon = callout->background()->getBounds(nullptr);
    EXPECT_TRUE(balloon.intersection(target).isEmpty()) << "the balloon covers its control";
    // The arrow lies between the two, its tip at the control.
    const Point tip = callout->arrow()->getBounds(nullptr).center();
    const bool vertical = it.side == "top";
    // Both distances are taken from the tip, so their product is negative just when control and
    // balloon lie on opposite sides. With a tip at 450, a control at 540 and a balloon at 400 it
    // is 90 * -50. The axis follows the side asked for, as the opposite side shares it.
    const double toControl = vertical ? target.center().y - tip.y : target.center().x - tip.x;
    const double toBalloon = vertical ? balloon.center().y - tip.y : balloon.center().x - tip.x;
    EXPECT_LT(toControl * toBalloon, 0) << "the arrow does not lie between balloon and control";
    trigger(button);
    Engine::popScene(callout);
    stepUntil([this] { return Engine::getTopScene() != callout && !Engine::isSceneTransitioning(); });
  }
}

TEST_F(GuideCalloutUITest, AMoveKeepsOneBalloonAndAnOldTriggerStillClosesIt) {
  const auto first = buttonAt(100, 400);
  const auto second = buttonAt(400, 700);
  show(first, "top", "Here");
  const double wide = callout->background()->width();
  // Called on the callout itself while it shows: it moves to the second control without another
  // scene or balloon.
  callout->show(second, "top");
  EXPECT_EQ(callout->control(), second);
  EXPECT_EQ(callout->textField()->text(), "Here") << "an empty text keeps the last";
  EXPECT_EQ(callout->background()->width(), wide);
  EXPECT_EQ(callout->numChildren(), 1);

  // The callout now points at the second button, yet the first still closes it, as its listener
  // outlives the move.
  trigger(first);
  EXPECT_FALSE(callout->isShowing());
  callout->show(second, "top");
  // The first button's listener was used up by its earlier trigger, so this one leaves the balloon
  // open.
  trigger(first);
  EXPECT_TRUE(callout->isShowing()) << "a trigger fires once";
  trigger(second);
  EXPECT_FALSE(callout->isShowing());
  // Twice the first button and once the second: the test's own listeners hear the triggers that
  // the callout ignores too.
  EXPECT_EQ(triggers, 3);
}

TEST_F(GuideCalloutUITest, AControlOffTheStageIsRefused) {
  // Never added to a scene, so it has no place to point at. The refusal must leave the callout
  // hidden.
  const auto button = make<ContainerButton>(nullptr);
  EXPECT_ANY_THROW(callout->show(button, "top"));
  EXPECT_FALSE(callout->isShowing());
}

}  // namespace
}  // namespace vyx
