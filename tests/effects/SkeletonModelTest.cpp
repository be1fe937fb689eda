/*
 * Two tiny skeletons, "a-hero" and "a-dot", are written as text and run through SkeletonModel, its
 * skit variants and the group that holds several of them. A test usually gets its model from
 * shown(), which preloads the resource, hands it to setup() and shows the model at (100, 100). It
 * then changes animations, steps the clock and compares bone positions, pixels and callback
 * counts. Those numbers follow from the key times and offsets in HERO, so a change there moves the
 * expected values in many tests.
 */
#include "effects/player/EffectPlayer.h"
#include "effects/skeleton/SkeletonSkitModel.h"
#include "effects/skeleton/SkeletonSkitSprite.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/animation/Juggler.h"
#include "platform/display/texture/Texture.h"
#include "sorv/core/SorvGlobal.h"
#include "support/base/LogCapture.h"
#include "support/effects/EffectsFixture.h"
#include "support/net/TestShell.h"

namespace vyx {
namespace {

// The head rests 20 above the root, and the translate keys (time, x, y) are added to that. In
// "idle_loop" it goes from x 10 to 60 within 0.5 s, in "noLoop" it sinks by 50, and in "cast" it
// covers 100 in one second. The default face is 40 high and the "tall" one 90, so the height tells
// the skins apart.
constexpr std::string_view HERO = R"({
  "bones": [{"name": "root"}, {"name": "head", "y": -20}],
  "slots": [{"name": "face", "bone": "head", "attachment": "face"}],
  "skins": {"default": {"face": {"face": {"picture": "white", "width": 40, "height": 40}}},
            "tall": {"face": {"face": {"picture": "white", "width": 40, "height": 90}}}},
  "events": [{"name": "finish"}, {"name": "shake"}, {"name": "effect2"}],
  "animations": {
    "idle_loop": {"bones": {"head": {"translate": [[0, 10, 0], [0.5, 60, 0]]}}},
    "noLoop": {"bones": {"head": {"translate": [[0, 0, 0], [0.5, 0, 50]]}}},
    "exit": {"events": [[0.2, "finish"]]},
    "cast": {"bones": {"head": {"translate": [[0, 0, 0], [1, 100, 0]]}},
             "events": [[0, "effect2", "effect:fx,bone:head,x:10,y:-5"], [0, "effect2", "effect:pet,bone:head,fix:true"],
                        [0, "effect2", "effect:nobody"], [0.1, "shake", "repeat:3,x:8,y:0,time:0.5"]]}}})";

class SkeletonModelTest : public EffectsFixture {
protected:
  SkeletonModelTest() {
    writeSkeleton("a-hero", HERO);
    writeSkeleton("a-dot", R"({"bones": [{"name": "dot"}], "animations": {"blink": {}}})");
  }

  SkeletonResource preload(const std::string& name) {
    SkeletonResource resource;
    SkeletonModel::preload(name, bind([&](const SkeletonResource& loaded) { resource = loaded; }));
    // The callback writes into a local variable, so the function must not return before it has
    // come.
    stepUntil([&] { return static_cast<bool>(resource.skeleton); });
    return resource;
  }

  template <class Model = SkeletonModel>
  Ref<Model> shown(const std::string& name = "a-hero") {
    auto model = show(make<Model>(), {100, 100});
    model->setup(name, preload(name));
    model->show();
    return model;
  }

  // The action keeps a reference, so the counter must still exist whenever the action runs.
  Action counting(int& count) {
    return bind([&count] { ++count; });
  }
};

TEST_F(SkeletonModelTest, LoopsCompleteAtEveryPassAndReplacedAnimationsNever) {
  const auto model = shown();
  int passes = 0;
  int replaced = 0;
  int ends = 0;
  model->changeAnimation("noLoop", true, counting(replaced));
  model->changeAnimation("idle_loop", false, counting(passes));
  // First key of "idle_loop": 100 + 10 across and 100 - 20 down, with no trace of the animation it
  // replaced.
  EXPECT_THAT(model->getBonePositionAtName("head"), IsAt(110, 80));
  stepMillis(1600);
  // The current pass is played to its end first. Passes complete at 0.5, 1, 1.5 and 2 s, which
  // makes four, and then "noLoop" runs once until 2.5 s.
  model->appendAnimation("noLoop", 0, 0, counting(ends));
  stepMillis(2000);
  EXPECT_EQ(std::tuple(passes, replaced, ends), std::tuple(4, 0, 1));

  const std::int64_t drawn = Display::framesDrawn();
  step(10);
  EXPECT_EQ(Display::framesDrawn(), drawn) << "an animation that has ended asks for no more frames";
}

