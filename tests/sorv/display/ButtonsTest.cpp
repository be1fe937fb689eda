/*
 * Runs the same touch scenarios against ImageButton and ContainerButton, then checks what is
 * peculiar to one of them and to ToggleButton. The fixture puts a red button on the stage; tests
 * feed touches in with press, moveTo and lift, let the looks come to rest with settle, and compare
 * bounds, pixels, sounds and triggers. The trigger count carries on through a test unless it is
 * reset, so later expectations include earlier taps.
 */
#include <numbers>

#include "platform/controls/scroll/ScrollContainer.h"
#include "runtime/EngineCore.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ImageButton.h"
#include "sorv/display/ToggleButton.h"
#include "sorv/text/ColorTextField.h"
#include "support/sorv/WidgetTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point MIDDLE(200, 125);

/// A red button over 100, 100 to 300, 150.
template <class AnyButton>
class ButtonTest : public WidgetTest {
protected:
  ButtonTest() {
    button->setWidth(200);
    button->setHeight(50);
    button->setButtonType("OK");
    // Counting at the stage also catches the triggers of a button placed around this one, so one
    // tap may count twice.
    countTriggers(stage());
  }

  Ref<AnyButton> button = show(make<AnyButton>(Texture::fromColor(10, 10, RED)), {100, 100});
};

template <class AnyButton>
using BothButtons = ButtonTest<AnyButton>;
using ButtonClasses = testing::Types<ImageButton, ContainerButton>;
TYPED_TEST_SUITE(BothButtons, ButtonClasses);

TYPED_TEST(BothButtons, GrowAboutTheirMiddleAndTriggerWithTheirSound) {
  // Both sides grow by the same factor, 1.08 or 1.06: an ImageButton goes from 200 x 50 to 216 x
  // 54, so its left edge moves by 8 and its top by 2.
  const double growth = std::same_as<TypeParam, ImageButton> ? 16 : 12;
  this->button->setButtonType("LOUD");
  this->press(MIDDLE);
  this->settle();
  EXPECT_THAT(this->button->bounds(), isRect(100 - growth / 2, 100 - growth / 8, 200 + growth, 50 + growth / 4));
  this->lift(MIDDLE);
  this->settle();
  EXPECT_THAT(this->button->bounds(), isRect(100, 100, 200, 50));
  EXPECT_EQ(this->triggers, 1);
  EXPECT_THAT(this->services.sounds, ElementsAre("btn_ok"));
}

TYPED_TEST(BothButtons, LetAFingerStrayAndComeBack) {
  this->press(MIDDLE);
  // The finger may stray 51 points past the right edge at 300 but not 53, and coming back presses
  // the button again.
  this->moveTo({351, 125});
  EXPECT_EQ(this->button->state(), ButtonState::Down);
  this->moveTo({353, 125});
  EXPECT_EQ(this->button->state(), ButtonState::Up);
  this->moveTo(MIDDLE);
  EXPECT_EQ(this->button->state(), ButtonState::Down);
  this->moveTo({400, 125});
  this->lift({400, 125});
  EXPECT_EQ(this->triggers, 0);
  EXPECT_THAT(this->services.sounds, IsEmpty());
}

TYPED_TEST(BothButtons, NeverTriggerOnceTheirListHasScrolled) {
  const auto list = this->show(make<ScrollContainer>());
  list->setSize(400, 400);
  list->addChild(make<Quad>(10, 2000));
  list->addChild(this->button);
  const auto pressAndScroll = [&](double distance, bool fingerMoves) {
    list->setVerticalScrollPosition(0);
    this->press(MIDDLE);
    list->setVerticalScrollPosition(distance);
    // With a move, the list is back at 0 before the lift, so the press has to remember that it was
    // cancelled. Without one, no touch event arrives between the scroll and the lift.
    if (fingerMoves) {
      this->moveTo(MIDDLE + Point(1, 0));
      list->setVerticalScrollPosition(0);
      this->moveTo(MIDDLE);
    }
    this->lift(MIDDLE);
    return std::exchange(this->triggers, 0);
  };
  EXPECT_EQ(pressAndScroll(14, true), 0);
  EXPECT_EQ(pressAndScroll(14, false), 0);
  EXPECT_THAT(this->services.sounds, IsEmpty());
  EXPECT_EQ(pressAndScroll(13, true), 1);
}

TYPED_TEST(BothButtons, SoundButDoNotTriggerForACancelledTouch) {
  this->press(MIDDLE);
  this->point(PointerInput::CANCELLED, MIDDLE);
  EXPECT_EQ(this->triggers, 0);
  EXPECT_THAT(this->services.sounds, ElementsAre("btn_ok"));
}

