#include "server/battle/Collabo.h"

#include <algorithm>
#include <cctype>

#include "base/Utf.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"

namespace vyx::server {
namespace {

using P = VyxPacketConstants;
using Type = CollaboQuizDef;

constexpr std::int32_t ENTRY_CORRECT = 1;
constexpr std::int32_t ENTRY_INCORRECT = 2;
constexpr int NUM_OPTIONS = 4;
constexpr int NUM_ELIMINATION_OPTIONS = 5;
/// The share of the quiz text that a bot who owns the letter game waits for before it answers.
constexpr int OWNER_READS_PERCENT = 60;
constexpr std::int64_t OWNER_HURRIES = 3000;
/// The fill-letters answers that the stand-in deals: a single word of a few letters.
constexpr std::size_t SHORTEST_WORD = 3;
constexpr std::size_t LONGEST_WORD = 8;

std::string charAt(std::string_view text, std::size_t index16) {
  return std::string(utf::substr16(text, index16, 1));
}

bool isSpelled(const QuestionBank::Drawn& drawn) {
  const std::string& answer = drawn.quiz->options.getOr(drawn.correctIndex);
  const std::size_t length = utf::length16(answer);
  return length >= SHORTEST_WORD && length <= LONGEST_WORD && answer.find(' ') == std::string::npos;
}

/// An answer as the middle of "Is it ...?": an article that begins a common noun ("A dragon", "The piano") is no
/// longer the first word, so it is written small; a name or title after it ("The Thames") keeps its capital.
std::string inQuestion(std::string answer) {
  for (const std::string_view article : {"A ", "An ", "The "}) {
    if (answer.size() > article.size() && answer.starts_with(article) &&
        std::islower(static_cast<unsigned char>(answer[article.size()]))) {
      answer[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(answer[0])));
      break;
    }
  }
  return answer;
}

}  // namespace

Collabo::Collabo(const CollaboQuizDef& def, std::int32_t owner, std::int32_t human,
                 std::array<const BotSeat*, NUM_SEATS> bots, BotPolicy& policy, Random& random, const Draw& draw,
                 Send send, std::int64_t now, TextSpeeds speeds)
    : def_(def),
      speeds_(speeds),
      owner_(owner),
      human_(human),
      policy_(policy),
      random_(random),
      draw_(draw),
      send_(std::move(send)) {
  deadline_ = now + timeAllowed();
  for (int i = 0; i < NUM_SEATS; ++i) seats_[static_cast<std::size_t>(i)].bot = i == human ? nullptr : bots[i];
  switch (def_.type) {
    case Type::TYPE_ELIMINATION: {
      question_ = this->draw();
      auto quiz = make<QuizData>(*question_.quiz);
      quiz->options.push_back(fifthOption(*question_.quiz));
      question_.quiz = quiz;
      eliminated_.assign(NUM_ELIMINATION_OPTIONS, false);
      break;
    }
    case Type::TYPE_TWO_CHOICE:
      for (Seat& seat : seats_) seat.own = twoChoice();
      break;
    case Type::TYPE_FILL_LETTERS: {
      question_ = this->draw([](const QuestionBank::Question& q) {
        return QuestionBank::isSpellable(q, static_cast<int>(LONGEST_WORD)) &&
               q.options.front().size() >= SHORTEST_WORD;
      });
      answerText_ = question_.quiz->options.getOr(question_.correct);
      const auto length = static_cast<std::int32_t>(utf::length16(answerText_));
      filled_.assign(static_cast<std::size_t>(length), false);
      fill_ = make<FillLettersData>();
      fill_->question = question_.quiz->question;
      fill_->genre = question_.quiz->genre;
      fill_->correctPercent = question_.quiz->correctPercent;
      fill_->optionLetterNum = length;
      // Round the table from a random seat, so that every seat holds some letters.
      const int first = random_.below(NUM_SEATS);
      std::vector<std::string> letters;
      for (std::int32_t i = 0; i < length; ++i) letters.push_back(charAt(answerText_, static_cast<std::size_t>(i)));
      for (std::size_t i = letters.size(); i > 1; --i)
        std::swap(letters[i - 1], letters[static_cast<std::size_t>(random_.below(static_cast<int>(i)))]);
      for (std::size_t i = 0; i < letters.size(); ++i)
        seats_[(static_cast<std::size_t>(first) + i) % NUM_SEATS].tiles.push_back(letters[i]);
      for (const Seat& seat : seats_) fill_->lettersList.push_back(seat.tiles);
      break;
    }
    case Type::TYPE_COLLECT_LETTERS: {
      question_ = this->draw();
      collect_ = make<CollectLettersData>();
      collect_->quiz = question_.quiz;
      std::string text = question_.quiz->question;
      for (const std::string& option : question_.quiz->options) text += option;
      const auto length = static_cast<std::int32_t>(utf::length16(text));
      RecordList<ScatteredStringParam> letters;
      for (std::int32_t p = 0; p < length + DECOYS; ++p) {
        const bool decoy = p >= length;
        const std::string letter = charAt(text, static_cast<std::size_t>(decoy ? random_.below(length) : p));
        if (!decoy && letter == " ") continue;
        auto entry = make<ScatteredStringParam>();
        entry->index = p;
        entry->letter = letter;
        entry->visible = !decoy && random_.chance(VISIBLE_PERCENT);
        letters.push_back(entry);
      }
      for (std::size_t i = letters.size(); i > 1; --i)
        std::swap(letters[i - 1], letters[static_cast<std::size_t>(random_.below(static_cast<int>(i)))]);
      collect_->scatteredString = letters;
      collected_.assign(static_cast<std::size_t>(length) + DECOYS, false);
      break;
    }
    default: question_ = this->draw();
  }
  planBots(now);
}

