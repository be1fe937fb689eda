#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/Utf.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "server/battle/Collabo.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;
using server::Collabo;
using server::QuestionBank;
using server::QuizDeck;
using testing::ElementsAre;

/// A party of this client's player at seat 0 and three of the cast, over a bank of questions whose first option is
/// right.
class CollaboTest : public testing::Test {
protected:
  void start(std::int32_t type, IntList param = {}, std::int32_t owner = 0) {
    CollaboQuizDef def;
    def.type = type;
    def.quizLimitTime = 20000;
    def.param = std::move(param);
    for (auto& bot : bots) bot.rank = 200;  // every bot is always right
    collabo.emplace(
        def, owner, 0, std::array<const server::BotSeat*, 4>{nullptr, &bots[0], &bots[1], &bots[2]}, policy, random,
        [this](const QuizDeck::Filter& fits) { return deck.drawIf(0, fits); },
        [this](const Ref<Packet>& packet) { sent.push_back(packet); }, 0);
  }
  void send(std::int32_t type, IntList ints) {
    collabo->receive(*PacketUtil::createWithInt(type, std::move(ints)), now);
  }
  void run(std::int64_t millis) {
    for (const std::int64_t end = now + millis; now < end && !collabo->isOver(); now += 50) collabo->tick(now);
  }
  std::vector<Ref<Packet>> of(std::int32_t type) const {
    std::vector<Ref<Packet>> found;
    for (const auto& packet : sent)
      if (packet->type == type) found.push_back(packet);
    return found;
  }
  Ref<QuizData> startQuiz() const { return collabo->startData().as<QuizData>(); }

  QuestionBank bank{{
      {1, 0, "Which planet has the shortest day?", {"Jupiter", "Mercury", "Mars", "Neptune"}},
      {1, 0, "Which metal is liquid at room temperature?", {"Mercury", "Iron", "Copper", "Tin"}},
      {1, 0, "What do bees make?", {"Honey", "Silk", "Wax paper", "Milk"}},
      {1, 0, "Which gas do plants breathe in?", {"Carbon dioxide", "Helium", "Neon", "Argon"}},
  }};
  server::Random random{7};
  QuizDeck deck{bank, random};
  server::BotPolicy policy{random};
  std::array<server::BotSeat, 3> bots;
  std::optional<Collabo> collabo;
  std::vector<Ref<Packet>> sent;
  std::int64_t now = 0;
};

TEST_F(CollaboTest, ACommonQuestionEndsWhenEverySeatHasAnsweredAndNamesTheLastInTheResult) {
  start(CollaboQuizDef::TYPE_COMMON_QUESTION);
  const Ref<QuizData> quiz = startQuiz();
  ASSERT_TRUE(quiz);
  const std::int32_t wrong = (collabo->correctOption() + 1) % 4;
  send(P::QUEST_C_COLLABO_ANSWER, {wrong});
  send(P::QUEST_C_COLLABO_ANSWER, {collabo->correctOption()});
  EXPECT_THAT(of(P::QUEST_S_COLLABO_ANSWERED).front()->payloadInt, ElementsAre(0)) << "one answer a seat";
  run(20000);
  ASSERT_TRUE(collabo->isOver());
  EXPECT_TRUE(collabo->succeeded());
  ASSERT_EQ(of(P::QUEST_S_COLLABO_ANSWERED).size(), 3u) << "the last answer travels in the result";
  const auto result = of(P::QUEST_S_COLLABO_RESULT).front();
  EXPECT_EQ(result->payloadInt[1], collabo->correctOption());
  EXPECT_THAT(result->payloadObj0.ints(), ElementsAre(2, 1, 1, 1));
}

TEST_F(CollaboTest, TimeOversCarryTheResultsAsEachKindReadsThem) {
  // The time runs out before any bot has answered. A right answer ends the speed answer at once, so there this
  // client's player answers wrongly.
  struct Case {
    std::int32_t type;
    bool right;
    bool inObject;
  };
  for (const Case& c : {Case{CollaboQuizDef::TYPE_COMMON_QUESTION, true, true},
                        Case{CollaboQuizDef::TYPE_SPEED_ANSWER, false, false}}) {
    sent.clear();
    start(c.type);
    send(P::QUEST_C_COLLABO_ANSWER, {(collabo->correctOption() + (c.right ? 0 : 1)) % 4});
    collabo->tick(20000 + Collabo::QUESTION_LEAD_IN);
    const auto over = of(P::QUEST_S_COLLABO_TIMEOVER);
    ASSERT_EQ(over.size(), 1u) << c.type;
    const IntList results = c.inObject ? over.front()->payloadObj0.ints() : over.front()->payloadInt;
    EXPECT_THAT(results, ElementsAre(c.right ? 1 : 2, 0, 0, 0)) << c.type;
    EXPECT_EQ(collabo->succeeded(), c.right) << "one right answer is enough";
  }
}

