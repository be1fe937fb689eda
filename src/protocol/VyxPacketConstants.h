/*
 * Builds the 32-bit types of battle packets from a category, a direction and a number, and names
 * the result codes that go with them. The private bases hold the upper bits, and each public type
 * adds its number with a bitwise or. Several groups of codes use the same small integers, so a
 * code has a meaning only together with the type of the packet that carried it.
 */
#pragma once

#include "protocol/Record.h"

namespace vyx {

/// The packet types of the battle connection and the codes in their integers. `S_` goes from the server to the client,
/// `C_` the other way, and `CS_` is a request whose answer has the same type.
struct VyxPacketConstants : RecordOf<TypeTags::ID_VyxPacketConstants> {
private:
  // An id is its category << 24 | its direction << 22 | its number.
  static constexpr std::int32_t GENERAL_N = 0 << 24 | 0 << 22;
  // The direction takes bits 22 and 23, which leaves 22 bits for the number: it must stay below
  // 4194304, or the or would change the direction. The shifts bind tighter than the or, so no
  // brackets are needed. GENERAL_S is 4194304, GENERAL_C 8388608 and GENERAL_CS 12582912, the last
  // having both direction bits set.
  static constexpr std::int32_t GENERAL_S = 0 << 24 | 1 << 22;
  static constexpr std::int32_t GENERAL_C = 0 << 24 | 2 << 22;
  static constexpr std::int32_t GENERAL_CS = 0 << 24 | 3 << 22;
  // Category 10 gives 167772160 before direction and number are added. A category above 127 would
  // no longer fit a positive 32-bit integer.
  static constexpr std::int32_t QUEST_N = 10 << 24 | 0 << 22;
  static constexpr std::int32_t QUEST_S = 10 << 24 | 1 << 22;
  static constexpr std::int32_t QUEST_C = 10 << 24 | 2 << 22;
  static constexpr std::int32_t QUEST_CS = 10 << 24 | 3 << 22;

public:
  static constexpr std::int32_t GENERAL_N_DUMMY = GENERAL_N | 0;
  // Comes to 12582912 + 1 = 12582913. The answer carries this same value, so the type alone does
  // not tell a request from its answer; the receiving side does.
  static constexpr std::int32_t GENERAL_CS_ENTER_QUEST = GENERAL_CS | 1;
  static constexpr std::int32_t GENERAL_CS_RECONNECT_QUEST = GENERAL_CS | 2;
  static constexpr std::int32_t GENERAL_CS_ENTER_QUEST_AS_GALLERY = GENERAL_CS | 3;
  // Each end has its own disconnect type, with another number as well as another direction:
  // 8388617 here and 4194332 for GENERAL_S_DISCONNECT.
  static constexpr std::int32_t GENERAL_C_DISCONNECT = GENERAL_C | 9;
  static constexpr std::int32_t GENERAL_CS_LEAVE_QUEST = GENERAL_CS | 24;
  static constexpr std::int32_t GENERAL_CS_GALLERY_CHANGE_TARGET = GENERAL_CS | 25;
  static constexpr std::int32_t GENERAL_S_GALLERY_RELAY_EVENT = GENERAL_S | 26;
  static constexpr std::int32_t GENERAL_S_GALLERY_TARGET_CAPTURED = GENERAL_S | 27;
  static constexpr std::int32_t GENERAL_S_DISCONNECT = GENERAL_S | 28;

