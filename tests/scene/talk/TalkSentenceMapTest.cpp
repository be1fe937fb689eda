/*
 * Checks how a branching talk script is walked and how its parameter strings are read. Scripts are
 * put together as JSON text, parsed into records and turned into nested levels, one for each
 * branch of a choice. The walk then asks the top level for the next entry again and again, passing
 * in the latest answer, and joins the words into one string that shows the path taken.
 */
#include "protocol/ValueJson.h"
#include "scene/talk/TalkParams.h"
#include "scene/talk/TalkSentenceMap.h"

namespace vyx {
namespace {

/// A level of the map of a paragraph whose sentences are named by their words; a choice holds its two branches.
void build(TalkSentenceLevel& level, const Ref<TalkParagraphParam>& paragraph) {
  if (!paragraph) return;
  for (const Ref<TalkSentenceParam>& sentence : paragraph->sentences) {
    // The reference stays valid during the recursion, because the calls below append to the new
    // child levels and not to this one. A missing branch leaves its pointer null.
    TalkSentenceEntry& entry = level.paragraph.emplace_back();
    entry.sentence = sentence;
    if (sentence->paragraphYes) build(*(entry.mapYes = std::make_unique<TalkSentenceLevel>()), sentence->paragraphYes);
    if (sentence->paragraphNo) build(*(entry.mapNo = std::make_unique<TalkSentenceLevel>()), sentence->paragraphNo);
  }
}

/// Walks the script, answering each choice in turn, until it runs out or hands out more than `limit` sentences.
std::string walk(const std::string& sentences, std::vector<std::string> answers, int limit = 20) {
  const auto paragraph = recordFromJson<TalkParagraphParam>(Json::parse(R"({"sentences": )" + sentences + "}"));
  TalkSentenceLevel level;
  build(level, paragraph);
  std::optional<std::string> choice;
  std::string read;
  while (limit-- > 0) {
    // The answer is passed by reference and is cleared once it has been used, so one "yes" can't
    // also decide a later choice.
    const TalkSentenceEntry* entry = level.next(choice);
    if (!entry) return read;
    read += entry->sentence->words + " ";
    if (entry->sentence->event == TalkDef::EVENT_CHOICES && !answers.empty()) {
      choice = answers.front();
      answers.erase(answers.begin());
    }
  }
  // The dots mark a walk that was stopped by its limit, which keeps a choice without an answer
  // from looping forever.
  return read + "...";
}

std::string line(const std::string& words) {
  return R"({"event": -1, "words": ")" + words + R"("})";
}

std::string choice(const std::string& words, const std::string& yes, const std::string& no = {}) {
  // The event number must equal the one that walk() compares with; otherwise the walk would not
  // supply an answer here.
  std::string json = R"({"event": 2, "words": ")" + words + R"(")";
  if (!yes.empty()) json += R"(, "paragraphYes": {"sentences": [)" + yes + "]}";
  if (!no.empty()) json += R"(, "paragraphNo": {"sentences": [)" + no + "]}";
  return json + "}";
}

TEST(TalkSentenceMap, WalksIntoTheChosenBranchesAndBackOut) {
  const std::string nested =
      "[" + line("a") + "," +
      choice("Q1", line("y1") + "," + choice("Q2", line("yy"), line("yn")) + "," + line("y2"), line("n1")) + "," +
      line("z") + "]";
  // "yes" enters Q1's branch and gives y1 and Q2. "no" then gives yn, after which the walk returns
  // to the rest of that branch, y2, and at last to z on the top level.
  EXPECT_EQ(walk(nested, {"yes", "no"}), "a Q1 y1 Q2 yn y2 z ");
  EXPECT_EQ(walk(nested, {"yes", "yes"}), "a Q1 y1 Q2 yy y2 z ");
  EXPECT_EQ(walk(nested, {"no"}), "a Q1 n1 z ");
  // Without a branch of that answer, or with an empty one, the talk goes on after the choice.
  EXPECT_EQ(walk("[" + choice("Q", line("y")) + "," + line("z") + "]", {"no"}), "Q z ");
  EXPECT_EQ(walk("[" + choice("Q", "", "") + "," + line("z") + "]", {"yes"}), "Q z ");
  EXPECT_EQ(walk("[]", {}), "");
}

TEST(TalkSentenceMap, HandsOutAnUnansweredChoiceAgainAndTakesEachAnswerOnce) {
  const std::string script = "[" + choice("Q", line("y")) + "," + line("z") + "]";
  EXPECT_EQ(walk(script, {}, 3), "Q Q Q ...");

  const auto paragraph = recordFromJson<TalkParagraphParam>(Json::parse(R"({"sentences": )" + script + "}"));
  TalkSentenceLevel level;
  build(level, paragraph);
  std::optional<std::string> answer;
  EXPECT_EQ(level.next(answer)->sentence->words, "Q");
  answer = "yes";
  EXPECT_EQ(level.next(answer)->sentence->words, "y");
  EXPECT_FALSE(answer);
  answer = "no";
  EXPECT_EQ(level.next(answer)->sentence->words, "z");
}

TEST(TalkParams, ReadsKeysWithoutBlanksAndCountsAnyValueAsASetFlag) {
  const TalkParams params(" name : emotion-a , x:12px, scale:1.5, hide:0, float:false, bare, color:0xFF8000, x:-3 ");
  EXPECT_EQ(params.get("name"), "emotion-a");
  EXPECT_EQ(params.integer("x"), -3);
  EXPECT_DOUBLE_EQ(params.number("scale", 1), 1.5);
  EXPECT_TRUE(params.has("hide"));
  EXPECT_TRUE(params.has("float"));
  EXPECT_FALSE(params.has("bare"));
  EXPECT_FALSE(params.has("missing"));
  EXPECT_EQ(params.integer("color"), 0xFF8000);
  EXPECT_EQ(params.integer("name", 7), 7);
  // The string has seven different keys, but x is given twice and "bare" has no value. All eight
  // items are kept, get() and integer() answer with the last x, and has() needs a value after the
  // colon.
  EXPECT_EQ(params.items().size(), 8u);
  EXPECT_TRUE(TalkParams("").items().empty());
}

}  // namespace
}  // namespace vyx
