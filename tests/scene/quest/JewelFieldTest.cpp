/*
 * Drives a letter-collecting quiz phase and its field of falling jewels frame by frame, and checks
 * what drops, what breaks and what is sent to the server. The fixture gives the field a picture
 * drawn in memory, start() hands the phase its quiz, and play() moves the game's clocks together.
 * Taps enter through touchAt and the server's words through deliver(), while the outcome is read
 * back from the field's jewel letters, shard sets and layers. Tests that tap or deliver must play
 * long enough for the drops first, since nothing falls before one interval has passed.
 */
#include <gmock/gmock.h>

#include "base/Xml.h"
#include "effects/player/EffectPlayer.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/texture/TextureAtlas.h"
#include "platform/host/Bitmap.h"
#include "platform/host/Random.h"
#include "platform/physics/Space.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxPacketConstants.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/collabo/CollaboCollectLettersExtended.h"
#include "scene/quest/jewel/PhysicsUtil.h"
#include "scene/quest/phase/CollaboCollectLettersPhase.h"
#include "sorv/text/PartialBitmapFont.h"
#include "support/scene/quest/CollaboFixture.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;
using testing::ElementsAre;

/// Six round jewels of 60 points in one picture, as the field's atlas gives them.
Ref<TextureAtlas> jewelAtlas(Ref<Bitmap>& picture) {
  // A disc of radius 26 in a 60-point cell covers columns 5 to 55, so transparent columns remain
  // on both sides and neighbouring jewels in the strip never touch.
  constexpr int SIDE = 60;
  // Handed back through the reference because setupAtlas wants the picture as well as the atlas
  // cut from it.
  picture = make<Bitmap>(SIDE * 6, SIDE);
  std::string description = "<atlas>";
  for (int i = 0; i < 6; ++i) {
    for (int y = 0; y < SIDE; ++y)
      for (int x = 0; x < SIDE; ++x)
        if ((x - 30) * (x - 30) + (y - 30) * (y - 30) < 26 * 26) picture->setPixel32(i * SIDE + x, y, 0xFFFFFFFF);
    // The number in the name and the x offset grow together: the region ending in 2 starts at x =
    // 120.
    description += "<region name=\"jem0@magicalstone_big" + std::to_string(i) + "\" x=\"" + std::to_string(i * SIDE) +
                   "\" y=\"0\" width=\"60\" height=\"60\"/>";
  }
  return TextureAtlas::fromBitmap(*picture, Xml::parse(description + "</atlas>"));
}

class JewelField : public CollaboFixture {
protected:
  JewelField() {
    // A fixed seed makes whatever is drawn from Random repeat from run to run, so the positions
    // and counts checked below stay the same.
    Random::seed(3);
    control->realPlayers = 4;
    phase = make<CollaboCollectLettersPhase>(*control, false);
    // The phase gets its layout before field() is first used, two lines further down.
    phase->onBuilt(quizLayout(4));
    Ref<Bitmap> picture;
    const Ref<TextureAtlas> atlas = jewelAtlas(picture);
    field()->setupAtlas(atlas, picture);
    control->current = phase.get();
  }
  // Outlines are cached by name in static storage, so they are dropped here; otherwise the next
  // test would be given shapes cut from this picture.
  ~JewelField() override { PhysicsUtil::dispose(); }

  CollaboCollectLettersExtended* field() const { return phase->getField().get(); }
  /// A quiz of "Sky?" and four short options; every letter of the question and one decoy scattered, none shown.
  void start(IntList tuning, std::int32_t limit = 20000) {
    auto data = make<CollectLettersData>();
    data->quiz = make<QuizData>();
    data->quiz->question = "Sky?";
    data->quiz->options = TextList{"Blue", "Red", "Gold", "Tan"};
    // The position serves as the letter's index, and the tests know a jewel by it: 1 carries "k",
    // and 40, past the question's four letters, carries "Q".
    for (std::int32_t position : {0, 1, 2, 3, 40}) {
      auto letter = make<ScatteredStringParam>();
      letter->index = position;
      letter->letter = position < 4 ? std::string(1, "Sky?"[position]) : "Q";
      data->scatteredString.push_back(letter);
    }
    // As the tests below use them, the four tuning numbers are the milliseconds between drops, the
    // most jewels at once, the cool-down in milliseconds after a counted tap, and the taps that
    // break a jewel.
    auto quizDef = def(CollaboQuizDef::TYPE_COLLECT_LETTERS, std::move(tuning));
    quizDef->quizLimitTime = limit;
    control->byEnemy = false;
    phase->start({false, quizDef, make<SkillDef>(), std::int32_t{0}, std::any(data)});
  }
  /// Game time, the phase's clock and the field's physics, in frames.
  void play(double seconds) {
    // The small tolerance absorbs rounding in the summed sixtieths: 0.1 s must give six frames,
    // not a seventh because the sum fell just short.
    for (double passed = 0; passed < seconds - 1e-9; passed += 1.0 / 60) {
      // Whole milliseconds, so this clock runs a little behind the other two: 33 frames are 0.55 s
      // to them but 528 ms here.
      EngineCore::elapsed = 16;
      advance(1.0 / 60);
      field()->stepFrame(1.0 / 60);
    }
  }
  // Asked for anew at every tap, because a jewel moves between frames.
  Point jewelOnStage(std::size_t jewel) const { return field()->jewelPosition(jewel); }

