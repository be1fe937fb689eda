/*
 * Exercises the scene stack: pushes, pops and switches, the covers and reveals around them, and
 * the layout on screens of other proportions. A change runs through cover, setup of the new scene,
 * adding it to the container, and reveal. Probe writes down the hooks it gets and, when slow,
 * holds its setup at half until the test calls its stored `report`. Tests let time pass with
 * step() or wait(), then compare hooks, displayed() and pixels. Those waits carry meaning: they
 * decide whether a change interrupts a cover, a setup or a reveal.
 */
#include <SDL2/SDL.h>

#include "base/StringUtil.h"
#include "base/TypeName.h"
#include "engine/ScreenSurround.h"
#include "platform/display/render/Painter.h"
#include "platform/host/Random.h"
#include "platform/host/Window.h"
#include "support/engine/EngineTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t GREEN = 0x00FF00;
constexpr Rect CORNER(0, 0, 100, 100);

/// Notes its hooks, and is ready when the test says so.
struct Probe : PlainScene {
  using PlainScene::PlainScene;
  using PlainScene::scenePermanent;

  std::vector<std::string> heard;
  // Kept from setupProgress so that a test can finish a slow setup later, or report once more
  // after it has finished.
  ProgressCallback report;
  bool slow = false;
  bool manual = false;
  bool tips = false;
  // Runs inside addedToContainer, for tests that throw or change the scene at that point; it is
  // called even when left empty.
  Action onAdded;

  void setupProgress(const ProgressCallback& onProgress) override {
    heard.emplace_back("setup");
    report = onProgress;
    onProgress(slow ? 0.5 : 1);
  }
  void setupProgressForPermanent(const ProgressCallback& onProgress) override {
    // The setup of a permanent scene that is pushed again; it leaves `report` as the first setup
    // set it.
    heard.emplace_back("again");
    onProgress(1);
  }
  void cancelSetup() override { heard.emplace_back("cancelled"); }
  void transitionCloseFinished() override { heard.emplace_back("covered"); }
  void addedToContainer() override {
    heard.emplace_back("added");
    onAdded();
  }
  void transitionOpenFinished() override { heard.emplace_back("revealed"); }
  bool needsManualTransition() const override { return manual; }
  bool needsLoadingTips() const override { return tips; }
};

Ref<Probe> slowScene(const char* name) {
  auto scene = make<Probe>(name);
  scene->slow = true;
  return scene;
}

std::string displayed() {
  std::vector<std::string> names;
  for (const auto& child : Engine::getSceneContainer().children()) {
    // Nameless children, such as the Quad under a modal scene or the Image of a captured cover,
    // are listed by their type.
    names.push_back(child->name().empty() ? typeName(typeid(*child)) : child->name());
  }
  return StringUtil::join(names, " ");
}

using SceneChange = EngineTest;

TEST_F(SceneChange, ASwitchCoversSetsUpAndRevealsInOrder) {
  const auto boot = Engine::getTopScene();
  const auto scene = slowScene("a");
  Engine::switchScene(scene);
  wait(0.25);
  // The cover takes 0.3 s. At 0.25 s the old scene must still be there and the new one untouched;
  // at 0.35 s the old one is disposed and the setup runs under the loading sign.
  EXPECT_TRUE(scene->heard.empty() && !boot->isDisposed());
  wait(0.1);
  EXPECT_TRUE(boot->isDisposed() && Engine::isLoadingShown() && Engine::isTouchInputLocked());
  EXPECT_EQ(scene->juggler->elapsedTime(), 0);

  // A lock that nobody takes back: the end of the setup clears it. The second report of 1 must not
  // add the scene twice.
  Engine::lockTouchInput("forgotten");
  scene->report(1);
  scene->report(1);
  EXPECT_FALSE(Engine::isLoadingShown() || Engine::isTouchInputLocked());
  wait(0.45);
  EXPECT_EQ(pixelAt(320, 500), 0U);
  wait(0.55);
  EXPECT_THAT(pixelAt(320, 500), isColor(0x231D52));
  EXPECT_THAT(scene->heard, ElementsAre("covered", "setup", "added", "revealed"));
}

