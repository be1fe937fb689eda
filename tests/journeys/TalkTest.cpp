/*
 * Plays talks in the running game, some from the stories that the sample server holds and some
 * from short scripts written as JSON in the tests. TalkJourney owns the Game and pushes a talk
 * over the title; its end callback counts the end and pops the scene, so a finished talk is one
 * that scene() no longer finds. Tests open a talk, wait until a line may be tapped on, and go on
 * step by step or with readToTheEnd, which also answers choices and dismisses reveals. Where
 * timing matters they compare readings of Engine::now, in milliseconds.
 */
#include <filesystem>
#include <map>

#include "base/BuiltFolder.h"
#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "platform/display/Display.h"
#include "platform/host/Files.h"
#include "protocol/ValueJson.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "scene/talk/TalkScene.h"
#include "server/features/Talks.h"
#include "sorv/text/TypingTextField.h"
#include "sound/SoundManager.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

// Where players tap: on the words.
constexpr Point ON_THE_STAGE(320, 1000);

/// A talk of a single paragraph; its sentences take the defaults of a line without voice or event.
Ref<TalkDef> talkOf(const std::string& cast, const std::string& sentences) {
  // The cast is a run of JSON members without braces and must not be empty, since a comma follows
  // it: a cast of "background": 1 gives {"background": 1, "paragraph": {"sentences": [...]}}. The
  // sentences are the list's elements, already parted by commas.
  const Ref<TalkDef> talk =
      recordFromJson<TalkDef>(Json::parse("{" + cast + R"(, "paragraph": {"sentences": [)" + sentences + "]}}"));
  const std::function<void(TalkParagraphParam*)> plain = [&plain](TalkParagraphParam* paragraph) {
    if (!paragraph) return;
    for (const Ref<TalkSentenceParam>& sentence : paragraph->sentences) {
      plain(sentence->paragraphYes.get());
      plain(sentence->paragraphNo.get());
    }
  };
  plain(talk->paragraph.get());
  return talk;
}

/// Until a screen opens talks, the journeys push them over the title, and pop them at their end.
struct TalkJourney {
  explicit TalkJourney(const Device& device = {}) : game(device) {}

  Game game;
  // Counts over the whole journey, not per talk: three talks opened one after another and read
  // through leave 3. A talk that reported its end twice would show here as well.
  int ends = 0;

  /// A story talk of the sample game, as the server hands it out.
  Ref<TalkDef> story(const std::string& name) const {
    // An unknown name throws with the name in its message, so that a null talk never reaches open.
    Ref<TalkDef> talk = server::storyTalk(*game.server, name);
    if (!talk) throw Error("the server has no talk " + name);
    return talk;
  }

  // Returns once a first sentence is current, so callers may use scene() at once, though its words
  // may still be untyped. It waits for the title first, which lets a test open one talk after
  // another.
  void open(const Ref<TalkDef>& talk, bool cannotSkip = false) {
    game.waitFor("TitleScene");
    // The flag can only add the ban: a talk that already forbids skipping keeps doing so when
    // false is passed. The given talk itself is changed.
    talk->cannotSkip = talk->cannotSkip || cannotSkip;
    // The callback holds a plain pointer to this journey, so the journey has to outlive the talk.
    // Popping is left to the callback; without it the finished talk would stay over the title.
    TalkScene::show(talk, bindStatic([this](const Ref<BaseScene>& scene) {
                      ++ends;
                      Engine::popScene(scene);
                    }));
    game.waitUntil("the first sentence", [this] { return scene() && scene()->currentSentence(); });
  }

  // Looked up afresh at each call and null once the talk has been popped, so code that taps or
  // waits has to ask again before using it.
  Ref<TalkScene> scene() const { return game.find("TalkScene").as<TalkScene>(); }

  // Empty when no talk or no sentence is up. The field holds the full sentence before its letters
  // have been typed, so matching words tell which line is current, not that it is finished;
  // getTyping or waitForLine tell that.
  std::string words() const {
    const Ref<TalkScene> talk = scene();
    if (!talk || !talk->currentSentence()) return {};
    return std::string(talk->textField().text());
  }

  // A missing arrow counts as hidden, so this may be asked after the talk has gone.
  bool arrowShows() const {
    const auto arrow = game.find("TalkScene/arrow");
    return arrow && arrow->visible();
  }

  // Judged by the yes button alone, for both answers.
  bool choicesShow() const {
    const auto yes = game.find("TalkScene/button_yes");
    return yes && yes->visible();
  }

  /// Until the words of a sentence are typed out and it may be tapped on.
  void waitForLine(SourcePlace at = SourcePlace::current()) {
    // A talk that ends by itself meets the condition too, so callers check scene() afterwards. A
    // choice shows buttons, hence the two signs of a finished line.
    game.waitUntil(
        "a line typed out", [this] { return !scene() || arrowShows() || choicesShow(); }, at);
  }