std::int64_t Collabo::timeAllowed() const {
  // The speed answer shows its options at once and its timer with them.
  return def_.quizLimitTime + (def_.type == Type::TYPE_SPEED_ANSWER ? 0 : QUESTION_LEAD_IN);
}

Value Collabo::startData() const {
  if (fill_) return Value(fill_);
  if (collect_) return Value(collect_);
  if (def_.type == Type::TYPE_TWO_CHOICE) return Value(seats_[static_cast<std::size_t>(human_)].own->quiz);
  return Value(question_.quiz);
}

std::int32_t Collabo::correctOption() const {
  if (def_.type == Type::TYPE_TWO_CHOICE) return seats_[static_cast<std::size_t>(human_)].own->correct;
  if (def_.type == Type::TYPE_FILL_LETTERS) return -1;
  return question_.correct;
}

Collabo::Question Collabo::draw(const QuizDeck::Filter& fits) {
  const QuizDeck::Filter any = [](const QuestionBank::Question&) { return true; };
  if (auto drawn = draw_ ? draw_(fits ? fits : any) : std::nullopt) {
    if (!fits || isSpelled(*drawn)) return {drawn->quiz, drawn->correctIndex, drawn->difficulty};
  }
  // Without a bank the party still gets a quiz it can play.
  auto quiz = make<QuizData>();
  quiz->question = "Which of these is a colour?";
  quiz->options = TextList{"Amber", "Table", "River", "Seven"};
  return {quiz, 0, 0};
}

std::string Collabo::fifthOption(const QuizData& question) {
  const auto ours = [&question](const std::string& option) { return std::ranges::count(question.options, option) > 0; };
  const auto other = [&question](const QuestionBank::Question& q) { return q.text != question.question; };
  // Best the answers of a question that shares an option with this one, as the questions of one table do (a capital
  // beside capitals); then a wrong answer of a question of its genre; then of any.
  const std::array<QuizDeck::Filter, 3> kinds = {
      [&](const QuestionBank::Question& q) {
        return other(q) && std::ranges::any_of(q.options, ours) && !std::ranges::all_of(q.options, ours);
      },
      [&](const QuestionBank::Question& q) {
        return other(q) && q.genre == question.genre && !std::ranges::all_of(q.options, ours);
      },
      [&](const QuestionBank::Question& q) { return other(q) && !std::ranges::all_of(q.options, ours); },
  };
  for (std::size_t kind = 0; kind < kinds.size() && draw_; ++kind) {
    const auto drawn = draw_(kinds[kind]);
    if (!drawn) continue;
    std::vector<std::string> fitting;
    for (int i = 0; i < drawn->quiz->options.size(); ++i) {
      const std::string& option = drawn->quiz->options[i];
      // Another question's right answer may be right here too, unless the two ask alike.
      if (!ours(option) && (kind == 0 || i != drawn->correctIndex)) fitting.push_back(option);
    }
    if (!fitting.empty()) return fitting[static_cast<std::size_t>(random_.below(static_cast<int>(fitting.size())))];
  }
  // Without a bank the quiz is the stand-in's own, of colours.
  return "Paper";
}