TYPED_TEST(BothButtons, SettleWhenDisabledOrRemovedUnderAFinger) {
  this->press(MIDDLE);
  this->settle();
  this->button->setEnabled(false);
  this->lift(MIDDLE);
  this->settle();
  EXPECT_THAT(this->button->bounds(), isRect(100, 100, 200, 50));
  EXPECT_EQ(this->triggers, 0);

  this->button->setEnabled(true);
  this->press(MIDDLE);
  // Unlike above, the press is not settled first: the button leaves the stage two frames later and
  // must still return to its size.
  this->step(2);
  this->button->removeFromParent();
  this->settle();
  EXPECT_THAT(this->button->bounds(), isRect(100, 100, 200, 50));
}

TYPED_TEST(BothButtons, LeaveTheirLooksToTheLayoutsTweens) {
  // A layout with tweens of these names takes over the looks: the button does not grow, and when
  // disabled it turns neither half transparent nor grey.
  this->services.layoutTweens = {"pressed", "released", "disabled", "enabled"};
  this->button->setAlphaWhenDisabled(0.5);
  this->press(MIDDLE);
  this->settle();
  EXPECT_THAT(this->button->bounds(), isRect(100, 100, 200, 50));
  this->lift(MIDDLE);
  this->button->setEnabled(false);
  EXPECT_THAT(this->pixelAt(200, 125), isColor(this->RED));
  this->button->setEnabled(true);
  EXPECT_THAT(this->services.playedTweens, ElementsAre("pressed", "released", "disabled", "enabled", "released"));
}

TYPED_TEST(BothButtons, AreLeftAloneByAPassingMouseWhichSettlesAnAbandonedPress) {
  this->hover(MIDDLE);
  EXPECT_EQ(this->button->state(), ButtonState::Over);
  this->hover({10, 10});
  EXPECT_EQ(this->button->state(), ButtonState::Up);
  EXPECT_EQ(this->services.finishes, 0);

  // The state is set by hand with no touch behind it, so the button grows and the next hover has
  // to bring it back without a trigger.
  this->button->setState(ButtonState::Down);
  this->settle();
  this->hover(MIDDLE);
  this->settle();
  EXPECT_THAT(this->button->bounds(), isRect(100, 100, 200, 50));
  EXPECT_EQ(this->triggers, 0);
}

TYPED_TEST(BothButtons, ReachFurtherUpAndDownOnPhones) {
  EXPECT_EQ(this->button->hitTest({5, -1}), nullptr);
  EngineCore::platform = EngineCore::PLATFORM_IOS;
  // Points are in the button's own space, where it is 50 high. The reach gains 10 above and below
  // with the lower end excluded, so 59 hits and 60 misses; the sides gain nothing.
  for (const Point inside : {Point(5, -10), Point(5, 59)}) EXPECT_EQ(this->button->hitTest(inside), this->button.get());
  for (const Point outside : {Point(5, -11), Point(5, 60), Point(-1, 5)})
    EXPECT_EQ(this->button->hitTest(outside), nullptr);
}

TYPED_TEST(BothButtons, KeepTouchesFromAButtonAroundThemOnRequest) {
  const auto outer = this->show(make<ContainerButton>(Texture::fromColor(400, 400)));
  outer->addChild(this->button);
  this->tap(MIDDLE);
  EXPECT_EQ(this->triggers, 2);
  this->button->setStopPropagation(true);
  this->tap(MIDDLE);
  EXPECT_EQ(this->triggers, 3);
  // Even when disabled, the button keeps the touch from the outer one, so the count stays at 3.
  this->button->setEnabled(false);
  this->tap(MIDDLE);
  EXPECT_EQ(this->triggers, 3);
}

TYPED_TEST(BothButtons, MayBeDisposedByTheirOwnTrigger) {
  this->button->addEventListener(Event::TRIGGERED,
                                 bindStatic([this] { std::exchange(this->button, nullptr)->removeFromParent(true); }));
  this->tap(MIDDLE);
  this->settle();
  EXPECT_THAT(this->pixelAt(200, 125), isColor(this->BLACK));
}

using ImageButtonTest = ButtonTest<ImageButton>;

