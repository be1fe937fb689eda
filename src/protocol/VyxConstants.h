/*
 * Holds numbers and codes that both ends of the protocol must agree on, plus the conversion of a
 * rating to its displayed form. The constants are static, so an instance of the record carries
 * none of them.
 */
#pragma once

#include "protocol/Record.h"

namespace vyx {

/// The counts, scales and codes that the client and the server share.
struct VyxConstants : RecordOf<TypeTags::ID_VyxConstants> {
  // Ids up to ID_CHARA_MAX name characters, larger ones books.
  static constexpr std::int32_t ID_CHARA_MAX = 99;
  static constexpr std::int32_t ID_MAIN_STORYGROUP = 1;

  static constexpr std::int32_t NUM_QUIZ_OPTIONS = 4;
  static constexpr std::int32_t NUM_QUIZ_TWO_OPTIONS = 2;
  static constexpr std::int32_t NUM_ELIMINATION_QUIZ_OPTIONS = 5;
  static constexpr std::int32_t NUM_NORMAL_QUIZZES = 4;
  static constexpr std::int32_t NUM_QUEST_MEMBERS = 4;
  static constexpr std::int32_t NUM_JOBS = 4;
  static constexpr std::int32_t NUM_JOB_BOOKS = 7;
  static constexpr std::int32_t NUM_STATUS_BOOKS = 3;
  static constexpr std::int32_t MAX_BATTLE_ENEMIES = 3;
  static constexpr std::int32_t NUM_MISSION_REWARD = 3;

  // Ratings and guild points travel multiplied by their DECIMAL_DIGIT.
  static constexpr std::int32_t QUIZ_RATING_DECIMAL_DIGIT = 1000;
  static constexpr std::int32_t QUIZ_RATING_MAX = 10000000;
  // Shown as 0: -3000000 / 1000 + 3000. QUIZ_RATING_MAX comes out as 13000.
  static constexpr std::int32_t QUIZ_RATING_INITIAL = -3000000;
  // Added after the division, so it is in shown units and not multiplied by 1000.
  static constexpr std::int32_t QUIZ_RATING_OFFSET = 3000;
  static constexpr std::int32_t QUIZ_DIFFICULY_UNKNOWN_RATING = 25;
  static constexpr std::int32_t QUIZ_GUILDPOINT_DECIMAL_DIGIT = 1000;
  static constexpr std::int32_t QUIZ_GUILDPOINT_MAX = 10000000;

  // A time-attack point is TIME_ATTACK_MAX minus the time in units of TIME_ATTACK_PRECISION milliseconds.
  static constexpr std::int32_t TIME_ATTACK_PRECISION = 10;
  // Equals 1800000 milliseconds, or 30 minutes. A time of 65000 ms is 6500 units and gives 173500
  // points, so a higher point means a faster run.
  static constexpr std::int32_t TIME_ATTACK_MAX = 180000;

  static constexpr std::int32_t TYPE_ROOM_PUBLIC = 0;
  static constexpr std::int32_t TYPE_ROOM_SPECIFIC_JOB = 1;
  static constexpr std::int32_t TYPE_ROOM_PRIVATE = 2;
  static constexpr std::int32_t TYPE_ROOM_PROHIBIT = 3;
  static constexpr std::int32_t TYPE_ROOM_RENTAL = 4;
  static constexpr std::int32_t TYPE_ROOM_ALL_RENTAL = 5;

  static constexpr std::int32_t STATE_MEMBER_ACTIVE = 0;
  static constexpr std::int32_t STATE_MEMBER_READY = 1;
  static constexpr std::int32_t STATE_MEMBER_PREPARE = 2;
  static constexpr std::int32_t STATE_MEMBER_SUSPEND = 3;
  static constexpr std::int32_t STATE_MEMBER_DISCONNECTED = 4;
  static constexpr std::int32_t STATE_MEMBER_LOST = 5;

  static constexpr std::int32_t TYPE_PLAYSTYLE_NONE = 0;
  static constexpr std::int32_t TYPE_PLAYSTYLE_LEVEL = 1;
  static constexpr std::int32_t TYPE_PLAYSTYLE_BEGINNER = 2;
  static constexpr std::int32_t TYPE_PLAYSTYLE_EXPERT = 3;
  static constexpr std::int32_t TYPE_PLAYSTYLE_MATERIAL = 4;
  static constexpr std::int32_t TYPE_PLAYSTYLE_RARE = 5;
  // The number of play styles, not a style: the codes run from 0 to 5.
  static constexpr std::int32_t TYPE_PLAYSTYLE_NUM = 6;

  // Not zero, so a result must be compared with BATTLERESULT_VICTORY; a mere test for non-zero
  // would count giving up as a win.
  static constexpr std::int32_t BATTLERESULT_GIVEUP = -1;
  static constexpr std::int32_t BATTLERESULT_DEFEAT = 0;
  static constexpr std::int32_t BATTLERESULT_VICTORY = 1;

  /// A carried rating as the player sees it.
  static constexpr std::int32_t shownRating(std::int32_t rating) {
    // Divides as double and cuts the fraction after the offset is added. For -2999500 that is
    // -2999.5 + 3000 = 0.5, shown as 0; an integer division would give -2999 and show 1.
    return static_cast<std::int32_t>(static_cast<double>(rating) / QUIZ_RATING_DECIMAL_DIGIT + QUIZ_RATING_OFFSET);
  }
};

}  // namespace vyx
