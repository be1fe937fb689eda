/*
 * Defines the numbers and texts by which the two ends of the HTTP channel understand each other:
 * request types, form field names, answer codes, the heads of extras and length limits. A request
 * type holds its tag above bit 24 and its number below, much like the battle packets but without
 * direction bits. The codes further down form separate sets whose values partly coincide, so each
 * must be compared only within the answer it belongs to.
 */
#pragma once

#include "protocol/Record.h"

namespace vyx {

/// The vocabulary of the HTTP channel. `GENERAL_PUSH_PACKET` and `GENERAL_MATCHING_PUSH` are no requests but the packet
/// types of the push channels.
struct VyxServletConstants : RecordOf<TypeTags::ID_VyxServletConstants> {
  // A request type is its tag's mask | its number.
  static constexpr std::int32_t TAG_GENERAL = 0;
  // These tags are numbered apart from the categories of VyxPacketConstants: quest is 2 here and
  // 10 there. A type from one vocabulary must not be looked up in the other.
  static constexpr std::int32_t TAG_HOME = 1;
  static constexpr std::int32_t TAG_QUEST = 2;
  static constexpr std::int32_t TAG_SHOP = 3;
  static constexpr std::int32_t TAG_FRIEND = 4;
  static constexpr std::int32_t TAG_GUILD = 5;
  static constexpr std::int32_t TAG_OPENING = 6;
  static constexpr std::int32_t TAG_DEBUG = 7;
  static constexpr std::int32_t TAGMASK_GENERAL = TAG_GENERAL << 24;
  // Comes to 16777216. Each mask is a base to be combined with a number, not a bit mask for
  // testing: HOME is 1, QUEST 2 and SHOP 3, so the bits of SHOP contain those of the other two. To
  // find the tag of a type, shift it right by 24 and compare.
  static constexpr std::int32_t TAGMASK_HOME = TAG_HOME << 24;
  static constexpr std::int32_t TAGMASK_QUEST = TAG_QUEST << 24;
  static constexpr std::int32_t TAGMASK_SHOP = TAG_SHOP << 24;
  static constexpr std::int32_t TAGMASK_FRIEND = TAG_FRIEND << 24;
  static constexpr std::int32_t TAGMASK_GUILD = TAG_GUILD << 24;
  static constexpr std::int32_t TAGMASK_OPENING = TAG_OPENING << 24;
  static constexpr std::int32_t TAGMASK_DEBUG = TAG_DEBUG << 24;