TEST_F(ImageButtonTest, ComposesAFaceThatOutlivesItsTexturesAndGreysIt) {
  const auto icon = Texture::fromColor(20, 80, GREEN);
  button->setTopImage(icon);
  // Passing null does not take the icon away: green is still expected below.
  button->setTopImage(nullptr);
  icon->dispose();
  // The stage changes size and back with the icon already disposed, so the face cannot be composed
  // from the icon's texture again.
  stage().setStageSize(320, 568);
  step();
  stage().setStageSize(640, 1136);
  step();
  EXPECT_THAT(pixelAt(188, 125), isColor(RED));
  EXPECT_THAT(pixelAt(191, 101), isColor(GREEN));
  // The icon is 80 high and centred on a button of 50, so it is cut at the button's top edge, y =
  // 100.
  EXPECT_THAT(pixelAt(200, 98), isColor(BLACK));

  button->setColor(0x808080);
  button->setEnabled(false);
  // The grey of a disabled button replaces its colour instead of multiplying it: green is 0xBE,
  // not 0xBE * 0x80 / 0xFF, which is about 0x5F. Enabling brings the colour back.
  EXPECT_THAT(pixelAt(200, 125), isColor(0x00BE00));
  button->setEnabled(true);
  EXPECT_THAT(pixelAt(200, 125), isColor(0x008000));
}

TEST_F(ImageButtonTest, AFaceDrawnAgainInPlaceKeepsNothingOfTheFormerIcon) {
  // On a clear background, whatever the face keeps of an earlier icon would show.
  button->setBackground(Texture::fromColor(10, 10, RED, 0));
  button->setTopImage(Texture::fromColor(160, 40, BLUE));
  step();
  EXPECT_THAT(pixelAt(130, 125), isColor(BLUE));
  // A list that recycles the button gives it another icon of another size; the face is the same size as before.
  button->setTopImage(Texture::fromColor(20, 20, GREEN));
  step();
  EXPECT_THAT(pixelAt(200, 125), isColor(GREEN));
  EXPECT_THAT(pixelAt(130, 125), isColor(BLACK));
  button->setWidth(100);
  step();
  EXPECT_THAT(pixelAt(150, 125), isColor(GREEN));
  EXPECT_THAT(pixelAt(120, 125), isColor(BLACK));
}

TEST_F(ImageButtonTest, TriggersWithoutShowingThePressOnRequest) {
  button->disableStateDown();
  press(MIDDLE);
  settle();
  EXPECT_THAT(button->bounds(), isRect(100, 100, 200, 50));
  lift(MIDDLE);
  EXPECT_EQ(triggers, 1);
}

using ContainerButtonTest = ButtonTest<ContainerButton>;

TEST_F(ContainerButtonTest, ItsBoundsFollowTurnedAndScaledAncestors) {
  // A 200 x 50 box turned by a quarter and halved: 25 wide and 100 high, left of the turned corner.
  auto board = show(make<Sprite>(), {400, 100});
  board->setRotation(std::numbers::pi / 2);
  board->setScale(0.5);
  board->addChild(button);
  button->setPosition(0, 0);
  EXPECT_THAT(button->getBounds(nullptr), isRect(375, 100, 25, 100));
  // And a turn by 45 degrees makes the box a diamond, whose middle is where a finger finds the button.
  board->setRotation(std::numbers::pi / 4);
  const Point middle = button->getBounds(nullptr).center();
  tap(middle);
  EXPECT_EQ(triggers, 1);
}

TEST_F(ContainerButtonTest, ARowIsCancelledByAQuickMoveButNotByASlowOne) {
  button->setTouchMovedCancel(true);
  // The slow drag ends 175 points below the button and still triggers, while the quick one of 5
  // points stays inside and does not: in this mode speed decides, not distance.
  drag(MIDDLE, {200, 325}, 50);
  EXPECT_EQ(triggers, 1);
  drag(MIDDLE, {200, 130}, 1);
  EXPECT_EQ(triggers, 1);
}

TEST_F(ContainerButtonTest, ItsCacheIsAGreyStillUnderTheLiveParts) {
  const auto still = make<Quad>(20, 20, GREEN);
  const auto live = make<ImageButton>(Texture::fromColor(20, 20, BLUE));
  const auto hiddenGroup = make<Sprite>();
  live->setX(50);
  hiddenGroup->setX(100);
  hiddenGroup->setVisible(false);
  hiddenGroup->addChild(make<ImageButton>(Texture::fromColor(20, 20)));
  for (const Ref<DisplayObject>& child : std::initializer_list<Ref<DisplayObject>>{still, live, hiddenGroup})
    button->addChild(child);

  // The cache is made while the button is fully transparent, and that alpha must not be baked into
  // it.
  button->setAlpha(0);
  button->setEnableWithDrawCache(false);
  button->setAlpha(1);
  // The still quad is already drawn into the cache, so hiding it changes nothing. The live button
  // is drawn over the cache where it stood when the cache was made, 150 to 170 on the stage,
  // despite its new x; only its visibility is followed, as the later hide shows.
  still->setVisible(false);
  live->setX(150);
  EXPECT_THAT(pixelAt(110, 110), isColor(0x00BE00));
  EXPECT_THAT(pixelAt(160, 110), isColor(BLUE));
  EXPECT_THAT(pixelAt(210, 110), isColor(0xBE0000));
  live->setVisible(false);
  EXPECT_THAT(pixelAt(160, 110), isColor(0xBE0000));

  button->setEnableWithDrawCache(true);
  EXPECT_THAT(pixelAt(110, 110), isColor(RED));
}

