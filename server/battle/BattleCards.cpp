#include <utility>

#include "base/Clock.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "server/battle/Battle.h"
#include "server/battle/BattleQuestions.h"

// The question cards: the four slots that every seat takes from, their refills, and what the player's client was
// last shown of them.

namespace vyx::server {
namespace {

using P = VyxPacketConstants;

/// How long a taken card waits for its refill, in milliseconds of the server's clock.
constexpr std::int64_t SUPPLY_DELAY = 1500;
/// A question keeps at least this many options when a status takes one off.
constexpr std::int32_t MIN_OPTIONS_LEFT = 2;

}  // namespace

Battle::Question Battle::nextQuestion() {
  if (const auto drawn = deck_.draw(random_.below(4))) return {drawn->quiz, drawn->correctIndex, drawn->difficulty};
  // Without the world's bank, a small one of the battle's own.
  if (nextQuestion_ >= bank_.size()) {
    bank_ = battleQuestions(random_.next());
    nextQuestion_ = 0;
  }
  return bank_[nextQuestion_++];
}

bool Battle::cardsTakeChoices() const {
  return started_ && !isOver() &&
         (!cooperative_ || (cooperative_->stage == Cooperative::COUNTDOWN && !cooperative_->humanAway));
}

void Battle::onChooseQuiz(BattleLink& link, const Packet& packet) {
  const std::int32_t slot = packet.payloadInt.getOr(0, -1);
  Seat& seat = seats_[static_cast<std::size_t>(humanIndex_)];
  if (!cardsTakeChoices() || seat.question || slot < 0 || slot >= NUM_QUIZ_SLOTS ||
      !shown_[static_cast<std::size_t>(slot)]) {
    answer(link, packet, {P::RESPONSE_PHASE_MISMATCH});
    return;
  }
  guide(ProxyDef::TYPE_SELECT_QUIZ_JUST);
  const IntList struck = struckOptions(*shown_[static_cast<std::size_t>(slot)]);
  answer(link, packet, {P::RESPONSE_SUCCESS}, struck);
  const std::int64_t now = Clock::millis();
  seat.lastPlayed = now;
  // The player is given what its card shows. Where the slot holds something else by now, its card was taken and
  // refilled since, and the player takes the taken quiz, as it may, leaving the new one to the others.
  const std::optional<Question> card = shown_[static_cast<std::size_t>(slot)];
  const std::optional<Question>& open = slots_[static_cast<std::size_t>(slot)];
  if (open && open->quiz == card->quiz) {
    choose(humanIndex_, slot, now);
  } else {
    take(humanIndex_, slot, card, now);
  }
  seat.struck = struck;
  putCardsDown();
}

IntList Battle::struckOptions(const Question& question) {
  IntList struck = IntList::makeEmpty();
  const std::int32_t options = question.quiz ? question.quiz->options.size() : 0;
  if (!playerInfo(humanIndex_).statusEffectTypes.contains(StatusEffectParam::TYPE_REDUCE_OPTION) ||
      options <= MIN_OPTIONS_LEFT)
    return struck;
  const auto wrong = static_cast<std::int32_t>(random_.below(static_cast<std::uint32_t>(options - 1)));
  struck.push_back(wrong < question.correct ? wrong : wrong + 1);
  return struck;
}

void Battle::choose(std::int32_t seatIndex, std::int32_t slot, std::int64_t now) {
  std::optional<Question>& open = slots_[static_cast<std::size_t>(slot)];
  std::optional<Question>& taken = taken_[static_cast<std::size_t>(slot)];
  // A quiz that another has just taken is still shown on its card, and may be taken again until a new one comes.
  if (open) {
    taken = std::exchange(open, std::nullopt);
    supplies_.emplace_back(now + SUPPLY_DELAY, slot);
  }
  take(seatIndex, slot, taken, now);
}

void Battle::take(std::int32_t seatIndex, std::int32_t slot, const std::optional<Question>& question,
                  std::int64_t now) {
  Seat& seat = seats_[static_cast<std::size_t>(seatIndex)];
  seat.question = question;
  seat.struck = IntList::makeEmpty();
  seat.slot = slot;
  seat.answerDeadline = now + cardAnswerLimit();
  sendInts(P::QUEST_S_QUIZ_CHOSEN, {slot, seatIndex});
}

void Battle::dealCards() {
  // The cards come up with what their slots hold, and a slot that waits for its refill shows no card: every card gets
  // its refill first, so that all four are there to tap while the refills that follow wait. A party quiz that holds
  // the turns holds the refills too; the cards come up again once it is over.
  putCardsDown();
  if (!cooperative_ && !turnsHeld_) supplyNow();
}

void Battle::putCardsDown() {
  cardsUp_ = false;
  sendRefills();
}

void Battle::castTakes(std::int32_t seat, std::int32_t slot) {
  if (seat == humanIndex_ || seat < 0 || seat >= NUM_SEATS || slot < 0 || slot >= NUM_QUIZ_SLOTS) return;
  choose(seat, slot, Clock::millis());
}

void Battle::supplyNow() {
  for (const auto& due : std::exchange(supplies_, {})) supply(due.second);
}

void Battle::supply(std::int32_t slot) {
  slots_[static_cast<std::size_t>(slot)] = nextQuestion();
  taken_[static_cast<std::size_t>(slot)].reset();
  refillsHeld_.emplace_back(slot, *slots_[static_cast<std::size_t>(slot)]);
  if (!holdsRefills()) sendRefills();
}

void Battle::sendRefills() {
  for (auto& [slot, question] : std::exchange(refillsHeld_, {})) {
    const auto packet = PacketUtil::createWithInt(P::QUEST_S_QUIZ_SUPPLIED, slot);
    packet->payloadObj0 = question.quiz;
    shown_[static_cast<std::size_t>(slot)] = std::move(question);
    send(packet);
  }
}

}  // namespace vyx::server
