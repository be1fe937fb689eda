/*
 * Builds small display trees by hand, wraps them in the quiz widgets and checks the texts, scales,
 * draw order and pixels that come out. The fixture shows one question panel first and four options
 * after it, so tests reach the panel's fields through the stage's first child. Time moves when a
 * test calls `step`, `play` or `phaseJuggler->advanceTime`, which makes exact timer texts
 * predictable. The pixel tests build their own coloured options through `markedOptions`, and run a
 * frame before they read the screen.
 */
#include "base/TaskQueue.h"
#include "platform/display/Image.h"
#include "protocol/records/QuizRecords.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/QuizOptionSheet.h"
#include "scene/quest/ui/QuizOptionUI.h"
#include "scene/quest/ui/QuizQuestionUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sorv/text/TypingTextField.h"
#include "support/data/TestData.h"
#include "support/platform/display/Named.h"
#include "support/scene/quest/QuestWidgetFixture.h"

namespace vyx {
namespace {

/// A question panel and four options as the quiz phase's layout lays them out, over a scene whose clocks the test
/// moves by hand.
class QuizPanel : public QuestWidgetFixture {
protected:
  QuizPanel() {
    useMasterData(R"({"rule": {"difficultyBorders": [80, 50, 20, 0], "quizTextSpeed": 30}})");
    auto info = make<BattlePlayerInfo>();
    info->status = make<StatusParam>();
    info->hp = 100;
    control->players.push_back(make<PlayerModel>(info));
    const auto panel = make<Sprite>();
    panel->addChild(named(make<TypingTextField>(560, 120, ""), "questionText"));
    panel->addChild(named(make<ColorTextField>(200, 30, ""), "difficulty"));
    panel->addChild(named(make<ColorTextField>(100, 30, ""), "timer"));
    panel->addChild(named(make<Image>(Texture::empty(200, 30)), "genreBand"));
    panel->addChild(named(make<ColorTextField>(200, 30, ""), "genre"));
    gauge = named(make<Image>(Texture::empty(100, 10)), "timeGauge");
    // A layout scale other than 1 shows that the timer scales the gauge in proportion to it: with
    // 18.5 of 20 s left the tests expect 2 * 18.5 / 20 = 1.85, not 0.925.
    gauge->setScaleX(2);
    panel->addChild(gauge);
    show(panel);
    question = make<QuizQuestionUI>(panel, control.get());
    for (std::int32_t i = 0; i < 4; ++i) {
      const auto sprite = make<Sprite>();
      const auto button = named(make<ContainerButton>(Texture::empty(250, 80)), "option");
      button->addChild(named(make<ColorTextField>(240, 70, ""), "optionText"));
      sprite->addChild(button);
      // These options have no "answer" child, so `QuizOptionUI` has to work without one.
      sprite->addChild(named(make<Image>(Texture::empty(40, 40)), "incorrect"));
      // The tops lie 100 apart and the buttons are 80 high, so the options never overlap and a tap
      // lands on a single one.
      show(sprite, {0, 300.0 + 100 * i});
      options.push_back(
          make<QuizOptionUI>(sprite, control.get(), i, bind([this](std::int32_t index) { tapped.push_back(index); })));
    }
  }

  // Relies on the panel being the first thing shown; showing something before it in the
  // constructor would break this lookup.
  std::string timer() const { return DisplayTreeUtil::get<ColorTextField>(*stage().getChildAt(0), "timer")->text(); }

  // Plate and answer image differ in colour so that one pixel tells whether the answer shows.
  static constexpr std::uint32_t PLATE = 0x3D3486;
  static constexpr std::uint32_t MARK = 0x33CC33;
  /// Four options on plates of `PLATE`, each holding a square of `MARK` as its answer image, from `first` down by
  /// `spacing`; their incorrect marks stand at `incorrectX`.
  struct MarkedOptions {
    std::vector<Ref<QuizOptionUI>> options;
    // `marks[i]` is the answer image inside `options[i]`, kept so that a test can change it
    // without going through the option.
    std::vector<Ref<DisplayObject>> marks;
  };
  MarkedOptions markedOptions(double plateWidth, double markSide, Point first, double spacing, double incorrectX) {
    MarkedOptions made;
    for (std::int32_t i = 0; i < 4; ++i) {
      const auto sprite = make<Sprite>();
      const auto button = named(make<ContainerButton>(Texture::fromColor(plateWidth, 60, PLATE)), "option");
      button->addChild(named(make<ColorTextField>(100, 40, ""), "optionText"));
      made.marks.push_back(named(make<Image>(Texture::fromColor(markSide, markSide, MARK)), "answer"));
      // Added after the text and left at the button's origin, so a visible mark covers the plate's
      // top left corner, which is where the tests sample.
      button->addChild(made.marks.back());
      sprite->addChild(button);
      const auto incorrect = named(make<Image>(Texture::fromColor(20, 20, 0xE2604F)), "incorrect");
      incorrect->setX(incorrectX);
      sprite->addChild(incorrect);
      show(sprite, {first.x, first.y + spacing * i});
      made.options.push_back(make<QuizOptionUI>(sprite, control.get(), i, QuizOptionUI::Triggered{}));
    }
    return made;
  }

