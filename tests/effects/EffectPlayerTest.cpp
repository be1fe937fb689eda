/*
 * Checks effect players from their loading to their return to the pool, along with the emitters
 * and models they show. A test writes an effect as JSON, acquires its player from the manager,
 * starts it and steps the clock, then judges it by its children, by pixels on the stage and by the
 * number of completion events. Players and emitter settings are kept in pools shared between
 * acquisitions, so several tests play a second round to see that nothing of the first remains.
 */
#include "base/SequentialCallbacks.h"
#include "effects/particle/Particle.h"
#include "effects/player/EffectPlayerManager.h"
#include "effects/player/EffectPlayerWrapper.h"
#include "effects/skeleton/SkeletonModel.h"
#include "platform/display/Image.h"
#include "platform/display/animation/Juggler.h"
#include "sorv/core/SorvGlobal.h"
#include "support/base/LogCapture.h"
#include "support/effects/EffectsFixture.h"

namespace vyx {
namespace {

using Manager = EffectPlayerManager;

// The effect data is put inside braces already in the template, so callers pass bare members. The
// doubled braces are how the format string writes single ones.
std::string image(const std::string& name, const std::string& effectData, const std::string& tweens = "[]") {
  return fmt::format(R"({{"cls": "Image", "constructorParams": [{{"cls": "Texture", "textureName": "particle-dot"}}],
      "params": {{"name": "{}"}}, "effectData": {{{}}}, "tweenData": {}}})",
                     name, effectData, tweens);
}

// The name serves both as the child's name and as the emitter file to load, so it has to match one
// written by writeEmitter.
std::string emitter(const std::string& name, const std::string& mode, double until) {
  return fmt::format(R"({{"cls": "sorv.display.Particle", "effectData": {{"appearTime": 0, "disappearTime": {2}}},
      "params": {{"name": "{0}", "particleName": "{0}", "textureName": "particle-dot", "targetSpaceMode": "{1}"}}}})",
                     name, mode, until);
}

std::string player(const std::string& children, const std::string& params = "") {
  return fmt::format(R"({{"cls": "sorv.display.EffectPlayer", "params": {{{}}}, "children": [{}]}})", params, children);
}

// The later state is listed first on purpose: the player has to go by the times, start at 0 and
// loop at 0.5, and not by the order in the list.
const std::string MODEL = R"({"cls": "sorv.display.SkeletonModel", "params": {"name": "model", "resourceName": "a-box"},
    "effectData": {"appearTime": 0, "disappearTime": 1, "customParams": [
        {"state": {"name": "loop", "time": 0.5}}, {"state": {"name": "start", "time": 0}}]}})";

class EffectPlayerTest : public EffectsFixture {
protected:
  EffectPlayerTest() {
    writeEmitter("steady");
    writeEmitter("burst", R"(duration="0.1")");
    // The 20-pixel box shows which animation is running: start holds it 50 to the right and loop
    // 90, so with the player at x = 100 it is seen at 150 or at 190. Start lasts 9 seconds and
    // can't run out before the switch.
    writeSkeleton("a-box", R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "attachment": "white"}],
        "skins": {"default": {"s": {"white": {"width": 20, "height": 20}}}},
        "animations": {"start": {"bones": {"b": {"translate": [[0, 50, 0], [9, 50, 0]]}}},
                       "loop": {"bones": {"b": {"translate": [[0, 90, 0]]}}}}})");
    Manager::setup();
  }

  void writeEffect(const std::string& children) const {
    packageDir.write("rsrc/efx/efx-a.json",
                     R"({"version": "2.0", "layout": {"cls": "Sprite", "children": [)" + player(children) + "]}}");
  }

  /// The real player, loaded and on the stage at (100, 100).
  Ref<EffectPlayer> acquire(bool pooled = true) {
    Ref<EffectPlayer> effect;
    Manager::acquireEffectPlayer("efx-a", pooled, bind([&](const Ref<EffectPlayer>& loaded) { effect = loaded; }));
    stepUntil([&] { return static_cast<bool>(effect); });
    if (const auto wrapper = effect.as<EffectPlayerWrapper>()) effect = wrapper->wrappee;
    effect->addEventListener(EffectPlayer::EFFECT_COMPLETED, bind(&EffectPlayerTest::count));
    effect->setPosition(100, 100);
    effect->init(&stage());
    return effect;
  }

  void count() { ++completions; }

  int completions = 0;
};