  Ref<CollaboCollectLettersPhase> phase;
};

TEST_F(JewelField, AStartWithoutItsQuizIsAMismatchAndPutsNoFieldOnTheStage) {
  const auto quizDef = def(CollaboQuizDef::TYPE_COLLECT_LETTERS, {500, 2, 300, 3});
  const int layers = Display::stage().numChildren();
  // Three ways to lack a quiz: no value, a value of another type, and the right record with its
  // quiz left null.
  for (std::any data : {std::any{}, std::any(Value(IntList{1})), std::any(make<CollectLettersData>())}) {
    EXPECT_THROW(phase->start({false, quizDef, make<SkillDef>(), std::int32_t{0}, data}), ResponseMismatchError);
  }
  // A refused start must leave the stage as it was, so the number of layers is compared with the
  // one taken before.
  EXPECT_EQ(Display::stage().numChildren(), layers);
}

TEST_F(JewelField, TheSpawnerDropsEveryIntervalUpToTheMostAtOnceAndCountsItsCalls) {
  start({500, 2, 300, 3});
  // 27 frames, just short of the 500 ms interval.
  play(0.45);
  EXPECT_EQ(field()->jewelCount(), 0u) << "the first drop waits one interval";
  play(0.1);
  EXPECT_EQ(field()->jewelCount(), 1u);
  // This brings the total to 2.05 s, which holds four intervals: the calls at 0.5 and 1.0 s drop a
  // jewel each, and those at 1.5 and 2.0 s find the field full.
  play(1.5);
  EXPECT_EQ(field()->jewelCount(), 2u) << "no more than dropNum at once";
  EXPECT_THAT(field()->jewelLetters(), ElementsAre(0, 1));
  EXPECT_EQ(field()->spawnerCalls(), 4u) << "the calls made while full are used up";
  // Each jewel shows its own letter of the quiz's font, centred on the jewel that carries it.
  for (std::size_t jewel = 0; jewel < 2; ++jewel) {
    const BitmapChar* glyph = field()->letterFont()->getChar(U"Sk"[jewel]);
    ASSERT_NE(glyph, nullptr);
    const Ref<Image> letter = field()->jewelLetterImage(jewel);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->texture(), glyph->texture) << jewel;
    // Half of the space left in the 60-point cell: a glyph 20 wide would sit at x = 20.
    EXPECT_EQ(letter->position(), Point((60 - glyph->width()) / 2, (60 - glyph->height()) / 2)) << jewel;
  }
}

TEST_F(JewelField, ThreeCountedTapsBreakAJewelAndATapWithinTheCoolDownIsIgnored) {
  start({500, 1, 300, 3});
  play(0.55);
  ASSERT_EQ(field()->jewelCount(), 1u);
  const auto tapJewel = [&] { field()->touchAt(jewelOnStage(0)); };
  tapJewel();
  play(0.2);
  tapJewel();  // within 300 ms of the counted tap
  play(0.15);
  // This tap comes 350 ms after the counted one but only 150 ms after the ignored one, so it
  // counts only because an ignored tap does not restart the cool-down.
  tapJewel();
  play(0.35);
  EXPECT_THAT(field()->jewelLetters(), ElementsAre(0)) << "two counted taps so far";
  EXPECT_TRUE(control->sentOf(P::QUEST_C_COLLECT_LETTER).empty());
  tapJewel();
  EXPECT_EQ(field()->jewelCount(), 0u) << "the third breaks it without waiting for the server";
  // One packet for three counted taps, carrying the entry's index and not its letter.
  EXPECT_THAT(control->sentOf(P::QUEST_C_COLLECT_LETTER), ElementsAre(ElementsAre(0)));
  EXPECT_EQ(field()->shardSetCount(), 1u);
  play(1.05);
  EXPECT_EQ(field()->shardSetCount(), 0u) << "shards are gone a second after the break";

  // The server's word on this player's own collection leaves the field as it is: in gallery mode too, that player's
  // collections are the watched player's.
  play(0.5);
  EXPECT_THAT(field()->jewelLetters(), ElementsAre(1)) << "the next entry drops in its place";
  // The payload is the player, then the letter's index. Letter 1 is lying on the field at this
  // moment, so a wrongly handled message would break it.
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {0, 1}));
  EXPECT_THAT(field()->jewelLetters(), ElementsAre(1));
}