TEST_F(SceneChange, ACapturedCoverFreezesWhatIsBelowAndItsPopRestoresItAtOnce) {
  const auto modal = make<Probe>("b", BaseScene::TYPE_MODAL, RED, CORNER);
  const auto cover = make<Probe>("c", BaseScene::TYPE_CAPTURED_COVER, GREEN, Rect(200, 0, 100, 100));
  Engine::pushScene(make<Probe>("free", BaseScene::TYPE_FREE, GREEN, CORNER));
  Engine::pushScene(modal);
  EXPECT_EQ(displayed(), "boot free Quad b");

  Engine::pushScene(cover);
  // Hidden only after the cover has taken its picture, so the red found at (50, 50) comes from the
  // still and not from the live scene.
  modal->setVisible(false);
  EXPECT_EQ(displayed(), "Image c");
  EXPECT_THAT(pixelAt(50, 50), isColor(RED));
  EXPECT_THAT(pixelAt(250, 50), isColor(GREEN));
  step();
  // Though replaced by the still on screen, the modal scene goes on in time.
  EXPECT_GT(modal->juggler->elapsedTime(), 0);

  const auto named = make<Probe>("other");
  named->addEventListener(Engine::REMOVED_SCENE_FROM_CONTAINER, bind([&] { named->heard.emplace_back("removed"); }));
  Engine::lockTouchInput(this);
  // `named` was never pushed, so the pop takes the top scene, the cover; the removal event still
  // goes to the scene that was named.
  Engine::popScene(named);
  EXPECT_EQ(displayed(), "boot free Quad b");
  EXPECT_TRUE(cover->isDisposed() && !Engine::isTouchInputLocked());
  EXPECT_THAT(named->heard, ElementsAre("removed"));
}

// Found by a storm: a tutorial's pointer laid over an open dialog was what the dialog's own close took away, and the
// dialog stayed on the stack, hidden and deaf, over the screen.
TEST_F(SceneChange, APopTakesTheSceneItNamesEvenWhenAnotherLiesOverIt) {
  const auto dialog = make<Probe>("dialog", BaseScene::TYPE_MODAL);
  const auto pointer = make<Probe>("pointer", BaseScene::TYPE_FREE);
  Engine::pushScene(dialog);
  Engine::pushScene(pointer);
  Engine::popScene(dialog);
  EXPECT_EQ(displayed(), "boot pointer");
  EXPECT_TRUE(dialog->isDisposed() && !pointer->isDisposed());
  EXPECT_EQ(Engine::getTopScene(), pointer);
  EXPECT_FALSE(Engine::isTouchInputLocked());
}

TEST_F(SceneChange, APermanentSceneIsKeptAndRefreshed) {
  const auto scene = make<Probe>("a", BaseScene::TYPE_MODAL);
  Engine::pushScene(scene);
  scene->scenePermanent = true;
  Engine::popScene();
  scene->heard.clear();
  Engine::pushScene(scene);
  // A scene popped while permanent is not set up from the start: the second push calls
  // setupProgressForPermanent, hence "again" where a first push has "setup".
  EXPECT_THAT(scene->heard, ElementsAre("covered", "again", "added", "revealed"));
}

TEST_F(SceneChange, ALaterSwitchCancelsThoseBeforeIt) {
  const auto boot = Engine::getTopScene();
  const auto covering = make<Probe>("covering");
  const auto loading = slowScene("loading");
  Engine::switchScene(covering);
  // Three frames are too few for the cover to close, so `covering` is cancelled without having
  // heard "covered" or "setup". `loading` gets a whole second and is cancelled in the middle of
  // its setup.
  step(3);
  Engine::switchScene(loading);
  wait(1);
  Engine::switchScene(make<Probe>("last"));
  loading->report(1);
  waitFor("last");

  EXPECT_THAT(covering->heard, ElementsAre("cancelled"));
  EXPECT_THAT(loading->heard, ElementsAre("covered", "setup", "cancelled"));
  EXPECT_TRUE(boot->isDisposed() && covering->isDisposed() && loading->isDisposed());
  EXPECT_EQ(displayed(), "last");
}

