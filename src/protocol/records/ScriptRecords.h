#pragma once

#include <array>

#include "protocol/Value.h"

namespace vyx {

struct TalkParagraphParam;

/// One step of a talk: a line, an event, or both.
struct TalkSentenceParam : RecordOf<TypeTags::ID_TalkSentenceParam> {
  std::int32_t speaker = 0;  ///< a slot of `TalkDef`
  std::int32_t voiceId = 0;  ///< -1 for none
  std::string words;
  std::int32_t event = 0;  ///< `TalkDef::EVENT_...`
  std::int32_t paramInt = 0;
  std::string paramStr;
  double waitTime = 0;            ///< seconds before the script may go on
  double forceTime = 0;           ///< above 0: seconds until it goes on by itself
  bool nextWordsConnect = false;  ///< the next line is appended to this one
  std::string anime;
  std::string speakerName;               ///< in place of the character's
  Ref<TalkParagraphParam> paragraphYes;  ///< the branches of EVENT_CHOICES; may be null
  Ref<TalkParagraphParam> paragraphNo;

  /// The "key:value" pairs of `paramStr`, without any spaces. The last of a key counts; without a value it is absent.
  TextMap<std::string> parameters() const;

  void visitFields(FieldVisitor& v) override;
};

struct TalkParagraphParam : RecordOf<TypeTags::ID_TalkParagraphParam> {
  RecordList<TalkSentenceParam> sentences;

  void visitFields(FieldVisitor& v) override;
};

/// A story talk.
struct TalkDef : RecordOf<TypeTags::ID_TalkDef> {
  // The slots that speak lines and that events act on.
  static constexpr std::int32_t NONE = 0;
  static constexpr std::int32_t FRONT = 1;
  static constexpr std::int32_t LEFT = 2;
  static constexpr std::int32_t RIGHT = 3;
  static constexpr std::int32_t CENTER = 4;
  static constexpr std::int32_t WINDOW = 5;
  static constexpr std::int32_t BACKGROUND = 6;
  static constexpr std::int32_t FILL = 7;
  static constexpr std::int32_t SHUTTER = 8;
  static constexpr std::int32_t PICTURE_IMAGE = 9;

  static constexpr std::int32_t EVENT_NONE = -1;
  static constexpr std::int32_t EVENT_CHANGE = 0;
  static constexpr std::int32_t EVENT_ANIMATION = 1;
  static constexpr std::int32_t EVENT_CHOICES = 2;
  static constexpr std::int32_t EVENT_BACKGROUND = 3;
  static constexpr std::int32_t EVENT_DISAPPEAR = 4;
  static constexpr std::int32_t EVENT_TWEEN = 5;
  static constexpr std::int32_t EVENT_MUSIC = 6;
  static constexpr std::int32_t EVENT_EMOTION = 7;
  static constexpr std::int32_t EVENT_PICTURE_IMAGE = 8;
  static constexpr std::int32_t EVENT_OPPONENT_POS = 9;
  static constexpr std::int32_t EVENT_BACKGROUND_POS = 10;
  static constexpr std::int32_t EVENT_SOUND = 11;
  static constexpr std::int32_t EVENT_FOCUS_CHARACTER = 12;
  static constexpr std::int32_t EVENT_MOVIE = 13;
  static constexpr std::int32_t EVENT_BACKGROUND_SKELETON = 14;
  static constexpr std::int32_t EVENT_SCREEN_EFFECT = 15;
  static constexpr std::int32_t EVENT_EXTRA = 16;

  static constexpr std::int32_t POS_LEFT = -1;
  static constexpr std::int32_t POS_CENTER = 0;
  static constexpr std::int32_t POS_RIGHT = 1;

  // In place of a character id: the extra reward book.
  static constexpr std::int32_t EXTRA = INT32_MIN;

  /// The tutorial's present book, by job.
  static constexpr std::array TUTORIAL_PRESENT_ARCHIVE{1045, 2090, 3045, 4090};

  std::int32_t speakerFrontId = 0;
  std::int32_t speakerLeftId = 0;
  std::int32_t speakerRightId = 0;
  std::int32_t speakerCenterId = 0;
  IntList useSoundEffectId;  ///< the characters whose lines type with a sound
  Ref<TalkParagraphParam> paragraph;
  std::int32_t background = 0;
  std::int32_t music = 0;          ///< 0 or less: the music goes on
  double volume = 0;               ///< of `music`; -1 without one stops the music
  std::int32_t conditionZone = 0;  ///< reserved
  std::int32_t priorityDate = 0;   ///< reserved
  std::int32_t showCharaId = 0;    ///< on the button of a small talk
  bool cannotSkip = false;

  void visitFields(FieldVisitor& v) override;
};

/// One step of a comic page.
struct ComicSentenceParam : RecordOf<TypeTags::ID_ComicSentenceParam> {
  std::int32_t voiceId = 0;  ///< -1 for none
  std::int32_t event = 0;    ///< `ComicDef::EVENT_...`
  std::int32_t paramInt = 0;
  std::string paramStr;
  double forceTime = 0;  ///< above 0: seconds from the animation's end until it goes on by itself

  /// As those of a talk sentence.
  TextMap<std::string> parameters() const;

  void visitFields(FieldVisitor& v) override;
};

/// One page.
struct ComicParagraphParam : RecordOf<TypeTags::ID_ComicParagraphParam> {
  RecordList<ComicSentenceParam> sentences;

  void visitFields(FieldVisitor& v) override;
};

struct ComicDef : RecordOf<TypeTags::ID_ComicDef> {
  static constexpr std::int32_t EVENT_NONE = -1;
  static constexpr std::int32_t EVENT_ANIMATION = 0;
  static constexpr std::int32_t EVENT_MUSIC = 1;
  static constexpr std::int32_t EVENT_APPEND_LOOP = 2;