TEST_F(EffectPlayerTest, ElementsComeAndGoOnTimeAndTheLastOneCompletesThePlayer) {
  writeEffect(image("late", R"("appearTime": 0.2, "disappearTime": 0.4)") + "," +
              image("fading", R"("appearTime": 0, "disappearTime": 0.5)",
                    R"([{"twname": "finish", "time": 0.5, "properties": {"alpha": 0}}])") +
              "," + emitter("burst", "self", 0.8));
  const auto effect = acquire(false);
  const auto late = effect->getChildByName("late");
  effect->start();
  // The colour is set while the late image is still hidden, and must reach it all the same.
  effect->changeColor(0xFF0000);
  EXPECT_EQ(late.as<Image>()->color(), 0xFF0000);
  // The steps end at 150, 300 and 450 ms, that is before, during and after the image's span of 200
  // to 400 ms.
  for (const bool visible : {false, true, false}) {
    stepMillis(150);
    EXPECT_EQ(late->visible(), visible);
  }
  // At 900 ms the emitter has stopped but its last particles are still alive, so the player isn't
  // complete until they have died out, by 1100 ms.
  stepMillis(450);
  EXPECT_EQ(completions, 0);
  stepMillis(200);
  EXPECT_EQ(completions, 1);
  // A player acquired without pooling is disposed when it completes, and it must leave nothing
  // running in the juggler.
  EXPECT_TRUE(effect->isDisposed() && !effect->parent());
  EXPECT_TRUE(Juggler::global().isEmpty());
}

TEST_F(EffectPlayerTest, APooledPlayerComesBackFromItsPoolFollowingNothing) {
  writeEffect(image("dot", R"("appearTime": 0, "disappearTime": 0.2)"));
  const auto effect = acquire();
  const auto leader = make<Sprite>();
  stage().addChild(leader);
  effect->setTransformationParent(leader.get());
  effect->start();
  stepMillis(400);
  ASSERT_EQ(completions, 1);
  // Completion sends a pooled player back for reuse, so unlike an unpooled one it must not be
  // disposed.
  EXPECT_FALSE(effect->isDisposed());
  // Its next user places it anew: it must not still follow the last one's anchor.
  const auto again = acquire();
  EXPECT_EQ(again, effect);
  EXPECT_EQ(again->transformationParent(), nullptr);
}

TEST_F(EffectPlayerTest, StartedBeforeItHasLoadedItShowsNothingAndThenStartsWhole) {
  writeEffect(image("dot", R"("appearTime": 0, "disappearTime": 1)") + "," + MODEL + "," +
              emitter("steady", "extra", 0.1) +
              R"(, {"cls": "Sprite", "effectData": {"appearTime": 0, "disappearTime": 1}, "children": [)" +
              image("", "") + "]}");
  // The model's load waits in this queue.
  const auto held = make<TaskQueue>();
  // The queue isn't started yet, so the model can't finish loading. This holds the effect between
  // having its player and being ready to play.
  SorvGlobal::setCurrentQueue(held);
  const auto space = show(make<Sprite>(), {0, 300});
  const auto standIn = Manager::acquireEffectPlayer("efx-a").as<EffectPlayerWrapper>();
  standIn->init(&stage(), space);
  standIn->movePos({0, 100}, {100, 100}, 0.1);
  standIn->start();
  standIn->addEventListenerToWrappee(EffectPlayer::EFFECT_COMPLETED, bind([this] { count(); }));
  stepUntil([&] { return static_cast<bool>(standIn->wrappee); });
  step(10);
  EXPECT_TRUE(SequentialCallbacks::empty());
  // The player is there but the model isn't, and the image must not appear ahead of it.
  EXPECT_EQ(pixelAt(104, 104), 0);

  held->startTask();
  // The emitter puts its particles into the extra space, so a first child there shows that the
  // effect has started.
  stepUntil([&] { return space->numChildren() == 1; });
  EXPECT_EQ(pixelAt(104, 104), 0xFFFFFF);
  EXPECT_EQ(pixelAt(150, 100), 0xFFFFFF);
  stepMillis(600);
  // After 600 ms the loop state, due at 500, has taken over and moved the box to 100 + 90.
  EXPECT_EQ(pixelAt(190, 100), 0xFFFFFF);
  stepMillis(500);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(space->numChildren() + standIn->numChildren(), 0);
}

