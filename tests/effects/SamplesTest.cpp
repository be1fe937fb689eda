/*
 * Puts the built sample game's skeletons, effects, particles and movies on a plain ground and
 * brings them to a chosen moment. Each test then passes the points where it expects something to
 * shoot(), which saves a screenshot, counts the changed pixels around each point and requires a
 * log without problems. What the pictures look like in detail is left to whoever views the saved
 * shots.
 */
#include <filesystem>

#include "base/BuiltFolder.h"
#include "effects/movie/MoviePlayer.h"
#include "effects/particle/Particle.h"
#include "effects/player/EffectPlayerManager.h"
#include "effects/skeleton/SkeletonModel.h"
#include "platform/display/Quad.h"
#include "support/base/LogCapture.h"
#include "support/effects/EffectsFixture.h"

namespace vyx {
namespace {

// Whatever is drawn in exactly this color counts as nothing drawn in shoot().
constexpr std::uint32_t GROUND = 0x1A1540;

/// The built sample game, with what the server holds laid over the package.
class EffectSamples : public EffectsFixture {
protected:
  EffectSamples() {
    using Copy = std::filesystem::copy_options;
    // The order matters: a file that is already there is skipped, so where both folders have one,
    // the package's stays.
    for (const std::string& area : {builtFolder("package/rsrc"), builtFolder("static/rsrc")})
      std::filesystem::copy(area, packageDir / "rsrc", Copy::recursive | Copy::skip_existing);
    // Shown before everything else, so it lies behind what the tests add.
    show(make<Quad>(640, 1136, GROUND));
  }

  Ref<SkeletonModel> model(const std::string& name, Point position) {
    auto model = show(make<SkeletonModel>(), position);
    model->load(name, {});
    // Loading takes some steps, and callers change the animation or reach into the children right
    // after this returns.
    stepUntil([&] { return model->isLoaded(); });
    return model;
  }

  /// Also checks that something is drawn around each of the places, and that nothing was missing.
  void shoot(const std::string& name, const std::vector<Point>& places) {
    saveShot("effects-" + name);
    const Ref<Bitmap> picture = screen();
    for (const Point place : places) {
      int drawn = 0;
      // A square of 100 by 100 pixels around the place: for (72, 100) it spans x 22 to 121 and y
      // 50 to 149. The mask leaves alpha out of the comparison.
      for (int i = 0; i < 100 * 100; ++i)
        drawn += (picture->getPixel32(int(place.x) - 50 + i % 100, int(place.y) - 50 + i / 100) & 0xFFFFFF) != GROUND;
      EXPECT_GT(drawn, 100) << name << " at " << place.x << ", " << place.y;
    }
    EXPECT_THAT(log.problems, testing::IsEmpty());
  }

  // As a member it is ready before the constructor's body runs, so problems during the setup count
  // too.
  LogCapture log;
};

TEST_F(EffectSamples, TheRig) {
  std::vector<Point> places;
  const std::pair<const char*, double> poses[] = {
      {"idle_loop", 0}, {"idle_speak_loop", 0.2}, {"attack", 0.26}, {"attacked", 0.08},
      {"joy", 0.2},     {"skill_loop", 0.3},      {"sad", 1},       {"die", 1},
      {"revival", 0.3}, {"appear", 0.1}};
  for (const auto& [animation, time] : poses) {
    const int index = static_cast<int>(places.size());
    const int row = index / 5;
    // Five in a row: index 7 is in row 1, column 2, at (72 + 2 × 124, 100 + 160) = (320, 260). The
    // index is taken before the place is added.
    const auto icon = model("book-1045-icon_l_skel", places.emplace_back(72 + index % 5 * 124, 100 + row * 160));
    icon->changeAnimation(animation, true);
    // Advances this one animation by hand, so every icon stands at its own moment although they
    // share a screen.
    icon->getChildAt(0).as<SkeletonAnimation>()->advanceTime(time);
  }
  model("book-1009-enemy_skel", places.emplace_back(170, 510));
  model("chara-5-bustup_skel", places.emplace_back(480, 510));
  model("chara-1-character_skel", places.emplace_back(320, 900));
  shoot("rig", places);
}

TEST_F(EffectSamples, MeshesConstraintsAndAnEffect) {
  // Where drawing is expected, which is not always where a model stands: "transform" is placed at
  // (160, 520) but looked for at (240, 500), and "path" at (480, 480) but looked for at (360,
  // 420). The last point is the effect's.
  std::vector<Point> places{{160, 170}, {480, 170}, {240, 500}, {360, 420}, {320, 900}};
  const std::pair<std::string, Point> samples[] = {
      {"mesh", {160, 170}}, {"ik", {480, 170}}, {"transform", {160, 520}}, {"path", {480, 480}}};
  for (const auto& [kind, place] : samples) {
    const auto sample = model("sample-" + kind + "_skel", place);
    sample->changeAnimation("def_loop");
    sample->show();
  }
  const auto effect = EffectPlayerManager::acquireEffectPlayer("efx-sample");
  show(effect, places.back())->start();
  stepMillis(550);
  shoot("skeletons", places);
}

TEST_F(EffectSamples, Emitters) {
  std::vector<Point> places;
  for (const char* name : {"fountain", "vortex", "flame", "twinkle"}) {
    const int row = static_cast<int>(places.size()) / 2;
    // The arguments are worked out before the place is added, so the sizes 0 to 3 give (160, 320),
    // (480, 320), (160, 800) and (480, 800).
    const auto particle = show(make<Particle>(), places.emplace_back(places.size() % 2 ? 480 : 160, 320 + row * 480));
    // Nothing here starts the emitter, so it has to start by itself once it has its name.
    particle->setAutoStart(true);
    particle->setParticleName(name);
  }
  stepMillis(1500);
  shoot("particles", places);
}

TEST_F(EffectSamples, Movies) {
  for (const auto& [kind, name] : {std::pair("small", "book-2090"), {"full", "book-1009"}}) {
    const auto player = show(make<MoviePlayer>());
    player->setup(name + std::string("-skillskit_movie"));
    step(5);
    player->play();
    stepMillis(1200);
    shoot(kind + std::string("-movie"), {{320, 320}});
    // Taken away so that it cannot show up in the next movie's picture.
    player->removeFromParent(true);
  }
}

}  // namespace
}  // namespace vyx