  /// Taps the reveal of a reward book until it has ended; it takes no tap before the book's stamp.
  void dismissReveal() {
    // The condition does the work: each time it is asked, it taps the skip button if that shows,
    // lets a quarter of a second pass and looks again. With no reveal up it returns at once.
    game.waitUntil("the end of the reveal", [this] {
      if (!game.find("ArchiveGetSkit")) return true;
      if (const auto skip = game.find("ArchiveGetSkit/btn_skip"); skip && skip->visible()) game.tap(*skip);
      game.wait(0.25);
      // Looked up again because the reveal may have gone during the tap or the wait.
      return !game.find("ArchiveGetSkit");
    });
  }

  /// Taps through the talk; the answers are taken in turn, "yes" or "no". Gives the words of each line.
  std::vector<std::string> readToTheEnd(std::vector<std::string> answers = {}) {
    std::vector<std::string> lines;
    while (scene()) {
      waitForLine();
      // The talk may have ended during the wait, for example when its last sentence ran out of
      // time.
      if (!scene()) break;
      // The reveal lies above the talk, so it is cleared first; the next round then waits for the
      // talk's line anew instead of tapping on a covered stage.
      if (game.find("ArchiveGetSkit")) {
        dismissReveal();
        continue;
      }
      // A round can meet the line of the round before if the tap has not moved the talk on. Seen
      // as A, A, B, the lines are given as A, B; two neighbouring sentences with equal words
      // therefore count once too.
      if (lines.empty() || lines.back() != words()) lines.push_back(words());
      if (choicesShow()) {
        // Once the given answers are used up, yes is taken, so a test needs to list answers only
        // as far as they matter to it.
        const std::string answer = answers.empty() ? "yes" : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        // The answer is part of the button's name, so anything but yes or no finds no button.
        game.tap("TalkScene/button_" + answer);
      } else {
        game.tap(ON_THE_STAGE);
      }
      // Gives the tap time to take effect, or the next round could still see the arrow of the line
      // just left.
      game.wait(0.1);
    }
    return lines;
  }
};

TEST(Talk, TheFirstStoryIsReadToItsEndByTaps) {
  TalkJourney journey;
  journey.open(journey.story("story-first"));
  journey.waitForLine();
  journey.game.shot("talk-narration");
  journey.game.tap(ON_THE_STAGE);
  journey.waitForLine();
  journey.game.shot("talk-front");
  // The opening line was tapped away above, so the list begins with the second line.
  const std::vector<std::string> lines = journey.readToTheEnd();
  EXPECT_EQ(journey.ends, 1);
  EXPECT_EQ(lines.back(), "The Blot slips away between the shelves, and the hunt begins.");
  // The music is compared after the talk has gone, so it is the one that plays on over the title.
  EXPECT_EQ(SoundManager::getplayingMusicName(), "9");
  journey.game.waitFor("TitleScene");
}

// Found by a player: the name plate of the owl speaking at the front of the first talk stood right of the middle while
// the owl stood at the left.
TEST(Talk, TheFrontSpeakersNamePlateStandsUnderIt) {
  TalkJourney journey;
  Game& game = journey.game;
  journey.open(journey.story("story-first"));
  int frontLines = 0;
  while (journey.scene()) {
    journey.waitForLine();
    if (!journey.scene()) break;
    if (journey.scene()->currentSentence()->speaker == TalkDef::FRONT) {
      ++frontLines;
      // Lets the figure and its plate come to rest before they are measured.
      game.wait(0.5);
      // Both bounds are taken in the same space, so their x values can be compared: a plate from
      // 100 to 300 fits a speaker centred at 200 but not one at 320.
      const double speaker = game.find("TalkScene/player")->getBounds(nullptr).center().x;
      const Rect plate = game.find("TalkScene/namePlate")->getBounds(nullptr);
      EXPECT_TRUE(plate.x <= speaker && speaker <= plate.right())
          << plate.x << " to " << plate.right() << " under " << speaker << " at: " << journey.words();
    }
    game.tap(ON_THE_STAGE);
    game.wait(0.1);
  }
  // Without a front line in the story, the loop would have checked nothing and still passed.
  EXPECT_GT(frontLines, 0);
}

// Compares whole lines; a part of a line does not count.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One way through a story. The lines of inOrder may have others between them, while notSeen
// belongs to a branch that these answers must not enter.
struct Branches {
  std::string talk;
  std::vector<std::string> answers;
  std::vector<std::string> inOrder;
  std::string notSeen;
};

class TalkBranches : public testing::TestWithParam<Branches> {};

