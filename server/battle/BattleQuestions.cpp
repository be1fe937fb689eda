/*
 * Builds a battle's starting bank of questions from a fixed table. Each row becomes a quiz with
 * its four options shuffled and the right one's new place noted, and then the questions are
 * shuffled too. All the shuffles draw on one generator made from the seed, so a build gives the
 * same bank for the same seed.
 */
#include "server/battle/BattleQuestions.h"

#include <algorithm>
#include <random>

namespace vyx::server {
namespace {

// A row needs all four options: a shorter list would leave null pointers at its end, which are
// then read as text.
struct Fact {
  const char* question;
  std::array<const char*, 4> options;  ///< the right one first
  std::int32_t genre;
  std::int32_t correctPercent;
};

// A small bank of its own, which the world's questions replace once they are there.
constexpr Fact FACTS[] = {
    {"Which planet is the largest in the solar system?", {"Jupiter", "Saturn", "Neptune", "Earth"}, 6, 85},
    {"What is the chemical symbol of gold?", {"Au", "Ag", "Gd", "Go"}, 1, 70},
    {"Which is the capital of Canada?", {"Ottawa", "Toronto", "Montreal", "Vancouver"}, 10, 55},
    {"How many sides has a hexagon?", {"Six", "Five", "Seven", "Eight"}, 1, 95},
    {"Who wrote \"Pride and Prejudice\"?", {"Jane Austen", "Charlotte Bronte", "Mary Shelley", "George Eliot"}, 12, 60},
    {"Which is the longest river of Africa?", {"Nile", "Congo", "Niger", "Zambezi"}, 11, 75},
    {"In which year did the first person walk on the Moon?", {"1969", "1965", "1972", "1959"}, 8, 50},
    {"What gas do plants take in for photosynthesis?", {"Carbon dioxide", "Oxygen", "Nitrogen", "Helium"}, 7, 80},
    {"How many players does a football team field?", {"Eleven", "Ten", "Nine", "Twelve"}, 15, 85},
    {"Which instrument has 88 keys?", {"Piano", "Organ", "Harpsichord", "Accordion"}, 13, 70},
    {"What is the capital of Australia?", {"Canberra", "Sydney", "Melbourne", "Perth"}, 10, 40},
    {"Which is the hardest natural material?", {"Diamond", "Quartz", "Granite", "Topaz"}, 1, 75},
    {"What is the main ingredient of guacamole?", {"Avocado", "Tomato", "Pea", "Lime"}, 14, 90},
    {"Which ancient wonder stood in Alexandria?",
     {"The lighthouse", "The hanging gardens", "The colossus", "The mausoleum"},
     9,
     35},
    {"Which planet is nearest to the Sun?", {"Mercury", "Venus", "Mars", "Earth"}, 6, 80},
    {"Who painted the \"Mona Lisa\"?", {"Leonardo da Vinci", "Michelangelo", "Raphael", "Titian"}, 4, 85},
};

}  // namespace

std::vector<Battle::Question> battleQuestions(std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<Battle::Question> questions;
  for (const Fact& fact : FACTS) {
    auto quiz = make<QuizData>();
    quiz->question = fact.question;
    quiz->genre = fact.genre;
    quiz->correctPercent = fact.correctPercent;
    std::array<int, 4> order{0, 1, 2, 3};
    std::ranges::shuffle(order, random);
    // The 0 is overwritten in the loop, since a shuffled order still holds index 0 exactly once.
    Battle::Question question{quiz, 0};
    for (int i = 0; i < 4; ++i) {
      quiz->options.push_back(fact.options[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])]);
      // Index 0 is the right option in the table. With the order 2, 0, 3, 1 the gold question
      // shows Gd, Au, Go, Ag, and correct becomes 1.
      if (order[static_cast<std::size_t>(i)] == 0) question.correct = i;
    }
    questions.push_back(std::move(question));
  }
  // This shuffle continues the generator after the option shuffles, so adding a fact also changes
  // the order that a seed gives.
  std::ranges::shuffle(questions, random);
  return questions;
}

}  // namespace vyx::server