  Ref<Image> gauge;
  Ref<QuizQuestionUI> question;
  std::vector<Ref<QuizOptionUI>> options;
  // Indices in the order in which the options reported their taps.
  std::vector<std::int32_t> tapped;
};

TEST_F(QuizPanel, AQuestionAndItsOptionsShareOneFontThatEndsWithTheQuestion) {
  auto quiz = make<QuizData>();
  quiz->question = "日本で一番高い山は？";
  quiz->options = {"富士山", "阿蘇山", "浅間山", "Mt. K2"};
  question->setQuestion(*quiz);
  std::string chars = quiz->question;
  for (const std::string& option : quiz->options) chars += option;
  // The string may repeat characters: 山 occurs in the question and in three of the options.
  const Ref<PartialBitmapFont> font = question->createAndRegisterBitmaptFont(chars);
  for (std::size_t i = 0; i < 4; ++i) {
    options[i]->setSharedFont(font);
    options[i]->setText(quiz->options[i]);
  }
  EXPECT_TRUE(font->holds(chars));
  EXPECT_FALSE(font->holds("川"));
  EXPECT_EQ(question->questionField->fontName(), font->name());
  // The question's field has the font as soon as it is registered, whereas the options' fields are
  // checked after a frame.
  step();
  for (const auto& option : options) {
    const auto field = DisplayTreeUtil::get<ColorTextField>(*option->getDisplaySprite(), "optionText");
    EXPECT_EQ(field->fontName(), font->name());
  }
  EXPECT_EQ(PartialBitmapFont::find(font->name()), font);

  question->releaseBitmapFont();
  // The name is gone from the registry although `font` still holds a reference, so the lookup does
  // not depend on the object's lifetime.
  EXPECT_FALSE(PartialBitmapFont::find(font->name()));
  // Releasing again, with the font already unregistered, just has to return.
  question->releaseBitmapFont();
}

TEST_F(QuizPanel, TheTimerCountsFromWhenTheServerSentTheQuestion) {
  auto quiz = make<QuizData>();
  quiz->question = "Q";
  quiz->correctPercent = 10;
  question->setQuestion(*quiz);
  EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(*stage().getChildAt(0), "difficulty")->text(), "？");

  // 20 s, of which the packet's 1.5 s of delay have passed before it arrived.
  question->start(20000, 1500, -1, 0.6);
  EXPECT_EQ(timer(), "20.0");
  // The delay is taken off by the end of these 0.6 s, but the 0.6 s themselves are not: the gauge
  // stands at 20 - 1.5 = 18.5 s, and 0.1 s of play later the text reads 18.4.
  control->phaseJuggler->advanceTime(0.6);
  EXPECT_TRUE(question->isTimerRunning());
  EXPECT_NEAR(gauge->scaleX(), 2 * 18.5 / 20, 1e-9);
  play(0.1);
  EXPECT_EQ(timer(), "18.4");
  play(5);
  EXPECT_EQ(timer(), "13.4");
  EXPECT_NEAR(gauge->scaleX(), 2 * 13.4 / 20, 0.02);

  // The tutorial holds the screen for 3 s: the time stands, and then goes on from where it stood.
  layer->startSuspend();
  step();
  play(3);
  EXPECT_EQ(timer(), "13.4");
  layer->finishSuspend();
  step();
  // One second after the pause gives 13.4 - 1 = 12.4; had the 3 s of suspension counted, it would
  // be 9.4.
  play(1);
  EXPECT_EQ(timer(), "12.4");

