/*
 * Leads a new player from the terms of service to the first story quest as a chain of phases.
 * changePhase starts a phase, and that phase's callback calls changePhase with the next one, so
 * the order lies in those callbacks and not in the enum. The chain is entered from
 * transitionOpenFinished with the phase given to the constructor, which lets a player resume in
 * the middle.
 */
#include "scene/opening/OpeningScene.h"

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/opening/InputGenderAndPlayerNamePhase.h"
#include "scene/opening/JobSelectPhase.h"
#include "sound/SoundManager.h"
#include "ui/Hub.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"
#include "ui/WebViewDialog.h"

namespace vyx {
namespace {

constexpr std::int32_t OPENING_MUSIC = 102;
constexpr std::int32_t FIRST_STORY_GROUP = 1;
constexpr double FIRST_STORY_DELAY = 2;

void send(std::int32_t request, const HttpConnector::AnswerCallback& callback) {
  HttpConnector::main().sendRequest(PacketUtil::create(request), callback);
}

void enterFirstStoryRoom() {
  Navigator::get().toMatching(true, FIRST_STORY_GROUP, nullptr, bindStatic([] {}));
}

}  // namespace

// The constant names the step to be done, not the last one finished:
// PROGRESS_CHECKED_TERMS_OF_SERVICE opens the terms. A progress not listed goes to the last phase.
OpeningScene::Phase OpeningScene::phaseOf(std::int32_t progress) {
  switch (progress) {
    case NoticeFlagData::PROGRESS_CHECKED_TERMS_OF_SERVICE: return OPENING_PHASE_TERMS_OF_SERVICE;
    case NoticeFlagData::PROGRESS_WATCHED_DEMO_MOVIE: return OPENING_PHASE_DEMO_MOVIE;
    case NoticeFlagData::PROGRESS_GENDER_AND_NAME: return PROGRESS_GENDER_AND_NAME;
    case NoticeFlagData::PROGRESS_FIRST_LOGIN: return OPENING_PHASE_FRIST_LOGIN;
    default: return OPENING_PHASE_TUTORIAL_BATTLE;
  }
}

void OpeningScene::gotoFirstStoryQuest() {
  send(VyxServletConstants::GENERAL_UPDATE_PLAYABLE_ZONES, bindStatic([](const Value& answer) {
         // The zones are taken in before the hub is sent to the quests, where the first story room
         // is entered.
         UserDataWrapper::wrapper().updatePlayableZones(answer.bytes());
         Hub::get().pushSendChangeState(Hub::STATE_QUEST, bindStatic(&enterFirstStoryRoom));
       }));
}

void OpeningScene::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, "OpeningLayout", bind(&OpeningScene::onBuilt));
  queue->startTask(onProgress);
}

void OpeningScene::onBuilt(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  filter_ = layout->get("filter2");
  filter_->setVisible(false);
  addChild(displaySprite);
}

void OpeningScene::changePhase(Phase nextPhase) {
  currentPhase_ = nextPhase;
  // Frees the touches that OpeningPhase locked when it sent its request; the next dialog could not
  // be used otherwise.
  Engine::unlockTouchInput(OpeningPhase::lockKey());
  switch (currentPhase_) {
    case OPENING_PHASE_TERMS_OF_SERVICE: return checkTermsOfService();
    case OPENING_PHASE_DEMO_MOVIE:
      Engine::showLoading(OpeningPhase::lockKey());
      return Engine::closeTransition(bind(&OpeningScene::reportDemoWatched), TransitionEffect::TYPE_FADE);
    case PROGRESS_GENDER_AND_NAME: return InputGenderAndPlayerNamePhase::show(changeTo(OPENING_PHASE_FRIST_LOGIN));
    case OPENING_PHASE_FRIST_LOGIN: return JobSelectPhase::show(changeTo(OPENING_PHASE_TUTORIAL_BATTLE));
    case OPENING_PHASE_TUTORIAL_BATTLE: Juggler::global().delayCall(bind(&gotoFirstStoryQuest), FIRST_STORY_DELAY);
  }
}

Action OpeningScene::changeTo(Phase nextPhase) {
  return bind([this, nextPhase] { changePhase(nextPhase); });
}

void OpeningScene::checkTermsOfService() {
  MessageDialog::show(MessageDialog::TYPE_MESSAGE_THREE_CHOICES_TOS,
                      GameSetting::getUIText("%openingScene.message.tos"), bind(&OpeningScene::onTermsAnswer));
}

// Two buttons settle the question: agreeing goes on to the demo phase once the server has
// answered, and declining recovers the scene. The remaining choice opens the terms, whose callback
// asks the question again.
void OpeningScene::onTermsAnswer(int button) {
  switch (button) {
    case MessageDialog::RESULT_POSITIVE:
      return send(VyxServletConstants::PACKET_CHECKED_TERMS_OF_SERVICE,
                  bind([this] { changePhase(OPENING_PHASE_DEMO_MOVIE); }));
    case MessageDialog::RESULT_NEGATIVE: return Engine::recoverScene();
    default: return WebViewDialog::show(GameSetting::getOtherText("url.tos"), bind(&OpeningScene::checkTermsOfService));
  }
}

void OpeningScene::reportDemoWatched() {
  filter_->setVisible(true);
  // The transition stays closed until the server has answered; the music and the name dialog wait
  // for it to open.
  send(VyxServletConstants::PACKET_WATCHED_DEMO_MOVIE,
       bind([this] { Engine::openTransition(bind(&OpeningScene::onDemoReported), TransitionEffect::TYPE_FADE); }));
}

void OpeningScene::onDemoReported() {
  SoundManager::playMusicId(OPENING_MUSIC, SoundManager::ENDLESS);
  changePhase(PROGRESS_GENDER_AND_NAME);
}

}  // namespace vyx
