/*
 * Checks how a deck draws from a question bank, and whether the bank that ships is fit to play.
 * The draw rules run on a hand-made bank of six questions with a fixed random seed. The shipped
 * bank is read from the built static folder and checked for size, distinct options, difficulties
 * and spellable answers.
 */
#include <algorithm>
#include <set>

#include "base/BuiltFolder.h"
#include "server/StaticArea.h"
#include "server/world/QuestionBank.h"

namespace vyx {
namespace {

using server::QuestionBank;
using server::QuizDeck;
using server::Random;

// Three questions at each of the difficulties 0 and 1, with genres 1, 2, 1 in order of n. The
// first option, the text plus "a", is the right one, which lets a test recognise the answer after
// the shuffle.
QuestionBank smallBank() {
  std::vector<QuestionBank::Question> questions;
  for (int difficulty = 0; difficulty < 2; ++difficulty) {
    for (int n = 0; n < 3; ++n) {
      const std::string text = "q" + std::to_string(difficulty) + std::to_string(n);
      questions.push_back({1 + n % 2, difficulty, text, {text + "a", text + "b", text + "c", text + "d"}});
    }
  }
  return QuestionBank(std::move(questions));
}

TEST(QuestionBank, ABattleMeetsNoQuestionTwiceUntilItHasMetThemAll) {
  const QuestionBank bank = smallBank();
  Random random(7);
  QuizDeck deck(bank, random);
  std::set<std::string> seen;
  for (int turn = 0; turn < 6; ++turn) {
    // Turns 0 to 2 use up difficulty 0. Turns 3 to 5 ask for 4, which this bank lacks, and must
    // still get the three questions left over.
    const auto drawn = deck.draw(turn < 3 ? 0 : 4);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_TRUE(seen.insert(drawn->quiz->question).second) << drawn->quiz->question;
    // The answer is wherever the shuffle put it.
    EXPECT_EQ(drawn->quiz->options[drawn->correctIndex], drawn->quiz->question + "a");
    EXPECT_EQ(drawn->quiz->options.size(), 4);
  }
  // All six are met by now, so the deck has to begin again rather than come back empty.
  EXPECT_TRUE(deck.draw(0).has_value());
  // Genre 2 at difficulty 1 fits q11 alone.
  const auto ofGenre = QuizDeck(bank, random).draw(1, 2);
  EXPECT_EQ(ofGenre->quiz->genre, 2);
  EXPECT_EQ(ofGenre->difficulty, 1);
  EXPECT_FALSE(QuizDeck(QuestionBank(std::vector<QuestionBank::Question>()), random).draw(0).has_value());
  QuizDeck filtered(bank, random);
  const auto onlyFirst = [](const QuestionBank::Question& question) { return question.text == "q10"; };
  // The condition outweighs the difficulty: q10 has difficulty 1 though 0 is asked for. It is
  // drawn again next, as no other question passes.
  EXPECT_EQ(filtered.drawIf(0, onlyFirst)->quiz->question, "q10");
  EXPECT_EQ(filtered.drawIf(0, onlyFirst)->quiz->question, "q10");
  EXPECT_FALSE(filtered.drawIf(0, [](const auto&) { return false; }).has_value());
}

TEST(QuestionBank, TheShippedBankIsWholeAndEachDifficultyReadsAsTheClientCountsIt) {
  const QuestionBank bank{server::StaticArea(builtFolder("static"))};
  ASSERT_GE(bank.questions().size(), 400);
  std::set<int> difficulties;
  for (const auto& question : bank.questions()) {
    difficulties.insert(question.difficulty);
    // The set drops duplicates, so a size of 4 means no two options read the same.
    EXPECT_EQ(std::set<std::string>(question.options.begin(), question.options.end()).size(), 4) << question.text;
  }
  EXPECT_EQ(difficulties.size(), QuestionBank::DIFFICULTIES);
  // Enough answers of plain letters for the quizzes that spell them.
  const auto spellable = std::ranges::count_if(
      bank.questions(), [](const auto& question) { return QuestionBank::isSpellable(question, 10); });
  EXPECT_GE(spellable, 100);
  Random random(1);
  for (int difficulty = 1; difficulty < QuestionBank::DIFFICULTIES; ++difficulty) {
    EXPECT_LT(QuestionBank::correctPercentOf(difficulty, random),
              QuestionBank::correctPercentOf(difficulty - 1, random));
  }
}

}  // namespace
}  // namespace vyx