TEST_F(CollaboTest, EliminationRefusesATakenOptionToItsPickerAloneAndSendsTheLastPickInTheResult) {
  start(CollaboQuizDef::TYPE_ELIMINATION);
  ASSERT_EQ(startQuiz()->options.size(), 5);
  const std::int32_t correct = collabo->correctOption();
  const std::int32_t pick = (correct + 1) % 5;
  send(P::QUEST_C_COLLABO_ANSWER, {pick});
  EXPECT_THAT(of(P::QUEST_S_COLLABO_ANSWERED).back()->payloadInt, ElementsAre(0, pick));
  run(20000);
  ASSERT_TRUE(collabo->isOver());
  const auto result = of(P::QUEST_S_COLLABO_RESULT);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(of(P::QUEST_S_COLLABO_ANSWERED).size(), 3u) << "four picks: three notices and the result";
  EXPECT_EQ(result.front()->payloadInt[2], correct) << "bots that know keep the right option";
  EXPECT_EQ(result.front()->payloadInt[3], 1);

  sent.clear();
  start(CollaboQuizDef::TYPE_ELIMINATION);
  send(P::QUEST_C_COLLABO_ANSWER, {7});
  EXPECT_THAT(of(P::QUEST_S_COLLABO_ANSWERED).back()->payloadInt, ElementsAre(0, -1));
}

TEST_F(CollaboTest, EliminationsFifthOptionFitsBesideTheOtherFour) {
  bank = QuestionBank{{
      {10, 0, "What is the capital of Japan?", {"Tokyo", "Paris", "Rome", "Madrid"}},
      {10, 0, "What is the capital of Germany?", {"Berlin", "Paris", "Tokyo", "Rome"}},
      {3, 0, "Which is the longest river?", {"Nile", "Amazon", "Danube", "Rhine"}},
      {3, 0, "Which is the highest mountain?", {"Everest", "K2", "Denali", "Elbrus"}},
      {2, 0, "When did the Second World War end?", {"1945", "1918", "1066", "1492"}},
  }};
  // What may stand fifth: an answer of the same table, else a wrong answer of the same genre, else anything new.
  const std::map<std::string, std::set<std::string>> fits = {
      {"What is the capital of Japan?", {"Berlin"}},
      {"What is the capital of Germany?", {"Madrid"}},
      {"Which is the longest river?", {"K2", "Denali", "Elbrus"}},
      {"Which is the highest mountain?", {"Amazon", "Danube", "Rhine"}},
  };
  std::set<std::string> asked;
  for (int round = 0; round < 40; ++round) {
    start(CollaboQuizDef::TYPE_ELIMINATION);
    const Ref<QuizData> quiz = startQuiz();
    ASSERT_EQ(quiz->options.size(), 5);
    SCOPED_TRACE(quiz->question);
    asked.insert(quiz->question);
    const std::vector<std::string> options(quiz->options.begin(), quiz->options.end());
    EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), 5u) << "no option twice";
    if (fits.contains(quiz->question)) {
      EXPECT_TRUE(fits.at(quiz->question).contains(options.back())) << options.back();
    }
  }
  EXPECT_EQ(asked.size(), 5u);
}

TEST_F(CollaboTest, ATwoChoiceNextGoesOnlyToThePlayerWhoAnswered) {
  start(CollaboQuizDef::TYPE_TWO_CHOICE, {6});
  ASSERT_EQ(startQuiz()->options.size(), 2);
  run(6000);
  const auto others = of(P::QUEST_S_COLLABO_ANSWERED).size();
  EXPECT_GT(others, 0u);
  EXPECT_TRUE(of(P::QUEST_S_COLLABO_QUIZ_NEXT).empty());
  send(P::QUEST_C_COLLABO_ANSWER, {collabo->correctOption()});
  EXPECT_EQ(of(P::QUEST_S_COLLABO_QUIZ_NEXT).size(), 1u);
  const auto mine = of(P::QUEST_S_COLLABO_ANSWERED).back()->payloadInt;
  EXPECT_EQ(mine[0], 0);
  EXPECT_EQ(mine[3], 1);
  run(60000);
  EXPECT_TRUE(collabo->isOver());
  EXPECT_TRUE(collabo->succeeded()) << "always-right bots reach the goal";
  EXPECT_EQ(of(P::QUEST_S_COLLABO_RESULT).front()->payloadInt[2], 1);
}