Collabo::Question Collabo::twoChoice() {
  // The two buttons are a circle and a cross, with no answers on them: the question itself offers one answer, the
  // right one half of the time, and the circle says that it is right.
  const Question full = draw();
  const auto count = static_cast<int>(full.quiz->options.size());
  const bool offersRight = count < 2 || random_.chance(50);
  int offered = full.correct;
  if (!offersRight) {
    offered = random_.below(count - 1);
    if (offered >= full.correct) ++offered;
  }
  auto quiz = make<QuizData>(*full.quiz);
  quiz->question = full.quiz->question + "\nIs it " + inQuestion(full.quiz->options.getOr(offered, "?")) + "?";
  quiz->options = TextList{"Yes", "No"};
  return {quiz, offersRight ? 0 : 1, full.difficulty};
}

void Collabo::sendInts(std::int32_t type, IntList ints, Value obj0) {
  if (ints.isNull()) ints = IntList::makeEmpty();
  if (send_) send_(PacketUtil::createWithIntAndObject(type, std::move(ints), obj0));
}

void Collabo::end(bool success) {
  over_ = true;
  success_ = success;
}

IntList Collabo::results() const {
  IntList list;
  for (const Seat& seat : seats_) list.push_back(seat.result);
  return list;
}

std::int64_t Collabo::firstAct(const Seat& seat, std::int64_t now, bool next) {
  // Jewels are broken at once: the letters to collect come from them.
  if (def_.type == Type::TYPE_COLLECT_LETTERS) return now + random_.between(700, 2200);
  // A seat of the two-choice run answers questions of its own, each read as the player reads its own.
  const Question& question = def_.type == Type::TYPE_TWO_CHOICE && seat.own ? *seat.own : question_;
  const std::int64_t pace = def_.type == Type::TYPE_FILL_LETTERS
                                ? random_.between(700, 2200)
                                : policy_.answerDelayMillis(*seat.bot, question.difficulty);
  if (!question.quiz) return now + pace;
  // The cast thinks as the player does, from the moment the question stands whole, and answers no sooner than a
  // person could have read it.
  return now + standsWholeAfter(*question.quiz, next) + std::max(pace, readingTime(*question.quiz));
}

std::int64_t Collabo::standsWholeAfter(const QuizData& quiz, bool next) const {
  // The speed answer shows its question whole at once.
  if (def_.type == Type::TYPE_SPEED_ANSWER) return 0;
  const bool twoChoice = def_.type == Type::TYPE_TWO_CHOICE;
  const int speed = twoChoice ? (next ? NEXT_TWO_CHOICE_TEXT_SPEED : speeds_.twoChoice) : speeds_.question;
  const auto letters = static_cast<std::int64_t>(utf::length16(quiz.question));
  const std::int64_t typed = QUESTION_LEAD_IN + (speed > 0 ? letters * 1000 / speed : 0);
  return twoChoice ? std::max(typed, TWO_CHOICE_BUTTONS_AFTER) : typed;
}

std::int64_t Collabo::readingTime(const QuizData& quiz) const {
  auto letters = static_cast<std::int64_t>(utf::length16(quiz.question));
  // The two-choice buttons are a circle and a cross, and the letters to fill in carry no options.
  if (def_.type != Type::TYPE_TWO_CHOICE && def_.type != Type::TYPE_FILL_LETTERS) {
    for (const std::string& option : quiz.options) letters += static_cast<std::int64_t>(utf::length16(option));
  }
  return READING_BASE + READING_PER_LETTER * letters;
}

