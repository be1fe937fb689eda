#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Packet.h"
#include "protocol/records/QuizRecords.h"
#include "server/world/BotSeat.h"
#include "server/world/QuestionBank.h"
#include "server/world/Random.h"

namespace vyx::server {

/// How fast the player's client types the questions of the party quizzes, in letters a second, as the rules set it.
struct CollaboTextSpeeds {
  int question = 45;
  int twoChoice = 70;
};

/// One quiz that the whole party plays, run by the stand-in on the server's clock: it deals the kind's data, plays
/// the cast's seats, judges every answer and tells the player's client each outcome. Whatever the client sends is
/// checked against the quiz; what does not fit is refused or ignored.
class Collabo {
public:
  static constexpr int NUM_SEATS = 4;
  /// How long the series of the survival quiz waits between a question's end and the next.
  static constexpr std::int64_t NEXT_QUESTION_DELAY = 2500;
  /// A client starts a question's timer only once its lead-in has passed and the question begins to be typed; the
  /// time allowed counts from there, or the last tenths that its timer shows would be refused.
  static constexpr std::int64_t QUESTION_LEAD_IN = 600;
  /// A client types each further question of the two-choice run at this many letters a second.
  static constexpr int NEXT_TWO_CHOICE_TEXT_SPEED = 30;
  /// The two-choice buttons come a second after their question.
  static constexpr std::int64_t TWO_CHOICE_BUTTONS_AFTER = 1000;
  /// What a person needs to read a question and its options once they stand whole: a glance and a decision, and a
  /// little more for each letter. The cast answers no sooner, or a race like the speed answer is over before the
  /// player has read the question.
  static constexpr std::int64_t READING_BASE = 1200;
  static constexpr std::int64_t READING_PER_LETTER = 30;
  /// The cast members who waited for the player's question to be read answer one after another within this long,
  /// not all in the same moment.
  static constexpr std::int64_t WAITING_READERS_SPREAD = 1500;
  using TextSpeeds = CollaboTextSpeeds;
  /// Of the quiz text, the share of the letters that stand from the start in the letter-collecting quiz.
  static constexpr int VISIBLE_PERCENT = 35;
  static constexpr int DECOYS = 3;

  using Send = std::function<void(const Ref<Packet>&)>;
  using Draw = std::function<std::optional<QuestionBank::Drawn>(const QuizDeck::Filter&)>;

  /// `bots` holds the cast's seats, null for the human's and for empty ones; `owner` whose skill it is (or the
  /// target of an enemy's).
  Collabo(const CollaboQuizDef& def, std::int32_t owner, std::int32_t human, std::array<const BotSeat*, NUM_SEATS> bots,
          BotPolicy& policy, Random& random, const Draw& draw, Send send, std::int64_t now, TextSpeeds speeds = {});
  /// The seats point into the quiz itself, so it stays where it was made.
  Collabo(const Collabo&) = delete;
  Collabo& operator=(const Collabo&) = delete;

  /// The human's client came back while the quiz ran and sits it out behind its waiting word. From now on the
  /// stand-in plays that seat as it plays the cast's, so that the quiz neither waits out its clock for answers that
  /// will not come nor loses the letters dealt to that seat, and ends when a full party's would.
  void playForAbsentHuman(const BotSeat& seat, std::int64_t now);

  /// The kind's data of the start message: the quiz, the letters to collect, or the letters dealt.
  Value startData() const;
  /// True when the packet was the quiz's to take.
  bool receive(const Packet& packet, std::int64_t now);
  void tick(std::int64_t now);
  bool isOver() const { return over_; }
  /// When the open question's time runs out, on the server's clock.
  std::int64_t deadline() const { return deadline_; }
  bool succeeded() const { return success_; }
  std::int32_t type() const { return def_.type; }
  /// True from the end of a question of a series until the next one is sent.
  bool betweenQuestions() const { return nextQuestionAt_ != 0; }
  /// The right option of the question that the human has open; -1 when none.
  std::int32_t correctOption() const;

private:
  struct Question {
    Ref<QuizData> quiz;
    std::int32_t correct = 0;
    int difficulty = 0;
  };
  struct Seat {
    const BotSeat* bot = nullptr;
    std::int64_t nextAct = 0;
    /// The option answered, -1 for none, in the kinds where each seat answers once.
    std::int32_t answer = -1;
    std::int32_t result = 0;
    bool out = false;
    /// Its own question of the two-choice run.
    std::optional<Question> own;
    /// The letters dealt to it in the fill-letters quiz.
    TextList tiles;
  };
  /// When the seat acts first, as a bot of the kind would, on a question sent at `now`.
  std::int64_t firstAct(const Seat& seat, std::int64_t now, bool next = false);
  /// How long after it was sent a question stands whole on the player's screen, its options too: the client's
  /// lead-in and its typing. `next` for a further question of the two-choice run, which types slower.
  std::int64_t standsWholeAfter(const QuizData& quiz, bool next) const;
  /// How long a person takes to read a question that stands whole, and its options where the player sees them.
  std::int64_t readingTime(const QuizData& quiz) const;

  void sendInts(std::int32_t type, IntList ints, Value obj0 = {});
  void end(bool success);
  Question draw(const QuizDeck::Filter& fits = {});
  Question twoChoice();
  /// The elimination quiz's fifth option: a wrong one that could stand beside the four of `question`.
  std::string fifthOption(const QuizData& question);
  void planBots(std::int64_t now);
  /// The player's screen shows `quiz` from `now`: no cast member answers before the player could have read it.
  void holdCastUntilRead(const QuizData& quiz, std::int64_t now, bool next);
  void actBot(std::int32_t seat, std::int64_t now);

  void answerOnce(std::int32_t seat, std::int32_t option, std::int64_t now);
  void eliminate(std::int32_t seat, std::int32_t option);
  void answerTwoChoice(std::int32_t seat, std::int32_t option, std::int64_t now);
  void answerSurvival(std::int32_t seat, std::int32_t option, std::int64_t now);
  void endSurvivalQuestion(std::int32_t lastSeat, std::int32_t lastOption, bool timeover, std::int64_t now);
  void fillLetter(std::int32_t seat, std::int32_t blank, std::int32_t tile);
  void collectLetter(std::int32_t seat, std::int32_t position);
  void answerCollected(std::int32_t seat, std::int32_t option);
  void timeOver(std::int64_t now);
  IntList results() const;

  CollaboQuizDef def_;
  TextSpeeds speeds_;
  std::int32_t owner_;
  std::int32_t human_;
  BotPolicy& policy_;
  Random& random_;
  Draw draw_;
  Send send_;
  std::array<Seat, NUM_SEATS> seats_;
  /// Who plays the human's seat once its client has gone; the seat points here.
  BotSeat absentHuman_;
  std::int64_t deadline_ = 0;
  /// How long each question of this kind lasts, counted from the moment it is sent.
  std::int64_t timeAllowed() const;
  bool over_ = false;
  bool success_ = false;

  /// The question of every kind but the letter games; the survival quiz's current one.
  Question question_;
  std::vector<bool> eliminated_;
  std::int32_t count_ = 0;
  std::int32_t questionNumber_ = 1;
  std::int64_t nextQuestionAt_ = 0;

  std::string answerText_;
  std::vector<bool> filled_;
  Ref<FillLettersData> fill_;
  Ref<CollectLettersData> collect_;
  std::vector<bool> collected_;
};

}  // namespace vyx::server