// The cast reads each of its own questions at the pace it reads any other, so that the player has a share of the
// lamps: the ablest member takes at least 750 ms over a question.
TEST_F(CollaboTest, ATwoChoiceCastAnswersEachQuestionAtItsOwnPace) {
  start(CollaboQuizDef::TYPE_TWO_CHOICE, {30});
  std::map<std::int32_t, std::vector<std::int64_t>> times;
  for (std::size_t seen = 0; now < 20000 && !collabo->isOver(); now += 50) {
    collabo->tick(now);
    const auto answered = of(P::QUEST_S_COLLABO_ANSWERED);
    for (; seen < answered.size(); ++seen) times[answered[seen]->payloadInt[0]].push_back(now);
  }
  ASSERT_EQ(times.size(), 3u) << "each member of the cast answers";
  for (const auto& [seat, at] : times) {
    ASSERT_GE(at.size(), 2u) << "seat " << seat;
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 750) << "seat " << seat;
  }
}

// The cast answers as a person would: not before the question on the player's screen stands whole, typed in at the
// client's pace after its lead-in, and has been read a while; the speed answer shows it whole from the start. The
// player here answers each question of a run a second after it could be read, which brings the next one: a True or
// False cast that kept the pace of its own questions lit lamps while the player's next statement still typed.
TEST_F(CollaboTest, TheCastAnswersEachQuestionOnlyOnceThePlayerCouldHaveReadIt) {
  // The least that a person takes over a short question: a glance and a decision.
  constexpr std::int64_t READING = 1500;
  constexpr std::int64_t PLAYER_THINKS = 1000;
  // The client's typing, in letters a second: the rule's for the party quizzes and for a first True or False
  // statement, and a slower pace for each further statement.
  constexpr std::int64_t QUESTION_SPEED = 45;
  constexpr std::int64_t FIRST_STATEMENT_SPEED = 70;
  constexpr std::int64_t NEXT_STATEMENT_SPEED = 30;
  struct Kind {
    std::int32_t type;
    IntList param;
    bool playerAnswers;
  };
  const std::vector<Kind> kinds = {
      {CollaboQuizDef::TYPE_SPEED_ANSWER, {}, false}, {CollaboQuizDef::TYPE_COMMON_QUESTION, {}, false},
      {CollaboQuizDef::TYPE_ELIMINATION, {}, false},  {CollaboQuizDef::TYPE_SURVIVAL, {3}, true},
      {CollaboQuizDef::TYPE_TWO_CHOICE, {30}, true},  {CollaboQuizDef::TYPE_FILL_LETTERS, {}, false},
  };
  for (const Kind& kind : kinds) {
    const bool fill = kind.type == CollaboQuizDef::TYPE_FILL_LETTERS;
    const bool twoChoice = kind.type == CollaboQuizDef::TYPE_TWO_CHOICE;
    sent.clear();
    now = 0;
    start(kind.type, kind.param);
    // When the question now on the player's screen could first be answered.
    const auto readable = [&](const std::string& question, std::int64_t speed) {
      if (kind.type == CollaboQuizDef::TYPE_SPEED_ANSWER) return now + READING;
      const auto letters = static_cast<std::int64_t>(utf::length16(question));
      return now + Collabo::QUESTION_LEAD_IN + letters * 1000 / speed + READING;
    };
    std::int64_t readableAt =
        readable(fill ? collabo->startData().as<FillLettersData>()->question : startQuiz()->question,
                 twoChoice ? FIRST_STATEMENT_SPEED : QUESTION_SPEED);
    int questions = 1, castActs = 0;
    bool answered = false;
    for (std::size_t seen = 0; now < 20000 && !collabo->isOver(); now += 50) {
      if (kind.playerAnswers && !answered && now >= readableAt + PLAYER_THINKS) {
        send(P::QUEST_C_COLLABO_ANSWER, {collabo->correctOption()});
        answered = true;
      }
      collabo->tick(now);
      for (; seen < sent.size(); ++seen) {
        const Packet& packet = *sent[seen];
        if (packet.type == P::QUEST_S_COLLABO_QUIZ_NEXT) {
          readableAt =
              readable(packet.payloadObj0.as<QuizData>()->question, twoChoice ? NEXT_STATEMENT_SPEED : QUESTION_SPEED);
          answered = false;
          ++questions;
          continue;
        }
        // The seat that acted: the first integer of an answer, the second of a letter filled in or of a survival
        // question's end; a two-choice result follows the answer that reached the goal.
        std::int32_t seat = -1;
        if (packet.type == P::QUEST_S_COLLABO_ANSWERED) seat = packet.payloadInt.getOr(0, -1);
        if (packet.type == P::QUEST_S_COLLECT_LETTER || packet.type == P::QUEST_S_COLLABO_QUIZ_FINISH)
          seat = packet.payloadInt.getOr(1, -1);
        if (packet.type == P::QUEST_S_COLLABO_RESULT && !twoChoice)
          seat = packet.payloadInt.getOr(fill ? 1 : kind.type == CollaboQuizDef::TYPE_SURVIVAL ? 2 : 0, -1);
        if (seat <= 0) continue;
        ++castActs;
        EXPECT_GE(now, readableAt) << "kind " << kind.type << ", question " << questions << ", seat " << seat;
      }
    }
    EXPECT_GT(castActs, 0) << "kind " << kind.type << ": the cast never answered";
    if (kind.playerAnswers) {
      EXPECT_GT(questions, 2) << "kind " << kind.type << ": the run never went on";
    }
  }
}