  static constexpr std::int32_t QUEST_N_DUMMY = QUEST_N | 0;
  // Comes to 171966465, which is 10 << 24 plus 1 << 22 plus 1. Within the quest category no number
  // is used twice, not even across directions, so a number taken from a log points to one type.
  static constexpr std::int32_t QUEST_S_INIT = QUEST_S | 1;
  static constexpr std::int32_t QUEST_C_PREPARED = QUEST_C | 2;
  static constexpr std::int32_t QUEST_S_START = QUEST_S | 3;
  // This and QUEST_S_EMOTION are two one-way types with different numbers, not a request and its
  // answer. The same holds for the C and S pairs of COLLECT_LETTER, RESUME, PROXY,
  // CHOOSE_CHAIN_BATTLE and LEAVE_RESULT.
  static constexpr std::int32_t QUEST_C_EMOTION = QUEST_C | 4;
  static constexpr std::int32_t QUEST_S_EMOTION = QUEST_S | 5;
  static constexpr std::int32_t QUEST_CS_SYNC = QUEST_CS | 6;
  static constexpr std::int32_t QUEST_S_START_READY = QUEST_S | 10;
  static constexpr std::int32_t QUEST_C_BATTLE_READY = QUEST_C | 11;
  static constexpr std::int32_t QUEST_S_START_BATTLE = QUEST_S | 12;
  static constexpr std::int32_t QUEST_CS_REQUEST_QUIZZES = QUEST_CS | 13;
  static constexpr std::int32_t QUEST_CS_CHOOSE_QUIZ = QUEST_CS | 14;
  // Not the answer to QUEST_CS_CHOOSE_QUIZ, which comes back under the request's own type.
  // ANSWER_QUIZ and QUIZ_ANSWERED are apart in the same way.
  static constexpr std::int32_t QUEST_S_QUIZ_CHOSEN = QUEST_S | 15;
  static constexpr std::int32_t QUEST_S_QUIZ_REMOVE = QUEST_S | 16;
  static constexpr std::int32_t QUEST_S_QUIZ_SUPPLIED = QUEST_S | 17;
  static constexpr std::int32_t QUEST_CS_ANSWER_QUIZ = QUEST_CS | 18;
  static constexpr std::int32_t QUEST_S_QUIZ_ANSWERED = QUEST_S | 19;
  static constexpr std::int32_t QUEST_S_CHANCEQUIZ_SUPPLIED = QUEST_S | 20;
  static constexpr std::int32_t QUEST_CS_CHOOSE_CHANCEQUIZ = QUEST_CS | 21;
  static constexpr std::int32_t QUEST_S_CHANCEQUIZ_CHOSEN = QUEST_S | 22;
  static constexpr std::int32_t QUEST_S_CHANCEQUIZ_PERFORMED = QUEST_S | 23;
  static constexpr std::int32_t QUEST_C_CHANCEQUIZ_MOVIE_FINISH = QUEST_C | 24;
  static constexpr std::int32_t QUEST_S_QUIZ_TIMEOVER = QUEST_S | 25;
  static constexpr std::int32_t QUEST_C_REQUEST_RESTORE_PHASE = QUEST_C | 26;
  static constexpr std::int32_t QUEST_S_RESTORE_PHASE = QUEST_S | 27;
  static constexpr std::int32_t QUEST_S_ENEMY_ATTACK = QUEST_S | 30;
  static constexpr std::int32_t QUEST_S_ENEMY_ROTATION = QUEST_S | 31;
  static constexpr std::int32_t QUEST_S_NOTICE_ENEMY_TARGET = QUEST_S | 32;
  static constexpr std::int32_t QUEST_S_ENEMY_ADD_STATUS_EFFECT = QUEST_S | 33;
  static constexpr std::int32_t QUEST_S_ENEMY_REMOVE_STATUS_EFFECT = QUEST_S | 34;
  static constexpr std::int32_t QUEST_S_PLAYER_ATTACK = QUEST_S | 40;
  static constexpr std::int32_t QUEST_S_PLAYER_REVIVAL = QUEST_S | 41;
  static constexpr std::int32_t QUEST_S_PLAYER_DEAD = QUEST_S | 42;
  static constexpr std::int32_t QUEST_S_PLAYER_ADD_STATUS_EFFECT = QUEST_S | 43;
  static constexpr std::int32_t QUEST_S_PLAYER_REMOVE_STATUS_EFFECT = QUEST_S | 44;
  static constexpr std::int32_t QUEST_S_SELF_ATTACK = QUEST_S | 45;
  static constexpr std::int32_t QUEST_CS_USE_SKILL = QUEST_CS | 50;
  static constexpr std::int32_t QUEST_CS_SKILL_TARGET_CONFIRM = QUEST_CS | 51;
  static constexpr std::int32_t QUEST_CS_CANCEL_SKILL = QUEST_CS | 52;
  static constexpr std::int32_t QUEST_S_SKILL_PERFORMED = QUEST_S | 53;
  static constexpr std::int32_t QUEST_S_DAMAGE_OVER_TIME = QUEST_S | 55;
  static constexpr std::int32_t QUEST_S_HEALING_OVER_TIME = QUEST_S | 56;
  static constexpr std::int32_t QUEST_S_ABILITY_PERFORMED = QUEST_S | 57;
  // Numbers are labels and give no order of events: in this group PRESTART has 73, after START
  // with 65 and RESULT with 66.
  static constexpr std::int32_t QUEST_S_COLLABO_COUNTDOWN = QUEST_S | 61;
  static constexpr std::int32_t QUEST_S_COLLABO_PLAYER_SKILL = QUEST_S | 62;
  static constexpr std::int32_t QUEST_S_COLLABO_ENEMY_SKILL = QUEST_S | 63;
  static constexpr std::int32_t QUEST_C_COLLABO_READY = QUEST_C | 64;
  static constexpr std::int32_t QUEST_S_COLLABO_START = QUEST_S | 65;
  static constexpr std::int32_t QUEST_S_COLLABO_RESULT = QUEST_S | 66;
  static constexpr std::int32_t QUEST_C_COLLABO_ANSWER = QUEST_C | 67;
  static constexpr std::int32_t QUEST_S_COLLABO_ANSWERED = QUEST_S | 68;
  static constexpr std::int32_t QUEST_S_COLLABO_TIMEOVER = QUEST_S | 69;
  static constexpr std::int32_t QUEST_S_COLLABO_QUIZ_NEXT = QUEST_S | 70;
  static constexpr std::int32_t QUEST_S_COLLABO_QUIZ_FINISH = QUEST_S | 71;
  static constexpr std::int32_t QUEST_S_COLLABO_QUIZ_INTERRUPTION = QUEST_S | 72;
  static constexpr std::int32_t QUEST_S_COLLABO_PRESTART = QUEST_S | 73;
  static constexpr std::int32_t QUEST_C_COLLECT_LETTER = QUEST_C | 75;
  static constexpr std::int32_t QUEST_S_COLLECT_LETTER = QUEST_S | 76;
  static constexpr std::int32_t QUEST_CS_JUDGE = QUEST_CS | 77;
  static constexpr std::int32_t QUEST_CS_CHANGE_QUIZ_CHOICE_PHASE = QUEST_CS | 78;
  static constexpr std::int32_t QUEST_S_ADD_SKILLPOINT = QUEST_S | 79;
  static constexpr std::int32_t QUEST_S_STOP_COOLDOWN_TIMER = QUEST_S | 80;
  static constexpr std::int32_t QUEST_S_ADD_CORRECTCOUNT = QUEST_S | 81;
  static constexpr std::int32_t QUEST_CS_GET_BATTLE_SETUP_INFO = QUEST_CS | 82;
  static constexpr std::int32_t QUEST_S_ENEMY_ATTACK_TIMER = QUEST_S | 83;
  static constexpr std::int32_t QUEST_S_CHARGE_ENEMY_ATTACK_TIMER = QUEST_S | 84;
  static constexpr std::int32_t QUEST_CS_USE_BATTLE_ITEM = QUEST_CS | 100;
  static constexpr std::int32_t QUEST_S_HURRYUP = QUEST_S | 110;
  static constexpr std::int32_t QUEST_C_RESUME = QUEST_C | 120;
  static constexpr std::int32_t QUEST_S_RESUME = QUEST_S | 121;
  static constexpr std::int32_t QUEST_S_REQUEST_RESUME = QUEST_S | 122;
  static constexpr std::int32_t QUEST_CS_FINISH_RESUME = QUEST_CS | 123;
  static constexpr std::int32_t QUEST_S_START_TIMEATTACK = QUEST_S | 130;
  static constexpr std::int32_t QUEST_S_START_TIMEATTACK_SUSPEND = QUEST_S | 131;
  static constexpr std::int32_t QUEST_S_FINISH_TIMEATTACK_SUSPEND = QUEST_S | 132;
  static constexpr std::int32_t QUEST_CS_UPDATE_TIMEATTACK = QUEST_CS | 133;
  static constexpr std::int32_t QUEST_S_PROXY = QUEST_S | 140;
  static constexpr std::int32_t QUEST_C_PROXY = QUEST_C | 141;
  static constexpr std::int32_t QUEST_S_FINISH_BATTLE = QUEST_S | 200;
  static constexpr std::int32_t QUEST_C_CHOOSE_CHAIN_BATTLE = QUEST_C | 250;
  static constexpr std::int32_t QUEST_S_CHOOSE_CHAIN_BATTLE = QUEST_S | 251;
  static constexpr std::int32_t QUEST_S_CHAIN_BATTLE = QUEST_S | 252;
  static constexpr std::int32_t QUEST_S_MOVE_MATCHING = QUEST_S | 253;
  static constexpr std::int32_t QUEST_CS_RESULT_REMAINING_TIME = QUEST_CS | 254;
  static constexpr std::int32_t QUEST_C_LEAVE_RESULT = QUEST_C | 255;
  // From here on numbers need more than eight bits. Cutting a type down to its low byte would make
  // this one 0 and QUEST_S_START_RESULT 44, which is the number of
  // QUEST_S_PLAYER_REMOVE_STATUS_EFFECT.
  static constexpr std::int32_t QUEST_S_LEAVE_RESULT = QUEST_S | 256;
  static constexpr std::int32_t QUEST_S_START_RESULT = QUEST_S | 300;
  static constexpr std::int32_t QUEST_C_FINISH_RESULT = QUEST_C | 301;