/// Each branch leads into its own nested choice, and when that runs out, the outer branch goes on.
TEST_P(TalkBranches, EachChapterTakesTheBranchesChosenAndANestedChoiceContinuesTheOuterBranch) {
  const Branches& each = GetParam();
  TalkJourney journey;
  journey.open(journey.story(each.talk));
  // Takes the picture in one run only: of the two rows for this story, the one with two answers.
  // The tap leaves the opening line behind, so reading then starts at the choice, with no answer
  // used yet.
  if (each.talk == "story-chapter1" && each.answers.size() == 2) {
    journey.waitForLine();
    journey.game.tap(ON_THE_STAGE);
    journey.game.waitUntil("the choice", [&] { return journey.choicesShow(); });
    journey.game.shot("talk-choice");
  }
  const std::vector<std::string> lines = journey.readToTheEnd(each.answers);
  auto from = lines.begin();
  for (const std::string& line : each.inOrder) {
    // The search goes on from the last match, which checks the order too: with lines A, B, C and
    // the wanted C, A, the search for A starts at C and finds nothing. After a miss the iterator
    // stays at the end, so the wanted lines that follow fail as well.
    from = std::find(from, lines.end(), line);
    EXPECT_NE(from, lines.end()) << line;
  }
  EXPECT_FALSE(contains(lines, each.notSeen));
  EXPECT_EQ(journey.ends, 1);
}

// The two rows for story-chapter1 check each other: the footprints line must come after yes and
// must not come after no, while the line about the turning page ends both ways.
INSTANTIATE_TEST_SUITE_P(
    Talk, TalkBranches,
    testing::Values(Branches{"story-chapter1",
                             {"yes", "no"},
                             {"Brave. The moths live there.", "Whichever way you go, the footprints lead deeper in.",
                              "Somewhere ahead, a page turns by itself."},
                             "Warm paper under my paws. Lovely."},
                    Branches{"story-chapter1",
                             {"no"},
                             {"Suit yourself. Cats can wait all day.", "Somewhere ahead, a page turns by itself."},
                             "Whichever way you go, the footprints lead deeper in."},
                    Branches{"story-chapter2",
                             {"yes", "yes"},
                             {"Ha! Both weigh one book. But you thought about it. Pass.",
                              "The way is open. Hoo, it is warm in here."},
                             "Sent? Then whoever sent you had better be right about you."},
                    Branches{
                        "story-chapter3",
                        {"yes", "no"},
                        {"Then I will keep drinking.", "The lighthouse lamp flares, and the sea of ink draws back."},
                        "Later, then. First, the Blot."}));

TEST(Talk, TheRewardStoryPlaysItsMovieAndHandsOutThePresentBookOfTheJob) {
  TalkJourney journey;
  journey.open(journey.story("story-reward"));
  journey.waitForLine();
  journey.game.tap(ON_THE_STAGE);
  // The talk goes on beside the movie, but no tap moves it on until the movie has ended.
  const std::string beside = "The pages settle, and the reading room glows once more.";
  // Waits for the words to be set, not typed out, so that the tap below falls while they are still
  // being typed.
  journey.game.waitUntil("the line beside the movie", [&] { return journey.words() == beside; });
  ASSERT_TRUE(journey.game.find("TalkScene/MoviePlayer"));
  journey.game.shot("talk-movie");
  journey.game.tap(ON_THE_STAGE);
  // A tap on a line being typed would normally complete it, so typing that goes on shows that the
  // movie kept the tap from the talk.
  EXPECT_TRUE(journey.scene()->textField().getTyping());
  journey.game.waitUntilGone("TalkScene/MoviePlayer");
  journey.waitForLine();
  journey.game.tap(ON_THE_STAGE);

  // The reveal of the book plays above the talk, and names the book after its figure and rarity.
  journey.game.waitFor("ArchiveGetSkit/btn_skip");
  journey.game.waitForText("The Lion Herald");
  journey.game.shot("talk-reward");
  // Checked while the reveal is still up: the talk beneath already holds the book's figure in its
  // centre slot.
  EXPECT_EQ(journey.scene()->currentId(TalkDef::CENTER), TalkDef::TUTORIAL_PRESENT_ARCHIVE[0]);
  journey.dismissReveal();
  EXPECT_EQ(SoundManager::getplayingMusicName(), "8");
  journey.readToTheEnd();
  EXPECT_EQ(journey.ends, 1);
}

// Members without their braces, as talkOf expects its cast. The front figure is found as
// playerGroup/player and the left one inside opponentLeft.
const std::string QUILL_IN_FRONT = R"("speakerFrontId": 1, "speakerLeftId": 6, "background": 1)";