void Collabo::planBots(std::int64_t now) {
  for (Seat& seat : seats_) {
    if (seat.bot) seat.nextAct = firstAct(seat, now);
  }
  // The letter hunt hides its question until the jewels give its letters away.
  if (def_.type == Type::TYPE_COLLECT_LETTERS) return;
  const Seat& human = seats_[static_cast<std::size_t>(human_)];
  const Question& shown = def_.type == Type::TYPE_TWO_CHOICE && human.own ? *human.own : question_;
  if (shown.quiz) holdCastUntilRead(*shown.quiz, now, false);
}

void Collabo::holdCastUntilRead(const QuizData& quiz, std::int64_t now, bool next) {
  // The cast's seats of the two-choice run answer questions of their own, which the player never sees: on the
  // player's screen any lamp they light answers the statement shown there, so they wait for that one too.
  const std::int64_t readable = now + standsWholeAfter(quiz, next) + readingTime(quiz);
  for (std::size_t i = 0; i < seats_.size(); ++i) {
    Seat& seat = seats_[i];
    if (!seat.bot || static_cast<std::int32_t>(i) == human_ || seat.nextAct >= readable) continue;
    seat.nextAct = readable + random_.between(0, static_cast<int>(WAITING_READERS_SPREAD));
  }
}

void Collabo::playForAbsentHuman(const BotSeat& seat, std::int64_t now) {
  Seat& human = seats_[static_cast<std::size_t>(human_)];
  if (human.bot || over_) return;
  absentHuman_ = seat;
  human.bot = &absentHuman_;
  human.nextAct = firstAct(human, now);
}

bool Collabo::receive(const Packet& packet, std::int64_t now) {
  if (packet.type != P::QUEST_C_COLLABO_ANSWER && packet.type != P::QUEST_C_COLLECT_LETTER) return false;
  if (over_) return true;
  const std::int32_t first = packet.payloadInt.getOr(0, -1);
  if (packet.type == P::QUEST_C_COLLECT_LETTER) {
    if (def_.type == Type::TYPE_FILL_LETTERS) fillLetter(human_, first, packet.payloadInt.getOr(1, -1));
    if (def_.type == Type::TYPE_COLLECT_LETTERS) collectLetter(human_, first);
    return true;
  }
  switch (def_.type) {
    case Type::TYPE_COMMON_QUESTION:
    case Type::TYPE_SPEED_ANSWER: answerOnce(human_, first, now); break;
    case Type::TYPE_ELIMINATION: eliminate(human_, first); break;
    case Type::TYPE_TWO_CHOICE: answerTwoChoice(human_, first, now); break;
    case Type::TYPE_SURVIVAL: answerSurvival(human_, first, now); break;
    case Type::TYPE_COLLECT_LETTERS: answerCollected(human_, first); break;
    default: break;
  }
  return true;
}

void Collabo::tick(std::int64_t now) {
  if (over_) return;
  if (nextQuestionAt_ != 0) {
    if (now < nextQuestionAt_) return;
    nextQuestionAt_ = 0;
    ++questionNumber_;
    question_ = draw();
    for (Seat& seat : seats_) {
      seat.answer = -1;
      if (!seat.out) seat.result = 0;
    }
    deadline_ = now + timeAllowed();
    sendInts(P::QUEST_S_COLLABO_QUIZ_NEXT, {}, Value(question_.quiz));
    planBots(now);
    return;
  }
  if (now >= deadline_) {
    timeOver(now);
    return;
  }
  for (std::int32_t i = 0; i < NUM_SEATS && !over_ && nextQuestionAt_ == 0; ++i) {
    Seat& seat = seats_[static_cast<std::size_t>(i)];
    if (!seat.bot || now < seat.nextAct) continue;
    seat.nextAct = now + 1000000000;
    actBot(i, now);
  }
}