TEST_F(SkeletonModelTest, AMissingAnimationIsLoggedAndItsCallerWaitsNoLonger) {
  const LogCapture log;
  const auto model = shown();
  int played = 0;
  int queued = 0;
  model->changeAnimation("absent", false, counting(played));
  model->appendAnimation("absent_loop", 0, 0, counting(queued));
  EXPECT_EQ(std::tuple(played, queued), std::tuple(0, 0)) << "not from inside the call";
  step(2);
  EXPECT_EQ(std::tuple(played, queued), std::tuple(1, 1));
  // The state takes the name that was asked for last, even though no such animation exists.
  EXPECT_EQ(model->state(), "absent_loop");
  EXPECT_EQ(log.problems.size(), 2U);
  EXPECT_TRUE(log.has("no animation absent"));
}

TEST_F(SkeletonModelTest, AListenerMayDisposeItsModelAndADroppedModelLeavesTheClock) {
  Ref<SkeletonModel> model = shown();
  int calls = 0;
  model->changeAnimation("idle_loop", true, bind([&] {
                           ++calls;
                           // Empties the test's own reference first, so the model is removed and
                           // disposed inside its own callback with only a temporary left here to
                           // hold it.
                           std::exchange(model, nullptr)->removeFromParent(true);
                         }));
  // At this speed 5 ms already cover a whole pass of 0.5 s, so a single step may complete several.
  // Still only one call may come after the disposal.
  model->changeTimeScale(100);
  step(3);
  EXPECT_EQ(calls, 1);

  // Removed without being disposed and held by nobody here, the model must not stay behind in the
  // juggler.
  shown()->removeFromParent();
  step(2);
  EXPECT_TRUE(Juggler::global().isEmpty());
}

TEST_F(SkeletonModelTest, ALayoutsQueueWaitsForItsModelWhichStartsAsDescribed) {
  const auto queue = make<TaskQueue>();
  Ref<SkeletonModel> model;
  writeLayout("Stage", R"({"cls": "Sprite", "children": [{"cls": "sorv.display.SkeletonModel", "params":
      {"name": "m", "x": 100, "y": 100, "resourceName": "a-hero", "state": "idle_loop", "skin": "tall", "color": 65280}}]})");
  LayoutLoader::setupLayoutForTask(queue, "Stage", bind([&](const Ref<BuiltLayout>& layout) {
                                     model = show(layout->root())->getChildAt(0).as<SkeletonModel>();
                                     model->show();
                                   }));
  queue->startTask();
  // The queue may finish only when the model named in the layout has loaded, which the next line
  // relies on.
  stepUntil([&] { return queue->isFinished(); });
  ASSERT_TRUE(model->isLoaded());
  // 90 is the height of the "tall" skin; the default one would give 40.
  EXPECT_NEAR(model->getModelHeight(), 90, 1e-3);
  stepMillis(900);
  // 100 + 60 is the last key. A loop would be in its second pass by now, with the head further
  // left.
  EXPECT_THAT(model->getBonePositionAtName("head"), IsAt(160, 80)) << "played once";
  // 65280 is 0x00FF00, which tints the white picture green.
  EXPECT_THAT(pixelAt(160, 80), isColor(0x00FF00));

  model->setResourceName("");
  EXPECT_FALSE(model->isLoaded() || model->visible() || model->containsAnimation("idle_loop"));
}

