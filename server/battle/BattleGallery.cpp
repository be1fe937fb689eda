/*
 * Lets links other than the player's follow a battle, and plays a seat that has no client. One
 * list of links decides both who gets the relayed packets and who counts as a watcher. A watcher's
 * requests are answered here, and the last step of its resuming can start a battle that has no
 * player link. An absent player acts in two calls, a choice first and an answer later, and each
 * act is relayed before its result is sent.
 */
#include <algorithm>

#include "base/Clock.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "server/battle/Battle.h"

namespace vyx::server {
namespace {

using P = VyxPacketConstants;

}  // namespace

// Watchers of a battle: they take the battle's events as the player does, and the player's own choices and answers
// come to them relayed. A watched player who has no client is played by the stand-in, relays and all.

bool Battle::isRelayed(std::int32_t type) {
  return type == P::QUEST_CS_CHOOSE_QUIZ || type == P::QUEST_CS_CHOOSE_CHANCEQUIZ || type == P::QUEST_CS_ANSWER_QUIZ ||
         type == P::QUEST_CS_USE_SKILL || type == P::QUEST_CS_CANCEL_SKILL || type == P::QUEST_C_COLLABO_ANSWER;
}

// A link that is already in the list is not added again, so it gets each relayed event once.
void Battle::watch(const Ref<BattleLink>& link) {
  if (!isWatcher(*link)) watchers_.push_back(link);
}

bool Battle::isWatcher(const BattleLink& link) const {
  return std::ranges::any_of(watchers_, [&link](const Ref<BattleLink>& watcher) { return watcher.get() == &link; });
}

void Battle::deliver(BattleLink& link, const Ref<Packet>& packet) {
  // The player's link goes the way of send(); another link gets the packet directly, or nothing
  // once its peer is closed.
  if (&link == link_.get()) {
    send(packet);
  } else if (link.peer->isOpen()) {
    link.send(packet);
  }
}

void Battle::relay(const Packet& packet) {
  if (watchers_.empty()) return;
  const auto event = PacketUtil::createWithObject(P::GENERAL_S_GALLERY_RELAY_EVENT, Value(make<Packet>(packet)));
  for (const Ref<BattleLink>& watcher : watchers_) {
    if (watcher->peer->isOpen()) watcher->send(make<Packet>(*event));
  }
}

void Battle::receiveAsWatcher(BattleLink& link, const Packet& packet) {
  switch (packet.type) {
    case P::QUEST_CS_SYNC: answer(link, packet, {static_cast<std::int32_t>(Clock::millis())}); return;
    case P::QUEST_CS_GET_BATTLE_SETUP_INFO: answer(link, packet, {P::RESPONSE_SUCCESS}, setup_); return;
    case P::QUEST_C_RESUME: sendResume(link); return;
    case P::QUEST_CS_FINISH_RESUME:
      // The reply tells whether the battle was running before this request, so it is made ahead of
      // the start below.
      answer(link, packet, {started_ ? 0 : 1});
      // A battle that only watchers came to starts for them, its player played by the stand-in.
      if (!started_ && !link_) {
        prepared_ = true;
        start(Clock::millis());
      }
      return;
    case P::QUEST_CS_UPDATE_TIMEATTACK: onTimeAttack(link, packet); return;
    case P::GENERAL_CS_LEAVE_QUEST:
      std::erase_if(watchers_, [&link](const Ref<BattleLink>& watcher) { return watcher.get() == &link; });
      return;
    // The refusal goes to types with bits 22 and 23 both set, as 0xC00000 >> 22 & 3 gives 3; other
    // types are dropped without a reply.
    default:
      // A watcher plays nothing; its other requests are refused.
      if ((packet.type >> 22 & 3) == 3) answer(link, packet, {P::RESPONSE_FAILURE});
  }
}

void Battle::playAbsent(std::int32_t seatIndex, std::int64_t now) {
  Seat& seat = seats_[static_cast<std::size_t>(seatIndex)];
  if (!seat.question) {
    const auto open = std::ranges::find_if(slots_, [](const auto& slot) { return slot.has_value(); });
    if (open == slots_.end()) return;
    const auto slot = static_cast<std::int32_t>(open - slots_.begin());
    relay(*PacketUtil::createWithInt(P::QUEST_CS_CHOOSE_QUIZ, slot));
    const auto chosen = PacketUtil::createWithInt(P::QUEST_CS_CHOOSE_QUIZ, P::RESPONSE_SUCCESS);
    chosen->payloadObj0 = IntList::makeEmpty();
    send(chosen);
    // choose() must leave a question in the seat, because the delay before the answer is read from
    // its difficulty.
    choose(seatIndex, slot, now);
    seat.nextAct = now + policy_.answerDelayMillis(seat.bot, seat.question->difficulty);
    return;
  }
  const Question question = *seat.question;
  // A question with an empty option list still gives the policy a count of one.
  const int option =
      policy_.chooseOption(seat.bot, question.difficulty, question.correct, std::max(1, question.quiz->options.size()));
  relay(*PacketUtil::createWithInt(P::QUEST_CS_ANSWER_QUIZ, option));
  const bool correct = option == question.correct;
  send(PacketUtil::createWithInt(
      P::QUEST_CS_ANSWER_QUIZ, {correct ? P::RESPONSE_QUIZ_CORRECT : P::RESPONSE_QUIZ_INCORRECT, 0, question.correct}));
  judge(seatIndex, correct, now);
}

}  // namespace vyx::server
