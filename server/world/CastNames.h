/*
 * Fixed tables of names, profile comments, chat lines and guild texts for the simulated players,
 * held as views of string literals, so nothing is loaded or allocated at run time. The table of
 * names has as many entries as `Cast::SIZE`, and the guild chat as many as `Cast::GUILD_LINES`.
 * Nothing here ties those numbers together, so a change to one needs the same change to the other.
 */
#pragma once

#include <array>
#include <string_view>

namespace vyx::server {

// The view must point to text that outlives it, as a literal does. Its size counts bytes, not
// characters: in UTF-8 a name of three kana is 9.
struct CastName {
  std::string_view name;
  /// `CommonConstants::GENDER_...`
  int gender;
};

// Readers of the library at night. Half write their names in English and half in Japanese, as players do.
inline constexpr std::array<CastName, 40> CAST_NAMES{{
    {"Ada", 1},    {"はるか", 1}, {"Milo", 0},    {"そうた", 0}, {"Iris", 1},   {"けんじ", 0}, {"Felix", 0},
    {"さくら", 1}, {"Nora", 1},   {"大輔", 0},    {"Oscar", 0},  {"みゆき", 1}, {"Hazel", 1},  {"りょう", 0},
    {"Jasper", 0}, {"美咲", 1},   {"Clara", 1},   {"たくみ", 0}, {"Rowan", 0},  {"ゆい", 1},   {"Edith", 1},
    {"翔太", 0},   {"Theo", 0},   {"あかり", 1},  {"Maeve", 1},  {"ひろし", 0}, {"Silas", 0},  {"なつき", 1},
    {"Ivy", 1},    {"健太", 0},   {"Quentin", 0}, {"ことね", 1}, {"Wren", 1},   {"まさと", 0}, {"Basil", 0},
    {"千尋", 1},   {"Lena", 1},   {"ゆうと", 0},  {"Otto", 0},   {"すみれ", 1},
}};

// Fewer comments than names: a seat number used directly as an index would run past the end from
// 16 on.
inline constexpr std::array<std::string_view, 16> CAST_COMMENTS{{
    "Reading everything about the stars.",
    "Looking for a party for the ice zones!",
    "よろしくお願いします！",
    "History questions are my favourite.",
    "One more quest, then bed.",
    "毎日ログインしてます",
    "Collecting every book with a dragon in it.",
    "Ask me about capitals.",
    "クイズ大好き！",
    "Slow answers, strong skills.",
    "Friend requests welcome.",
    "ギルドメンバー募集中",
    "I never skip the story.",
    "Guessing counts as strategy.",
    "図書館の夜が好き",
    "",
}};

// The lines read as one conversation, in which some answer the one before, so their order matters.
inline constexpr std::array<std::string_view, 8> GUILD_CHAT{{
    "Anyone up for the Night Desk?",
    "I'm in! Give me a minute.",
    "Who has a healer in their deck?",
    "My Sea Letters can heal everyone.",
    "今日もよろしく！",
    "The Lantern Gallery is hard without a shield.",
    "Thanks for the party, everyone.",
    "おつかれさまでした",
}};

inline constexpr std::array<std::string_view, 2> GREETINGS{{
    "Welcome to the library! Shall we take on a quest together?",
    "Hi! Thanks for being friends. Good luck with the first chapter!",
}};

inline constexpr std::string_view GAME_MASTER_NAME = "Librarian";
inline constexpr std::string_view CAST_GUILD_NAME = "The Night Owls";
inline constexpr std::string_view CAST_GUILD_COMMENT = "We read after dark. Everyone welcome, beginners too.";

}  // namespace vyx::server