TEST_F(EffectPlayerTest, APooledPlayerThatLeftTheStagePlaysWholeAgain) {
  writeEffect(MODEL + "," + emitter("steady", "parent", 0) + "," +
              image("blink", R"("appearTime": 0, "disappearTime": 0.1, "loop": true)"));
  const auto effect = acquire();
  for (const int round : {1, 2}) {
    effect->start();
    stepMillis(300);
    EXPECT_EQ(pixelAt(150, 100), 0xFFFFFF) << round;
    EXPECT_EQ(stage().numChildren(), 2) << "the particles live beside the player";
    stepMillis(2000);
    // The looping image has no end of its own, so finishAll has to end the round, here on a player
    // already off the stage. It must count one completion and take the particles away too.
    effect->removeFromParent();
    effect->finishAll();
    EXPECT_EQ(completions, round);
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_EQ(acquire(false), effect);
  }
  EXPECT_NE(acquire(), effect) << "it was in the pool only once";
}

TEST_F(EffectPlayerTest, APlayerOutlivesTheSpaceOfItsParticlesAndEmitsAgain) {
  writeEffect(emitter("steady", "extra", 0.5));
  for (const int round : {1, 2}) {
    const auto effect = acquire();
    const auto space = show(make<Sprite>());
    effect->setTargetSpace(space);
    effect->start();
    stepMillis(300);
    EXPECT_EQ(pixelAt(100, 100), 0xFFFFFF) << round;
    // The space is disposed while the emitter is still running. The player must complete
    // regardless, and the next round must emit into a new space.
    space->removeFromParent(true);
    stepMillis(300);
    EXPECT_EQ(completions, round);
  }
}

TEST_F(EffectPlayerTest, APlayerInALayoutStaysAndFinishingAlsoEndsNestedAndWaitingOnes) {
  const std::string dot = image("dot", R"("appearTime": 0, "disappearTime": 0.1)");
  const auto layout = load(R"({"version": "2.0", "layout": {"cls": "Sprite", "children": [)" +
                           player(dot + "," + player(dot, R"("inLayout": true)"), R"("inLayout": true)") + "]}}");
  const auto effect = show(layout->root())->getChildAt(0).as<EffectPlayer>();
  effect->addEventListener(EffectPlayer::EFFECT_COMPLETED, bind([this] { count(); }));
  for (const int round : {1, 2}) {
    effect->start();
    step();
    // Starting the outer player also starts the one nested in it.
    EXPECT_TRUE(effect->getChildAt(1).as<Sprite>()->getChildAt(0)->visible());
    stepMillis(300);
    // The images end after 100 ms, yet this player reports no completion by itself. It waits for
    // finishAll and then keeps its place in the layout.
    EXPECT_EQ(completions, round - 1);
    effect->finishAll();
    EXPECT_EQ(completions, round);
    EXPECT_TRUE(effect->parent());
  }

  // This emitter was given no name and so never loads. finishAll must end it as well instead of
  // waiting for it.
  effect->addChild(make<Particle>());
  effect->start();
  effect->finishAll();
  step(2);
  EXPECT_EQ(completions, 3);
  EXPECT_TRUE(Juggler::global().isEmpty());
}