// The client's two buttons are a circle and a cross with nothing written on them, so a question that only asked
// "What do bees make?" could not be answered: each one offers an answer, and the circle is right when it is.
TEST_F(CollaboTest, ATwoChoiceQuestionOffersOneAnswerThatTheCircleConfirms) {
  start(CollaboQuizDef::TYPE_TWO_CHOICE, {30});
  std::set<std::int32_t> judgements;
  for (int question = 0; question < 16; ++question) {
    const Ref<QuizData> quiz =
        question == 0 ? startQuiz() : of(P::QUEST_S_COLLABO_QUIZ_NEXT).back()->payloadObj0.as<QuizData>();
    ASSERT_TRUE(quiz);
    const auto asked = std::ranges::find_if(bank.questions(), [&](const QuestionBank::Question& known) {
      return quiz->question.starts_with(known.text + "\nIs it ");
    });
    ASSERT_NE(asked, bank.questions().end()) << quiz->question;
    const std::string offered =
        quiz->question.substr(asked->text.size() + 7, quiz->question.size() - asked->text.size() - 8);
    ASSERT_NE(std::ranges::find(asked->options, offered), asked->options.end()) << quiz->question;
    EXPECT_EQ(collabo->correctOption(), offered == asked->options.front() ? 0 : 1) << quiz->question;
    judgements.insert(collabo->correctOption());
    send(P::QUEST_C_COLLABO_ANSWER, {collabo->correctOption()});
  }
  EXPECT_EQ(judgements, (std::set<std::int32_t>{0, 1})) << "right and wrong answers are both offered";
}

// The offered answer stands inside the question, so an article that began it as an option is written small there,
// while a name after an article keeps its capital.
TEST_F(CollaboTest, ATwoChoiceQuestionAsksWithTheAnswersArticleWrittenSmall) {
  bank = QuestionBank{{{1, 0, "What kind of creature is Smaug?", {"A dragon", "An owl", "The piano", "The Thames"}}}};
  start(CollaboQuizDef::TYPE_TWO_CHOICE, {30});
  const std::set<std::string> asked = {"Is it a dragon?", "Is it an owl?", "Is it the piano?", "Is it The Thames?"};
  std::set<std::string> seen;
  for (int question = 0; question < 16; ++question) {
    const Ref<QuizData> quiz =
        question == 0 ? startQuiz() : of(P::QUEST_S_COLLABO_QUIZ_NEXT).back()->payloadObj0.as<QuizData>();
    ASSERT_TRUE(quiz);
    const std::string line = quiz->question.substr(quiz->question.find('\n') + 1);
    EXPECT_TRUE(asked.contains(line)) << line;
    seen.insert(line);
    send(P::QUEST_C_COLLABO_ANSWER, {collabo->correctOption()});
  }
  EXPECT_TRUE(seen.contains("Is it a dragon?"));
}