TEST_F(SceneChange, APriorityCoverOutlastsASwitchAndTheTipsStay) {
  const auto scene = make<Probe>("quest");
  scene->manual = scene->tips = true;
  // The switch starts once this cover has closed. As the cover is closed with true and the scene
  // asks for a manual transition, the scene hears "revealed" while the screen stays black, until
  // openTransition is called with true below.
  Engine::closeTransition(bind([&] { Engine::switchScene(scene); }), TransitionEffect::TYPE_WIPE, true);
  wait(0.6);
  saveShot("engine-wipe");
  wait(1.5);
  EXPECT_EQ(scene->heard.back(), "revealed");
  EXPECT_EQ(pixelAt(320, 200), 0U);
  EXPECT_TRUE(find("LoadingDialog/ColorTextField"));
  shot("engine-loading-tips");

  Engine::hideLoadingTips();
  Engine::openTransition({}, TransitionEffect::TYPE_WIPE, true);
  waitFor("quest");
  EXPECT_THAT(pixelAt(320, 200), isColor(0x231D52));
}

TEST_F(SceneChange, EveryEffectCallsBackOnceWhenItIsInterrupted) {
  for (int first = 1; first < TransitionEffect::MAX; ++first) {
    for (const int second : {TransitionEffect::TYPE_FADE, TransitionEffect::TYPE_WIPE}) {
      int calls = 0;
      const Action count = bind([&calls] { ++calls; });
      Engine::closeTransition(count, first);
      // Five frames are too few for a transition to end, so the next call cuts it short.
      step(5);
      Engine::openTransition(count);
      step(5);
      Engine::closeTransition(count, second);
      wait(1);
      EXPECT_EQ(pixelAt(320, 200), 0U) << first << " then " << second;
      Engine::openTransition(count);
      wait(1);
      EXPECT_THAT(pixelAt(320, 200), isColor(0x231D52)) << first << " then " << second;
      // Two closes and two opens: an interrupted transition calls back as well, and none twice.
      EXPECT_EQ(calls, 4);
    }
  }
}

TEST_F(SceneChange, ACoverThatTakesOverFromAPopsFadeCanBeLifted) {
  Engine::pushScene(make<Probe>("a", BaseScene::TYPE_MODAL));
  Engine::popScene(nullptr, TransitionEffect::TYPE_FADE);
  step(3);
  // The wipe comes three frames into the pop's fade. The pop still goes through, but the reveal is
  // now up to the caller: the screen stays black until openTransition.
  Engine::closeTransition({}, TransitionEffect::TYPE_WIPE);
  wait(1);
  EXPECT_EQ(displayed(), "boot");
  EXPECT_EQ(pixelAt(320, 200), 0U);
  Engine::openTransition();
  wait(1);
  EXPECT_THAT(pixelAt(320, 200), isColor(0x231D52));
}

TEST_F(SceneChange, PoppingASceneBeforeItIsReadyLiftsItsCover) {
  const auto scene = slowScene("a");
  Engine::pushScene(scene, TransitionEffect::TYPE_FADE);
  // Long enough for the cover to close and the setup to start, so the pop finds a half-ready scene
  // and has to cancel it and uncover boot.
  wait(0.5);
  Engine::popScene(scene);
  waitFor("boot");
  EXPECT_THAT(scene->heard, ElementsAre("covered", "setup", "cancelled"));
}

TEST_F(SceneChange, ADialogThatClosesLateDoesNotPopTheSceneThatReplacedIt) {
  const auto dialog = make<Probe>("dialog", BaseScene::TYPE_MODAL);
  Engine::pushScene(dialog);
  Engine::switchScene(make<Probe>("next"));
  step(3);
  // The switch has begun but has not covered the screen yet. The pop names a scene that the switch
  // is already replacing, so it must not take `next` off instead.
  Engine::popScene(dialog);
  waitFor("next");
  EXPECT_TRUE(dialog->isDisposed());
}

