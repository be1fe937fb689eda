#include "server/battle/Tutorial.h"

#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuestRecords.h"

namespace vyx::server {
namespace {

using D = ProxyDef;

/// The guide who speaks: the librarian of the sample game's cast.
constexpr std::int32_t GUIDE = 1;

struct Line {
  std::int32_t panel = D::PANEL_MAIN;
  std::string words;
  std::int32_t event = D::TUTORIAL_EVENT_NONE;
  std::vector<std::int32_t> ints;
  std::string path;
  std::int32_t speaker = GUIDE;
  std::int32_t layout = D::LAYOUT_BOTTOM;
  std::int32_t voiceId = 0;
};

// The voices that every speaker of the sample game has.
constexpr std::int32_t GREETING = 1;
constexpr std::int32_t CHEER = 2;
constexpr std::int32_t SIGH = 3;

Ref<ProxyParagraphParam> paragraph(std::int32_t type, std::int32_t quadType, const std::vector<Line>& lines) {
  auto made = make<ProxyParagraphParam>();
  made->type = type;
  made->quadType = quadType;
  for (const Line& line : lines) {
    auto sentence = make<ProxySentenceParam>();
    sentence->panel = line.panel;
    sentence->speaker = line.panel == D::PANEL_MAIN ? line.speaker : 0;
    sentence->layout = line.layout;
    sentence->words = line.words;
    sentence->voiceId = line.panel == D::PANEL_MAIN ? line.voiceId : 0;
    sentence->event = line.event;
    for (const std::int32_t value : line.ints) sentence->paramInt.push_back(value);
    sentence->paramStr = line.path;
    made->sentences.push_back(sentence);
  }
  return made;
}

/// Points at an element and asks for a tap on it. The balloon is locked, so that it stays once the paragraph is over
/// and the player may tap. It stands `down` below the element's top, `aside` from the screen's middle.
std::vector<Line> pointAt(const std::string& path, const std::string& words, std::int32_t down = -70,
                          std::int32_t aside = 0) {
  return {
      {D::PANEL_NONE, "", D::TUTORIAL_EVENT_FOCUS, {1}, path},
      {D::PANEL_INFO, "", D::TUTORIAL_EVENT_CONNECT, {aside, down}, path},
      {D::PANEL_INFO, "", D::TUTORIAL_EVENT_LOCK, {1}},
      {D::PANEL_INFO, words},
  };
}

/// Takes the balloon away, whatever it showed.
const std::vector<Line> CLEAR_BALLOON = {
    {D::PANEL_INFO, ""},
    {D::PANEL_INFO, "", D::TUTORIAL_EVENT_LOCK, {0}},
};

std::vector<Line> joined(std::vector<Line> first, const std::vector<Line>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

/// Greys the skill button of a quest whose player brings no skills (see `teachesSkills`), so that no tap opens it.
const Line SKILLS_ASIDE = {D::PANEL_NONE, "", D::TUTORIAL_EVENT_CHANGE_BUTTON_ENABLE, {0}, "skillButton-button"};

std::deque<Ref<ProxyParagraphParam>> firstQuest() {
  const std::vector<Line> welcome = {
      SKILLS_ASIDE,
      {D::PANEL_MAIN,
       "Welcome to your first battle! Every turn, you pick one of the quiz cards.",
       D::TUTORIAL_EVENT_NONE,
       {},
       {},
       GUIDE,
       D::LAYOUT_BOTTOM,
       GREETING},
      {D::PANEL_MAIN, "The harder the card, the harder your books will strike."},
  };
  // The balloon stays over the question while the player answers. It comes with the card's choice, on the point that
  // nothing waits for: on the question's own point the options would take no touch until it had been played. The
  // question is not on the screen yet then, so the balloon is placed from the status bar's group, which stands at the
  // screen's top and never moves in a guided quest.
  const std::vector<Line> answer = {
      {D::PANEL_NONE, "", D::TUTORIAL_EVENT_FOCUS, {0}},
      {D::PANEL_INFO, "", D::TUTORIAL_EVENT_CONNECT, {0, 329}, "StatusBarGroup"},
      {D::PANEL_INFO, "", D::TUTORIAL_EVENT_LOCK, {1}},
      {D::PANEL_INFO, "Pick the right answer before the time runs out."},
  };
  return {
      paragraph(D::TYPE_START, D::QUAD_TYPE_NORMAL,
                joined(welcome, pointAt("choice0-choice", "Tap a card to take its quiz."))),
      paragraph(D::TYPE_SELECT_QUIZ_JUST, D::QUAD_TYPE_DISABLED, answer),
      paragraph(D::TYPE_CORRECT, D::QUAD_TYPE_NORMAL,
                joined(CLEAR_BALLOON, {{D::PANEL_MAIN,
                                        "Right! A right answer lets your books attack the enemy.",
                                        D::TUTORIAL_EVENT_NONE,
                                        {},
                                        {},
                                        GUIDE,
                                        D::LAYOUT_BOTTOM,
                                        CHEER}})),
      paragraph(D::TYPE_INCORRECT, D::QUAD_TYPE_NORMAL,
                joined(CLEAR_BALLOON, {{D::PANEL_MAIN,
                                        "Not quite. Your books wait until you get one right.",
                                        D::TUTORIAL_EVENT_NONE,
                                        {},
                                        {},
                                        GUIDE,
                                        D::LAYOUT_BOTTOM,
                                        SIGH}})),
      // From below, so that the enemy and its full gauge stay in sight.
      paragraph(D::TYPE_ENEMY_ATTACK, D::QUAD_TYPE_NORMAL,
                {{D::PANEL_MAIN, "Careful: the enemy strikes when its gauge is full."}}),
  };
}

std::deque<Ref<ProxyParagraphParam>> secondQuest() {
  const std::vector<Line> skill = {{D::PANEL_MAIN, "Right answers fill your skill points. Now you can use a skill!"}};
  // Before the skill's aim: whatever the skill, the player reads it and uses it, and may not turn back. The focus and
  // the balloon go here, so that nothing of the guide stays over a party quiz that the skill may start.
  const std::vector<Line> target = {
      {D::PANEL_NONE, "", D::TUTORIAL_EVENT_FOCUS, {0}},
      {D::PANEL_NONE, "", D::TUTORIAL_EVENT_DISABLE_SKILL_CANCEL},
      {D::PANEL_MAIN, "Good choice! Read what the skill does, then tap Use it."},
  };
  // Once the skill is over, the window tells of the battle items, whose button guided quests do not show, and then
  // of the stamps, which stand in the focus.
  const std::vector<Line> item = {
      {D::PANEL_MAIN,
       "From the next quest on, a battle item button at the bottom left helps you in a tight spot.",
       D::TUTORIAL_EVENT_NONE,
       {},
       {},
       GUIDE,
       D::LAYOUT_TOP},
      {D::PANEL_NONE, "", D::TUTORIAL_EVENT_FOCUS, {1}, "stampButton"},
      {D::PANEL_MAIN,
       "And stamps greet the others in your party.",
       D::TUTORIAL_EVENT_NONE,
       {},
       {},
       GUIDE,
       D::LAYOUT_TOP,
       CHEER},
      {D::PANEL_NONE, "", D::TUTORIAL_EVENT_FOCUS, {0}},
  };
  // The cards are covered while the balloon asks for the skill button: a card's question takes the button away, and
  // the balloon would be left pointing at nothing. The battle waits meanwhile (see `awaitsSkill`).
  // The stamp button lies under the balloon meanwhile (below), and a tap on the balloon must not open the stamps.
  const std::vector<Line> coverCards = {
      {D::PANEL_NONE, "", D::TUTORIAL_EVENT_QUIZ_CHOICE_MASK, {1}},
      {D::PANEL_NONE, "", D::TUTORIAL_EVENT_TOUCHABLE_SPRITE, {0}, "stampButton"},
  };
  const std::vector<Line> uncoverCards = {
      {D::PANEL_NONE, "", D::TUTORIAL_EVENT_QUIZ_CHOICE_MASK, {0}},
      {D::PANEL_NONE, "", D::TUTORIAL_EVENT_TOUCHABLE_SPRITE, {1}, "stampButton"},
  };
  // No point of the battle comes between the button's tap and the skill's choice, so the balloon stays until the skill
  // is chosen: it asks for both. It stands in the bar beside the button, left of it: above the button lie the party's
  // names and hit points, and the open list reaches down to them.
  const std::vector<Line> askForSkill =
      pointAt("skillButton", "Tap the skill button, then the skill to use.", 44, -120);
  return {
      paragraph(D::TYPE_PHASE_CHOICE_WITH_SKILL_POINT, D::QUAD_TYPE_NORMAL,
                joined(joined(skill, coverCards), askForSkill)),
      paragraph(D::TYPE_USE_SKILL, D::QUAD_TYPE_NORMAL, joined(joined(CLEAR_BALLOON, uncoverCards), target)),
      paragraph(D::TYPE_COLLABO_FINISH, D::QUAD_TYPE_NORMAL, joined(CLEAR_BALLOON, item)),
  };
}

}  // namespace

std::deque<Ref<ProxyParagraphParam>> Tutorial::script(std::int32_t proxyId) {
  if (proxyId == FIRST_QUEST) return firstQuest();
  if (proxyId == SECOND_QUEST) return secondQuest();
  return {};
}

Tutorial::Tutorial(const GameDef& def, std::int32_t zoneId) {
  const Ref<ZoneDef> zone = def.zoneMap.get(zoneId);
  if (!zone || !zone->isTutorial()) return;
  for (const Ref<ProxyParagraphParam>& one : script(zone->proxyId)) script_[one->type].push_back(one);
  // The script empties as the battle comes to its points; the quest stays a guided one to its end.
  guided_ = !script_.empty();
  teachesSkills_ = script_.contains(D::TYPE_USE_SKILL);
}

void Tutorial::timeUp(const Send& send) {
  // Up from the card's choice to the first answer's word.
  const bool balloonUp = !script_.contains(D::TYPE_SELECT_QUIZ_JUST) && script_.contains(D::TYPE_CORRECT) &&
                         script_.contains(D::TYPE_INCORRECT);
  if (!balloonUp || balloonCleared_ || waiting_.contains(D::TYPE_START)) return;
  balloonCleared_ = true;
  script_[D::TYPE_START].push_back(paragraph(D::TYPE_START, D::QUAD_TYPE_DISABLED, CLEAR_BALLOON));
  reach(D::TYPE_START, send);
}

void Tutorial::acknowledge(std::int32_t type) {
  waiting_.erase(type);
}

void Tutorial::resend(const Send& send) const {
  for (const auto& [type, paragraph] : waiting_) {
    send(PacketUtil::createWithObject(VyxPacketConstants::QUEST_S_PROXY, Value(paragraph)));
  }
  // The welcome greyed the skill button of the screen that is gone; the new one is greyed again, unless the welcome
  // itself is still to come.
  if (guided_ && !teachesSkills_ && !waiting_.contains(D::TYPE_START)) {
    const auto again = paragraph(D::TYPE_START, D::QUAD_TYPE_DISABLED, {SKILLS_ASIDE});
    send(PacketUtil::createWithObject(VyxPacketConstants::QUEST_S_PROXY, Value(again)));
  }
}

void Tutorial::reach(std::int32_t type, const Send& send) {
  const auto found = script_.find(type);
  if (found == script_.end() || waiting_.contains(type)) return;
  const Ref<ProxyParagraphParam> next = found->second.front();
  found->second.pop_front();
  if (found->second.empty()) script_.erase(found);
  waiting_[type] = next;
  send(PacketUtil::createWithObject(VyxPacketConstants::QUEST_S_PROXY, Value(next)));
}

}  // namespace vyx::server