TEST_F(CollaboTest, SurvivalDropsTheWrongAndEndsTheSeriesWithZeroForSuccess) {
  start(CollaboQuizDef::TYPE_SURVIVAL, {2});
  send(P::QUEST_C_COLLABO_ANSWER, {(collabo->correctOption() + 1) % 4});
  run(10000);
  const auto finish = of(P::QUEST_S_COLLABO_QUIZ_FINISH);
  ASSERT_EQ(finish.size(), 1u);
  EXPECT_THAT(finish.front()->payloadObj0.ints(), ElementsAre(2, 1, 1, 1));
  ASSERT_EQ(of(P::QUEST_S_COLLABO_QUIZ_NEXT).size(), 1u);
  const auto answered = of(P::QUEST_S_COLLABO_ANSWERED).size();
  send(P::QUEST_C_COLLABO_ANSWER, {0});
  EXPECT_EQ(of(P::QUEST_S_COLLABO_ANSWERED).size(), answered) << "a dropped-out player's answer is not taken";
  run(20000);
  ASSERT_TRUE(collabo->isOver());
  const auto result = of(P::QUEST_S_COLLABO_RESULT).front();
  EXPECT_EQ(result->payloadInt[0], 0);
  EXPECT_THAT(result->payloadObj0.ints(), ElementsAre(0, 1, 1, 1));
}

TEST_F(CollaboTest, AWrongFillGoesToItsSenderAloneAndTheLastLetterTravelsInTheResult) {
  start(CollaboQuizDef::TYPE_FILL_LETTERS);
  const auto data = collabo->startData().as<FillLettersData>();
  ASSERT_TRUE(data);
  ASSERT_EQ(data->lettersList.size(), 4);
  std::int32_t dealt = 0;
  for (const TextList& tiles : data->lettersList) dealt += tiles.size();
  EXPECT_EQ(dealt, data->optionLetterNum);
  send(P::QUEST_C_COLLECT_LETTER, {0, 99});
  EXPECT_TRUE(of(P::QUEST_S_COLLECT_LETTER).empty()) << "a tile it does not hold is ignored";
  // Every tile of this client's player dropped on every blank: the wrong ones come back to it without a letter.
  const TextList mine = data->lettersList[0];
  for (std::int32_t tile = 0; tile < mine.size(); ++tile)
    for (std::int32_t blank = 0; blank < data->optionLetterNum; ++blank) send(P::QUEST_C_COLLECT_LETTER, {blank, tile});
  for (const auto& verdict : of(P::QUEST_S_COLLECT_LETTER)) EXPECT_EQ(verdict->payloadInt[1], 0);
  const auto own = of(P::QUEST_S_COLLECT_LETTER).size();
  run(60000);
  ASSERT_TRUE(collabo->isOver());
  const auto verdicts = of(P::QUEST_S_COLLECT_LETTER);
  for (std::size_t i = own; i < verdicts.size(); ++i)
    EXPECT_TRUE(verdicts[i]->payloadObj0.isText()) << "the bots' misses are never told";
  const auto result = of(P::QUEST_S_COLLABO_RESULT);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_TRUE(result.front()->payloadObj0.isText());
}

TEST_F(CollaboTest, LettersAreCollectedOnceAndTheOwnerAnswersTheQuiz) {
  start(CollaboQuizDef::TYPE_COLLECT_LETTERS, {500, 5, 300, 3}, 1);
  const auto data = collabo->startData().as<CollectLettersData>();
  ASSERT_TRUE(data);
  std::int32_t hidden = -1;
  for (const auto& entry : data->scatteredString)
    if (!entry->visible && data->locate(entry->index)) hidden = entry->index;
  ASSERT_GE(hidden, 0);
  send(P::QUEST_C_COLLECT_LETTER, {hidden});
  send(P::QUEST_C_COLLECT_LETTER, {hidden});
  ASSERT_EQ(of(P::QUEST_S_COLLECT_LETTER).size(), 1u);
  EXPECT_THAT(of(P::QUEST_S_COLLECT_LETTER).front()->payloadInt, ElementsAre(0, hidden));
  // An option tapped by a jewel breaker, who does not own the quiz, answers nothing.
  send(P::QUEST_C_COLLABO_ANSWER, {(collabo->correctOption() + 1) % 4});
  EXPECT_FALSE(collabo->isOver());
  EXPECT_TRUE(of(P::QUEST_S_COLLABO_RESULT).empty());
  run(20000);
  ASSERT_TRUE(collabo->isOver());
  const auto result = of(P::QUEST_S_COLLABO_RESULT).front()->payloadInt;
  EXPECT_EQ(result[1], 1);
  EXPECT_EQ(result[2], collabo->correctOption());
}

}  // namespace
}  // namespace vyx