TEST_F(SceneChange, AnErrorInASceneEventLeavesTheScreenNeitherCoveredNorLocked) {
  expectWarning("in added");
  expectWarning("in refreshed");
  for (const bool pushes : {false, true}) {
    const auto scene = make<Probe>(pushes ? "pushed" : "switched");
    scene->onAdded = bind([] { throw Error("in added"); });
    scene->addEventListener(Engine::REFRESHED_SCENE_CONTAINER, bind([] { throw Error("in refreshed"); }));
    pushes ? Engine::pushScene(scene, TransitionEffect::TYPE_FADE) : Engine::switchScene(scene);
    waitFor(scene->name());
  }
}

TEST_F(SceneChange, APushedSceneThatSwitchesOnLeavesTheRevealToThatSwitch) {
  const auto scene = make<Probe>("a");
  scene->onAdded = bind([] { Engine::switchScene(slowScene("b")); });
  Engine::pushScene(scene);
  wait(1);
  // `b` is stuck at half its setup, so the reveal that belongs to the push of `a` must not uncover
  // the screen.
  EXPECT_TRUE(Engine::isScreenCovered());
  allowLock();
}

TEST_F(SceneChange, ASceneThatKeepsItsProgressCallbackIsFreedAllTheSame) {
  for (const bool slow : {false, true}) {
    auto scene = make<Probe>("a");
    scene->slow = slow;
    const Weak<Probe> watched = scene;
    // Hands over the test's only strong reference; the scene and the callback it stores must then
    // not keep each other alive, or `watched` would still find it.
    Engine::pushScene(std::exchange(scene, nullptr));
    Engine::popScene();
    step();
    EXPECT_FALSE(watched);
  }
}

// A closed dialog's display tree, pictures and all, was held until the reveal after its pop had ended, though its
// dispose had already cut the listeners that the removal is told to. A permanent one still hears of it.
TEST_F(SceneChange, APoppedSceneGoesAsTheRevealBeginsAndAPermanentOneHearsOfItsRemoval) {
  for (const bool permanent : {false, true}) {
    auto scene = make<Probe>("dialog", BaseScene::TYPE_MODAL);
    scene->scenePermanent = permanent;
    bool heard = false;
    scene->addEventListener(Engine::REMOVED_SCENE_FROM_CONTAINER, bindStatic([&heard] { heard = true; }));
    const Weak<Probe> watched = scene;
    Engine::pushScene(scene);
    Engine::popScene(std::exchange(scene, nullptr), TransitionEffect::TYPE_FADE);
    // Covered after 0.3 s; the reveal takes 0.4 s more.
    wait(0.4);
    ASSERT_TRUE(Engine::isScreenCovered());
    // About 0.1 s into the reveal a scene that is not permanent has already been freed, while a
    // permanent one is held until it has been told of its removal.
    EXPECT_EQ(static_cast<bool>(watched), permanent);
    wait(0.5);
    EXPECT_FALSE(Engine::isScreenCovered());
    EXPECT_EQ(heard, permanent);
    EXPECT_FALSE(watched);
  }
}

TEST_F(SceneChange, ASlowSetupOffersToWaitOnOrToRecover) {
  Engine::pushScene(slowScene("stuck"));
  wait(34.5);
  // The question comes between 34.5 s and 36.5 s after the push, and by then touch must be
  // unlocked, or it could not be answered.
  EXPECT_FALSE(shell.isAsking());
  wait(2);
  EXPECT_THAT(shell.events, ElementsAre("dialog 13 <message.connection.error.timeout>"));
  EXPECT_FALSE(Engine::isTouchInputLocked());

  shell.press(0);
  wait(36.5);
  // The recovery has to get through both a cover closed with true and a suspended engine, and
  // leave one scene on the stack.
  Engine::closeTransition({}, TransitionEffect::TYPE_WIPE, true);
  Engine::suspend(true);
  shell.press(1);
  waitFor("recovery");
  EXPECT_EQ(Engine::getScenes().size(), 1U);
}