  // General types are written as bare numbers, because TAGMASK_GENERAL is 0 and would add nothing.
  static constexpr std::int32_t GENERAL_DUMMY = 0;
  static constexpr std::int32_t GENERAL_INIT_AT_LOGIN = 10;
  static constexpr std::int32_t GENERAL_START_QUEST_MATCHING = 12;
  static constexpr std::int32_t GENERAL_CHECK_QUEST_MATCHING = 13;
  static constexpr std::int32_t GENERAL_CHANGE_TIMESCALE = 14;
  static constexpr std::int32_t GENERAL_START_EDIT_DECK = 15;
  static constexpr std::int32_t GENERAL_SAVE_DECK = 16;
  static constexpr std::int32_t GENERAL_FINISH_EDIT_DECK = 17;
  // Shares the number space of the general requests although it travels by push, so no request may
  // take 19. The same goes for 40, GENERAL_MATCHING_PUSH.
  static constexpr std::int32_t GENERAL_PUSH_PACKET = 19;
  static constexpr std::int32_t GENERAL_INPUT_COMMENT = 24;
  static constexpr std::int32_t GENERAL_PUSH_TOKEN = 25;
  static constexpr std::int32_t GENERAL_SEND_MESSAGE = 26;
  static constexpr std::int32_t GENERAL_GET_MESSAGES = 27;
  static constexpr std::int32_t GENERAL_REQUEST_TAKEOVER_CODE = 28;
  static constexpr std::int32_t GENERAL_CONTRIBUTE_GET_CONST = 30;
  static constexpr std::int32_t GENERAL_CONTRIBUTE_POST_QUIZ = 31;
  static constexpr std::int32_t GENERAL_CONTRIBUTE_HISTORY = 32;
  static constexpr std::int32_t GENERAL_CONTRIBUTE_HISTORY_MORE = 33;
  static constexpr std::int32_t GENERAL_CONTRIBUTE_HISTORY_LEAVE = 34;
  static constexpr std::int32_t GENERAL_CONTRIBUTE_GET_QUIZ = 35;
  static constexpr std::int32_t GENERAL_CONTRIBUTE_EVAL_QUIZ = 36;
  static constexpr std::int32_t GENERAL_MATCHING_PUSH = 40;
  // Most matching types lie between here and 58, but not all: 78, 80, 90, 91, 122 and 123 concern
  // matching rooms as well, and 51 asks for a ranking. A range test cannot stand for the group.
  static constexpr std::int32_t GENERAL_LIST_MATCHING_ROOM = 41;
  static constexpr std::int32_t GENERAL_CREATE_MATCHING_ROOM = 42;
  static constexpr std::int32_t GENERAL_ENTER_MATCHING_ROOM = 43;
  static constexpr std::int32_t GENERAL_DETAIL_MATCHING_ROOM = 44;
  static constexpr std::int32_t GENERAL_LEAVE_MATCHING_ROOM = 45;
  static constexpr std::int32_t GENERAL_SUSPEND_MATCHING_ROOM = 46;
  static constexpr std::int32_t GENERAL_RESUME_MATCHING_ROOM = 47;
  static constexpr std::int32_t GENERAL_FORCE_START_QUEST = 48;
  static constexpr std::int32_t GENERAL_START_QUEST = 49;
  static constexpr std::int32_t GENERAL_MATCHING_CHAT = 50;
  static constexpr std::int32_t GENERAL_RANKING_INFO = 51;
  static constexpr std::int32_t GENERAL_READY_QUEST = 52;
  static constexpr std::int32_t GENERAL_UNREADY_QUEST = 53;
  static constexpr std::int32_t GENERAL_PREPARE_START_QUEST = 54;
  static constexpr std::int32_t GENERAL_CHANGE_PARTY_INFO = 55;
  static constexpr std::int32_t GENERAL_MATCHING_CLOSE = 56;
  static constexpr std::int32_t GENERAL_EMOTION_MATCHING_ROOM = 57;
  static constexpr std::int32_t GENERAL_ENTER_MATCHING_ROOM_GLOBAL = 58;
  static constexpr std::int32_t GENERAL_PING = 59;
  // The five types from here are 59 plus the tag of the scene: home is 1 and gives 60, guild is 5
  // and gives 64. Opening, with tag 6, breaks the row, as 65 is PACKET_DAILY_PRESENT;
  // GENERAL_ENTER_OPENING is 77.
  static constexpr std::int32_t GENERAL_ENTER_HOME = 60;
  static constexpr std::int32_t GENERAL_ENTER_QUEST = 61;
  static constexpr std::int32_t GENERAL_ENTER_SHOP = 62;
  static constexpr std::int32_t GENERAL_ENTER_FRIEND = 63;
  static constexpr std::int32_t GENERAL_ENTER_GUILD = 64;
  // General types in spite of the other prefix: there is no mask, so the tag is 0. Elsewhere
  // PACKET_ names belong to shop, friend, guild or opening, so the tag must be taken from the
  // value and not from the name.
  static constexpr std::int32_t PACKET_DAILY_PRESENT = 65;
  static constexpr std::int32_t PACKET_PRESENT_LIST = 66;
  static constexpr std::int32_t PACKET_GET_PRESENT = 67;
  static constexpr std::int32_t PACKET_GET_FRIENDLIST = 68;
  static constexpr std::int32_t PACKET_GET_NUM_FOLLOWERS = 69;
  static constexpr std::int32_t PACKET_GET_MESSAGELIST = 70;
  static constexpr std::int32_t PACKET_REMOVE_MASSAGES = 71;
  static constexpr std::int32_t PACKET_GET_MISSION_REWARD = 74;
  static constexpr std::int32_t PACKET_SAVE_BOARD = 76;
  static constexpr std::int32_t GENERAL_ENTER_OPENING = 77;
  static constexpr std::int32_t GENERAL_GET_MATCHING_ROOM_GLOBAL = 78;
  static constexpr std::int32_t GENERAL_ENTER_MATCHING_ROOM_DIRECTLY = 80;
  static constexpr std::int32_t GENERAL_ADD_EXP = 81;
  static constexpr std::int32_t GENERAL_UPDATE_PLAYABLE_ZONES = 82;
  static constexpr std::int32_t GENERAL_GET_SUM_ABILITY = 83;
  static constexpr std::int32_t GENERAL_FORCE_START_SOLO_QUEST = 84;
  static constexpr std::int32_t GENERAL_LIST_STORY_MATCHING_ROOM = 90;
  static constexpr std::int32_t GENERAL_TALK_STORY_MATCHING_ROOM = 91;
  static constexpr std::int32_t GENERAL_UNSEALER_SET_TO_JACKET = 100;
  static constexpr std::int32_t GENERAL_UNSEAL_JACKET = 101;
  static constexpr std::int32_t GENERAL_GET_QUEST_LIST = 110;
  // Easily confused with GENERAL_CS_ENTER_QUEST_AS_GALLERY of the battle connection, which is
  // 12582915. This one is a plain 111 and goes over HTTP.
  static constexpr std::int32_t GENERAL_ENTER_QUEST_AS_GALLERY = 111;
  static constexpr std::int32_t GENERAL_SHOW_SMALLTALK = 112;
  static constexpr std::int32_t GENERAL_GET_NOTICETALK = 113;
  static constexpr std::int32_t GENERAL_GET_RECENT_USERPROFILES = 115;
  static constexpr std::int32_t GENERAL_JOIN_CHAT_CHANNEL = 116;
  static constexpr std::int32_t GENERAL_LEAVE_CHAT_CHANNEL = 117;
  static constexpr std::int32_t GENERAL_GET_CHAT_ROOM_LIST = 118;
  static constexpr std::int32_t GENERAL_APPSFLYER_UID = 119;
  static constexpr std::int32_t GENERAL_CHECK_QUEST_RESUME = 120;
  static constexpr std::int32_t GENERAL_SHOW_NOTICE = 121;
  static constexpr std::int32_t GENERAL_LIST_FRIEND_MATCHING_ROOM = 122;
  static constexpr std::int32_t GENERAL_NUM_FRIEND_MATCHING_ROOM = 123;
  static constexpr std::int32_t GENERAL_CHECK_TAKEOVER_CODE = 124;
  static constexpr std::int32_t GENERAL_CHANGE_PRIMAL_MISSION = 125;
  static constexpr std::int32_t GENERAL_INFO_WORLD = 126;
  static constexpr std::int32_t GENERAL_REQUEST_FOLLOW = 127;
  static constexpr std::int32_t GENERAL_CHENGESTATE_FOLLOW = 128;
  static constexpr std::int32_t GENERAL_CHECKED_MESSAGE = 129;

