/*
 * Runs the title screen and decides where the player goes from it. Two layouts are built through
 * the task queue, and the scene starts when both are in place. A touch logs in, after which the
 * first-login flag, an unfinished quest and the tutorial progress are consulted in that order. The
 * comic works without a login, the trial button hands over to the guest entry, and a successful
 * takeover changes the stored id and then joins the same login path.
 */
#include "scene/title/TitleScene.h"

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "extensions/NativeExtensions.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/display/input/Touch.h"
#include "platform/display/input/TouchEvent.h"
#include "protocol/PacketUtil.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxServletConstants.h"
#include "scene/title/QuestResume.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"
#include "ui/Hub.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"
#include "ui/UiidSaveDialog.h"
#include "ui/WebViewDialog.h"

namespace vyx {
namespace {

constexpr std::int32_t TITLE_MUSIC = 1;
constexpr const char* DIRECT_COMIC = "c";

void showInformation() {
  WebViewDialog::show(GameSetting::getOtherText("url.info"));
}

void playComic(const Value& answer) {
  // Checked before the cast below, so an answer of another type raises an error in place of
  // opening a comic.
  if (!answer.is<ComicDef>()) throw ResponseMismatchError("response " + answer.toString());
  Navigator::get().toComic(answer.as<ComicDef>(), bindStatic([] { Navigator::get().toTitle(); }));
}

}  // namespace

TitleScene::TitleScene() : BaseScene(TYPE_COVER_ALL) {
  PartialBitmapFont::setForceHighQuality(true);
}

// The callback is registered before the queue starts, so completion cannot be missed. At ratio 1
// both layouts have been bound, and start can rely on enterRoomNumberUI_.
void TitleScene::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, "_EnterRoomNum", bind(&TitleScene::onRoomPanelBuilt));
  Engine::setupLayoutForTask(queue, "TitleLayout", bind(&TitleScene::onBuilt));
  NativeExtensions::setKeepScreenFlag(true);
  queue->registerOnProgress(bind([this](double ratio) {
    if (ratio >= 1) start();
  }));
  queue->startTask(onProgress);
}

void TitleScene::onBuilt(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  addChild(displaySprite);
  TweenAnimator::startItself(layout->get("logo"), "start");
  TweenAnimator::startItself(layout->get("start"), "start");

  layout->get("btn_manga")->addEventListener(Event::TRIGGERED, bind(&TitleScene::requestComic));
  layout->get("btn_info")->addEventListener(Event::TRIGGERED, bind(&showInformation));
  layout->get("btn_migration")->addEventListener(Event::TRIGGERED, bind(&TitleScene::useTakeOverProcess));
  layout->get("btn_trial")->addEventListener(Event::TRIGGERED, bind([this] { enterRoomNumberUI_->show(); }));
  // The trial lends a deck, so a screening flag for rentals hides its button.
  layout->get("btn_trial")->setVisible(!GameSetting::hasScreeningFlag(ScreeningDef::FLAG_RENTAL_DISABLED));

  const auto touchField = layout->get("quad");
  touchField->setTouchable(true);
  touchField->addEventListener(TouchEvent::TOUCH, bind(&TitleScene::onStartTouch));
}

void TitleScene::onRoomPanelBuilt(const Ref<BuiltLayout>& layout) {
  // Bound through guestEntry_, the object whose method it calls, and not through the scene.
  enterRoomNumberUI_ = make<EnterRoomNumberUI>(layout->root(), guestEntry_->bind(&GuestEntry::enterRoomNumberCallback));
}

void TitleScene::start() {
  // Only now, so that it lies on top whichever layout was built first.
  addChild(enterRoomNumberUI_->getDisplaySprite());
  // Puts the room type back to public, whatever an earlier visit to a room had left in the player
  // model.
  UserDataWrapper::wrapper().setQuestRoomType(VyxConstants::TYPE_ROOM_PUBLIC);
  SoundManager::playMusicId(TITLE_MUSIC, SoundManager::ENDLESS);
}

void TitleScene::onStartTouch(Event& event) {
  // Reacts to the beginning of a touch; moving and lifting the finger also raise touch events and
  // would start further logins.
  if (!event.as<TouchEvent>().getTouch(*this, TouchPhase::Began)) return;
  checkTutorialProgressAndLogin();
  SoundManager::playEffect(SoundEffectConstants::BUTTON_OK);
}

