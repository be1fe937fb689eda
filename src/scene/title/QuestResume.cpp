/*
 * Asks the server about an unfinished quest and either reopens it behind a closing wipe or hands
 * control to the caller's alternative, which a null answer selects.
 */
#include "scene/title/QuestResume.h"

#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "protocol/records/QuestRecords.h"
#include "ui/Navigator.h"

namespace vyx {

void resumeQuestOr(const Ref<Packet>& inquiry, const Action& otherwise) {
  const auto onAnswer = [otherwise](const Value& answer) {
    if (answer.isNull()) return otherwise();
    const auto resume = [quest = answer.record<QuestMatchingResult>()] { Navigator::get().toQuest(quest, true); };
    Engine::closeTransition(bindStatic(resume), TransitionEffect::TYPE_WIPE, true);
  };
  HttpConnector::main().sendRequest(inquiry, bindStatic(onAnswer));
}

}  // namespace vyx