void Collabo::actBot(std::int32_t index, std::int64_t now) {
  Seat& seat = seats_[static_cast<std::size_t>(index)];
  const BotSeat& bot = *seat.bot;
  const int difficulty = question_.difficulty;
  switch (def_.type) {
    case Type::TYPE_COMMON_QUESTION:
    case Type::TYPE_SPEED_ANSWER:
      answerOnce(index, policy_.chooseOption(bot, difficulty, question_.correct, NUM_OPTIONS), now);
      break;
    case Type::TYPE_SURVIVAL:
      answerSurvival(index, policy_.chooseOption(bot, difficulty, question_.correct, NUM_OPTIONS), now);
      break;
    case Type::TYPE_ELIMINATION: {
      std::vector<std::int32_t> open;
      for (std::int32_t o = 0; o < NUM_ELIMINATION_OPTIONS; ++o) {
        const bool keeps = o == question_.correct && random_.chance(BotPolicy::rightPercent(bot.rank, difficulty));
        if (!eliminated_[static_cast<std::size_t>(o)] && !keeps) open.push_back(o);
      }
      if (!open.empty()) eliminate(index, open[static_cast<std::size_t>(random_.below(static_cast<int>(open.size())))]);
      break;
    }
    case Type::TYPE_TWO_CHOICE:
      answerTwoChoice(index, policy_.chooseOption(bot, seat.own->difficulty, seat.own->correct, 2), now);
      // Each question of its own is read at the pace of any other: a cast that answered twice as fast lit every lamp
      // before the player had read a question.
      seat.nextAct = firstAct(seat, now, true);
      break;
    case Type::TYPE_FILL_LETTERS:
      for (std::int32_t t = 0; t < seat.tiles.size(); ++t) {
        for (std::size_t b = 0; b < filled_.size(); ++b) {
          if (filled_[b] || seat.tiles[t].empty() || seat.tiles[t] != charAt(answerText_, b)) continue;
          fillLetter(index, static_cast<std::int32_t>(b), t);
          seat.nextAct = now + random_.between(1500, 4000);
          return;
        }
      }
      break;
    case Type::TYPE_COLLECT_LETTERS: {
      seat.nextAct = now + random_.between(900, 2400);
      if (index == owner_) {
        int shown = 0, letters = 0;
        for (const auto& entry : collect_->scatteredString) {
          if (static_cast<std::size_t>(entry->index) + DECOYS >= collected_.size()) continue;
          ++letters;
          shown += entry->visible || collected_[static_cast<std::size_t>(entry->index)] ? 1 : 0;
        }
        if (shown * 100 >= letters * OWNER_READS_PERCENT || now >= deadline_ - OWNER_HURRIES)
          answerCollected(index, policy_.chooseOption(bot, difficulty, question_.correct, NUM_OPTIONS));
        return;
      }
      std::vector<std::int32_t> open;
      for (const auto& entry : collect_->scatteredString)
        if (!entry->visible && !collected_[static_cast<std::size_t>(entry->index)]) open.push_back(entry->index);
      if (!open.empty())
        collectLetter(index, open[static_cast<std::size_t>(random_.below(static_cast<int>(open.size())))]);
      break;
    }
    default: break;
  }
}

void Collabo::answerOnce(std::int32_t index, std::int32_t option, std::int64_t /*now*/) {
  Seat& seat = seats_[static_cast<std::size_t>(index)];
  if (seat.answer != -1 || option < 0 || option >= NUM_OPTIONS) return;
  seat.answer = option;
  seat.result = option == question_.correct ? ENTRY_CORRECT : ENTRY_INCORRECT;
  const bool speedWin = def_.type == Type::TYPE_SPEED_ANSWER && seat.result == ENTRY_CORRECT;
  const bool everyone = std::all_of(seats_.begin(), seats_.end(), [&](const Seat& s) {
    return s.answer != -1 || (!s.bot && &s != &seats_[static_cast<std::size_t>(human_)]);
  });
  if (!speedWin && !everyone) {
    sendInts(P::QUEST_S_COLLABO_ANSWERED, {index});
    return;
  }
  const IntList list = results();
  const bool success = std::count(list.begin(), list.end(), ENTRY_CORRECT) > 0;
  if (def_.type == Type::TYPE_SPEED_ANSWER) {
    sendInts(P::QUEST_S_COLLABO_RESULT, {index}, Value(list));
  } else {
    sendInts(P::QUEST_S_COLLABO_RESULT, {index, question_.correct}, Value(list));
  }
  end(success);
}

