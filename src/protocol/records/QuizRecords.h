#pragma once

#include <optional>

#include "protocol/Value.h"
#include "protocol/records/SkillRecords.h"

namespace vyx {

struct QuizGenreDef : RecordOf<TypeTags::ID_QuizGenreDef> {
  static constexpr std::int32_t ID_NONE = 0;

  std::int32_t id = 0;
  std::string name;
  std::int32_t color = 0;   ///< 0xRRGGBB
  std::int32_t parent = 0;  ///< 0 for a top-level genre

  void visitFields(FieldVisitor& v) override;
};

/// What a correct answer to a chance question does.
struct ChanceQuizParam : RecordOf<TypeTags::ID_ChanceQuizParam> {
  std::int32_t type = 0;  ///< `SkillDef::CHANCEQUIZ_TYPE_...`
  RecordList<StatusEffectParam> statusEffects;
  RecordList<AppendixParam> appendixes;
  std::int32_t effect = 0;      ///< reserved
  std::int32_t fromIndex = 0;   ///< the player whose skill gave the question
  bool playerTarget = false;    ///< it acts on players, else on enemies
  std::int32_t targetType = 0;  ///< reserved
  std::int32_t bookId = 0;      ///< whose cut-in plays

  void visitFields(FieldVisitor& v) override;
};

/// One question.
struct QuizData : RecordOf<TypeTags::ID_QuizData> {
  std::int32_t qid = 0;  ///< reserved
  std::string nickname;  ///< reserved
  std::string question;
  TextList options;                 ///< an answer is an index into these
  std::int32_t correctPercent = 0;  ///< of all players; gives the difficulty
  std::int32_t genre = 0;
  Ref<ChanceQuizParam> chanceQuizParam;  ///< null but for a chance question

  void visitFields(FieldVisitor& v) override;
};

/// One cooperative quiz. Its times are milliseconds.
struct CollaboQuizDef : RecordOf<TypeTags::ID_CollaboQuizDef> {
  static constexpr std::int32_t TYPE_NONE = -1;
  static constexpr std::int32_t TYPE_COLLECT_LETTERS = 0;
  static constexpr std::int32_t TYPE_COMMON_QUESTION = 1;
  static constexpr std::int32_t TYPE_ELIMINATION = 2;
  static constexpr std::int32_t TYPE_FILL_LETTERS = 3;
  static constexpr std::int32_t TYPE_TWO_CHOICE = 4;
  static constexpr std::int32_t TYPE_SURVIVAL = 5;
  static constexpr std::int32_t TYPE_SPEED_ANSWER = 6;

  std::int32_t id = 0;
  std::string name;
  std::string desc;
  std::string descOthers;
  std::string descByEnemy;
  std::string descOthersByEnemy;
  std::int32_t quizLimitTime = 0;
  std::int32_t successDelayTime = 0;
  std::int32_t failureDelayTime = 0;
  std::int32_t timeoverDelayTime = 0;
  IntList param;  ///< by type: drop interval, most jewels, tap interval, taps; points to reach; number of questions
  std::int32_t type = 0;

  /// The rule text for a viewer. `target`: the viewer owns the quiz or is its target.
  const std::string& getDesc(bool target, bool byEnemy) const;

  void visitFields(FieldVisitor& v) override;
};

/// One letter of a collect-letters game.
struct ScatteredStringParam : RecordOf<TypeTags::ID_ScatteredStringParam> {
  std::int32_t index = 0;  ///< its position; see `CollectLettersData::locate`
  std::string letter;
  bool visible = false;  ///< shown from the start, or collected

  void visitFields(FieldVisitor& v) override;
};

/// The start of a collect-letters game.
struct CollectLettersData : RecordOf<TypeTags::ID_CollectLettersData> {
  static constexpr std::int32_t KIND_QUESTION = 0;
  static constexpr std::int32_t KIND_OPTION = 1;

  struct LetterPlace {
    std::int32_t kind = KIND_QUESTION;
    int option = 0;
    /// In UTF-16 units.
    int offset = 0;

    bool operator==(const LetterPlace&) const = default;
  };

  Ref<QuizData> quiz;
  RecordList<ScatteredStringParam> scatteredString;  ///< in the order in which they drop

  /// Positions run through the question and then through each option. None for a decoy.
  std::optional<LetterPlace> locate(int position) const;

  void visitFields(FieldVisitor& v) override;
};

/// The start of a fill-letters game.
struct FillLettersData : RecordOf<TypeTags::ID_FillLettersData> {
  std::string question;
  std::int32_t correctPercent = 0;
  std::int32_t genre = 0;
  std::int32_t optionLetterNum = 0;  ///< the slots to fill
  WireList<TextList> lettersList;    ///< the tiles by player index

  void visitFields(FieldVisitor& v) override;
};

/// One player's quiz statistics of a quest.
struct PlayerQuizRecord : RecordOf<TypeTags::ID_PlayerQuizRecord> {
  std::int32_t maxConsecutiveCorrectCount = 0;
  std::int32_t correctCount = 0;
  IntList correctCountDifficulty;  ///< reserved
  std::int32_t answerCount = 0;
  std::int32_t quizCount = 0;  ///< reserved
  std::int32_t skillPointAccum = 0;
  std::int32_t quizScore = 0;
  IntList quizGenreRatings;  ///< after the quest, by genre id; the first is the overall rating

  /// In percent, with one decimal at most; 0 without any answer.
  double correctRate() const;

  void visitFields(FieldVisitor& v) override;
};

/// What a player wrote of a posted question, in the order in which both records below carry it.
struct ContributedQuestion {
  std::int32_t genre = 0;
  std::int32_t genre_sub = 0;
  std::int32_t presumed_correct_percent = 0;
  std::string nickname;
  std::string question;
  std::string rightAnswer;
  std::string wrongAnswer1;
  std::string wrongAnswer2;
  std::string wrongAnswer3;

  void visitQuestionFields(FieldVisitor& v);
};

/// A question that a player posted. Reserved.
struct ContributeQuizPostData : RecordOf<TypeTags::ID_ContributeQuizPostData>, ContributedQuestion {
  std::int32_t qid = 0;
  std::int32_t difficulty = 0;

  void visitFields(FieldVisitor& v) override;
};

/// The review state of a posted question. Reserved.
struct ContributeQuizStatus : RecordOf<TypeTags::ID_ContributeQuizStatus>, ContributedQuestion {
  std::int32_t accepted_no = 0;
  std::int32_t posted_date = 0;
  std::int32_t judged_date = 0;
  std::int32_t accept_status = 0;
  std::int32_t correct_percent = 0;
  std::int32_t num_used = 0;

  void visitFields(FieldVisitor& v) override;
};

}  // namespace vyx