TEST(Talk, ATapInTheFocusHoldDoesNothingAndATapWhileTypingOnlyCompletesTheText) {
  TalkJourney journey;
  journey.open(talkOf(QUILL_IN_FRONT, R"(
    {"speaker": 1, "voiceId": -1, "event": -1, "words": "A rather long first line, which takes a while to type out."},
    {"speaker": 0, "voiceId": -1, "event": -1, "words": "The second.", "waitTime": 3},
    {"speaker": 0, "voiceId": -1, "event": -1, "words": "The third."})"));
  const Ref<TalkScene> talk = journey.scene();
  // A new speaker's words wait 300 ms for the focus to move.
  constexpr std::uint32_t FOCUS_HOLD = 300;
  const std::uint32_t began = Engine::now;
  journey.game.tap(ON_THE_STAGE);
  // Makes sure that the tap fell within the hold; had it come later, the next check would say
  // nothing about the hold.
  EXPECT_LT(Engine::now - began, FOCUS_HOLD);
  EXPECT_FALSE(talk->textField().getTyping());

  journey.game.waitUntil("the words typing", [&] { return talk->textField().getTyping(); });
  // The typing has to start between 300 and 400 ms after the sentence began, so the early tap
  // neither shortened the hold nor restarted it.
  EXPECT_GE(Engine::now - began, FOCUS_HOLD);
  EXPECT_LT(Engine::now - began, FOCUS_HOLD + 100);
  const auto quill = journey.game.find("playerGroup/player").as<SkeletonModel>();
  ASSERT_TRUE(quill);
  journey.game.waitUntil("the mouth moving", [&] { return quill->state() == "idle_speak_loop"; });
  // This tap comes in mid-typing: the text is completed, the mouth stops, and the front speaker's
  // sentence stays current, as the checks below confirm. The next sentence has speaker 0.
  journey.game.tap(ON_THE_STAGE);
  EXPECT_FALSE(talk->textField().getTyping());
  journey.game.wait(0.05);
  EXPECT_EQ(quill->state(), "idle");
  EXPECT_EQ(talk->currentSentence()->speaker, TalkDef::FRONT);
  journey.waitForLine();
  journey.game.tap(ON_THE_STAGE);
  journey.game.waitUntil("the second line", [&] { return journey.words() == "The second."; });
  // Typed out within its wait: a tap then does nothing, and the sentence waits on for its whole time.
  const std::uint32_t second = Engine::now;
  journey.game.waitUntil("the second line typing", [&] { return talk->textField().getTyping(); });
  const std::uint32_t typing = Engine::now;
  journey.game.waitUntil("the second line typed out", [&] { return !talk->textField().getTyping(); });
  // Twenty characters a second: the eleven of the line take some 550 ms.
  EXPECT_NEAR(Engine::now - typing, 550, 100);
  journey.game.tap(ON_THE_STAGE);
  journey.game.wait(0.1);
  EXPECT_EQ(journey.words(), "The second.");
  journey.waitForLine();
  // The sentence waits 3 seconds, but the clock is read a little after it began, when the words
  // are first noticed; the 100 ms below 3000 allow for that.
  EXPECT_GE(Engine::now - second, 2900U);
  journey.game.tap(ON_THE_STAGE);
  journey.game.waitUntil("the third line", [&] { return journey.words() == "The third."; });
}

TEST(Talk, AForceTimeHandsAChoiceOutAgainOverItsButtonsAndAnAnswerThenCounts) {
  TalkJourney journey;
  journey.open(talkOf(QUILL_IN_FRONT, R"(
    {"speaker": 2, "voiceId": -1, "event": 2, "words": "Well?", "paramStr": "Yes,No", "forceTime": 2,
     "paragraphYes": {"sentences": [{"speaker": 0, "voiceId": -1, "event": -1, "words": "Yes it is."}]}})"));
  const std::uint32_t began = Engine::now;
  journey.game.waitUntil("the buttons", [&] { return journey.choicesShow(); });
  // Nobody answers here, so it is forceTime that takes the buttons away.
  journey.game.waitUntil("the buttons gone", [&] { return !journey.choicesShow(); });
  // A forceTime of 2 is in seconds, so the buttons go about 2000 ms after the sentence began.
  EXPECT_NEAR(static_cast<double>(Engine::now - began), 2000, 50);
  // Running out of time does not pick an answer: the current sentence is still a choice, and its
  // buttons come back below.
  EXPECT_EQ(journey.scene()->currentSentence()->event, TalkDef::EVENT_CHOICES);

  journey.game.waitUntil("the buttons again", [&] { return journey.choicesShow(); });
  journey.game.tap("TalkScene/button_yes");
  journey.game.waitUntil("the branch", [&] { return journey.words() == "Yes it is."; });
  journey.readToTheEnd();
  EXPECT_EQ(journey.ends, 1);
}

TEST(Talk, ABackgroundBehindAShutterHoldsItsLineUntilTheShutterHasOpened) {
  TalkJourney journey;
  journey.open(talkOf(QUILL_IN_FRONT, R"(
    {"speaker": 0, "voiceId": -1, "event": 3, "paramInt": 4, "paramStr": "shutter:1", "words": "Elsewhere."},
    {"speaker": 0, "voiceId": -1, "event": -1, "words": "Later."})"));
  const std::uint32_t began = Engine::now;
  journey.game.waitUntil("the words typed", [&] { return !journey.scene()->textField().getTyping(); });
  // The words are finished before the shutter is, or the ignored tap that follows would show
  // nothing about the shutter.
  EXPECT_LT(Engine::now - began, 1700u);
  journey.game.tap(ON_THE_STAGE);
  journey.game.wait(0.1);
  EXPECT_EQ(journey.words(), "Elsewhere.");
  // The arrow stays hidden although the text is complete, so the player is not invited to tap yet.
  EXPECT_FALSE(journey.arrowShows());

  journey.waitForLine();
  // The line is released no sooner than 1700 ms after it began, and from then on a tap moves the
  // talk on.
  EXPECT_GE(Engine::now - began, 1700u);
  journey.game.tap(ON_THE_STAGE);
  journey.game.waitUntil("the next line", [&] { return journey.words() == "Later."; });
}

TEST(Talk, AReverseGivenTwiceRestoresItsTarget) {
  TalkJourney journey;
  // This sentence has no words and passes without a tap, so the two taps' worth of reading is the
  // line after each reverse.
  const std::string reverse = R"({"speaker": 2, "voiceId": -1, "event": 5, "paramStr": "name:REVERSE, deltaX:-2"})";
  const std::string line = R"({"speaker": 2, "voiceId": -1, "event": -1, "words": "Which way am I facing?"})";
  journey.open(talkOf(QUILL_IN_FRONT, reverse + "," + line + "," + reverse + "," + line));
  const auto group = journey.game.find("opponentLeft");
  journey.waitForLine();
  // Minus one is the figure mirrored at its full size. The second reverse has the same parameters
  // and must bring back 1, not move the scale further.
  EXPECT_DOUBLE_EQ(group->scaleX(), -1);
  journey.game.tap(ON_THE_STAGE);
  // Lets the second reverse begin before the wait, which might otherwise be met by the arrow of
  // the line just tapped.
  journey.game.wait(0.2);
  journey.waitForLine();
  EXPECT_DOUBLE_EQ(group->scaleX(), 1);
}

TEST(Talk, ABackgroundScalesInAboutHalfItsScaledSize) {
  TalkJourney journey;
  journey.open(talkOf(QUILL_IN_FRONT, R"(
    {"speaker": 6, "voiceId": -1, "event": 5, "paramStr": "name:FADEIN_SCALE"},
    {"speaker": 0, "voiceId": -1, "event": -1, "words": "Closer."})"));
  const auto background = journey.game.find("TalkScene/bg");
  ASSERT_TRUE(background);
  journey.waitForLine();
  // Gives the scaling time to finish, since the size and the pivot are only compared at its end.
  journey.game.wait(1);
  journey.game.shot("talk-background-scaled-in");
  // Stops the test if the background has not reached its scale, because the pivots below are only
  // of interest once it has.
  ASSERT_DOUBLE_EQ(background->scaleX(), TalkScene::DEFAULT_BACK_GROUND_SCALING);
  EXPECT_NEAR(background->pivotX(), background->width() / 2, 0.5);
  EXPECT_NEAR(background->pivotY(), background->height() / 2, 0.5);
}

TEST(Talk, IsSkippedOnlyWhenThatIsConfirmed) {
  TalkJourney journey;
  journey.open(journey.story("story-chapter2"));
  journey.waitForLine();
  journey.game.tap("btn_skip");
  journey.game.waitForText("Skip the rest");
  journey.game.shot("talk-skip");
  journey.game.tapText("Cancel");
  // A talk that closed late in spite of Cancel would be noticed within this second.
  journey.game.wait(1);
  EXPECT_TRUE(journey.scene());
  EXPECT_EQ(journey.ends, 0);

  journey.game.tap("btn_skip");
  journey.game.tapText("Confirm");
  journey.game.waitFor("TitleScene");
  // Waits on after the title is back, so that an end reported a second time would be counted as 2.
  journey.game.wait(1);
  EXPECT_EQ(journey.ends, 1);
}

TEST(Talk, ASkipConfirmedAfterTheEndDoesNothing) {
  TalkJourney journey;
  journey.open(
      talkOf(QUILL_IN_FRONT, R"({"speaker": 0, "voiceId": -1, "event": -1, "words": "Soon over.", "forceTime": 1})"));
  // The question has to open while the sentence still runs; its forceTime ends the talk after 1
  // second.
  journey.game.tap("btn_skip");
  journey.game.waitForText("Skip the rest");
  // The talk ends beneath the open question, which stays up, so the Confirm below reaches a talk
  // that has already reported its end.
  journey.game.waitUntil("the talk gone", [&] { return journey.ends == 1; });
  journey.game.tapText("Confirm");
  journey.game.waitFor("TitleScene");
  EXPECT_EQ(journey.ends, 1);
  // A skip that still took effect could leave the loading display over the title.
  EXPECT_FALSE(Engine::isLoadingShown());
}

TEST(Talk, AChoiceWithoutWordsOffersItsAnswersWhenTheTalkCannotBeSkipped) {
  TalkJourney journey;
  journey.open(talkOf(QUILL_IN_FRONT, R"(
    {"speaker": 0, "voiceId": -1, "event": 2, "paramStr": "Left,Right", "waitTime": 0.5,
     "paragraphNo": {"sentences": [{"speaker": 0, "voiceId": -1, "event": -1, "words": "Right it is."}]}})"),
               true);
  // With the ban on skipping set, the button is absent altogether, not merely hidden.
  EXPECT_FALSE(journey.game.find("btn_skip"));
  journey.game.waitUntil("the buttons", [&] { return journey.choicesShow(); });
  // The script gives a branch for no alone, so its line shows that this answer was the one taken.
  journey.game.tap("TalkScene/button_no");
  journey.game.waitUntil("the branch", [&] { return journey.words() == "Right it is."; });
  journey.readToTheEnd();
  EXPECT_EQ(journey.ends, 1);
}

TEST(Talk, ANewPictureComesOnceWhenEveryPictureThatItReplacesHasGone) {
  TalkJourney journey;
  // Two pictures of the same name are put up, and the map's finish then names both at once.
  const std::string letter = R"({"speaker": 9, "voiceId": -1, "event": 8, "paramStr": "name:letter"})";
  journey.open(talkOf(QUILL_IN_FRONT, letter + "," + letter + R"(,
    {"speaker": 9, "voiceId": -1, "event": 8, "paramInt": 1, "paramStr": "name:map, finish:letter, tweenName:FADE"},
    {"speaker": 0, "voiceId": -1, "event": -1, "words": "One map.", "waitTime": 0.5})"));
  journey.game.waitUntil("the last line", [&] { return journey.words() == "One map."; });
  journey.waitForLine();
  const auto pictures = journey.game.find("TalkScene/picture").as<DisplayObjectContainer>();
  ASSERT_TRUE(pictures);
  // One child means that both letters went and a single map came. A letter left behind, or a map
  // for each letter, would make it 2.
  EXPECT_EQ(pictures->numChildren(), 1);
}

/// A picture hidden again while it still hides: each picture that replaces it comes, whichever way each hide goes.
class TalkPictureHiddenTwice : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(TalkPictureHiddenTwice, LetsEachOfItsReplacementsCome) {
  TalkJourney journey;
  // Builds the sentence that swaps the seal for a map with the given tween: FADE gives a paramStr
  // of name:map, finish:efx-seal, tweenName:FADE. The forceTime of 0.05 seconds brings the second
  // swap on while the first may still be hiding the seal.
  const auto map = [](const char* tween) {
    return std::string(R"({"speaker": 9, "voiceId": -1, "event": 8, "forceTime": 0.05, "paramStr": )") +
           R"("name:map, finish:efx-seal, tweenName:)" + tween + "\"}";
  };
  journey.open(talkOf(QUILL_IN_FRONT, R"({"speaker": 9, "voiceId": -1, "event": 8, "paramStr": "name:efx-seal"},)" +
                                          map(GetParam().first) + "," + map(GetParam().second) + R"(,
    {"speaker": 0, "voiceId": -1, "event": -1, "words": "Two maps.", "waitTime": 0.5})"));
  journey.game.waitUntil("the last line", [&] { return journey.words() == "Two maps."; });
  // Leaves time for both hides to end, as a map comes only after the picture that it replaces has
  // gone.
  journey.game.wait(1);
  const auto pictures = journey.game.find("TalkScene/picture").as<DisplayObjectContainer>();
  ASSERT_TRUE(pictures);
  // Two maps and no seal. A map that never came would leave fewer children, and a seal that stayed
  // would add one.
  EXPECT_EQ(pictures->numChildren(), 2);
}

// Each pair holds the tween of the first swap and then that of the second, so that a hide is
// overtaken both by its own opposite and by other tweens.
INSTANTIATE_TEST_SUITE_P(Hides, TalkPictureHiddenTwice,
                         testing::Values(std::pair("FINISH", "FADE"), std::pair("FADE", "FINISH"),
                                         std::pair("FINISH", "QUICK"), std::pair("FADE", "SCALE")));

/// The picture events of a paragraph and of every branch below it.
void collectPictures(const TalkParagraphParam* paragraph, std::vector<Ref<TalkSentenceParam>>& into) {
  // Branches are optional, so a null paragraph is the normal end of the descent.
  if (!paragraph) return;
  for (const Ref<TalkSentenceParam>& sentence : paragraph->sentences) {
    // Adds the sentence itself and not a copy, ahead of those in its branches, so pictures come in
    // reading order with the yes branch before the no branch.
    if (sentence->event == TalkDef::EVENT_PICTURE_IMAGE) into.push_back(sentence);
    collectPictures(sentence->paragraphYes.get(), into);
    collectPictures(sentence->paragraphNo.get(), into);
  }
}

// Found in play: the letter that the fourth chapter's talk shows at the left stood with its left edge outside a narrow
// screen. Each picture that a story of the sample game shows, on its own stage and at its own place, is drawn whole
// and keeps the sides' margin free.
class TalkPictures : public testing::TestWithParam<Device> {};

TEST_P(TalkPictures, EachPictureOfTheStoriesIsDrawnWholeClearOfTheSides) {
  constexpr double SIDE_MARGIN = 24;
  TalkJourney journey(GetParam());
  int shown = 0;
  for (const auto& file : std::filesystem::directory_iterator(builtFolder("static") + "/talk")) {
    // The file's name without its extension is the story's name for the server, so a story added
    // to the folder is covered without a change here.
    const std::string name = file.path().stem().string();
    std::vector<Ref<TalkSentenceParam>> pictures;
    const Ref<TalkDef> story = journey.story(name);
    collectPictures(story->paragraph.get(), pictures);
    for (const Ref<TalkSentenceParam>& picture : pictures) {
      SCOPED_TRACE(name + ": " + picture->paramStr);
      // The story's cast and background, the picture, and a line to read while it shows.
      const auto talk = make<TalkDef>(*story);
      talk->paragraph = make<TalkParagraphParam>();
      talk->paragraph->sentences.push_back(picture);
      const auto line = make<TalkSentenceParam>();
      // Built by hand and not from JSON, so voice and event are set here to stand for none.
      line->voiceId = -1;
      line->event = TalkDef::EVENT_NONE;
      line->words = "Look at this.";
      talk->paragraph->sentences.push_back(line);
      journey.open(talk);
      journey.waitForLine();
      // Lets the picture finish coming in, since its bounds are measured in its resting place.
      journey.game.wait(0.5);
      const auto group = journey.game.find("TalkScene/picture").as<DisplayObjectContainer>();
      // Stops here without exactly one picture, as the measurement below takes the first child.
      ASSERT_TRUE(group && group->numChildren() == 1);
      const Rect drawn = group->getChildAt(0)->getBounds(&Display::stage());
      // A negative amount shrinks the area, here at the sides alone: 0 to 640 becomes 24 to 616,
      // while top and bottom stay.
      const Rect free = Engine::getVisibleArea().inflated(-SIDE_MARGIN, 0);
      EXPECT_GE(drawn.x, free.x);
      EXPECT_LE(drawn.right(), free.right());
      EXPECT_GE(drawn.y, free.y);
      EXPECT_LE(drawn.bottom(), free.bottom());
      journey.game.shot("talk-picture-" + name + "-" + std::to_string(GetParam().width));
      // Ends this talk so that the title is back, which the next open waits for.
      journey.readToTheEnd();
      ++shown;
    }
  }
  EXPECT_GT(shown, 0) << "no story shows a picture";
  // Each talk opened in the loop has ended once, neither cut off nor reported twice.
  EXPECT_EQ(journey.ends, shown);
}

INSTANTIATE_TEST_SUITE_P(, TalkPictures,
                         testing::Values(Device{.width = 640, .height = 1136}, Device{.width = 720, .height = 1280},
                                         Device{.width = 1280, .height = 1400}),
                         [](const testing::TestParamInfo<Device>& info) {
                           // Names the runs by their size, as in 640x1136, since the suite has an
                           // empty prefix and the device has several fields.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(Talk, ATalkWhoseResourcesAreMissingStillEnds) {
  TalkJourney journey;
  // The script's names that climb out with ../ are refused with this warning, which would
  // otherwise be unexpected. The talk has to go on after each of them.
  journey.game.expectWarning("outside its folder");
  journey.open(talkOf(R"("speakerFrontId": 55, "speakerLeftId": 9999, "background": 1)", R"(
    {"speaker": 1, "voiceId": 1, "event": -1, "words": "Nobody is here."},
    {"speaker": 9, "voiceId": -1, "event": 8, "paramStr": "name:../../../x"},
    {"speaker": 2, "voiceId": -1, "event": 7, "paramStr": "name:../emotion"},
    {"speaker": 0, "voiceId": -1, "event": 6, "paramStr": "name:../../music/1"},
    {"speaker": 0, "voiceId": -1, "event": 11, "paramStr": "a/../../b"},
    {"speaker": 0, "voiceId": -1, "event": 13, "paramStr": "../../movie"},
    {"speaker": 6, "voiceId": -1, "event": 14, "paramStr": "../bg"},
    {"speaker": 0, "voiceId": -1, "event": 3, "paramStr": "image:../../x"},
    {"speaker": 3, "voiceId": 2, "event": 0, "paramInt": 12345, "words": "Still nobody."})"));
  journey.readToTheEnd();
  EXPECT_EQ(journey.ends, 1);
}

TEST(Talk, AScriptOfEveryEventOnEverySlotPlaysToItsEnd) {
  TalkJourney journey;
  journey.game.allowAnyWarning();
  // Names that load stand only where they name what there is: a missing resource ends in the download dialog.
  const std::vector<std::string> params{"",
                                        "name:FADEOUT_SCALE",
                                        "name:ZOOM, scale:0.5",
                                        "name:CHANGE_COLOR, color:0x808080, blink:1",
                                        "hide:1, float:1, shutter:half, quick:1, change:1",
                                        "in:ANY, out:LEFT, time:0.1",
                                        "x:abc, scale:-1, top:1, finish:x, tweenName:SCALE2",
                                        "name:QUIVER, repeatCount:3, deltaX:4, deltaY:2, time:0.02",
                                        "name:CHANGE_COLOR, color:-1e12, blink:1"};
  const std::map<int, std::string> named{{TalkDef::EVENT_EMOTION, "name:emotion-heart_skel"},
                                         {TalkDef::EVENT_PICTURE_IMAGE, "name:letter"},
                                         {TalkDef::EVENT_SCREEN_EFFECT, "name:efx-sample"}};
  // Gives each event numbers inside and outside its likely range: for a background, speakers -1
  // and 0 give -3 and the others 1 to 4 in turn, so speaker 3 gives 4 and speaker 4 gives 1.
  // Events without a case of their own get -3 to 8.
  const auto paramInt = [](int event, int speaker) {
    if (event == TalkDef::EVENT_CHANGE) return 1000 + speaker;
    if (event == TalkDef::EVENT_BACKGROUND) return speaker < 1 ? -3 : 1 + speaker % 4;
    return speaker - 2;
  };
  std::string sentences;
  int count = 0;
  for (int event = -2; event <= 17; ++event) {
    // Nobody taps in this test, and a choice that runs out of time is handed out again, so a
    // choice would keep the talk from ending.
    if (event == TalkDef::EVENT_CHOICES || event == TalkDef::EVENT_MOVIE) continue;
    for (int speaker = -1; speaker <= 10; speaker += 1) {
      // The counter runs on from event to event: twelve speakers meet nine parameters, so the
      // first event starts at entry 0 and the next at entry 3. That way a speaker gets different
      // parameters under different events.
      std::string param = params[static_cast<std::size_t>(count++) % params.size()];
      if (named.contains(event)) param += ", " + named.at(event);
      // Replaces the parameter, where the named events above have theirs extended, because here
      // the whole string is the resource's name.
      if (event == TalkDef::EVENT_SOUND) param = "talk_shake";
      if (event == TalkDef::EVENT_BACKGROUND_SKELETON) param = "emotion-anger_skel";
      // Speaker -1 is given no voice and the others take voices 1 to 3 in turn. The forceTime of
      // 0.05 seconds moves each sentence on without a tap.
      sentences += std::string(sentences.empty() ? "" : ",") + R"({"speaker": )" + std::to_string(speaker) +
                   R"(, "voiceId": )" + std::to_string(speaker < 0 ? -1 : 1 + speaker % 3) + R"(, "event": )" +
                   std::to_string(event) + R"(, "paramInt": )" + std::to_string(paramInt(event, speaker)) +
                   R"(, "paramStr": ")" + param + R"(", "anime": "happy", "forceTime": 0.05})";
    }
  }
  // Positions at the ends of their range.
  for (const char* position : {"-2147483648", "2147483647"}) {
    // The two numbers are the limits of a 32-bit int, which the positions have to bear without
    // stopping the talk.
    for (const int event : {TalkDef::EVENT_BACKGROUND_POS, TalkDef::EVENT_OPPONENT_POS}) {
      sentences += R"(, {"speaker": 2, "voiceId": -1, "event": )" + std::to_string(event) + R"(, "paramInt": )" +
                   position + R"(, "forceTime": 0.05})";
    }
  }
  journey.open(talkOf(QUILL_IN_FRONT, sentences));
  // The end has to come by the sentences' own time alone, so an event that held the talk for good
  // would fail here.
  journey.game.waitUntil("the end", [&] { return journey.ends == 1; });
  journey.game.waitFor("TitleScene");
}

TEST(Talk, AResultTalkKeepsThePartyRoomAliveUntilTheServerKnowsOfNoRoom) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  constexpr std::int32_t ROOM = VyxServletConstants::GENERAL_DETAIL_MATCHING_ROOM;
  int answered = 0;
  // From the third poll on, the server's own answer passes through unchanged, and it knows of no
  // room for this player.
  game.server.rewrite(ROOM, [&answered](server::Answer& answer) {
    // In a room for the first two polls, and then in none.
    if (++answered <= 2) answer.value = Value::array({Value::ofInts({0}), Value(make<MatchingRoomInfo>())});
  });
  TalkScene::show(talkOf(QUILL_IN_FRONT, R"({"speaker": 0, "voiceId": -1, "event": -1, "words": "Well played."})"),
                  bindStatic([](const Ref<BaseScene>& scene) { Engine::popScene(scene); }), {}, false,
                  TransitionEffect::TYPE_FADE, false, true);
  // The first poll goes out as the talk starts, not one interval later.
  const std::uint32_t shown = Engine::now;
  game.waitUntil("the first poll", [&] { return game.server.count(ROOM) == 1; });
  // The interval is in seconds, hence the factor 1000. Half of it is the limit, so a first poll
  // sent one interval late could not pass.
  EXPECT_LT(Engine::now - shown, TalkScene::ROOM_POLL_INTERVAL * 1000 / 2);
  game.wait(35);
  // Two polls found the room and the third found none, after which no more may follow, although
  // the talk is still open.
  EXPECT_EQ(game.server.count(ROOM), 3);
  game.tap(ON_THE_STAGE);
  game.waitUntilGone("TalkScene");
  game.waitFor("HomeScene");
}

}  // namespace
}  // namespace vyx