// Found on the world map: a disabled button's badge, which stands over its corner, was cut at the button's edges.
TEST_F(ContainerButtonTest, ItsCacheKeepsWhatReachesPastItsBox) {
  const auto badge = make<Quad>(20, 20, GREEN);
  badge->setPosition(190, -10);
  button->addChild(badge);
  button->setEnableWithDrawCache(false);
  EXPECT_THAT(pixelAt(295, 95), isColor(0x00BE00));
  EXPECT_THAT(pixelAt(295, 105), isColor(0x00BE00));
  EXPECT_THAT(pixelAt(150, 125), isColor(0xBE0000));
}

TEST_F(ContainerButtonTest, ItsCacheOutlivesTheTexturesInIt) {
  const auto icon = Texture::fromColor(20, 20, GREEN);
  button->addChild(make<Image>(icon));
  button->enableDrawCache();
  icon->dispose();
  stage().setStageSize(320, 568);
  // At 320 x 568 a point takes two pixels, so pixel 220, 220 is point 110, 110, on the icon. The
  // mask drops the alpha.
  EXPECT_THAT(screen()->getPixel32(220, 220) & WHITE, isColor(GREEN));
  tap(MIDDLE);
  EXPECT_EQ(triggers, 1);
}

// Compares green only, which tells white text from the red button: 255 against 0. Both bitmaps
// must have the same size, as the first one's pixel count indexes the second.
int largestDifference(const Bitmap& first, const Bitmap& second) {
  int largest = 0;
  for (std::size_t i = 0; i < first.pixels().size(); ++i)
    largest = std::max(largest, std::abs(first.pixels()[i].g - second.pixels()[i].g));
  return largest;
}

TEST_F(ContainerButtonTest, ItsCachedLabelIsAsSharpAsTheLiveOneAtEveryScale) {
  const auto label = make<ColorTextField>(180, 40);
  label->setText("Begin 冒険");
  label->setColor(WHITE);
  label->setPosition(7, 5);
  button->addChild(label);
  // At a scale of 0.75 this corner falls between pixels, at 75.75 and 77.25, where a cache off the
  // pixel grid would show as blur.
  button->setPosition(101, 103);
  for (const double scale : {0.75, 1.0, 2.0}) {
    button->enableDrawCache(true, true);
    stage().setStageSize(640 / scale, 1136 / scale);
    const auto cached = screen();
    button->enableDrawCache(false);
    const auto live = screen();
    EXPECT_LE(largestDifference(*cached, *live), 2) << scale;
    // The picture must differ strongly from an empty bitmap, or two screens without a label would
    // pass as equal.
    EXPECT_GT(largestDifference(*cached, Bitmap(640, 1136)), 128) << scale;
  }
}

using ToggleButtonTest = WidgetTest;

TEST_F(ToggleButtonTest, LightensWhilePressedAndReportsEachFlip) {
  const auto toggle = show(make<ToggleButton>());
  toggle->setDefaultTexture(Texture::fromColor(80, 80, RED));
  toggle->setSelectedTexture(Texture::fromColor(80, 80, BLUE));
  toggle->setIsToggle(false);
  std::vector<bool> reports;
  toggle->setToggleChangeCallback(bindStatic([&](bool selected) { reports.push_back(selected); }));
  step();

  press({40, 40});
  // A press adds 0x26 to the channels; red is already full and stays at 0xFF.
  EXPECT_THAT(pixelAt(40, 40), isColor(0xFF2626));
  lift({40, 40});
  EXPECT_THAT(pixelAt(40, 40), isColor(BLUE));
  toggle->setDefaultColorOffset(-0.5);
  tap(*toggle);
  EXPECT_THAT(pixelAt(40, 40), isColor(0x800000));
  EXPECT_THAT(reports, ElementsAre(true, false));
}

}  // namespace
}  // namespace vyx
