/*
 * Lets a watching client follow a battle by feeding the watched player's relayed requests into its
 * own phases as if they were local input. It works in two halves: processGalleryGeneral drops a
 * stale callback and drives the phase, and processGalleryAnswer later takes the server's answer
 * and completes the callback stored in between. The chosen quiz, its index and the skill index are
 * kept in members from one half to the other, because the answer does not repeat them.
 */
#include "base/Logger.h"
#include "engine/Engine.h"
#include "net/SocketConnector.h"
#include "platform/controls/button/ControlButton.h"
#include "platform/display/Quad.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/phase/CollaboQuizPhase.h"
#include "scene/quest/phase/QuizAnswerPhase.h"
#include "scene/quest/phase/QuizChoicePhase.h"
#include "scene/quest/ui/SkillListUI.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

/// Where the watcher's way out sits.
constexpr double EXIT_X = 100;
constexpr double EXIT_Y = 100;
constexpr double EXIT_WIDTH = 160;
constexpr double EXIT_HEIGHT = 72;
/// The panels' colour, and a darker one under the finger.
constexpr std::uint32_t EXIT_COLOR = 0x3d3486;
constexpr std::uint32_t EXIT_DOWN_COLOR = 0x2a2360;

bool isGeneral(std::int32_t type) {
  // The top byte of a type is its group, and group 0 is general: 0x00000012 passes, 0x01000012
  // does not. The mask also cuts off the sign bits that shifting a negative type brings in.
  return (type >> 24 & 0xFF) == 0;
}

}  // namespace

// A watcher sees another player's battle: the events come as to the players, and the watched player's own choices
// and answers are replayed into the phases, whose requests then wait for the watched player's answers instead of
// being sent.

bool QuestScene::processGalleryGeneral(const Ref<Packet>& packet) {
  // True means the packet is used up, which includes general packets that are no relay; false
  // leaves a battle packet to the caller.
  if (!isGeneral(packet->type)) return false;
  if (packet->type != P::GENERAL_S_GALLERY_RELAY_EVENT) return true;
  const Ref<Packet> relayed = packet->payloadObj0.record<Packet>();
  const std::int32_t first = relayed->payloadInt.getOr(0, -1);
  switch (relayed->type) {
    case P::QUEST_CS_CHOOSE_QUIZ:
    case P::QUEST_CS_CHOOSE_CHANCEQUIZ: {
      // A callback left by an earlier choice without an answer must go before the replay, or the
      // next answer would complete the wrong choice.
      galleryChooseCallback = {};
      if (!isInQuizChoicePhase()) changePhase(Phase::PHASE_QUIZ_CHOICE);
      auto* choice = dynamic_cast<QuizChoicePhase*>(currentPhase.get());
      if (!choice) break;
      if (relayed->type == P::QUEST_CS_CHOOSE_QUIZ) {
        choice->choiceQuiz(first);
      } else {
        choice->choicechanceQuiz(first);
      }
      break;
    }
    case P::QUEST_CS_ANSWER_QUIZ:
      galleryAnswerCallback = {};
      // Unlike a choice, an answer does not force its phase: outside the answer phase the relay
      // merely clears the callback.
      if (auto* answer = dynamic_cast<QuizAnswerPhase*>(currentPhase.get())) answer->selectAnswer(first);
      break;
    case P::QUEST_C_COLLABO_ANSWER:
      galleryAnswerCallback = {};
      if (auto* collabo = dynamic_cast<CollaboQuizPhase*>(currentPhase.get())) collabo->collaboAnswered(first);
      break;
    // Kept because the answer to this request tells success or failure but is not read for the
    // skill; both branches of the answer need the index.
    case P::QUEST_CS_USE_SKILL: sendCheckUseSkillIndex = first; break;
    default: break;
  }
  return true;
}