  // Comes to 16777216 + 10 = 16777226. Numbers need to be unique only within a tag: 10 also occurs
  // under general, shop, friend, guild and opening, and the upper bits keep those types apart.
  static constexpr std::int32_t HOME_CHANGE_DECK = TAGMASK_HOME | 10;
  static constexpr std::int32_t HOME_ABSORPTION = TAGMASK_HOME | 11;
  static constexpr std::int32_t HOME_SELL_BOOK = TAGMASK_HOME | 12;
  static constexpr std::int32_t HOME_SWITCH_FAVORITE = TAGMASK_HOME | 13;
  static constexpr std::int32_t HOME_EXCHANGE_UNLOCKMATERIAL = TAGMASK_HOME | 14;
  static constexpr std::int32_t HOME_UNLOCK = TAGMASK_HOME | 15;
  static constexpr std::int32_t HOME_GET_UNLOCKLIST = TAGMASK_HOME | 17;

  // Comes to 33554443, tag 2 with number 11. The tag covers requests around a quest over HTTP; the
  // battle itself has its own packet types.
  static constexpr std::int32_t QUEST_START_RESULT_SCENE = TAGMASK_QUEST | 11;
  static constexpr std::int32_t QUEST_SET_CURRENT_ZONE = TAGMASK_QUEST | 13;
  static constexpr std::int32_t QUEST_GET_CHALLENGEABLE_STORY = TAGMASK_QUEST | 14;
  static constexpr std::int32_t QUEST_LEAVE = TAGMASK_QUEST | 15;
  static constexpr std::int32_t QUEST_PURCHASE_AND_USE_BATTLE_ITEM = TAGMASK_QUEST | 16;
  static constexpr std::int32_t QUEST_MOVE_MATCHING_ROOM_REQUEST = TAGMASK_QUEST | 20;
  static constexpr std::int32_t QUEST_MOVE_MATCHING_ROOM = TAGMASK_QUEST | 21;

