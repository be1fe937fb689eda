#pragma once

#include <string>
#include <string_view>

#include "protocol/records/BookRecords.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/SkillRecords.h"

namespace vyx {

/// The small rules of the game and of its naming that many screens share.
class VyxUtil {
public:
  /// How a battle panel shows a new status effect.
  enum StatusChange { CHANGE_STATE, CHANGE_BUFF, CHANGE_DEBUFF };

  VyxUtil() = delete;

  /// By the share of correct answers: 0 is the easiest.
  static int getQuizDifficulty(std::int32_t percent);

  static std::string getNormalAttackEffectName(std::int32_t attackEffect);
  static std::string getAttackSoundEffect(std::int32_t attackEffect);
  static StatusChange getChangeStatusEffectType(std::int32_t type, bool isEffectByFriend);
  static bool isNotCombineStatusEffect(std::int32_t type);

  /// Whether the book may join that job's deck.
  static bool checkSameJob(const BookData& book, std::int32_t deckJob);
  /// A colour code of the text markup; empty beyond the party.
  static std::string getPlayerMessageColor(int position);
  static std::uint32_t getJobTextColor(std::int32_t job);
  static std::string getJobTweenName(std::int32_t job);

  static std::string getAbilityNameText(std::int32_t type);
  /// Empty for an ability that shows no power.
  static std::string getAbilityPowerText(std::int32_t type, std::int32_t power);
  static std::int32_t getAbilityJob(std::int32_t type);

  // A board cell counts one level less once its member has stayed away for long. Any argument may be null: no cell is
  // level 0, and no ability is null or an empty text.
  /// 0 or -1.
  static int getFriendLevelDown(const Ref<BoardData>& board);
  static std::int32_t getFriendLevel(const Ref<BoardData>& board);
  static Ref<AbilityParam> getFriendAbilityParam(const Ref<FriendAbilityDef>& def, const Ref<BoardData>& board);
  static std::string getFriendAbilityName(const Ref<FriendAbilityDef>& def, const Ref<BoardData>& board = {});
  static std::string getFriendAbilityDesc(const Ref<FriendAbilityDef>& def, const Ref<BoardData>& board = {});
  static std::int32_t getGuildLevel(const Ref<BoardData>& board);
  static Ref<AbilityParam> getGuildAbilityParam(const Ref<GuildAbilityDef>& def, const Ref<BoardData>& board);
  static std::string getGuildAbilityName(const Ref<GuildAbilityDef>& def, const Ref<BoardData>& board = {});
  static std::string getGuildAbilityDesc(const Ref<GuildAbilityDef>& def, const Ref<BoardData>& board = {});

  /// At least 1.
  static std::int32_t getJobRank(const UserProfileData& profile, std::int32_t job);
  /// The default comment in place of an empty one.
  static std::string getComment(std::string_view comment);
  static std::string getProfileComment(const UserProfileData& profile) { return getComment(profile.comment); }
  static std::string getGenreText(std::int32_t genre);
  static std::string getSkillTargetText(std::int32_t target);
  static std::string getSkillTypeText(std::int32_t type);
  static std::string getUnlockNameText(std::int32_t type);

  // The names of art, by a definition's `rsrc`.
  static std::string getSkillMovieName(std::int32_t rsrc, bool small = false);
  static std::string getBookSmallIconName(std::int32_t rsrc);
  static std::string getBookLargeIconName(std::int32_t rsrc);

  // The names of figures, by id. An id without a definition throws.
  static std::string getCharaOrBookSkeletonName(std::int32_t id);
  static std::string getBookSkillSkeletonName(std::int32_t bookId);
  static std::string getCharacterSkeletonName(std::int32_t charaId);
  static std::string getCharaOrBookBustupSkeletonName(std::int32_t id);
  static std::string getBookSkillBustupSkeletonName(std::int32_t bookId);
  static std::string getCharacterBustupSkeletonName(std::int32_t charaId);
};

}  // namespace vyx