  // The first integer of an answer.
  static constexpr std::int32_t RESPONSE_PHASE_MISMATCH = -3;
  static constexpr std::int32_t RESPONSE_TIMEOVER = -2;
  static constexpr std::int32_t RESPONSE_FAILURE = -1;
  // Splits the range: what lies below did not succeed, while the positive codes tell how a quiz
  // answer was judged. An incorrect answer is therefore positive too, and a test for non-negative
  // codes does not mean that it was right.
  static constexpr std::int32_t RESPONSE_SUCCESS = 0;
  static constexpr std::int32_t RESPONSE_QUIZ_CORRECT = 1;
  static constexpr std::int32_t RESPONSE_QUIZ_INCORRECT = 2;
  static constexpr std::int32_t RESPONSE_QUIZ_SECOND_TIME = 3;

  // The first integer of QUEST_S_RESTORE_PHASE.
  static constexpr std::int32_t PHASE_QUIZ_CHOICE = 0;
  static constexpr std::int32_t PHASE_QUIZ_ANSWER = 1;

  // A vote on a chain battle.
  static constexpr std::int32_t CHAIN_BATTLE_NONE = 0;
  static constexpr std::int32_t CHAIN_BATTLE_APPROVE = 1;
  static constexpr std::int32_t CHAIN_BATTLE_OPPOSE = 2;

  // The answers to entering and to reconnecting.
  static constexpr std::int32_t QUEST_ENTER_RESPONSE_OK = 0;
  static constexpr std::int32_t QUEST_ENTER_SESSION_FINISHED = 1;
  static constexpr std::int32_t QUEST_RECONNECT_SESSION_FINISHED = 2;
  static constexpr std::int32_t QUEST_RECONNECT_ENTRY_NOT_REGISTERED = 3;
  // Has the value of RESPONSE_FAILURE. Code that treats each negative answer as a failure would
  // miss that a resume is asked for.
  static constexpr std::int32_t QUEST_RECONNECT_NEEDS_RESUME = -1;

  // Shifts direction and number away and leaves the category. GENERAL_CS_ENTER_QUEST, 12582913,
  // gives 0 and is general; QUEST_S_INIT, 171966465, gives 10 and is not. A negative type gives a
  // negative category and is not general either.
  static constexpr bool isGeneral(std::int32_t type) { return type >> 24 == 0; }
};

}  // namespace vyx