  // Tag 3 gives 50331648, so this is 50331658.
  static constexpr std::int32_t PACKET_PLAY_GACHA = TAGMASK_SHOP | 10;
  static constexpr std::int32_t PACKET_PLAY_GACHA_REDRAW = TAGMASK_SHOP | 11;
  static constexpr std::int32_t PACKET_PLAY_GACHA_DECIDE = TAGMASK_SHOP | 12;
  static constexpr std::int32_t PACKET_GET_GACHALIST = TAGMASK_SHOP | 13;

  static constexpr std::int32_t PACKET_SEARCH_PLAYER = TAGMASK_FRIEND | 10;
  static constexpr std::int32_t PACKET_GET_FOLLOWERLIST = TAGMASK_FRIEND | 11;
  static constexpr std::int32_t PACKET_GET_RECOMMEND_FRIENDLIST = TAGMASK_FRIEND | 14;
  static constexpr std::int32_t PACKET_GET_FRIENDDATA = TAGMASK_FRIEND | 15;

  // Tag 5 gives 83886080, so this is 83886090. The numbers below have a gap at 15.
  static constexpr std::int32_t PACKET_GUILD_TEST = TAGMASK_GUILD | 10;
  static constexpr std::int32_t PACKET_SEARCH_GUILD = TAGMASK_GUILD | 11;
  static constexpr std::int32_t PACKET_CREATE_GUILD = TAGMASK_GUILD | 12;
  static constexpr std::int32_t PACKET_JOIN_GUILD = TAGMASK_GUILD | 13;
  static constexpr std::int32_t PACKET_REMOVE_GUILD = TAGMASK_GUILD | 14;
  static constexpr std::int32_t PACKET_KICK_GUILDMEMBER = TAGMASK_GUILD | 16;
  static constexpr std::int32_t PACKET_CHANGE_GUILD_BOARD = TAGMASK_GUILD | 17;
  static constexpr std::int32_t PACKET_SEND_GUILD_BOARDINFO = TAGMASK_GUILD | 18;
  static constexpr std::int32_t PACKET_GET_AFFILIATION_GUILD_DATA = TAGMASK_GUILD | 19;
  static constexpr std::int32_t PACKET_SEND_JOIN_MEMBER = TAGMASK_GUILD | 20;
  static constexpr std::int32_t PACKET_SEND_REMOVE_GUILDMEMBER = TAGMASK_GUILD | 21;
  static constexpr std::int32_t PACKET_GET_GUILD_INFO_LIST = TAGMASK_GUILD | 22;
  static constexpr std::int32_t PACKET_ACCEPTANCE_GUILD = TAGMASK_GUILD | 23;

  static constexpr std::int32_t PACKET_SELECT_JOB_AND_FIRSTLOGIN = TAGMASK_OPENING | 10;
  static constexpr std::int32_t PACKET_CHECKED_TERMS_OF_SERVICE = TAGMASK_OPENING | 11;
  static constexpr std::int32_t PACKET_WATCHED_DEMO_MOVIE = TAGMASK_OPENING | 12;
  static constexpr std::int32_t PACKET_SET_FIRSTLOGIN_INFO = TAGMASK_OPENING | 13;