TEST_F(EffectPlayerTest, ThePoolIsFilledAheadHandsOutFromBothEndsAndIsEmptied) {
  writeEffect(MODEL);
  const auto queue = make<TaskQueue>();
  Manager::prepareEffectPlayersForTask(queue, {"efx-a", "efx-a", "efx-a"});
  queue->startTask();
  stepUntil([&] { return queue->isFinished(); });
  step();
  const LogCapture log;
  const std::vector players{acquire(), acquire(), acquire()};
  // The three players made ahead cover the three requests, so none is created now.
  EXPECT_FALSE(log.has("acquireEffectPlayer create"));

  for (const auto& each : players) Manager::releaseEffectPlayer(each);
  // Released in order, the players form a row: a plain request takes the first and a request for a
  // task the last. Emptying the pool then disposes the middle one and spares those handed out.
  EXPECT_EQ(Manager::acquireEffectPlayer("efx-a"), players[0]);
  EXPECT_EQ(Manager::acquireEffectPlayerForTask(queue, "efx-a"), players[2]);
  Manager::disposeCache();
  EXPECT_TRUE(players[1]->isDisposed() && !players[0]->isDisposed());

  EXPECT_FALSE(Manager::acquireEffectPlayer("efx-a", true, bind([this] { count(); })).as<EffectPlayerWrapper>());
  Manager::disposeCache();
  step(3);
  EXPECT_EQ(completions, 0);
}

TEST_F(EffectPlayerTest, AnEmitterShowsOnceLoadedAndDiesOutOrClears) {
  const auto particle = show(make<Particle>(), {100, 100});
  // This makes the emitter use the colours set here in place of those in its file.
  particle->changeColor = true;
  particle->setStartColor(0x0000FF);
  particle->setEndColor(0x0000FF);
  particle->setParticleName("steady");
  particle->show();
  stepUntil([&] { return particle->isRunning(); });
  stepMillis(300);
  EXPECT_EQ(pixelAt(100, 100), 0x0000FF);

  particle->setRemoveCallback(bind([this] { count(); }));
  particle->hide();
  // Hiding stops the emission but lets the living particles fade, so the callback comes between
  // 300 and 600 ms later.
  stepMillis(300);
  EXPECT_EQ(completions, 0);
  stepMillis(300);
  EXPECT_EQ(completions, 1);

  // With this set, hide removes the particles at once. The count stays at 1, so the remove
  // callback isn't called a second time.
  particle->clearParticle = true;
  particle->show();
  stepMillis(300);
  particle->hide();
  EXPECT_EQ(std::tuple(particle->numChildren(), particle->system()->numParticles(), completions), std::tuple(0, 0, 1));
}

TEST_F(EffectPlayerTest, EmitterSettingsAreParsedOnceASceneAndTheirTextureIsConfined) {
  const auto sizeOf = [](const char* size) {
    const Xml config = Xml::parse(fmt::format(R"(<emitter><startSize value="{}"/></emitter>)", size));
    return make<ParticleSystem>(config, nullptr, "a")->settings.startSize.value;
  };
  EXPECT_EQ(sizeOf("0.1"), 0.1);
  // The settings are pooled by the name given, so the 5 isn't read while the first entry is there.
  // The value from the pool has been narrowed to a float, hence 0.1F and not 0.1.
  EXPECT_EQ(sizeOf("5"), 0.1F);
  ParticleSystem::disposeConfigPool();
  EXPECT_EQ(sizeOf("5"), 5);

  const LogCapture log;
  writeEmitter("outside", "", "../../secret.png");
  const auto particle = make<Particle>();
  particle->setAutoStart(true);
  particle->setParticleName("outside");
  // The texture path climbs out of its folder, so the load fails. The particle still counts as
  // loaded, which ends the wait, and its automatic start only logs that there is no data.
  stepUntil([&] { return particle->isLoaded(); });
  EXPECT_TRUE(log.has("[Particle] loading data failed : outside") && log.has("[Particle] data not loaded"));
}

}  // namespace
}  // namespace vyx
