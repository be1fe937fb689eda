#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/records/QuizRecords.h"
#include "server/world/Random.h"

namespace vyx::server {

class StaticArea;

/// The questions that battles draw from, read from the static folder's "world/questions.json", which the server
/// never hands out. Each is [genre, difficulty, question, answer, three wrong options].
class QuestionBank {
public:
  static constexpr const char* PATH = "world/questions.json";
  static constexpr int DIFFICULTIES = 5;

  struct Question {
    std::int32_t genre = 0;
    /// 0, the easiest, to 4.
    int difficulty = 0;
    std::string text;
    /// The answer first.
    std::vector<std::string> options;
  };

  /// A question as a battle sends it, with its options shuffled.
  struct Drawn {
    Ref<QuizData> quiz;
    int correctIndex = 0;
    int difficulty = 0;
  };

  /// Empty when the folder has no bank; throws on a bank of the wrong shape.
  explicit QuestionBank(const StaticArea& area);
  explicit QuestionBank(std::vector<Question> questions) : questions_(std::move(questions)) {}

  const std::vector<Question>& questions() const { return questions_; }

  /// The share of players who answer a question of that difficulty correctly, as the client reads its difficulty.
  static int correctPercentOf(int difficulty, Random& random);
  /// As a battle sends it.
  static Drawn dress(const Question& question, Random& random);
  /// Whether the answer is one word of at most `maxLetters` plain letters, as quizzes of letters need.
  static bool isSpellable(const Question& question, int maxLetters);

private:
  std::vector<Question> questions_;
};

/// The questions of one battle: none comes twice until every one of that difficulty has come.
class QuizDeck {
public:
  QuizDeck(const QuestionBank& bank, Random& random) : bank_(bank), random_(random) {}

  using Filter = std::function<bool(const QuestionBank::Question&)>;

  /// A question of that difficulty, or of the nearest one that has any; `genre` 0 for any genre. None with an empty
  /// bank.
  std::optional<QuestionBank::Drawn> draw(int difficulty, std::int32_t genre = 0);
  /// The same among the questions that `fits` takes, such as those whose answer can be spelt letter by letter; none
  /// when it takes none.
  std::optional<QuestionBank::Drawn> drawIf(int difficulty, const Filter& fits);

private:
  std::optional<QuestionBank::Drawn> pick(int difficulty, const Filter& fits);

  const QuestionBank& bank_;
  Random& random_;
  std::vector<bool> used_;
};

}  // namespace vyx::server