void Collabo::eliminate(std::int32_t index, std::int32_t option) {
  Seat& seat = seats_[static_cast<std::size_t>(index)];
  if (seat.answer != -1) return;
  if (option < 0 || option >= NUM_ELIMINATION_OPTIONS || eliminated_[static_cast<std::size_t>(option)]) {
    // A refused pick goes back to its picker alone, who may pick again.
    if (index == human_) sendInts(P::QUEST_S_COLLABO_ANSWERED, {index, -1});
    return;
  }
  eliminated_[static_cast<std::size_t>(option)] = true;
  seat.answer = option;
  std::vector<std::int32_t> left;
  for (std::int32_t o = 0; o < NUM_ELIMINATION_OPTIONS; ++o)
    if (!eliminated_[static_cast<std::size_t>(o)]) left.push_back(o);
  const bool everyone = std::all_of(seats_.begin(), seats_.end(), [&](const Seat& s) {
    return s.answer != -1 || (!s.bot && &s != &seats_[static_cast<std::size_t>(human_)]);
  });
  if (left.size() > 1 && !everyone) {
    sendInts(P::QUEST_S_COLLABO_ANSWERED, {index, option});
    return;
  }
  // The last pick travels in the result, with the option left over.
  const std::int32_t leftOver = left.front();
  const bool success = leftOver == question_.correct;
  sendInts(P::QUEST_S_COLLABO_RESULT, {index, option, leftOver, success ? 1 : 0});
  end(success);
}

void Collabo::answerTwoChoice(std::int32_t index, std::int32_t option, std::int64_t now) {
  Seat& seat = seats_[static_cast<std::size_t>(index)];
  if (!seat.own || option < 0 || option > 1) return;
  const bool correct = option == seat.own->correct;
  count_ = correct ? count_ + 1 : std::max(0, count_ - 1);
  sendInts(P::QUEST_S_COLLABO_ANSWERED, {index, option, count_, correct ? 1 : 0});
  if (count_ >= def_.param.getOr(0, 1)) {
    sendInts(P::QUEST_S_COLLABO_RESULT, {0, 0, 1});
    end(true);
    return;
  }
  seat.own = twoChoice();
  // Each player works through questions of its own: the next one goes to the player who answered.
  if (index != human_) return;
  sendInts(P::QUEST_S_COLLABO_QUIZ_NEXT, {}, Value(seat.own->quiz));
  holdCastUntilRead(*seat.own->quiz, now, true);
}

void Collabo::answerSurvival(std::int32_t index, std::int32_t option, std::int64_t now) {
  Seat& seat = seats_[static_cast<std::size_t>(index)];
  if (seat.out || seat.answer != -1 || nextQuestionAt_ != 0 || option < 0 || option >= NUM_OPTIONS) return;
  seat.answer = option;
  seat.result = option == question_.correct ? ENTRY_CORRECT : ENTRY_INCORRECT;
  const bool everyone = std::all_of(seats_.begin(), seats_.end(), [&](const Seat& s) {
    return s.out || s.answer != -1 || (!s.bot && &s != &seats_[static_cast<std::size_t>(human_)]);
  });
  if (!everyone) {
    sendInts(P::QUEST_S_COLLABO_ANSWERED, {index, option, 0});
    return;
  }
  endSurvivalQuestion(index, option, false, now);
}