void QuestScene::processGalleryAnswer(const Ref<Packet>& packet) {
  switch (packet->type) {
    case P::QUEST_CS_CHOOSE_QUIZ: completeGalleryChoice(packet, false); return;
    case P::QUEST_CS_CHOOSE_CHANCEQUIZ: completeGalleryChoice(packet, true); return;
    case P::QUEST_CS_ANSWER_QUIZ: {
      // An answer that comes after the phase has moved on has nobody to tell, so its callback is
      // dropped.
      if (currentPhaseIndex != Phase::PHASE_QUIZ_ANSWER || !galleryAnswerCallback) {
        galleryAnswerCallback = {};
        return;
      }
      const std::int32_t judgement = packet->payloadInt.getOr(0, P::RESPONSE_FAILURE);
      // An answer out of the phase leaves the question open, and its callback with it.
      if (judgement == P::RESPONSE_PHASE_MISMATCH) return;
      // The member is emptied before the call, so a callback stored during the call is not wiped.
      // The reacting character and the correct option default to -1.
      std::exchange(galleryAnswerCallback, {})(judgement, packet->payloadInt.getOr(1, -1),
                                               packet->payloadInt.getOr(2, -1));
      return;
    }
    case P::QUEST_CS_USE_SKILL: {
      if (packet->payloadInt.getOr(0, -1) != P::RESPONSE_SUCCESS) {
        if (const Ref<SkillListUI>& list = uiLayer->getSkillListUI()) list->showFailure(sendCheckUseSkillIndex);
        return;
      }
      const Ref<SkillBook>& book = getMyPlayerModel()->getSkillBook(sendCheckUseSkillIndex);
      uiLayer->hideSkillList();
      changePhase(Phase::PHASE_SKILL_TARGET_CHOICE, {book->getSkillDef(), sendCheckUseSkillIndex});
      return;
    }
    case P::QUEST_CS_JUDGE:
      if (galleryJudgeCallback) std::exchange(galleryJudgeCallback, {})();
      return;
    case P::QUEST_CS_CHANGE_QUIZ_CHOICE_PHASE:
      if (galleryAnnounceCallback) std::exchange(galleryAnnounceCallback, {})();
      return;
    case P::QUEST_CS_CANCEL_SKILL:
      // A refused cancel leaves the target choice as it stands.
      if (packet->payloadInt.getOr(0, -1) == P::RESPONSE_SUCCESS) changePhase(Phase::PHASE_QUIZ_CHOICE);
      return;
    default: return;
  }
}

void QuestScene::completeGalleryChoice(const Ref<Packet>& answer, bool chance) {
  if (!isInQuizChoicePhase()) changePhase(Phase::PHASE_QUIZ_CHOICE);
  // The callback is spent here even if the result turns out to be a phase mismatch, whereas a quiz
  // answer keeps its callback in that case.
  const ChooseQuizCallback callback = std::exchange(galleryChooseCallback, {});
  const std::int32_t result = answer->payloadInt.getOr(0, P::RESPONSE_FAILURE);
  if (!callback || result == P::RESPONSE_PHASE_MISMATCH || !chosenQuiz_gallery) return;
  const std::int32_t delay = getDelayedTime(answer->receivedTime, answer->time);
  if (result != P::RESPONSE_SUCCESS) {
    // A refused choice passes no quiz and no options, and currentQuiz keeps its old value.
    callback(result, delay, nullptr, nullptr);
    return;
  }
  // A chance quiz belongs to the player's model, so taking it must empty its slot there.
  if (chance) getMyPlayerModel()->removeChanceQuiz(chosenQuizIndex_gallery);
  currentQuiz = chosenQuiz_gallery;
  callback(result, delay, currentQuiz, answer->payloadObj0.ints());
}

void QuestScene::addGalleryExit() {
  auto exit = make<ControlButton>();
  exit->setName("galleryExit");
  exit->setLabel("EXIT");
  exit->setPosition(EXIT_X, EXIT_Y);
  exit->setSize(EXIT_WIDTH, EXIT_HEIGHT);
  exit->setDefaultSkin(make<Quad>(EXIT_WIDTH, EXIT_HEIGHT, EXIT_COLOR));
  exit->setDownSkin(make<Quad>(EXIT_WIDTH, EXIT_HEIGHT, EXIT_DOWN_COLOR));
  exit->addEventListener(Event::TRIGGERED, bind([this] {
                           // The server is told only over a live connection; the way to the title
                           // does not depend on it.
                           if (socketConnector && socketConnector->isConnected()) {
                             socketConnector->send(PacketUtil::create(P::GENERAL_CS_LEAVE_QUEST));
                           }
                           Navigator::get().toTitle();
                         }));
  addChild(exit);
  // The button is a child of the scene, not of this layer, so it still takes touches once the
  // layer refuses them.
  uiLayer->setTouchable(false);
  // The watched battle may be long in coming, or never come: its way out is not left under the loading sign.
  Engine::hideLoadingTips();
}

}  // namespace vyx
