#pragma once

#include <array>

#include "protocol/records/BattleRecords.h"
#include "scene/quest/model/EntrantModel.h"
#include "scene/quest/model/SkillBook.h"

namespace vyx {

/// A party member in battle. Its hit points live in the record; its counters are the model's own, kept between the
/// server's messages, and nothing bounds them but the limits of their 32 bits, where they stop rather than wrap.
class PlayerModel : public EntrantModel {
public:
  static constexpr int NUM_CHANCE_QUIZZES = 4;
  /// More than any skill can be from charged.
  static constexpr std::int32_t NOT_CLOSE = 1000;

  /// Throws when the record lacks its status, or names a book or skill that the master data lacks.
  explicit PlayerModel(Ref<BattlePlayerInfo> info);

  const std::string& getPlayerName() const { return playerInfo->playerName; }
  const Ref<BattlePlayerInfo>& getPlayerInfo() const { return playerInfo; }
  std::int32_t getPlayerIndex() const { return playerInfo->index; }
  std::int32_t getPlayerJob() const { return playerInfo->deckJob; }
  /// Null when the master data lacks it.
  Ref<BookDef> getPlayerLeaderBookDef() const;

  void decreaseHp(std::int32_t dHp);
  void increaseHp(std::int32_t dHp);
  void setHp(std::int32_t hp) { playerInfo->hp = hp; }
  /// A fraction from 0 to 1, also for hit points set beyond their bounds.
  double getCurrentHpPercent() const;
  bool isAlive() const { return playerInfo->hp > 0; }
  std::int32_t getDeckLevel() const { return playerInfo->status->level; }

  const std::vector<Ref<SkillBook>>& getSkillBooks() const { return skillBooks; }
  const Ref<SkillBook>& getSkillBook(std::int32_t skillIndex) const;
  std::int32_t getSkillBookLevel(std::int32_t skillIndex) const { return playerInfo->skillBookLevels[skillIndex]; }
  std::int32_t getSkillPowerPercent(std::int32_t skillIndex) const {
    return playerInfo->skillBookPowerPercents[skillIndex];
  }
  bool isSkillJobMismatch(std::int32_t skillIndex) const;

  std::int32_t getCorrectCount() const { return correctCount; }
  std::int32_t getConsecutiveCorrectCount() const { return consecutiveCorrectCount; }
  std::int32_t getCorrectCountDifficulty(std::int32_t difficulty) const { return correctCountDifficulty[difficulty]; }
  std::int32_t getSkillPoint() const { return skillPoint; }
  std::int32_t getRevivalCountdown() const { return revivalCountdown; }

  /// Each an ability type followed by its values.
  const WireList<IntList>& getPassiveAbilities() const { return playerInfo->abilities; }
  /// Null without one.
  IntList getPassiveAbility(std::int32_t type) const;
  bool visible() const { return playerInfo->visible; }
  bool isSupporter() const { return playerInfo->supportCharaId > 0; }
  std::int32_t supportCharaId() const { return playerInfo->supportCharaId; }

  /// `chanceQuizType` is 0 for an ordinary question.
  void processQuizCorrect(std::int32_t difficulty, std::int32_t chanceQuizType);
  void processQuizIncorrect() { consecutiveCorrectCount = 0; }
  void addSkillPoint(std::int32_t point);
  void consumeSkillPoint(std::int32_t consumePoint);
  /// The total only.
  void addCorrectCount(std::int32_t count);
  void processDead(std::int32_t countdown);
  void advanceRevivalCount(std::int32_t value);

  /// The unused, uncharged book closest to being charged; null when none is.
  Ref<SkillBook> getMostChargedSkill() const;
  bool hasChargedSkill() const;
  bool hasAvailableSkill() const;

  void setChanceQuiz(std::int32_t index, Ref<QuizData> quiz) { chanceQuizzes.at(slot(index)) = std::move(quiz); }
  void removeChanceQuiz(std::int32_t index) { chanceQuizzes.at(slot(index)) = nullptr; }
  const Ref<QuizData>& getChanceQuiz(std::int32_t index) const { return chanceQuizzes.at(slot(index)); }
  const std::array<Ref<QuizData>, NUM_CHANCE_QUIZZES>& getChanceQuizzes() const { return chanceQuizzes; }

private:
  static std::size_t slot(std::int32_t index);

  Ref<BattlePlayerInfo> playerInfo;
  std::int32_t correctCount = 0;
  IntList correctCountDifficulty;
  std::int32_t consecutiveCorrectCount = 0;
  std::int32_t skillPoint = 0;
  std::int32_t revivalCountdown = 0;
  std::vector<Ref<SkillBook>> skillBooks;
  std::array<Ref<QuizData>, NUM_CHANCE_QUIZZES> chanceQuizzes;
};

}  // namespace vyx