  std::string name;  ///< names its pages and voices
  RecordList<ComicParagraphParam> paragraph;
  std::int32_t music = 0;  ///< 0 or less stops the music

  void visitFields(FieldVisitor& v) override;
};

/// The vocabulary of the scripted battle tutorial.
struct ProxyDef : RecordOf<TypeTags::ID_ProxyDef> {
  // The points of a battle at which a paragraph can play.
  static constexpr std::int32_t TYPE_START = 0;
  static constexpr std::int32_t TYPE_SELECT_QUIZ = 1;
  static constexpr std::int32_t TYPE_SELECT_QUIZ_JUST = 2;
  static constexpr std::int32_t TYPE_ATTACK = 3;
  static constexpr std::int32_t TYPE_DAMAGE_SELF = 4;
  static constexpr std::int32_t TYPE_CORRECT = 5;
  static constexpr std::int32_t TYPE_INCORRECT = 6;
  static constexpr std::int32_t TYPE_ENEMY_ATTACK = 7;
  static constexpr std::int32_t TYPE_DAMAGE = 8;
  static constexpr std::int32_t TYPE_PHASE_CHOICE_WITH_SKILL_POINT = 9;
  static constexpr std::int32_t TYPE_USE_SKILL = 10;
  static constexpr std::int32_t TYPE_COLLABO_START = 11;
  static constexpr std::int32_t TYPE_COLLABO_FINISH = 12;
  static constexpr std::int32_t TYPE_CHANCEQUIZ_SUPPLIED = 13;

  static constexpr std::int32_t PANEL_NONE = 0;
  static constexpr std::int32_t PANEL_MAIN = 1;
  static constexpr std::int32_t PANEL_SUB = 2;
  static constexpr std::int32_t PANEL_INFO = 3;
  static constexpr std::int32_t PANEL_QUAD = 4;

  static constexpr std::int32_t LAYOUT_CENTER = 1;
  static constexpr std::int32_t LAYOUT_TOP = 2;
  static constexpr std::int32_t LAYOUT_BOTTOM = 3;

  static constexpr std::int32_t QUAD_TYPE_NORMAL = 0;
  static constexpr std::int32_t QUAD_TYPE_DISABLED = 1;
  static constexpr std::int32_t QUAD_TYPE_CLEAR = 2;

  static constexpr std::int32_t TUTORIAL_EVENT_NONE = -1;
  static constexpr std::int32_t TUTORIAL_EVENT_ANIMATION = 0;
  static constexpr std::int32_t TUTORIAL_EVENT_CHANGE_BUTTON_ENABLE = 1;
  static constexpr std::int32_t TUTORIAL_EVENT_CONNECT = 2;
  static constexpr std::int32_t TUTORIAL_EVENT_LOCK = 3;
  static constexpr std::int32_t TUTORIAL_EVENT_TIMEOUT = 4;
  static constexpr std::int32_t TUTORIAL_EVENT_TOUCH = 5;
  static constexpr std::int32_t TUTORIAL_EVENT_DISABLE_SKILL_ITEM_OTHER = 6;
  static constexpr std::int32_t TUTORIAL_EVENT_TOUCHABLE_SPRITE = 7;
  static constexpr std::int32_t TUTORIAL_EVENT_QUIZ_CHOICE_MASK = 8;
  static constexpr std::int32_t TUTORIAL_EVENT_FOCUS = 9;
  static constexpr std::int32_t TUTORIAL_EVENT_DISABLE_SKILL_CANCEL = 10;

  // A zone whose `proxyId` lies from 1 to this is a tutorial.
  static constexpr std::int32_t NUM_TUTORIAL_PROXIES = 100;
};

/// One step of the battle tutorial; its codes are those of `ProxyDef`.
struct ProxySentenceParam : RecordOf<TypeTags::ID_ProxySentenceParam> {
  std::int32_t panel = 0;
  std::int32_t speaker = 0;  ///< a character or book id; 0 for none
  std::int32_t layout = 0;
  std::string words;
  std::int32_t voiceId = 0;    ///< 0 or less: none
  std::int32_t forceTime = 0;  ///< above 0: milliseconds until it goes on by itself
  std::int32_t event = 0;
  IntList paramInt;
  std::string paramStr;  ///< an element path or an animation name

  void visitFields(FieldVisitor& v) override;
};

/// What the battle tutorial plays at one point of a battle.
struct ProxyParagraphParam : RecordOf<TypeTags::ID_ProxyParagraphParam> {
  std::int32_t type = 0;
  std::int32_t quadType = 0;
  RecordList<ProxySentenceParam> sentences;

  void visitFields(FieldVisitor& v) override;
};

/// A help guide of picture and text pages.
struct GuideDef : RecordOf<TypeTags::ID_GuideDef> {
  static constexpr std::int32_t LAYOUT_IMAGE_TEXT = 0;
  static constexpr std::int32_t LAYOUT_TEXT = 1;
  static constexpr std::int32_t LAYOUT_IMAGE_TEXT_LIST = 2;
  static constexpr std::int32_t LAYOUT_IMAGE_TEXT_LIST_CLEARED = 3;
  static constexpr std::int32_t LAYOUT_OTHER = 4;

  std::int32_t type = 0;
  std::int32_t id = 0;
  IntList rsrcIds;  ///< the picture of each page
  TextList text;
  TextList calloutTexts;
  std::int32_t talkId = 0;      ///< reserved
  bool disableInfo = false;     ///< hides the mission banner's info button
  std::int32_t guideCount = 0;  ///< the pages after the first one shown

  void visitFields(FieldVisitor& v) override;
};

}  // namespace vyx
