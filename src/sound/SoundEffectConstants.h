/*
 * Gathers the names and numbers by which sounds are requested, so that callers need not spell out
 * file names. The text constants carry neither folder nor extension: `SoundManager::playEffect`
 * turns "battle_heal" into "rsrc/sound/battle_heal.mp3", and `playMusic` puts its name under
 * "rsrc/music/" in the same way. The integers are meant for `playMusicId`, which makes a name of
 * the number first. A value is also the key under which a bank keeps the loaded sound and under
 * which the volume factors from `SoundManager::init` are found, so it has to match both the file
 * and that setting.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace vyx {

/// The names of the files under "rsrc/sound/", and the numbers of those under "rsrc/music/".
struct SoundEffectConstants final {
  // The value is what counts, not the constant's name, and the two often differ. Changing a value
  // without the effect setting makes the sound fall back to a factor of 1.
  static constexpr std::string_view BATTLE_ATTACK_NORMAL = "battle_attack_normal";
  static constexpr std::string_view BATTLE_ATTACK_SCRATCH = "battle_attack_scratch";
  static constexpr std::string_view BATTLE_ATTACK_SLASH = "battle_attack_slash";
  static constexpr std::string_view BATTLE_ATTACK_MAGIC1 = "battle_attack_magic1";
  static constexpr std::string_view BATTLE_ATTACK_MAGIC2 = "battle_attack_magic2";
  static constexpr std::string_view BATTLE_ATTACK_POISON = "battle_attack_poison";
  // The value lacks the "attack" that its neighbours have.
  static constexpr std::string_view BATTLE_ATTACK_PARALYSIS = "battle_paralysis";
  static constexpr std::string_view BATTLE_DAMAGED = "battle_damaged";
  static constexpr std::string_view BATTLE_DIE = "battle_die";
  static constexpr std::string_view BATTLE_HEAL = "battle_heal";
  static constexpr std::string_view BATTLE_HURRYUP = "battle_hurryup";
  static constexpr std::string_view BATTLE_LOGMESSAGE = "battle_log";
  static constexpr std::string_view BATTLE_WIN = "B25";
  /// A music track.
  static constexpr std::string_view BATTLE_LOSE = "B26";
  static constexpr std::string_view BATTLE_REVIVAL = "battle_revival";
  static constexpr std::string_view BATTLE_START = "battle_start";
  static constexpr std::string_view BATTLE_SKILL_GETPOINT = "battle_skill_getpoint";
  static constexpr std::string_view BATTLE_SKILL_CHANCE = "battle_skill_chance";
  // The values of the enemy sounds start with "enemy_", without the "battle_" of the constants
  // around them. A search for files by the prefix of the constant would miss them.
  static constexpr std::string_view BATTLE_ENEMY_APPEAR = "enemy_appear";
  static constexpr std::string_view BATTLE_ENEMY_DIE = "enemy_die";
  static constexpr std::string_view BATTLE_ENEMY_ROTATION = "enemy_rotation";
  static constexpr std::string_view BATTLE_RESULT_MOVE = "battle_result_move";
  static constexpr std::string_view BATTLE_RESULT_MVP = "battle_result_mvp";
  static constexpr std::string_view BATTLE_RESULT_UP = "battle_result_up";
  static constexpr std::string_view BATTLE_BUFF = "battle_buff";
  static constexpr std::string_view BATTLE_DEBUFF = "battle_debuff";
  static constexpr std::string_view BATTLE_CHANGE_STATE = "battle_change_state";
  static constexpr std::string_view BATTLE_PLAYER_PINCH = "battle_pinch";
  static constexpr std::string_view BATTLE_USE_ITEM = "battle_item";
  static constexpr std::string_view BATTLE_ENEMY_SIMPLE_SKILL = "enemy_simple_skill";
  static constexpr std::string_view BATTLE_PREPARATION = "B30";

  // From here on the values mostly repeat the constant in lower case, prefix included.
  static constexpr std::string_view QUIZ_COLLABO_BREAKJEM_FILL = "quiz_collabo_breakjem_fill";
  static constexpr std::string_view QUIZ_COLLABO_BREAKJEM_HIT = "quiz_collabo_breakjem_hit";
  // The constant is spelled with "BREAKHEM" but the file with "breakjem", so a search for one
  // spelling does not find the other.
  static constexpr std::string_view QUIZ_COLLABO_BREAKHEM_MISS = "quiz_collabo_breakjem_miss";
  static constexpr std::string_view QUIZ_COLLABO_FILLLETTERS_CHOSEN = "quiz_collabo_fillletters_chosen";
  static constexpr std::string_view QUIZ_COLLABO_FILLLETTERS_RELEASE = "quiz_collabo_fillletters_release";
  static constexpr std::string_view QUIZ_COLLABO_FILLLETTERS_CORRECT = "quiz_collabo_fillletters_correct";
  static constexpr std::string_view QUIZ_COLLABO_FILLLETTERS_INCORRECT = "quiz_collabo_fillletters_incorrect";
  static constexpr std::string_view QUIZ_COLLABO_OX_CORRECT = "quiz_collabo_ox_correct";
  static constexpr std::string_view QUIZ_COLLABO_OX_INCORRECT = "quiz_collabo_ox_incorrect";
  static constexpr std::string_view QUIZ_COLLABO_SURVIVAL_OTHER_ANSWER = "quiz_collabo_survival_other_answer";
  static constexpr std::string_view QUIZ_COLLABO_START = "quiz_collabo_start";
  // The same file as `QUIZ_TIMEUP`, without "collabo" in its value. The two share one loaded sound
  // and one volume factor.
  static constexpr std::string_view QUIZ_COLLABO_TIMEUP = "quiz_timeup";
  static constexpr std::string_view QUIZ_COLLABO_CORRECT = "quiz_collabo_correct";
  static constexpr std::string_view QUIZ_COLLABO_INCORRECT = "quiz_collabo_incorrect";
  // The three countdown sounds are separate files and are loaded one by one; preloading the first
  // does nothing for the others.
  static constexpr std::string_view QUIZ_COLLABO_COUNTDOWN1 = "quiz_collabo_countdown1";
  static constexpr std::string_view QUIZ_COLLABO_COUNTDOWN2 = "quiz_collabo_countdown2";
  static constexpr std::string_view QUIZ_COLLABO_COUNTDOWN3 = "quiz_collabo_countdown3";
  static constexpr std::string_view QUIZ_CHOICE = "quiz_choice";
  static constexpr std::string_view QUIZ_ANSWER = "quiz_answer";
  static constexpr std::string_view QUIZ_CORRECT = "quiz_correct";
  static constexpr std::string_view QUIZ_INCORRECT = "quiz_incorrect";
  static constexpr std::string_view QUIZ_GET = "quiz_get";
  static constexpr std::string_view QUIZ_TIMEUP = "quiz_timeup";

  // The button values shorten the prefix to "btn_".
  static constexpr std::string_view BUTTON_OK = "btn_ok";
  static constexpr std::string_view BUTTON_CANCEL = "btn_cancel";
  static constexpr std::string_view BUTTON_NORMAL = "btn_normal";
  static constexpr std::string_view BUTTON_OPEN = "btn_open";
  static constexpr std::string_view BUTTON_CLOSE = "btn_close";
  static constexpr std::string_view BUTTON_PUSH = "btn_push";

  // Reuses the sound of `QUIZ_COLLABO_FILLLETTERS_CHOSEN`. A new file or another volume factor for
  // that name is heard in both places, and whichever is played first loads it for both.
  static constexpr std::string_view TALK_CHARACTER = "quiz_collabo_fillletters_chosen";
  static constexpr std::string_view TALK_OPEN_WINDOW = "talk_open_window";
  // The value is shorter than the constant: there is no "window" in it.
  static constexpr std::string_view TALK_SHAKE_WINDOW = "talk_shake";

  static constexpr std::string_view MATCHING_ENTRY = "matching_entry";
  static constexpr std::string_view MATCHING_LEAVE = "matching_leave";
  static constexpr std::string_view MATCHING_QUEST_STARTING = "matching_quest_starting";
  static constexpr std::string_view MESSAGE_SEND = "message_send";
  static constexpr std::string_view MESSAGE_RECEIVE = "message_receive";
  static constexpr std::string_view MESSAGE_STAMP = "message_stamp";
  static constexpr std::string_view UNION_ORGANIZE = "union_organize";
  static constexpr std::string_view UNION_DISSOLVE = "union_dissolve";

  // No "shop_" prefix in the value.
  static constexpr std::string_view SHOP_BUY_ITEM = "buy_item";
  // These values are short codes that say nothing of the sound, and their numbers do not follow
  // the order of the constants.
  static constexpr std::string_view GACHA_START = "S6";
  static constexpr std::string_view GACHA_SHOW_CHARACTER = "S1";
  static constexpr std::string_view GACHA_GET_NORMAL = "S7";
  static constexpr std::string_view GACHA_GET_RARE = "S2";
  /// A music track.
  static constexpr std::string_view GACHA_RESULT = "S5";

  static constexpr std::string_view EVENT_START = "event_start";
  static constexpr std::string_view EVENT_RESULT_HIGHER_RANK = "event_result_higher_rank";
  static constexpr std::string_view EVENT_RESULT_NORMAL = "event_result_normal";

  static constexpr std::string_view ARCHIVE_START_BUILDUP = "archive_start_buildup";
  static constexpr std::string_view ARCHIVE_BUILDUP = "archive_buildup";
  static constexpr std::string_view ARCHIVE_SELL = "archive_sell";
  static constexpr std::string_view ARCHIVE_LEVELUP = "archive_levelup";
  static constexpr std::string_view DECK_SET = "deck_set";

  static constexpr std::string_view PLAYER_RANKUP = "player_rankup";
  // The words of the value stand in the opposite order, "change_scene".
  static constexpr std::string_view SCENE_CHANGE = "change_scene";
  static constexpr std::string_view GAUGE_UP = "gauge_up";
  static constexpr std::string_view PRESENT_OPEN = "present_open";
  static constexpr std::string_view MISSION_CLEAR = "mission_clear";
  static constexpr std::string_view MATERIAL_EXCHANGE = "material_exchange";
  static constexpr std::string_view UNLOCK_START = "unlock_start";

  // Home and map share track 1. As `MusicSlot::play` leaves a playing track of the same name
  // alone, going from one to the other does not restart the music.
  static constexpr std::int32_t BGM_HOME = 1;
  static constexpr std::int32_t BGM_MAP = 1;
  // The numbers are parts of file names, not positions in a list: 2 is not used here and the main
  // theme has 102. They cannot be renumbered without renaming the files.
  static constexpr std::int32_t BGM_NORMAL_BATTLE = 3;
  static constexpr std::int32_t BGM_BOSS_BATTLE = 4;
  static constexpr std::int32_t BGM_COLLABO_QUIZ = 5;
  static constexpr std::int32_t BGM_EVENT_BATTLE = 6;
  static constexpr std::int32_t BGM_RESULT = 7;
  static constexpr std::int32_t BGM_TALK_NORMAL = 8;
  static constexpr std::int32_t BGM_TALK_SERIOUS = 9;
  static constexpr std::int32_t BGM_MAIN_THEME = 102;
};

}  // namespace vyx
