/*
 * Takes the player out of a quest scene: to the title, the world map, the rooms, or a fresh scene
 * of the same quest. An exit first claims the shared flag through beginExit, then closes the
 * battle connection where it must, and navigates last. Re-entry spans two steps, a request sent
 * under a closed transition and onResumeChecked, which builds the new scene or gives up with a
 * message. The finish of the result chooses its destination from the story group, the rental state
 * and the tutorial progress.
 */
#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "net/SocketConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "runtime/DialogTypes.h"
#include "scene/quest/DelayedPacketObserver.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "scene/quest/ui/TutorialProxy.h"
#include "sound/SoundManager.h"
#include "ui/Hub.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"

namespace vyx {

// Every way out of a quest. The first exit of a scene wins; the finish of the result and the chain neither test nor
// take that guard.

bool QuestScene::beginExit() {
  // Nothing in these exits lowers the flag again, so a disconnection that arrives while another
  // exit waits for its answer returns without effect.
  if (leaveRequired) return false;
  leaveRequired = true;
  return true;
}

void QuestScene::closeConnection(const std::string& cause) {
  // The pointer is already null after an earlier close, or once onChainBattle has handed the
  // connector to the next scene.
  if (!socketConnector) return;
  socketConnector->stackTraceCauseCloseSocketConnector = cause;
  socketConnector->close();
  socketConnector = nullptr;
}

Value QuestScene::delaySummary() const {
  // With no observer, or no text from it, the request carries an empty Value.
  const std::optional<std::string> text =
      delayedPacketObserver ? delayedPacketObserver->createDelayText() : std::nullopt;
  return text ? Value(*text) : Value();
}

void QuestScene::clientDisconnected() {
  if (!beginExit()) return;
  // The connection stays open until the scene goes. The refusal can come while the battle screen is still loading.
  if (const Ref<EnemyGroupUI>& enemies = uiLayer->getEnemyGroup()) enemies->removeEnterFrame();
  uiLayer->hideCollaboQuizTitle();
  if (matchingResult->roomType == VyxConstants::TYPE_ROOM_ALL_RENTAL) {
    Engine::recoverScene();
  } else {
    Navigator::get().toWorld();
  }
}

void QuestScene::forceExitWithoutLeaveQuest(const std::string& message) {
  if (!beginExit()) return;
  closeConnection("forceExitWithoutLeaveQuest");
  if (message.empty()) {
    Engine::recoverScene();
  } else {
    // The connection is closed before the dialog opens, and the callback captures nothing of the
    // scene.
    MessageDialog::show(DialogTypes::TYPE_MESSAGE, message, bindStatic([](int) { Engine::recoverScene(); }));
  }
}

void QuestScene::reenterQuest(bool needsMessage) {
  if (!beginExit()) return;
  closeConnection("reenterQuest");
  Engine::showLoading(this);
  // The request waits until the transition has closed, so the change of scene happens behind a
  // covered screen.
  Engine::closeTransition(
      bind([this, needsMessage] {
        HttpConnector::main().sendRequest(
            PacketUtil::create(VyxServletConstants::GENERAL_CHECK_QUEST_RESUME),
            bind([this, needsMessage](const Value& answer) { onResumeChecked(answer, needsMessage); }));
      }),
      TransitionEffect::TYPE_FADE, true);
}

void QuestScene::onResumeChecked(const Value& answer, bool needsMessage) {
  Engine::hideLoading(this);
  const Ref<QuestMatchingResult> result = answer.as<QuestMatchingResult>();
  // A tutorial quest is not reopened even when the server answers with a match.
  if (isTutorialQuest() || !result) {
    MessageDialog::show(DialogTypes::TYPE_MESSAGE, GameSetting::getUIText("resume.request.move.title"),
                        bindStatic([](int) { Engine::recoverScene(); }));
    return;
  }
  // The result is captured by value because the dialog may call this after the function has
  // returned. No connector is passed on, unlike in the chain, since reenterQuest has closed the
  // old one.
  const auto reopen = [result](int transition) {
    Engine::switchScene(make<QuestScene>(result, true, nullptr, true), transition);
  };
  if (!needsMessage) {
    reopen(TransitionEffect::TYPE_NONE);
    return;
  }
  MessageDialog::show(DialogTypes::TYPE_MESSAGE, GameSetting::getUIText("resume.request"),
                      bindStatic([reopen](int) { reopen(TransitionEffect::TYPE_WIPE); }));
}

void QuestScene::leaveQuest() {
  if (!beginExit()) return;
  closeConnection("leaveQuest");
  Engine::showLoading(0);
  HttpConnector::main().sendRequest(
      PacketUtil::createWithObject(VyxServletConstants::QUEST_LEAVE, delaySummary()), bind([this](const Value&) {
        // Whatever the answer, the player goes back to the rooms.
        const bool story = matchingResult->storyGroupId > 0;
        // A story group of 7 leads to toMatching(true, 7); a group of 0 leads to toMatching(false,
        // zoneId).
        Navigator::get().toMatching(story, story ? matchingResult->storyGroupId : matchingResult->zoneId, nullptr, {});
        SoundManager::playMusicId(1, SoundManager::ENDLESS);
      }));
}

void QuestScene::moveMatchingRoom(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>& info) {
  if (!beginExit()) return;
  // At this point of the tutorial the requested room is ignored and the player lands on the map.
  if (UserDataWrapper::wrapper().equalsTutorialProgress(NoticeFlagData::PROGRESS_RANK_UP4)) {
    Navigator::get().toWorld();
  } else {
    Navigator::get().toWorldRoom(isStory, areaId, info);
  }
}

void QuestScene::sendFinishResult() {
  Logger::debug("QUEST_C_FINISH_RESULT");
  // The notice needs a live connection, but the navigation below goes ahead without one.
  if (socketConnector && socketConnector->isConnected()) {
    socketConnector->send(PacketUtil::create(VyxPacketConstants::QUEST_C_FINISH_RESULT));
  }
  UserDataWrapper& player = UserDataWrapper::wrapper();
  const bool rental = finishesAtTheTitle();
  // The rental test comes before the tutorial steps. For group 7 without a rental, the first deck
  // edit leads home, the two other steps to the map, and any other progress back to the rooms of
  // group 7.
  if (matchingResult->storyGroupId > 0) {
    if (rental) {
      Engine::recoverScene();
    } else if (player.equalsTutorialProgress(NoticeFlagData::PROGRESS_FIRST_DECK_EDIT)) {
      Navigator::get().toHome();
    } else if (player.equalsTutorialProgress(NoticeFlagData::PROGRESS_FIRST_GACHA_PLAY) ||
               player.equalsTutorialProgress(NoticeFlagData::PROGRESS_RANK_UP4)) {
      Navigator::get().toWorld();
    } else {
      Navigator::get().toMatching(true, matchingResult->storyGroupId, nullptr, {});
    }
  } else if (rental) {
    Hub::get().pushSendChangeState(Hub::STATE_HOME, bindStatic([] { Engine::recoverScene(); }));
  } else {
    Navigator::get().toWorld();
  }
}

// The answer's content is not looked at: its arrival is what starts the ordinary finish, so the
// leave reaches the server first.
void QuestScene::sendFinishResultWithQuestLeave() {
  HttpConnector::main().sendRequest(PacketUtil::createWithObject(VyxServletConstants::QUEST_LEAVE, delaySummary()),
                                    bind([this](const Value&) { sendFinishResult(); }));
}

}  // namespace vyx