TEST_F(SceneChange, AnyRunOfOverlappingChangesEndsWithASceneInViewAndInReach) {
  for (int round = 0; round < 150 && !HasFailure(); ++round) {
    std::vector<Ref<Probe>> scenes;
    std::string story;
    for (int change = 0; change < 4; ++change) {
      const int effect = Random::below(TransitionEffect::TYPE_WIPE + 1);
      const int kind = Random::below(8);
      const auto type = static_cast<BaseScene::Type>(Random::below(BaseScene::TYPE_FREE + 1));
      const auto& scene = scenes.emplace_back(make<Probe>("scene", type));
      scene->slow = Random::below(2) == 0;
      if (kind == 0) Engine::recoverScene();
      if (kind == 1 || kind == 2) Engine::switchScene(scene, effect);
      if (kind >= 3 && kind <= 5) Engine::pushScene(scene, effect);
      // Never the last scene, however many pops are still on their way.
      if (kind > 5 && std::ssize(Engine::getScenes()) > 1 + change) Engine::popScene(Engine::getTopScene(), effect);
      // Zero whenever the first factor is, so many changes follow each other without a frame
      // between; at most 2 * 19 = 38 frames pass.
      const int frames = Random::below(3) * Random::below(20);
      step(frames);
      story += StringUtil::format("kind %1 effect %2 slow %3 frames %4; ", kind, effect, scene->slow, frames);
    }
    for (int pass = 0; pass < 2; ++pass) {
      // Reporting goes round twice: a setup that begins only during the first wait takes its
      // report in the second pass.
      for (const auto& scene : scenes) scene->report(1);
      wait(0.8);
    }
    wait(0.6);
    EXPECT_FALSE(Engine::isScreenCovered() || Engine::isTouchInputLocked() || Engine::isLoadingShown()) << story;
    EXPECT_TRUE(Engine::containsSceneContainer(*Engine::getTopScene())) << story;
    // The root must be back to two children and no mask, so that no transition leaves anything of
    // itself behind.
    EXPECT_TRUE(Engine::getRoot().numChildren() == 2 && !Engine::getRoot().mask()) << story;
  }
}

struct WideScreen : EngineTest {
  WideScreen() : EngineTest({.width = 1536, .height = 2048}) {}
};

TEST_F(WideScreen, CentresTheCanvasBetweenBandsAndKeepsItsMarginsInAStill) {
  // 1536 x 2048 scaled to a height of 1136 gives a width of 1136 * 1536 / 2048 = 852. The 700
  // shown leave a band of 76 on each side, and the canvas, 640 wide, starts at (852 - 640) / 2 =
  // 106.
  EXPECT_EQ(Point(stage().stageWidth(), stage().stageHeight()), Point(852, 1136));
  EXPECT_THAT(Engine::getSceneBounds(), isRect(106, 0, 700, 1136));
  EXPECT_THAT(Engine::getRoot().mask()->bounds(), isRect(76, 0, 700, 1136));
  EXPECT_EQ(Engine::getCoordGlobal(*Engine::getTopScene()), Point());

  Engine::pushScene(make<Probe>("wide", BaseScene::TYPE_COVER_ALL, RED, Rect(-100, 0, 840, 1136)));
  Engine::pushScene(make<Probe>("cover", BaseScene::TYPE_CAPTURED_COVER, GREEN, CORNER));
  // The red runs from 106 - 100 = 6 to 846 on the stage, but shows only from 76 to 776. The points
  // lie 2 inside and 2 outside those edges, and are read from the still under the captured cover.
  for (const double x : {78, 774}) EXPECT_THAT(pixelAt(x, 500), isColor(RED));
  for (const double x : {74, 778}) EXPECT_THAT(pixelAt(x, 500), testing::Not(isColor(RED)));
  shot("engine-side-bands");
}