void TitleScene::checkTutorialProgressAndLogin() {
  // The flag is read inside the callback because the login is what fills the player data.
  login_->processLogin(
      bind([this] { UserDataWrapper::data()->doneFirstLogin ? inquireResumeQuestToServer() : enterOpening(); }));
}

void TitleScene::enterOpening() {
  // The server hears of the opening twice: the scene state is the same request.
  const auto onAnswer = [this] {
    const std::int32_t progress = UserDataWrapper::wrapper().getTutorialProgress();
    // The progress is copied before the state change is sent, and the opening starts from that
    // value once the change has gone through.
    Hub::get().sendChangeState(Hub::STATE_OPENING, bind([progress] { Navigator::get().toOpening(progress); }));
  };
  HttpConnector::main().sendRequest(PacketUtil::create(VyxServletConstants::GENERAL_ENTER_OPENING), bind(onAnswer));
}

// An unfinished quest comes before the tutorial progress, which is looked at only if the server
// names no quest.
void TitleScene::inquireResumeQuestToServer() {
  resumeQuestOr(PacketUtil::create(VyxServletConstants::GENERAL_CHECK_QUEST_RESUME),
                bind(&TitleScene::routeByProgress));
}

// The first story opens directly, with no state change sent. The second story and the first gacha
// lead to the world, and any other progress, a finished tutorial included, leads home. In those
// cases the navigation waits for the state change.
void TitleScene::routeByProgress() {
  switch (UserDataWrapper::wrapper().getTutorialProgress()) {
    case NoticeFlagData::PROGRESS_FIRST_STORY: return Navigator::get().toFirstStoryQuest();
    case NoticeFlagData::PROGRESS_SECOND_STORY:
    case NoticeFlagData::PROGRESS_FIRST_GACHA_PLAY:
      return Hub::get().sendChangeState(Hub::STATE_QUEST, bind([] { Navigator::get().toWorld(); }));
    default: return Hub::get().sendChangeState(Hub::STATE_HOME, bind([] { Navigator::get().toHome(); }));
  }
}

void TitleScene::requestComic() {
  // A login would be refused while this request is in flight, so the title takes no touch until it ends.
  Engine::showLoading(this);
  HttpConnector::main().requestDirectWithoutLogin(DIRECT_COMIC, bind(&playComic),
                                                  bind([this] { Engine::hideLoading(this); }));
}

void TitleScene::useTakeOverProcess() {
  TakeOverCodeUseDialog::show(bind(&TitleScene::requestTakeOver));
}

// The report belongs to the dialog that asked for the code, and is passed along so that the answer
// can be shown there.
void TitleScene::requestTakeOver(const std::string& code, const std::string& password,
                                 const TakeOverCodeUseDialog::Report& report) {
  Engine::showLoading(this);
  HttpConnector::main().useTakeoverCode(code, password, DataStorage::getUiid(),
                                        bind([this, report](const Value& answer) { onTakeOverAnswer(answer, report); }),
                                        bind([this] { Engine::hideLoading(this); }));
}

void TitleScene::onTakeOverAnswer(const Value& answer, const TakeOverCodeUseDialog::Report& report) {
  // Comes before the answer is read, so that neither a refusal nor the error thrown below leaves
  // the title blocked.
  Engine::hideLoading(this);
  const std::int32_t result = answer[0].integer();
  // On failure the dialog gets the server's result code, and the stored id stays as it is.
  if (result != VyxServletConstants::TAKEOVER_RESPONSE_SUCCESS) return report(result);

  const std::string newUiid = answer.getOr(1).textOr();
  // The id is checked before it replaces the old one. An invalid one throws here, with the old id
  // still stored.
  if (!DataStorage::isValidUiid(newUiid))
    throw ResponseMismatchError("useTakeoverCode invalid uiid: " + answer.getOr(1).toString());
  DataStorage::changeUiidByTakeover(newUiid);
  report(result);
  // The new id is the account's only key here: a store that cannot take it is the player's to hear of.
  MessageDialog::show(
      MessageDialog::TYPE_MESSAGE_CHECK, GameSetting::getUIText("takeover.pass.success.desc"),
      bind([this] { UiidSaveDialog::showIfUnsaved(bind(&TitleScene::checkTutorialProgressAndLogin)); }));
}

void TitleScene::onDispose() {
  // The panel is missing if the scene goes away before its layout was built. The guest entry is
  // disposed of before the login it shares with this scene.
  if (enterRoomNumberUI_) enterRoomNumberUI_->dispose();
  guestEntry_->dispose();
  login_->dispose();
  BaseScene::onDispose();
}

}  // namespace vyx
