/*
 * Turns the numbers in game records into levels, texts, colours and art names. Attacks, jobs and
 * message colours come from the constant tables below, texts and definitions from GameSetting, so
 * calls that need rules or definitions must wait until the master data is loaded. Friend and guild
 * abilities share one path: a board cell gives a level, less one after a long absence, the level
 * picks an entry of the ability list, and the entry gives the name or the description. Nothing is
 * kept between calls.
 */
#include "data/master/VyxUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/Checked.h"
#include "base/TextForm.h"
#include "base/TimeZoneUtil.h"
#include "data/master/GameSetting.h"
#include "sound/SoundEffectConstants.h"

namespace vyx {
namespace {

// 64 bits wide, so that the product with a number of days is too: 30 days make 2592000.
constexpr std::int64_t SECONDS_PER_DAY = 86400;
// Fixed here for guilds, while friends take their limit from the rules.
constexpr std::int32_t GUILD_LEVEL_DOWN_DAYS = 30;
// Levels 0 and 1 do not decay, so an absence never takes a level below 1.
constexpr std::int32_t LOWEST_DECAYING_LEVEL = 2;

struct Attack {
  std::int32_t type;
  std::string_view effect;
  // Serves the rows that name no sound of their own, such as ATTACK_SHOCK.
  std::string_view sound = SoundEffectConstants::BATTLE_ATTACK_NORMAL;
};

// The first row also stands in for unknown types in attackOf, so the normal attack must stay
// there.
constexpr std::array ATTACKS{
    Attack{BookDef::ATTACK_NORMAL, "efx-attack"},
    Attack{BookDef::ATTACK_SCRATCH, "efx-attack_scratch", SoundEffectConstants::BATTLE_ATTACK_SCRATCH},
    Attack{BookDef::ATTACK_SHOCK, "efx-attack_shock"},
    Attack{BookDef::ATTACK_SLASH, "efx-attack_slash", SoundEffectConstants::BATTLE_ATTACK_SLASH},
    Attack{BookDef::ATTACK_MAGIC_1, "efx-attack_magic_1", SoundEffectConstants::BATTLE_ATTACK_MAGIC1},
    Attack{BookDef::ATTACK_MAGIC_2, "efx-attack_magic_2", SoundEffectConstants::BATTLE_ATTACK_MAGIC2},
    Attack{BookDef::ATTACK_TEST_POISON, "efx-poison", SoundEffectConstants::BATTLE_ATTACK_POISON},
    Attack{BookDef::ATTACK_TEST_FOCUS, "efx-focus"},
    Attack{BookDef::ATTACK_TEST_SHIELD, "efx-shield"},
};

constexpr std::array MESSAGE_COLORS{"@[0xff667f]", "@[0x66b3ff]", "@[0x66ff99]", "@[0xffd966]"};
// The job number indexes this table and JOB_NAMES alike, so their orders must agree: job 2 is
// 0xFF477DB3 and "logic".
constexpr std::array JOB_COLORS{0xFFB35959U, 0xFFB26B9BU, 0xFF477DB3U, 0xFF7DB347U};
constexpr std::array JOB_NAMES{"brave", "love", "logic", "strange"};

const Attack& attackOf(std::int32_t type) {
  const auto* found = std::ranges::find(ATTACKS, type, &Attack::type);
  return found == ATTACKS.end() ? ATTACKS.front() : *found;
}

int levelDown(const Ref<BoardData>& board, std::int32_t days) {
  // A limit of zero or fewer days turns the decay off.
  if (!board || board->boardLevel < LOWEST_DECAYING_LEVEL || days <= 0) return 0;
  const std::int64_t absence = std::int64_t{TimeZoneUtil::epochMillisToOffsetSecs()} - board->lastPlaySecs;
  // The limit itself still counts as present: with 30 days, an absence of 2592000 seconds gives 0
  // and one of 2592001 gives -1.
  return absence > days * SECONDS_PER_DAY ? -1 : 0;
}

template <class AbilityDef>
Ref<AbilityParam> abilityAt(const Ref<AbilityDef>& def, std::int32_t level) {
  // An empty list has no entry to clamp to, so it gives null, as a null definition does.
  return def && !def->abilityParam.empty() ? def->abilityParam.getClamped(level) : nullptr;
}

// The name is a master text found by the ability's type, whereas descOf takes the text that the
// ability itself carries.
std::string nameOf(const Ref<AbilityParam>& ability) {
  return ability ? VyxUtil::getAbilityNameText(ability->type) : std::string();
}

std::string descOf(const Ref<AbilityParam>& ability) {
  return ability ? ability->desc : std::string();
}

}  // namespace

int VyxUtil::getQuizDifficulty(std::int32_t percent) {
  const IntList& borders = GameSetting::rule()->difficultyBorders;
  // The borders are expected to fall. With 80, 50 and 20, a percent of 60 is below 80 but not
  // below 50 and gives 1, while 10 gives 2. The last border is never compared, so the result stays
  // a valid index; an empty list gives 0.
  int index = 0;
  while (index + 1 < borders.size() && percent < borders[index]) ++index;
  return index;
}

std::string VyxUtil::getNormalAttackEffectName(std::int32_t attackEffect) {
  return std::string(attackOf(attackEffect).effect);
}

std::string VyxUtil::getAttackSoundEffect(std::int32_t attackEffect) {
  return std::string(attackOf(attackEffect).sound);
}

VyxUtil::StatusChange VyxUtil::getChangeStatusEffectType(std::int32_t type, bool isEffectByFriend) {
  // Tested first, so an effect that does not combine is CHANGE_STATE whoever caused it.
  if (isNotCombineStatusEffect(type)) return CHANGE_STATE;
  return isEffectByFriend ? CHANGE_BUFF : CHANGE_DEBUFF;
}

bool VyxUtil::isNotCombineStatusEffect(std::int32_t type) {
  return std::ranges::count(StatusEffectParam::NOT_COMBINE_STATUSEFFECT, type) > 0;
}

bool VyxUtil::checkSameJob(const BookData& book, std::int32_t deckJob) {
  // Each job has one bit: a jobBits of 5 admits jobs 0 and 2. The range test comes first and keeps
  // the shift between 0 and 3.
  return hasIndex(JOB_NAMES, deckJob) && (GameSetting::getBook(book.bookId)->jobBits & (1 << deckJob)) != 0;
}

std::string VyxUtil::getPlayerMessageColor(int position) {
  return hasIndex(MESSAGE_COLORS, position) ? MESSAGE_COLORS[position] : "";
}

std::uint32_t VyxUtil::getJobTextColor(std::int32_t job) {
  return hasIndex(JOB_COLORS, job) ? JOB_COLORS[job] : 0;
}

std::string VyxUtil::getJobTweenName(std::int32_t job) {
  // An unknown job takes the name of JOB_BRAVE, so the result is never empty, unlike the colour,
  // which becomes 0.
  return JOB_NAMES[hasIndex(JOB_NAMES, job) ? job : BookDef::JOB_BRAVE];
}

std::string VyxUtil::getAbilityNameText(std::int32_t type) {
  // Only the low 16 bits enter the key, so types that differ above them share a name: 0x10005
  // reads "ability.name.5".
  return GameSetting::getUIText("ability.name." + textForm(type & 0xFFFF));
}

std::string VyxUtil::getAbilityPowerText(std::int32_t type, std::int32_t power) {
  // Compares the whole type, upper bits included, unlike the name lookup.
  switch (type) {
    case AbilityParam::TYPE_STATUS_SKILL_CT_DOWN: return textForm(power) + GameSetting::getUIText("%time.secs");
    case AbilityParam::TYPE_CORRECT_HP_HEAL:
    case AbilityParam::TYPE_STATUS_MONEY_BONUS:
    case AbilityParam::TYPE_CORRECT_CHAIN_SP_BONUS: return textForm(power);
    case AbilityParam::TYPE_CORRECT_CRITICAL_ATTACK:
    case AbilityParam::TYPE_CORRECT_SP_BONUS:
    case AbilityParam::TYPE_REDUCE_OPTION:
    case AbilityParam::TYPE_DIED_ENDURE_HP1:
    case AbilityParam::TYPE_DAMAED_AVOIDANCE:
    case AbilityParam::TYPE_STATUS_SKILL_POWEER_UP:
    case AbilityParam::TYPE_STATUS_SKILL_CHARGED:
    case AbilityParam::TYPE_CORRECT_REVIVE_COUNTUP:
    // These powers count tenths of a percent: 125 becomes "12.5%".
    case AbilityParam::TYPE_CORRECT_MORIBUND_CRITICAL: return fmt::format("{:.1f}%", power / 10.0);
    // This power is in whole percents already: 15 becomes "15.0%".
    case AbilityParam::TYPE_STATUS_MORIBUND_ATK_UP: return fmt::format("{}.0%", power);
    default: return {};
  }
}

std::int32_t VyxUtil::getAbilityJob(std::int32_t type) {
  // Clearing the top four bits also clears the sign, so the index cannot be negative; one beyond
  // the table gives 0.
  const std::int32_t index = type & 0x0FFFFFFF;
  return hasIndex(AbilityParam::JOB_TYPE, index) ? AbilityParam::JOB_TYPE[index] : 0;
}

int VyxUtil::getFriendLevelDown(const Ref<BoardData>& board) {
  return levelDown(board, GameSetting::rule()->friendLvdownDay);
}

std::int32_t VyxUtil::getFriendLevel(const Ref<BoardData>& board) {
  // The decay is 0 or -1 and is added: a stored level 5 counts as 4 after a long absence, and a
  // level 1 stays 1.
  return board ? board->boardLevel + getFriendLevelDown(board) : 0;
}

Ref<AbilityParam> VyxUtil::getFriendAbilityParam(const Ref<FriendAbilityDef>& def, const Ref<BoardData>& board) {
  // Without a cell the level is 0, which is clamped into the list. The name and description calls
  // rely on this when they are given no board.
  return abilityAt(def, getFriendLevel(board));
}

std::string VyxUtil::getFriendAbilityName(const Ref<FriendAbilityDef>& def, const Ref<BoardData>& board) {
  return nameOf(getFriendAbilityParam(def, board));
}

std::string VyxUtil::getFriendAbilityDesc(const Ref<FriendAbilityDef>& def, const Ref<BoardData>& board) {
  return descOf(getFriendAbilityParam(def, board));
}

std::int32_t VyxUtil::getGuildLevel(const Ref<BoardData>& board) {
  return board ? board->boardLevel + levelDown(board, GUILD_LEVEL_DOWN_DAYS) : 0;
}

Ref<AbilityParam> VyxUtil::getGuildAbilityParam(const Ref<GuildAbilityDef>& def, const Ref<BoardData>& board) {
  return abilityAt(def, getGuildLevel(board));
}

std::string VyxUtil::getGuildAbilityName(const Ref<GuildAbilityDef>& def, const Ref<BoardData>& board) {
  return nameOf(getGuildAbilityParam(def, board));
}

std::string VyxUtil::getGuildAbilityDesc(const Ref<GuildAbilityDef>& def, const Ref<BoardData>& board) {
  return descOf(getGuildAbilityParam(def, board));
}

std::int32_t VyxUtil::getJobRank(const UserProfileData& profile, std::int32_t job) {
  return std::max(1, profile.playerRanks.getOr(job));
}

std::string VyxUtil::getComment(std::string_view comment) {
  return comment.empty() ? GameSetting::getUIText("option.player.comment.def") : std::string(comment);
}

std::string VyxUtil::getGenreText(std::int32_t genre) {
  const Ref<QuizGenreDef> def = GameSetting::getQuizGenre(genre);
  return def ? def->name : std::string();
}

std::string VyxUtil::getSkillTargetText(std::int32_t target) {
  return GameSetting::getUIText("skilloption.skill.target." + textForm(target));
}

std::string VyxUtil::getSkillTypeText(std::int32_t type) {
  return GameSetting::getUIText("skilloption.skill.type." + textForm(type));
}

std::string VyxUtil::getUnlockNameText(std::int32_t type) {
  return type == BookDef::UNLOCKTYPE_LEVEL ? GameSetting::getUIText("unlock.levelLimit") : std::string();
}

std::string VyxUtil::getSkillMovieName(std::int32_t rsrc, bool small) {
  // For example, 12 with `small` gives "book-12-skillskit_movie_s".
  return fmt::format("book-{}-skillskit_movie{}", rsrc, small ? "_s" : "");
}

std::string VyxUtil::getBookSmallIconName(std::int32_t rsrc) {
  return fmt::format("book-{}-icon_s", rsrc);
}

std::string VyxUtil::getBookLargeIconName(std::int32_t rsrc) {
  return fmt::format("book-{}-icon_l_skel", rsrc);
}

std::string VyxUtil::getCharaOrBookSkeletonName(std::int32_t id) {
  // Character ids lie at or below ID_CHARA_MAX, so the id alone tells which kind of definition to
  // look up.
  return GameSetting::isChara(id) ? getCharacterSkeletonName(id) : getBookSkillSkeletonName(id);
}

std::string VyxUtil::getBookSkillSkeletonName(std::int32_t bookId) {
  // The number in the name is the definition's `rsrc`, not the book's id.
  return fmt::format("book-{}-skillskit_skel", GameSetting::getBook(bookId)->rsrc);
}

std::string VyxUtil::getCharacterSkeletonName(std::int32_t charaId) {
  // getChara chooses between variants by the player's gender, so for such a character this needs a
  // login.
  return fmt::format("chara-{}-character_skel", GameSetting::getChara(charaId)->rsrc);
}

std::string VyxUtil::getCharaOrBookBustupSkeletonName(std::int32_t id) {
  return GameSetting::isChara(id) ? getCharacterBustupSkeletonName(id) : getBookSkillBustupSkeletonName(id);
}

std::string VyxUtil::getBookSkillBustupSkeletonName(std::int32_t bookId) {
  return fmt::format("book-{}-bustup_skel", GameSetting::getBook(bookId)->rsrc);
}

std::string VyxUtil::getCharacterBustupSkeletonName(std::int32_t charaId) {
  return fmt::format("chara-{}-bustup_skel", GameSetting::getChara(charaId)->rsrc);
}

}  // namespace vyx