  question->stopTimer();
  EXPECT_FALSE(question->isTimerRunning());
  play(1);
  // Stopping leaves the last text in place instead of clearing it.
  EXPECT_EQ(timer(), "12.4");
}

TEST_F(QuizPanel, AGenreIsOutlinedAndBandedInTheColourOfItsTopGenre) {
  // The panel already exists when this data is set, so the genre map has to be read when a
  // question is set, not when the widget is built.
  useMasterData(R"({"rule": {"difficultyBorders": [80, 50, 20, 0]}, "quizGenreMap": {
    "1": {"id": 1, "name": "Science", "color": 4501503, "parent": 0},
    "7": {"id": 7, "name": "Stars", "color": 16711680, "parent": 1},
    "9": {"id": 9, "name": "Lost", "color": 65280, "parent": 40}}})");
  const auto genre = DisplayTreeUtil::get<ColorTextField>(*stage().getChildAt(0), "genre");
  const auto band = DisplayTreeUtil::get<Image>(*stage().getChildAt(0), "genreBand");
  // 4501503 is 0x44AFFF. Stars has red of its own but takes the colour of its parent, Science. The
  // parent of Lost, 40, is not in the map, so Lost keeps its own green.
  const std::tuple<std::int32_t, const char*, std::uint32_t> cases[] = {
      {1, "Science", 0x44AFFF}, {7, "Stars", 0x44AFFF}, {9, "Lost", 0x00FF00}};
  for (const auto& [id, name, outline] : cases) {
    QuizData quiz;
    quiz.genre = id;
    question->setQuestion(quiz);
    EXPECT_EQ(genre->text(), name);
    EXPECT_EQ(genre->outlineColor(), outline) << id;
    EXPECT_EQ(band->color(), outline) << id;
    EXPECT_TRUE(band->visible()) << id;
  }
  // A genre that the master data does not know leaves no name, and no band.
  QuizData unknown;
  unknown.genre = 3;
  // The panel still shows Lost from the loop, so this also checks that an earlier name and band
  // are taken away.
  question->setQuestion(unknown);
  EXPECT_EQ(genre->text(), "");
  EXPECT_FALSE(band->visible());
}

TEST_F(QuizPanel, ADelayBeyondTheLimitShowsZeroInEitherMode) {
  const std::pair<bool, const char*> modes[] = {{false, "0.0"}, {true, "00.00"}};
  for (const auto& [countdown, zero] : modes) {
    question->setCountdownMode(countdown);
    // 5 s less 9 s of delay would be -4 s; text and gauge must stop at zero rather than go
    // negative. Both modes run on the same panel, so the timer is stopped before the next start.
    question->start(5000, 9000, 0, 0);
    control->phaseJuggler->advanceTime(0.01);
    EXPECT_EQ(gauge->scaleX(), 0);
    play(0.1);
    EXPECT_EQ(timer(), zero);
    question->stopTimer();
  }
}

TEST_F(QuizPanel, AJudgedWrongOptionIsTheOnlyOneDisabled) {
  for (const auto& option : options) option->buttonEnable();
  options[2]->buttonDisable();
  for (std::size_t i = 0; i < 4; ++i) {
    tap(*options[i]->getDisplaySprite());
    // Read after the tap, so it also shows that a tap does not disable an enabled option.
    EXPECT_EQ(options[i]->isEnabled(), i != 2) << i;
    const auto mark = DisplayTreeUtil::get<DisplayObject>(*options[i]->getDisplaySprite(), "incorrect");
    EXPECT_EQ(mark->alpha(), i == 2 ? 1 : 0) << i;
  }
  EXPECT_THAT(tapped, testing::ElementsAre(0, 1, 3));
  // Enabling undoes the disabling: the next tap is reported and adds the 2 at the end.
  options[2]->buttonEnable();
  tap(*options[2]->getDisplaySprite());
  EXPECT_THAT(tapped, testing::ElementsAre(0, 1, 3, 2));
}

TEST_F(QuizPanel, TheSkillContainerGoesBelowTheStampsForACutInAndBelowThePhaseForItsQuiz) {
  const auto queue = make<TaskQueue>();
  layer->setupForTask(queue);
  queue->startTask();
  step();
  // True when the skill container is the direct neighbour under `reference`; a higher child index
  // draws on top.
  const auto below = [this](const Ref<Sprite>& reference) {
    return layer->getChildIndex(layer->getSkillContainer()) + 1 == layer->getChildIndex(reference);
  };
  layer->startSkillCutin();
  // The repeated call finds the container already in place and must leave the order as it was.
  layer->startSkillCutin();
  EXPECT_TRUE(below(layer->getEmotionContainer()));
  EXPECT_FALSE(layer->getPhaseContainer()->visible());
  layer->doSkillCutinCollaboQuiz();
  EXPECT_TRUE(below(layer->getPhaseContainer()));
  EXPECT_TRUE(layer->getPhaseContainer()->visible());
  layer->startSkillPerformance();
  EXPECT_TRUE(below(layer->getEmotionContainer()));
}