  // Debug numbers count down from 999, and 988 is the lowest in use. They stay far below bit 24,
  // so the tag is untouched: this type is 117440512 + 999 = 117441511.
  static constexpr std::int32_t DEBUG_GENERATE_USERDATA = TAGMASK_DEBUG | 999;
  static constexpr std::int32_t DEBUG_STAGECLEAR = TAGMASK_DEBUG | 998;
  static constexpr std::int32_t DEBUG_SET_BOOK_LEVEL = TAGMASK_DEBUG | 997;
  static constexpr std::int32_t DEBUG_START_TALK = TAGMASK_DEBUG | 996;
  static constexpr std::int32_t DEBUG_SET_USER_BOOKDATA = TAGMASK_DEBUG | 995;
  static constexpr std::int32_t DEBUG_GET_BOOKDATA_ALL_ABILITY = TAGMASK_DEBUG | 994;
  static constexpr std::int32_t DEBUG_TUTORIAL_COMPLETE = TAGMASK_DEBUG | 993;
  static constexpr std::int32_t DEBUG_SET_TUTORIAL_PROGRESS = TAGMASK_DEBUG | 992;
  static constexpr std::int32_t DEBUG_SET_PLAYERNAME = TAGMASK_DEBUG | 991;
  static constexpr std::int32_t DEBUG_ZONE_COMPLETE = TAGMASK_DEBUG | 990;
  static constexpr std::int32_t DEBUG_RELOAD_CONF = TAGMASK_DEBUG | 989;
  static constexpr std::int32_t DEBUG_START_COMIC = TAGMASK_DEBUG | 988;

  // The names of form fields.
  static constexpr std::string_view REQUEST_PARAM_DIRECT = "d";
  // Field names have to be compared whole, since some are the beginning of others: "u" of "ui",
  // "t" of "tp" and "p" of "pwt".
  static constexpr std::string_view REQUEST_PARAM_UIID = "u";
  static constexpr std::string_view REQUEST_PARAM_APP_VERSION = "v";
  static constexpr std::string_view REQUEST_PARAM_NO_REDIRECT = "n";
  static constexpr std::string_view REQUEST_PARAM_APP_PLATFORM = "p";
  static constexpr std::string_view REQUEST_PARAM_COMPATIBLE_VERSION = "c";
  static constexpr std::string_view REQUEST_PARAM_IDFV = "i";
  static constexpr std::string_view REQUEST_PARAM_SESSION = "s";
  static constexpr std::string_view REQUEST_PARAM = "r";
  static constexpr std::string_view REQUEST_PARAM_ENCRYPTED = "e";
  static constexpr std::string_view REQUEST_PARAM_UID = "ui";
  static constexpr std::string_view REQUEST_PARAM_LOG = "log";
  static constexpr std::string_view REQUEST_PARAM_TAKEOVER = "t";
  static constexpr std::string_view REQUEST_PARAM_TAKEOVER_PLATFROM = "tp";
  static constexpr std::string_view REQUEST_PARAM_TAKEOVER_PASSWORD = "pwt";

  // The first byte of an answer.
  static constexpr std::int32_t RESPONSE_PLAIN = 125;
  static constexpr std::int32_t RESPONSE_ENCRYPTED = 78;
  static constexpr std::int32_t RESPONSE_ENCRYPTED_WITH_SEQUENCE = 64;
  // The errors are negative and need the byte read as signed: -3 travels as 253 and matches
  // RESPONSE_MAINTENANCE only after sign extension. A code must lie between -128 and 127 to fit;
  // RESPONSE_PLAIN with 125 is near the upper end.
  static constexpr std::int32_t RESPONSE_ERROR_OTHERS = -1;
  static constexpr std::int32_t RESPONSE_SESSION_CLOSED = -2;
  static constexpr std::int32_t RESPONSE_MAINTENANCE = -3;
  static constexpr std::int32_t RESPONSE_CONGESTION = -4;
  static constexpr std::int32_t RESPONSE_UNAVAILABLE = -5;
  static constexpr std::int32_t RESPONSE_INVALID_REQUEST = -6;
  static constexpr std::int32_t RESPONSE_NOT_ALLOWED = -7;
  static constexpr std::int32_t RESPONSE_REJECT_WITH_MESSAGE = -8;

  // Zero is not success here, nor in the takeover answers below. An answer has to be compared with
  // the named code, and a result left at zero matches none of them.
  static constexpr std::int32_t ENTRANCE_RESPONSE_OK = 14;
  static constexpr std::int32_t ENTRANCE_RESPONSE_REDIRECT = 7;
  static constexpr std::int32_t ENTRANCE_RESPONSE_NEED_UPDATE = 11;

  // The takeover codes share no value with the entrance codes, but success is neither the lowest
  // nor the highest, so no comparison by size can separate it from the failures.
  static constexpr std::int32_t TAKEOVER_RESPONSE_SUCCESS = 25;
  static constexpr std::int32_t TAKEOVER_RESPONSE_INVALID_CODE = 21;
  static constexpr std::int32_t TAKEOVER_RESPONSE_CODE_PUBLISHED_SAME_UIID = 34;
  static constexpr std::int32_t TAKEOVER_RESPONSE_UNKNOWN_ERROR = 42;

