/*
 * Builds particle clouds from small XML settings, advances them by chosen times and checks where
 * their particles are, how they look, when the cloud completes and how it blends. The tests share
 * one helper that parses the settings, listens for completion and starts the cloud. Positions and
 * colours are read from the vertices, four to a particle, and blending from drawn pixels. A
 * particle comes at the end of an emission interval, so at one a second the first is born at
 * second 1.
 */
#include "platform/display/particles/ParticleCloud.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

using testing::FloatNear;

class ParticleCloudTest : public DisplayTest {
protected:
  Ref<ParticleCloud> started(const std::string& attributes, const std::string& elements) {
    const Xml config = Xml::parse("<emitter " + attributes + ">" + elements + "</emitter>");
    auto cloud = make<ParticleCloud>(ParticleSettings::parse(config), nullptr);
    cloud->addEventListener(Event::COMPLETE, bind([this] { ++completions; }));
    cloud->start();
    return cloud;
  }

  // Corners 0 and 3 lie diagonally opposite, so their mean is the centre whatever the size or
  // rotation.
  static Point middleOf(ParticleCloud& cloud, int particle) {
    const auto corners = cloud.buildVertices().subspan(4 * particle, 4);
    return (corners[0].position() + corners[3].position()) * 0.5;
  }

  int completions = 0;
};

TEST_F(ParticleCloudTest, ParticlesMoveAsTheirTypeSays) {
  const std::tuple<const char*, const char*, Point> cases[] = {
      {"gravity", R"(<angle value="-90"/><speed value="100"/><gravity x="10" y="60"/>)", {5, -70}},
      {"gravity", R"(<speed value="100"/><radialAcceleration value="-40"/>)", {80, 0}},
      {"gravity", R"(<speed value="1000"/><tangentialAcceleration value="40"/>)", {1000, 20}},
      {"radial",
       R"(<angle value="45"/><maxRadius value="100"/><minRadius value="20"/><rotatePerSecond value="45"/>)",
       {0, 60}},
  };
  for (const auto& [type, elements, place] : cases) {
    const auto cloud = started(std::string(R"(emissionRate="1" type=")") + type + '"',
                               R"(<lifespan value="2"/>)" + std::string(elements));
    // After these two seconds the first particle is one second old. In the first case it has risen
    // 100 and fallen 60 / 2, which gives -70. In the last its angle has gone from 45 to 90 degrees
    // and its radius halfway from 100 to 20, which gives (0, 60).
    for (int i = 0; i < 200; ++i) cloud->advanceTime(0.01);
    EXPECT_NEAR((middleOf(*cloud, 0) - place).length(), 0, 0.6) << elements;
  }
}

TEST_F(ParticleCloudTest, LooksGoFromStartToEndAndChangesReachOnlyNewParticles) {
  const auto cloud = started(R"(emissionRate="1")", R"(<lifespan value="2"/><startSize value="10"/><endSize value="30"/>
      <endRotation value="180"/><endColor red="0" green="1" blue="1" alpha="0"/>)");
  cloud->advanceTime(1);
  cloud->settings.startColor = {0, 0, 1, 1};
  cloud->advanceTime(1);
  const auto corners = cloud->buildVertices();
  // At half its life the particle is 20 wide and turned by 90 degrees, which carries its first
  // corner from (-10, -10) to (10, -10).
  EXPECT_THAT(corners[0], testing::FieldsAre(FloatNear(10, 1e-3), FloatNear(-10, 1e-3), 0, 0, 0x80FFFF, 0.5));
  EXPECT_EQ(corners[4].color, 0x0000FF);
}

TEST_F(ParticleCloudTest, CompletesOnceWhenEmissionHasEndedAndNoneIsAlive) {
  const auto cloud = started(R"(capacity="5" emissionRate="100" duration="0.5")", "");
  // A quarter of a second at this rate would be 25 particles; the capacity stops them at 5.
  cloud->advanceTime(0.25);
  EXPECT_EQ(cloud->numParticles(), 5);
  cloud->advanceTime(0.5);
  EXPECT_FALSE(cloud->isEmitting());
  EXPECT_EQ(completions, 0);
  for (int i = 0; i < 3; ++i) cloud->advanceTime(1);
  EXPECT_EQ(completions, 1);

  // A new start makes the cloud ready to complete again, even when it is stopped before any time
  // has passed.
  cloud->start();
  cloud->stop();
  cloud->advanceTime(0.01);
  EXPECT_EQ(completions, 2);
}

TEST_F(ParticleCloudTest, AMovingEmitterLeavesAnEvenTrail) {
  const auto space = show(make<Sprite>(), {100, 100});
  const auto emitter = show(make<Sprite>(), {100, 130});
  const auto cloud = started(R"(emissionRate="10")", "");
  cloud->emitterObject = emitter;
  cloud->targetSpace = space;
  cloud->advanceTime(0.1);
  emitter->setX(140);
  // Two particles are born in this step, at its middle and its end, and take the emitter's place
  // at those moments: 20 and 40 along the way.
  cloud->advanceTime(0.2);
  for (const int i : {0, 1, 2}) EXPECT_NEAR((middleOf(*cloud, i) - Point(20 * i, 30)).length(), 0, 1e-3) << i;
}

TEST_F(ParticleCloudTest, BlendFactorsCountTheAlphaOnce) {
  show(make<Quad>(100, 100, 0x404040));
  // Red at half alpha over 0x40 gives 0x80 + 0x40 = 0xC0, then 0x80 + 0x20 = 0xA0, then half of
  // 0x40. Alpha counted twice would make the first 0x80.
  const std::pair<std::string, std::uint32_t> cases[] = {
      {R"(source="sourceAlpha" destination="one")", 0xC04040},
      {R"(source="one" destination="oneMinusSourceAlpha")", 0xA02020},
      {R"(source="destinationColor" destination="zero")", 0x200000}};
  for (const auto& [factors, color] : cases) {
    const auto cloud =
        started(R"(emissionRate="1")", R"(<startColor green="0" blue="0" alpha="0.5"/><blend )" + factors + "/>");
    show(cloud, {50, 50})->advanceTime(1);
    EXPECT_THAT(pixelAt(50, 50), isColor(color)) << factors;
    cloud->removeFromParent();
  }
}

}  // namespace
}  // namespace vyx