struct TallScreen : EngineTest {
  TallScreen() : EngineTest({.width = 1125, .height = 2436}) {}
};

TEST_F(TallScreen, CentresTheCanvasVerticallyBetweenBands) {
  // At a width of 640 the screen is 640 * 2436 / 1125, about 1386 tall, which leaves (1386 - 1136)
  // / 2 = 125 above and below the canvas.
  EXPECT_THAT(Engine::getSceneBounds(), isRect(0, 125, 640, 1196));
  EXPECT_THAT(Engine::getRoot().mask()->bounds(), isRect(0, 125, 640, 1136));

  Engine::pushScene(make<Probe>("tall", BaseScene::TYPE_COVER_ALL, RED, Rect(0, -100, 640, 1336)));
  for (const double y : {127, 1259}) EXPECT_THAT(pixelAt(320, y), isColor(RED)) << y;
  // Above and below the canvas lies the patterned wall: neither what the scene drew there nor the bare stage.
  for (const double y : {20, 123, 1263, 1380}) {
    // The red reaches from 25 to 1361 on the stage, so 123 and 1263 lie where the scene drew, and
    // 20 and 1380 beyond it.
    EXPECT_THAT(pixelAt(320, y), testing::AllOf(testing::Not(isColor(RED)), testing::Not(isColor(0, 1)))) << y;
  }
  shot("engine-tall-bands");
}

struct WidenedScreen : EngineTest {
  WidenedScreen() : EngineTest({.width = 1704, .height = 2272}) {}
};

// The fit is made once, for the first size: a window given wider proportions after it shows the stage scaled and
// centred. Beside the stage the bands' pattern goes on as the bands lay it, one tile on from the next, as a window wide
// from the start has it; and no bare black.
TEST_F(WidenedScreen, ShowsTheBandsPatternBesideTheStageAsTheBandsLayIt) {
  Engine::pushScene(make<Probe>("wide", BaseScene::TYPE_COVER_ALL, RED, Rect(-100, 0, 840, 1136)));
  // Half as tall: a point to a pixel, and 426 pixels of the window on each side of the stage.
  constexpr int WIDTH = 1704;
  constexpr int HEIGHT = 1136;
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), WIDTH, HEIGHT);
  step();
  ASSERT_THAT(Display::shownArea(), isRect(-426, 0, WIDTH, HEIGHT));
  Display::render();
  const auto picture = Display::painter().readBackBuffer(Rect(0, 0, WIDTH, HEIGHT));
  // Takes stage coordinates: x = -426 is the picture's first column and 1277 its last. The mask
  // drops the alpha.
  const auto at = [&picture](int x, int y) { return picture->getPixel32(426 + x, y) & 0xFFFFFF; };
  const auto tile = static_cast<int>(ScreenSurround::TILE.width);
  // Each column left of the stage shows what lies a tile further right, down to the left band (0 to 76); each right of
  // it what lies a tile further left, down to the right band (776 to 853). The pattern's figures are sparse, so whole
  // columns are compared.
  const auto differences = [&at](int x, int other) {
    // Counts the rows in which the two columns differ; 0 means that the pattern repeats exactly.
    int count = 0;
    for (int y = 0; y < HEIGHT; ++y) count += at(x, y) != at(other, y) ? 1 : 0;
    return count;
  };
  for (const int x : {-426, -300, -200, -125, -100, -80, -55}) EXPECT_EQ(differences(x, x + tile), 0) << x;
  for (const int x : {905, 930, 960, 1000, 1100, 1277}) EXPECT_EQ(differences(x, x - tile), 0) << x;
  for (const int y : {10, 500, 1130}) {
    for (const int x : {-426, -55, 905, 1277}) EXPECT_THAT(at(x, y), testing::Not(isColor(0, 1))) << x << ", " << y;
    EXPECT_THAT(at(426, y), isColor(RED));
  }
}

}  // namespace
}  // namespace vyx