  // What an extra begins with: the head of a text, or the first element of an array.
  static constexpr std::string_view RESPONSE_EXTRA_RELOAD_SETTING = "reload_setting:";
  static constexpr std::string_view RESPONSE_EXTRA_NUM_PRESENTS = "prs:";
  static constexpr std::string_view RESPONSE_EXTRA_NUM_MESSAGES = "msg:";
  static constexpr std::string_view RESPONSE_EXTRA_BANNERIDS = "bannerids:";
  static constexpr std::string_view RESPONSE_EXTRA_NUM_FOLLOWERS = "num_followers:";
  static constexpr std::string_view RESPONSE_EXTRA_UPDATED_DAILY_MISSION = "m_ud:";
  static constexpr std::string_view RESPONSE_EXTRA_MODIFIED_MISSION = "m_mod:";
  static constexpr std::string_view RESPONSE_EXTRA_PRIMAL_MISSION = "m_prm:";
  static constexpr std::string_view RESPONSE_EXTRA_INACTIVE_MISSION = "m_deact:";
  static constexpr std::string_view RESPONSE_EXTRA_RECENT_MET_DIRTY = "rm_dirty:";
  static constexpr std::string_view RESPONSE_EXTRA_MENU_BALLOON = "m_balloon:";

  // In characters.
  static constexpr std::int32_t UIID_LENGTH = 36;
  static constexpr std::int32_t PLAYERNAME_LENGTH_MIN = 2;
  static constexpr std::int32_t PLAYERNAME_LENGTH_MAX = 10;
  static constexpr std::int32_t PLAYERCOMMENT_LENGTH_MIN = 2;
  static constexpr std::int32_t PLAYERCOMMENT_LENGTH_MAX = 30;
  static constexpr std::int32_t MESSAGE_LENGTH_MIN = 2;
  static constexpr std::int32_t MESSAGE_LENGTH_MAX = 120;
  static constexpr std::int32_t TAKEOVER_CODE_LENGTH = 9;
  static constexpr std::int32_t SUPPORTOR_PRENSET_MESSAGE_LENGTH_MIN = 2;
  static constexpr std::int32_t SUPPORTOR_PRENSET_MESSAGE_LENGTH_MAX = 15;
  // The same bounds as for a player name, but kept apart, so changing one leaves the other alone.
  // The guild comment and the player comment are paired in the same way.
  static constexpr std::int32_t GUILDNAME_LENGTH_MIN = 2;
  static constexpr std::int32_t GUILDNAME_LENGTH_MAX = 10;
  static constexpr std::int32_t GUILDCOMMENT_LENGTH_MIN = 2;
  static constexpr std::int32_t GUILDCOMMENT_LENGTH_MAX = 30;
  static constexpr std::int32_t GUILDKEY_LENGTH_MIN = 2;
  static constexpr std::int32_t GUILDKEY_LENGTH_MAX = 10;
  static constexpr std::int32_t TAKEOVER_PASSWORD_LENGTH_MIN = 4;
  static constexpr std::int32_t TAKEOVER_PASSWORD_LENGTH_MAX = 12;

  // The answer to a follow request.
  static constexpr std::int32_t SUCCESS = 0;
  static constexpr std::int32_t SUCCESS_MUTUAL = 1;
  // Has the value of RESPONSE_ERROR_OTHERS, and the next code that of RESPONSE_SESSION_CLOSED,
  // without being related to them.
  static constexpr std::int32_t FAIL_OVER_FOLLOWERS = -1;
  static constexpr std::int32_t FAIL_ALREADY_FOLLOW = -2;

  static constexpr std::int32_t PUSH_PERMIT_EVENTINFO = 1;
  // Equal to PUSH_PERMIT_EVENTINFO, so the two cannot be told apart by value, and one switch
  // cannot have a case for both.
  static constexpr std::int32_t PUSH_PERMIT_ALL = 1;
  // An error with the value 0, the same as SUCCESS above, so a general check for zero must not be
  // applied to this answer.
  static constexpr std::int32_t ERROR_GACHA_NOT_PLAYABLE = 0;
};

}  // namespace vyx
