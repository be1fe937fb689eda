/*
 * Checks when touches and keys get through the engine: owners of locks and loading signs, loading
 * tips, handlers that throw or stop a touch, the back key, and the buttons a tutorial leaves
 * enabled. The fixture adds a stage-touch callback that counts, and tapArrives() taps once and
 * tells whether it was heard. That callback hears a touch ahead of the display tree, so some tests
 * add listeners to the top scene or the stage to see how far the same tap went on.
 */
#include "data/master/GameSetting.h"
#include "platform/display/Button.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/display/input/TouchEvent.h"
#include "platform/display/text/TextField.h"
#include "platform/display/texture/Texture.h"
#include "protocol/ResponseMismatchError.h"
#include "runtime/DialogTypes.h"
#include "support/engine/EngineTest.h"
#include "support/net/TestShell.h"

namespace vyx {
namespace {

struct EngineInput : EngineTest {
  EngineInput() { Engine::addTouchStageCallback(countTouch); }

  bool tapArrives() {
    touches = 0;
    tap(Point(300, 300));
    return touches > 0;
  }

  int touches = 0;
  Engine::TouchCallback countTouch = bind([this] { ++touches; });
};

TEST_F(EngineInput, ResumesWhenTheLastOwnerLetsGo) {
  Engine::lockTouchInput(this);
  Engine::showLoading("a");
  Engine::showLoading("a");
  Engine::showLoading(OwnerKey::of<Button>());
  // An owner is kept once: "a" was shown twice, yet one hide lets go of it, and the sign is gone
  // as soon as the Button key goes too.
  Engine::hideLoading(std::string("a"));
  EXPECT_TRUE(Engine::isLoadingShown());
  Engine::hideLoading(OwnerKey::of<Button>());
  EXPECT_FALSE(Engine::isLoadingShown());
  // The sign is gone but the lock held under `this` is not, so the tap is still swallowed.
  EXPECT_FALSE(tapArrives());
  Engine::unlockTouchInput(this);
  EXPECT_TRUE(tapArrives());

  Engine::switchScene(make<PlainScene>());
  waitFor("plain");
  // The callback from the fixture's constructor is no longer heard once the scene has been
  // switched.
  EXPECT_FALSE(tapArrives());
}

TEST_F(EngineInput, TipsOutlastAPlainShowAndAForcedHide) {
  Engine::showLoadingTips();
  Engine::showLoadingWithoutLock();
  Engine::hideLoadingForce();
  wait(1.1);
  EXPECT_TRUE(find("LoadingDialog/ColorTextField"));

  // With true the forced hide takes the tips too; the plain show after it brings none back, even
  // in 5 s.
  Engine::hideLoadingForce(true);
  Engine::showLoadingWithoutLock();
  wait(5);
  EXPECT_FALSE(find("LoadingDialog/ColorTextField"));
}

TEST_F(EngineInput, TipsBeginWithASeriesAndGoOnInOrder) {
  const auto& tips = GameSetting::def()->loadingTips;
  const auto shownTip = [&] {
    const std::string text = find("LoadingDialog/ColorTextField").as<TextField>()->text();
    return std::ranges::find_if(tips, [&text](const auto& tip) { return tip->message == text; }) - tips.begin();
  };
  for (int showing = 0; showing < 8; ++showing) {
    Engine::showLoadingTips();
    wait(1.1);
    const auto first = shownTip();
    EXPECT_EQ(tips[first]->id % 10, 0);
    wait(3.9);
    // 1.1 s and 3.9 s make 5 s, by when the next tip in the list has taken over; after the last
    // index the modulo leads back to 0.
    EXPECT_EQ(shownTip(), (first + 1) % std::ssize(tips));
    Engine::hideLoadingTips();
  }
}

TEST_F(EngineInput, AThrowingHandlerIsLoggedAndTheNextTouchArrives) {
  // Whether a touch went all the way up the display tree; the stage-touch callbacks hear every touch before that.
  int bubbled = 0;
  const EventListener reached = bind([&bubbled] { ++bubbled; });
  Display::stage().addEventListener(TouchEvent::TOUCH, reached);
  const EventListener broken = bind([] { throw Error("in a handler"); });
  Engine::getTopScene()->addEventListener(TouchEvent::TOUCH, broken);
  expectWarning("processTouches : in a handler");
  EXPECT_TRUE(tapArrives());
  // The throw on the top scene ends the dispatch before the touch bubbles up to the stage.
  EXPECT_EQ(bubbled, 0);
  Engine::getTopScene()->removeEventListener(TouchEvent::TOUCH, broken);
  EXPECT_TRUE(tapArrives());
  EXPECT_GT(bubbled, 0);
  // The listener refers to a local counter, so it has to leave the stage before the test returns.
  Display::stage().removeEventListener(TouchEvent::TOUCH, reached);
}

// Found by a player: a button that keeps its touch from its parents kept it from the stage too, and a balloon that
// closes at the next touch stayed open through a tap on such a button.
TEST_F(EngineInput, ATouchThatAButtonKeepsToItselfStillReachesTheStageCallbacks) {
  const EventListener keeping = bind([](Event& event) { event.stopPropagation(); });
  Engine::getTopScene()->addEventListener(TouchEvent::TOUCH, keeping);
  EXPECT_TRUE(tapArrives());
  Engine::getTopScene()->removeEventListener(TouchEvent::TOUCH, keeping);
}

// Found by a storm: a book that the player's record did not hold was refused as the tap opened it, and the list stayed
// under the loading sign with nothing to lead on.
TEST_F(EngineInput, ServerDataThatATapFindsUnfitEndsInTheErrorDialog) {
  TestShell shell;
  const EventListener opening = bind([] { throw ResponseMismatchError("no owned book"); });
  Engine::getTopScene()->addEventListener(TouchEvent::TOUCH, opening);
  expectWarning("processTouches : ResponseMismatchError: no owned book");
  tapArrives();
  EXPECT_THAT(shell.events, testing::ElementsAre("dialog " + std::to_string(DialogTypes::TYPE_ERROR) +
                                                 " <message.error.response_mismatch>"));
  shell.press(DialogTypes::RESULT_POSITIVE);
  EXPECT_EQ(shell.events.back(), "recover");
}

TEST_F(EngineInput, TheBackKeyNeverQuits) {
  int presses = 0;
  pressKey(Key::BACK);
  Engine::setHardwareBackKeyFunction(bind([&presses] { ++presses; }));
  pressKey(Key::BACK);
  pressKey(Key::MENU);
  // The first BACK had no function to call, and MENU does not call it, so just the second BACK
  // counts.
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(FrameLoop::isQuitting());
}

TEST_F(EngineInput, ATutorialDisablesAllButtonsButItsOwn) {
  const auto screen = make<Sprite>();
  const auto banner = make<Sprite>();
  const auto addButton = [](const Ref<Sprite>& parent) {
    const auto button = make<Button>(Texture::fromColor(8, 8));
    parent->addChild(button);
    return button;
  };
  screen->addChild(banner);
  const auto wanted = addButton(screen);
  const auto other = addButton(screen);
  const auto inBanner = addButton(banner);

  // The flag is the state given to the buttons not named, and the named ones get the opposite.
  // Naming a container, as `banner` here, covers the buttons inside it.
  Engine::setDisabledExceptSpecificButton(*screen, false, {wanted, banner});
  EXPECT_TRUE(wanted->enabled() && !other->enabled() && inBanner->enabled());
  Engine::setDisabledExceptSpecificButton(*screen, true, {wanted});
  EXPECT_TRUE(!wanted->enabled() && other->enabled());
}

}  // namespace
}  // namespace vyx
