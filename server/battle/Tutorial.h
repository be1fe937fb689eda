#pragma once

#include <deque>
#include <map>

#include "base/Callback.h"
#include "protocol/Packet.h"
#include "protocol/records/GameDef.h"
#include "protocol/records/ScriptRecords.h"

namespace vyx::server {

/// The guide of a tutorial quest as the stand-in plays it: the paragraphs of the zone's script, each sent just ahead of
/// the point of the battle where it belongs, as the battle comes to it, and only one waiting at a time for each point.
/// A paragraph that the client was sent and never asks for would hold its battle still, so none is sent early. The
/// first story quest teaches choosing and answering a quiz and what the enemy does; the next one the skill button, a
/// skill's target, the battle item and the stamps.
class Tutorial {
public:
  using Send = Callback<void(const Ref<Packet>&)>;
  /// The scripts of the two guided story quests, as zones name them.
  static constexpr std::int32_t FIRST_QUEST = 1;
  static constexpr std::int32_t SECOND_QUEST = 2;

  Tutorial() = default;
  /// Empty unless the zone names a tutorial script of the stand-in.
  Tutorial(const GameDef& def, std::int32_t zoneId);

  /// The battle is about to come to that point: its next paragraph goes out, unless one of it still waits.
  void reach(std::int32_t type, const Send& send);
  /// The client has played the paragraph of that point.
  void acknowledge(std::int32_t type);
  /// The player's question ran out of time. The balloon over a question asks for an answer and goes with the word on
  /// it, a point that an answer alone reaches; without one it would stay over the next cards, so it goes at them.
  void timeUp(const Send& send);
  /// Every paragraph sent and not yet acknowledged goes out again, for a client that starts the battle anew.
  void resend(const Send& send) const;
  /// Sent and not yet acknowledged.
  int waiting() const { return static_cast<int>(waiting_.size()); }
  /// Whether the quest has a guide at all.
  bool isGuided() const { return guided_; }
  /// The guide still has something to say when the battle comes to that point.
  bool speaksAt(std::int32_t type) const { return script_.contains(type); }
  /// Whether the guide has a lesson on skills, told or still to come.
  bool teachesSkills() const { return teachesSkills_; }
  /// The guide has yet to speak of a skill's end: its lesson on skills needs a battle that lasts until one is used.
  bool teachesSkillStill() const { return script_.contains(ProxyDef::TYPE_COLLABO_FINISH); }
  /// The guide has asked for the skill button and the player has not yet chosen a skill: the battle waits, since
  /// nothing but the button may be tapped.
  bool awaitsSkill() const {
    return !script_.contains(ProxyDef::TYPE_PHASE_CHOICE_WITH_SKILL_POINT) &&
           script_.contains(ProxyDef::TYPE_USE_SKILL);
  }

  /// The paragraphs of a script, in the order in which the battle reaches their points; empty for an unknown one.
  static std::deque<Ref<ProxyParagraphParam>> script(std::int32_t proxyId);

private:
  std::map<std::int32_t, std::deque<Ref<ProxyParagraphParam>>> script_;
  std::map<std::int32_t, Ref<ProxyParagraphParam>> waiting_;
  bool balloonCleared_ = false;
  bool guided_ = false;
  bool teachesSkills_ = false;
};

}  // namespace vyx::server