TEST_F(JewelField, AnotherPlayersCollectionBreaksItsJewelAndADecoyThrowsNoShards) {
  start({100, 5, 300, 3});
  // Five drops at 100 ms need 0.5 s; the rest is margin.
  play(0.55);
  ASSERT_EQ(field()->jewelCount(), 5u);
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {2, 1}));
  EXPECT_THAT(field()->jewelLetters(), ElementsAre(0, 2, 3, 40));
  EXPECT_EQ(field()->shardSetCount(), 1u);
  // Read before the break, as the jewel's position is gone afterwards. With letter 1 taken the
  // list has closed up, so the decoy is now at place 3 instead of 4.
  const Point decoy = field()->jewelPosition(3);
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {3, 40}));
  EXPECT_THAT(field()->jewelLetters(), ElementsAre(0, 2, 3));
  EXPECT_EQ(field()->shardSetCount(), 1u) << "a decoy breaks without shards";
  // Both breaks play their effect where their jewel was, the decoy's too.
  const auto& effects = field()->getEffectLayer()->children();
  ASSERT_EQ(effects.size(), 2u);
  const auto decoyEffect = effects[1].as<EffectPlayer>();
  ASSERT_TRUE(decoyEffect);
  EXPECT_EQ(decoyEffect->effectName, "efx-JemCrash");
  EXPECT_EQ(decoyEffect->position(), decoy);
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {3, 77}));
  EXPECT_EQ(field()->jewelCount(), 3u) << "a letter without a jewel changes nothing";

  // The collected letter flies to its place and shows there.
  EXPECT_FALSE(phase->isShown(1));
  // Long enough for the flight to end. Letter 0 was not collected, so its place must still be
  // empty.
  play(1.2);
  EXPECT_TRUE(phase->isShown(1));
  EXPECT_FALSE(phase->isShown(0));
}

TEST_F(JewelField, NoJewelLeavesTheFieldAfterALongFrame) {
  start({100, 5, 300, 3});
  play(0.55);
  ASSERT_EQ(field()->jewelCount(), 5u);
  // A whole second in a single step, where a falling body could jump past a wall that short steps
  // would let it hit.
  field()->stepFrame(1);
  const double height = EngineCore::designHeight;
  for (std::size_t i = 0; i < field()->jewelCount(); ++i) {
    const Point at = jewelOnStage(i);
    EXPECT_GT(at.x, 0) << i;
    EXPECT_LT(at.x, EngineCore::designWidth) << i;
    EXPECT_GT(at.y, 0) << i;
    // The lowest hundred points of the design height are out of bounds too, not just what lies
    // below the screen.
    EXPECT_LT(at.y, height - 100) << i;
  }
}

TEST_F(JewelField, TheResultHidesTheFieldAndTheFinishClearsIt) {
  start({100, 5, 300, 3});
  play(0.35);
  EXPECT_TRUE(field()->getBodyLayer()->stage());
  // The result only makes the layer invisible; the jewels and the layer's place on the stage last
  // until finish() takes them away.
  deliver(*phase, packet(P::QUEST_S_COLLABO_RESULT, {1, 1, 1}));
  EXPECT_FALSE(field()->getBodyLayer()->visible());
  EXPECT_EQ(phase->getResult(), CollaboQuizPhase::RESULT_SUCCESS);
  phase->finish();
  EXPECT_EQ(field()->jewelCount(), 0u);
  EXPECT_FALSE(field()->getBodyLayer()->stage());
}

}  // namespace
}  // namespace vyx