TEST_F(SkeletonModelTest, OvertakenLoadsAreDroppedAndStillCount) {
  const auto queue = make<TaskQueue>();
  // Set before the loads begin, so that they are counted in this queue.
  SorvGlobal::setCurrentQueue(queue);
  const auto renamed = make<SkeletonModel>();
  const auto disposed = make<SkeletonModel>();
  // Loads "a-dot" ahead, so the name set last can be ready before the "a-hero" asked for earlier.
  // That late arrival must not replace it.
  preload("a-dot");
  renamed->setResourceName("a-hero");
  renamed->setResourceName("a-dot");
  disposed->setResourceName("a-hero");
  int loads = 0;
  disposed->load("a-hero", counting(loads));
  // Disposed with two loads under way. The callback must still come and the queue must still
  // finish, or whoever waits for them would hang.
  disposed->dispose();
  queue->startTask();
  stepUntil([&] { return queue->isFinished() && loads == 1; });
  EXPECT_THAT(renamed->getAniamtionStates(), testing::ElementsAre("blink"));
  // A second child would be a leftover of the overtaken "a-hero".
  EXPECT_EQ(renamed->numChildren(), 1);
  EXPECT_EQ(disposed->numChildren(), 0);
}

TEST_F(SkeletonModelTest, ADamagedFileEndsInTheDownloadDialogWhichCanRetry) {
  const LogCapture log;
  TestShell shell;
  // The file to damage, what is put in it and the message expected in the log.
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {"a-empty.atlas", "\n \n", "the atlas has no page"},
      {"a-outside.atlas", "../../secret.png\nsize 8 8", "outside the resources"},
      {"a-twice.atlas", "a-twice.png\n\na-twice.png", "a page twice"},
      {"a-short.skel", "", "end of data"}};
  for (const auto& [file, content, message] : cases) {
    const std::string name = file.substr(0, file.find('.'));
    // Writes a complete skeleton first, so that the one file overwritten next is the only thing
    // wrong.
    writeSkeleton(name, HERO);
    packageDir.write("rsrc/a/" + file, content);
    int loads = 0;
    SkeletonModel::preload(name, bind([&] { ++loads; }));
    stepUntil([&] { return shell.isAsking(); });
    EXPECT_TRUE(log.has(message) && loads == 0) << file;
    // Repairs the files before the dialog's first button is pressed. The retry then completes the
    // original preload, whose callback comes only now.
    writeSkeleton(name, HERO);
    shell.press(0);
    stepUntil([&] { return loads == 1; });
  }
}

TEST_F(SkeletonModelTest, ShowsSubstitutesAndSwappedTexturesAndTakesTouches) {
  const SkeletonResource hero = preload("a-hero");
  const auto substitute = make<SkeletonAnimation>(hero.skeleton, hero.state);
  const auto model = shown("a-dot");
  model->changeSkeleton(substitute);
  model->changeTexture(Texture::fromColor(10, 60, 0xFF0000), "face");
  // The face is centered on the head at (100, 80). The usual 40 pixels would reach up to y 60
  // only, the new 60 up to y 50, so y 55 is red just with the new texture.
  EXPECT_THAT(pixelAt(100, 55), isColor(0xFF0000));
  EXPECT_THROW(model->changeTexture(Texture::fromColor(1, 1), "face", "", "unknown"), Error);

  int triggers = 0;
  tap({100, 80});
  model->addTouchEvent(bind([&] { ++triggers; }));
  tap({100, 80});
  // Misses: the new texture is 10 wide and covers x 95 to 105. The first tap came before the
  // listener, so only the second counts.
  tap({120, 80});
  EXPECT_EQ(triggers, 1);

  // Without an argument the model goes back to its own skeleton. The substitute leaves the display
  // and the clock but is not disposed, since it belongs to the caller, who uses it again below.
  model->changeSkeleton();
  EXPECT_TRUE(model->existsBoneAtName("dot"));
  EXPECT_FALSE(substitute->isDisposed() || substitute->parent() || Juggler::global().contains(substitute));

  const auto empty = make<SkeletonModel>();
  empty->changeSkeleton(substitute);
  empty->changeAnimation("idle_loop");
  EXPECT_EQ(empty->state(), "idle_loop");
}