/// Options drawn from the draw cache that they share: what shows is the picture taken at the last refresh.
TEST_F(QuizPanel, AnOptionsDrawingShowsItsMarksAsOfItsLastRefresh) {
  // Plates span x 300 to 420 with tops at y 100, 180, 260 and 340. The answer squares cover the
  // first 20 pixels of each, and the incorrect marks start at x 430, clear of the plates.
  const auto [marked, marks] = markedOptions(120, 20, {300, 100}, 80, 130);
  // A frame of the loop, which takes the pictures asked for before it draws.
  const auto markAt = [&](int i) {
    step();
    return pixelAt(305, 105 + 80 * i);
  };
  for (const auto& option : marked) option->buttonEnable();
  for (int i = 0; i < 4; ++i) EXPECT_THAT(markAt(i), isColor(PLATE)) << i;

  marked[2]->setVisibleAnswerImage(true);
  EXPECT_THAT(markAt(2), isColor(MARK));
  EXPECT_THAT(markAt(1), isColor(PLATE));
  // A change inside the button without a refresh does not show: the button is drawn from its picture.
  marks[1]->setAlpha(1);
  EXPECT_THAT(markAt(1), isColor(PLATE));

  // Enabling an option again also hides its answer image and refreshes the picture.
  marked[2]->buttonEnable();
  EXPECT_THAT(markAt(2), isColor(PLATE));
  marked[3]->buttonDisable();
  step();
  EXPECT_THAT(pixelAt(435, 345), isColor(0xE2604F));
  // Both points are the same spot on a plate, on options 3 and 2, so a difference means that the
  // disabled button is drawn in another shade.
  EXPECT_NE(pixelAt(360, 340), pixelAt(360, 260));
  EXPECT_FALSE(marked[3]->isEnabled());

  // An option that goes gives its place to the next one built.
  marked[0]->dispose();
  const auto sprite = make<Sprite>();
  // Same size as the others, but in the colour of `MARK`: if the old picture of option 0 were
  // still in the reused place, `PLATE` would show.
  const auto button = named(make<ContainerButton>(Texture::fromColor(120, 60, MARK)), "option");
  button->addChild(named(make<ColorTextField>(100, 40, ""), "optionText"));
  sprite->addChild(button);
  sprite->addChild(named(make<Image>(Texture::fromColor(20, 20, 0xE2604F)), "incorrect"));
  show(sprite, {20, 900});
  const auto late = make<QuizOptionUI>(sprite, control.get(), 0, QuizOptionUI::Triggered{});
  late->buttonEnable();
  step();
  EXPECT_THAT(pixelAt(80, 930), isColor(MARK));
  // The mark of option 1 has had alpha 1 since the change above, so this also shows that drawing
  // the new option does not retake its neighbour's picture.
  EXPECT_THAT(markAt(1), isColor(PLATE));
}

/// A window smaller than the stage: the options still draw from the pictures of their shared sheet, which follow
/// each refresh.
TEST_F(QuizPanel, BelowAWindowScaleOfOneTheOptionsDrawFromTheirPictures) {
  // Set before the options are built, so that their pictures are made at the reduced scale.
  stage().setStageSize(960, 1704);
  ASSERT_LT(Display::contentScaleFactor(), 1);
  // With the incorrect marks at x 0, the point at 610 lies inside both the incorrect mark and the
  // answer square, so seeing `PLATE` there means that both are hidden. The point at 700 is plain
  // plate.
  const auto [marked, marks] = markedOptions(150, 30, {600, 100}, 90, 0);
  for (const auto& option : marked) option->buttonEnable();
  const auto at = [&](int i, double x) {
    step();
    return pixelAt(x, 115 + 90 * i);
  };
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(at(i, 610), isColor(PLATE)) << i;
    EXPECT_THAT(at(i, 700), isColor(PLATE)) << i;
  }
  // Shows the answer image and refreshes the picture by itself.
  marked[1]->moveCorrect();
  EXPECT_THAT(at(1, 610), isColor(MARK));
  EXPECT_THAT(at(2, 610), isColor(PLATE));
  // Unrefreshed, a change inside a button stays out of its picture.
  marks[3]->setAlpha(1);
  EXPECT_THAT(at(3, 610), isColor(PLATE));
  marked[1]->buttonEnable();
  EXPECT_THAT(at(1, 610), isColor(PLATE));

  // The four hold four of the eight slots of the one sheet of their size.
  const Ref<QuizOptionSheet> sheet = QuizOptionSheet::forSize({150, 60});
  const auto other = make<ContainerButton>(Texture::fromColor(150, 60, PLATE));
  // Counts by taking slots until none is left. The result of `acquire` is dropped and the slot
  // stays taken, or the loop would not end; 8 - 4 = 4 remain.
  int free = 0;
  while (sheet->acquire(*other)) ++free;
  EXPECT_EQ(free, 4);
}

}  // namespace
}  // namespace vyx