void Collabo::endSurvivalQuestion(std::int32_t lastSeat, std::int32_t lastOption, bool timeover, std::int64_t now) {
  IntList list;
  int survivors = 0;
  for (std::size_t i = 0; i < seats_.size(); ++i) {
    Seat& seat = seats_[i];
    const bool plays = seat.bot || static_cast<std::int32_t>(i) == human_;
    list.push_back(plays && !seat.out ? seat.result : 0);
    if (plays && !seat.out && seat.result != ENTRY_CORRECT) seat.out = true;
    survivors += plays && !seat.out ? 1 : 0;
  }
  const std::int32_t correct = question_.correct;
  if (timeover) sendInts(P::QUEST_S_COLLABO_TIMEOVER, {correct}, Value(list));
  if (questionNumber_ >= def_.param.getOr(0, 1) || survivors == 0) {
    const bool success = survivors > 0;
    // Success is 0 in this kind.
    IntList ints{success ? 0 : 1, correct};
    if (!timeover) ints.push_back(lastSeat), ints.push_back(lastOption);
    sendInts(P::QUEST_S_COLLABO_RESULT, ints, Value(list));
    end(success);
    return;
  }
  if (!timeover)
    sendInts(P::QUEST_S_COLLABO_QUIZ_FINISH, {questionNumber_, lastSeat, lastOption, correct}, Value(list));
  nextQuestionAt_ = now + NEXT_QUESTION_DELAY;
}

void Collabo::fillLetter(std::int32_t index, std::int32_t blank, std::int32_t tile) {
  Seat& seat = seats_[static_cast<std::size_t>(index)];
  if (blank < 0 || static_cast<std::size_t>(blank) >= filled_.size() || filled_[static_cast<std::size_t>(blank)])
    return;
  if (tile < 0 || tile >= seat.tiles.size()) return;
  std::string& letter = seat.tiles.edit()[static_cast<std::size_t>(tile)];
  if (letter.empty() || letter != charAt(answerText_, static_cast<std::size_t>(blank))) {
    // A wrong drop is told to its sender alone.
    if (index == human_) sendInts(P::QUEST_S_COLLECT_LETTER, {blank, index});
    return;
  }
  filled_[static_cast<std::size_t>(blank)] = true;
  const std::string placed = std::exchange(letter, std::string());
  if (std::all_of(filled_.begin(), filled_.end(), [](bool f) { return f; })) {
    // The last letter travels in the result.
    sendInts(P::QUEST_S_COLLABO_RESULT, {blank, index}, Value(placed));
    end(true);
    return;
  }
  sendInts(P::QUEST_S_COLLECT_LETTER, {blank, index}, Value(placed));
}

void Collabo::collectLetter(std::int32_t index, std::int32_t position) {
  if (index == owner_ || position < 0 || static_cast<std::size_t>(position) >= collected_.size()) return;
  const auto entry = std::find_if(collect_->scatteredString.begin(), collect_->scatteredString.end(),
                                  [&](const Ref<ScatteredStringParam>& e) { return e->index == position; });
  if (entry == collect_->scatteredString.end() || (*entry)->visible || collected_[static_cast<std::size_t>(position)])
    return;
  collected_[static_cast<std::size_t>(position)] = true;
  sendInts(P::QUEST_S_COLLECT_LETTER, {index, position});
}

void Collabo::answerCollected(std::int32_t index, std::int32_t option) {
  // The owner answers; the others break the jewels that float over the options, and a tap that misses one lands on
  // an option beneath it.
  if (index != owner_ || option < 0 || option >= NUM_OPTIONS) return;
  const bool correct = option == question_.correct;
  sendInts(P::QUEST_S_COLLABO_RESULT, {option, correct ? 1 : 0, question_.correct});
  end(correct);
}

void Collabo::timeOver(std::int64_t now) {
  const IntList list = results();
  const bool anyone = std::count(list.begin(), list.end(), ENTRY_CORRECT) > 0;
  switch (def_.type) {
    case Type::TYPE_COMMON_QUESTION:
      sendInts(P::QUEST_S_COLLABO_TIMEOVER, {question_.correct}, Value(list));
      end(anyone);
      return;
    case Type::TYPE_SPEED_ANSWER:
      // Here the results are the notice's own integers.
      sendInts(P::QUEST_S_COLLABO_TIMEOVER, list);
      end(anyone);
      return;
    case Type::TYPE_SURVIVAL: endSurvivalQuestion(-1, -1, true, now); return;
    case Type::TYPE_FILL_LETTERS:
      sendInts(P::QUEST_S_COLLABO_TIMEOVER, {}, Value(answerText_));
      end(false);
      return;
    default: sendInts(P::QUEST_S_COLLABO_TIMEOVER, {}); end(false);
  }
}

}  // namespace vyx::server