TEST(SkeletonUtil, TakesEventTextsApart) {
  EXPECT_EQ(SkeletonUtil::parsEventString(std::nullopt), std::nullopt);
  EXPECT_EQ(SkeletonUtil::parsEventString(""), (EventParam{{"", std::nullopt}}));
  // A repeated key keeps its last value, a second colon cuts off what follows it, and a key
  // without a colon has no value.
  EXPECT_EQ(SkeletonUtil::parsEventString("a:1,b:1:2,c,a:2"),
            (EventParam{{"a", "2"}, {"b", "1"}, {"c", std::nullopt}}));
}

TEST_F(SkeletonModelTest, SkitEventsStartFollowersAndShakeTheScreen) {
  // Gives the skit a scene container the test can watch, because the shake moves that container
  // and not the model.
  struct Services : SorvServices {
    Ref<DisplayObject> getSceneContainer() const override { return screen; }
    Ref<Sprite> screen = make<Sprite>();
  } services;
  SorvServices::install(&services);
  show(services.screen);
  const auto skit = shown<SkeletonSkitModel>();
  const auto effect = make<EffectPlayer>();
  const auto pet = make<SkeletonModel>();
  // Events find their followers by child name: "effect:fx" means this one, while "nobody" matches
  // no child and must do no harm.
  effect->setName("fx");
  pet->setName("pet");
  skit->addChild(effect);
  skit->addChild(pet);
  // A skit counts as loaded only when its child models are too.
  EXPECT_FALSE(skit->isLoaded());
  pet->setup("a-dot", preload("a-dot"));
  EXPECT_TRUE(skit->isLoaded());

  skit->changeAnimation("cast");
  // The event at time 0 fires within the call and brings the effect to the front, past the pet
  // that was added after it.
  EXPECT_EQ(skit->children().back(), effect);
  stepMillis(500);
  // Halfway through "cast" the head is at (50, -20), and the event's offset of (10, -5) gives (60,
  // -25).
  EXPECT_THAT(effect->position(), IsAt(60, -25));
  // With "fix:true" it stays where the bone was when the event fired.
  EXPECT_THAT(pet->position(), IsAt(0, -20));
  EXPECT_TRUE(TweenAnimator::isRunning(services.screen));
}

TEST_F(SkeletonModelTest, ASkitModelEndsItselfAndCanBeSetUpAgain) {
  const auto skit = shown<SkeletonSkitModel>();
  skit->changeAnimation("exit");
  stepMillis(300);
  // The "finish" event at 0.2 s made the skit leave its parent and let go of its resource.
  EXPECT_FALSE(skit->parent() || skit->isLoaded() || skit->isShown());

  int passes = 0;
  show(skit, {100, 100})->setup("a-hero", preload("a-hero"));
  skit->show();
  skit->changeAnimation("idle_loop", true, counting(passes));
  // Just past one pass of 0.5 s. The second has begun, so the head is back near x 110 and the
  // pixel below is white.
  stepMillis(520);
  EXPECT_EQ(passes, 1);
  EXPECT_THAT(pixelAt(110, 80), isColor(0xFFFFFF));
}

TEST_F(SkeletonModelTest, AGroupPlaysOnThoseThatCanAndEndsWithItsLastMember) {
  const auto group = show(make<SkeletonSkitSprite>());
  const auto first = shown<SkeletonSkitModel>();
  const auto second = shown<SkeletonSkitModel>();
  // Moves the members from the stage, where shown() put them, into the group.
  group->addChild(first);
  group->addChild(second);
  int ends = 0;
  group->finishedCallback = counting(ends);
  group->show();
  // A shown group keeps its members hidden until it has a state.
  EXPECT_FALSE(first->visible());
  group->setState("idle_loop");
  EXPECT_TRUE(first->visible() && second->isShown());

  first->changeAnimation("exit");
  stepMillis(300);
  // One member ending by itself only leaves the group; the group's own end waits for the last.
  EXPECT_EQ(std::tuple(group->numChildren(), ends), std::tuple(1, 0));
  group->changeAnimation("exit");
  stepMillis(300);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(group->isDisposed() && !group->parent());
}

}  // namespace
}  // namespace vyx
