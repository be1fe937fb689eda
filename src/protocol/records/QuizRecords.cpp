/*
 * Walks the fields of quiz records for a FieldVisitor and computes what is derived from them: the
 * rule text for a viewer, the place of a scattered letter, and the rate of correct answers. These
 * computations read the fields afresh at each call and store nothing, so they follow any change to
 * the record.
 */
#include "protocol/records/QuizRecords.h"

#include <cmath>

#include "base/Utf.h"
#include "protocol/FieldVisitor.h"

namespace vyx {

void QuizGenreDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.utf("name", name);
  v.i32("color", color);
  v.i32("parent", parent);
}

void ChanceQuizParam::visitFields(FieldVisitor& v) {
  v.i32("type", type);
  v.value("statusEffects", statusEffects);
  v.value("appendixes", appendixes);
  v.i8("effect", effect);
  v.i32("fromIndex", fromIndex);
  v.boolean("playerTarget", playerTarget);
  v.i32("targetType", targetType);
  v.i32("bookId", bookId);
}

void QuizData::visitFields(FieldVisitor& v) {
  v.i32("qid", qid);
  v.utf("nickname", nickname);
  v.utf("question", question);
  v.value("options", options);
  v.i8("correctPercent", correctPercent);
  v.i32("genre", genre);
  v.value("chanceQuizParam", chanceQuizParam);
}

// Goes from the most specific text to the plainest, skipping empty ones; desc is returned even
// when empty. The result refers to a member, so it must not outlive this definition.
const std::string& CollaboQuizDef::getDesc(bool target, bool byEnemy) const {
  if (byEnemy && !target && !descOthersByEnemy.empty()) return descOthersByEnemy;
  // This also catches a bystander of an enemy's quiz when descOthersByEnemy is empty: the enemy's
  // wording then wins over descOthers.
  if (byEnemy && !descByEnemy.empty()) return descByEnemy;
  if (!target && !descOthers.empty()) return descOthers;
  return desc;
}

void CollaboQuizDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.utf("name", name);
  v.utf("desc", desc);
  v.utf("descOthers", descOthers);
  v.utf("descByEnemy", descByEnemy);
  v.utf("descOthersByEnemy", descOthersByEnemy);
  v.i32("quizLimitTime", quizLimitTime);
  v.i32("successDelayTime", successDelayTime);
  v.i32("failureDelayTime", failureDelayTime);
  v.i32("timeoverDelayTime", timeoverDelayTime);
  v.value("param", param);
  v.i8("type", type);
}

void ScatteredStringParam::visitFields(FieldVisitor& v) {
  v.i32("index", index);
  v.utf("letter", letter);
  v.boolean("visible", visible);
}

// Treats the question and the options as one run of text and subtracts each length passed. With a
// question of 5 units and options of 3 and 4, position 6 is offset 1 of option 0, position 9 is
// offset 1 of option 1, and 12 is past the end. Unless the position is negative, quiz must be set.
std::optional<CollectLettersData::LetterPlace> CollectLettersData::locate(int position) const {
  // Lengths count UTF-16 units, not bytes of the std::string, so a character outside the basic
  // plane takes two positions. The cast keeps the comparisons in int.
  const auto lengthOf = [](const std::string& text) { return static_cast<int>(utf::length16(text)); };
  if (position < 0) return std::nullopt;
  if (position < lengthOf(quiz->question)) return LetterPlace{KIND_QUESTION, 0, position};
  position -= lengthOf(quiz->question);
  for (int option = 0; option < quiz->options.size(); ++option) {
    if (position < lengthOf(quiz->options[option])) return LetterPlace{KIND_OPTION, option, position};
    position -= lengthOf(quiz->options[option]);
  }
  // Past the last option, the letter belongs to no text: a decoy.
  return std::nullopt;
}

void CollectLettersData::visitFields(FieldVisitor& v) {
  v.value("quiz", quiz);
  v.value("scatteredString", scatteredString);
}

void FillLettersData::visitFields(FieldVisitor& v) {
  v.utf("question", question);
  v.i8("correctPercent", correctPercent);
  v.i32("genre", genre);
  v.i32("optionLetterNum", optionLetterNum);
  v.value("lettersList", lettersList);
}

double PlayerQuizRecord::correctRate() const {
  // Without this, no answers would mean dividing zero by zero, which gives NaN.
  if (answerCount == 0) return 0;
  // Rounds in tenths of a percent: 2 of 3 gives 666.67, plus 0.5 and floored 667, so 66.7. The
  // cast must come before the division, or integers would cut 2 / 3 down to 0.
  return std::floor(static_cast<double>(correctCount) / answerCount * 1000 + 0.5) / 10;
}

void PlayerQuizRecord::visitFields(FieldVisitor& v) {
  v.i32("maxConsecutiveCorrectCount", maxConsecutiveCorrectCount);
  v.i32("correctCount", correctCount);
  v.value("correctCountDifficulty", correctCountDifficulty);
  v.i32("answerCount", answerCount);
  v.i32("quizCount", quizCount);
  v.i32("skillPointAccum", skillPointAccum);
  v.i32("quizScore", quizScore);
  v.value("quizGenreRatings", quizGenreRatings);
}

// Not an override, since ContributedQuestion is no record by itself; the two records that inherit
// it call this from their own visitFields.
void ContributedQuestion::visitQuestionFields(FieldVisitor& v) {
  v.i32("genre", genre);
  v.i32("genre_sub", genre_sub);
  v.i32("presumed_correct_percent", presumed_correct_percent);
  v.utf("nickname", nickname);
  v.utf("question", question);
  v.utf("rightAnswer", rightAnswer);
  v.utf("wrongAnswer1", wrongAnswer1);
  v.utf("wrongAnswer2", wrongAnswer2);
  v.utf("wrongAnswer3", wrongAnswer3);
}

void ContributeQuizPostData::visitFields(FieldVisitor& v) {
  v.i32("qid", qid);
  v.i32("difficulty", difficulty);
  // The shared block comes last here but first in ContributeQuizStatus, so neither walk can stand
  // in for the other.
  visitQuestionFields(v);
}

void ContributeQuizStatus::visitFields(FieldVisitor& v) {
  visitQuestionFields(v);
  v.i32("accepted_no", accepted_no);
  v.i32("posted_date", posted_date);
  v.i32("judged_date", judged_date);
  v.i32("accept_status", accept_status);
  v.i32("correct_percent", correct_percent);
  v.i32("num_used", num_used);
}

}  // namespace vyx
