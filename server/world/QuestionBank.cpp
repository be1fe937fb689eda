/*
 * Loads the quiz questions into a bank and deals them out to battles. `QuestionBank` checks each
 * row as it reads it and keeps the answer as option 0; `dress` relies on that place to find the
 * answer again after shuffling. `QuizDeck` refers to a bank and a random source, which must both
 * outlive it, and remembers by index which questions it has dealt.
 */
#include "server/world/QuestionBank.h"

#include <algorithm>
#include <cstdlib>

#include "base/Error.h"
#include "base/Json.h"
#include "server/StaticArea.h"

namespace vyx::server {
namespace {

constexpr int OPTIONS = 4;

/// By difficulty: the lowest and highest share of right answers.
constexpr int PERCENTS[QuestionBank::DIFFICULTIES][2] = {{80, 95}, {62, 74}, {50, 60}, {30, 45}, {8, 24}};

// A row has 7 cells: genre, difficulty and text, then the options from cell 3 on. One bad row
// throws and so stops the whole bank from loading.
QuestionBank::Question read(const Json& row) {
  const Json::Array& cells = row.items();
  if (cells.size() != 3 + OPTIONS) throw Error("a question without four options");
  QuestionBank::Question question{
      static_cast<std::int32_t>(cells[0].number()), static_cast<int>(cells[1].number()), cells[2].text(), {}};
  if (question.difficulty < 0 || question.difficulty >= QuestionBank::DIFFICULTIES)
    throw Error("a question's difficulty is out of range: " + question.text);
  for (std::size_t i = 3; i < cells.size(); ++i) question.options.push_back(cells[i].text());
  return question;
}

}  // namespace

// Without a file the bank stays empty, and every draw from it gives none.
QuestionBank::QuestionBank(const StaticArea& area) {
  const std::optional<Json> rows = area.readJson(PATH);
  if (!rows) return;
  for (const Json& row : rows->items()) questions_.push_back(read(row));
}

// A difficulty outside the table takes the nearest end: 7 is clamped to 4 and uses the range 8 to
// 24.
int QuestionBank::correctPercentOf(int difficulty, Random& random) {
  const auto& range = PERCENTS[std::clamp(difficulty, 0, DIFFICULTIES - 1)];
  return random.between(range[0], range[1]);
}

// `order` holds, for each place, the option's index in the question. If it is shuffled to 2, 0, 3,
// 1, the answer, index 0, stands at place 1, so `correctIndex` is 1.
QuestionBank::Drawn QuestionBank::dress(const Question& question, Random& random) {
  std::vector<int> order(question.options.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Shuffles from the back: each step swaps the last open place with one drawn from the places
  // still open, itself included.
  for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[random.below(static_cast<int>(i))]);

  Drawn drawn{make<QuizData>(), 0, question.difficulty};
  drawn.quiz->question = question.text;
  drawn.quiz->genre = question.genre;
  drawn.quiz->correctPercent = correctPercentOf(question.difficulty, random);
  for (std::size_t place = 0; place < order.size(); ++place) {
    drawn.quiz->options.push_back(question.options[static_cast<std::size_t>(order[place])]);
    if (order[place] == 0) drawn.correctIndex = static_cast<int>(place);
  }
  return drawn;
}

// The length counts bytes, which equals letters here because other characters are refused: a
// space, a digit or a kana makes the answer unfit.
bool QuestionBank::isSpellable(const Question& question, int maxLetters) {
  const std::string& answer = question.options.at(0);
  return !answer.empty() && std::ssize(answer) <= maxLetters &&
         std::ranges::all_of(answer, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Genre goes before difficulty: a question of the genre at a distant difficulty, even a repeated
// one, is taken before another genre. The second pick is reached only when the first finds
// nothing.
std::optional<QuestionBank::Drawn> QuizDeck::draw(int difficulty, std::int32_t genre) {
  if (genre != 0) {
    if (auto drawn = pick(difficulty, [genre](const auto& question) { return question.genre == genre; })) return drawn;
  }
  return pick(difficulty, [](const auto&) { return true; });
}

std::optional<QuestionBank::Drawn> QuizDeck::drawIf(int difficulty, const Filter& fits) {
  return pick(difficulty, fits);
}

std::optional<QuestionBank::Drawn> QuizDeck::pick(int difficulty, const Filter& fits) {
  const auto& questions = bank_.questions();
  // Sizes the marks at the first draw, all unused; later calls change nothing, as the bank's
  // questions stay the same.
  used_.resize(questions.size());
  // The nearest difficulty that has a question left; when every one that fits has come, they may come again.
  for (int round = 0; round < 2; ++round) {
    // The easier side is tried first: for difficulty 1 the order is 1, 0, 2, then 3, then 4.
    // Values outside the range, such as -1, match no question.
    for (int distance = 0; distance < QuestionBank::DIFFICULTIES; ++distance) {
      for (const int wanted : {difficulty - distance, difficulty + distance}) {
        std::vector<std::size_t> left;
        for (std::size_t i = 0; i < questions.size(); ++i)
          if (!used_[i] && questions[i].difficulty == wanted && fits(questions[i])) left.push_back(i);
        if (left.empty()) continue;
        const std::size_t chosen = left[static_cast<std::size_t>(random_.below(static_cast<int>(left.size())))];
        used_[chosen] = true;
        return QuestionBank::dress(questions[chosen], random_);
      }
    }
    // Only the questions that fit are released, so those of other genres or filters keep their
    // marks. The second round then finds one, unless none fits.
    for (std::size_t i = 0; i < questions.size(); ++i)
      if (fits(questions[i])) used_[i] = false;
  }
  return std::nullopt;
}

}  // namespace vyx::server
