/*
 * Fills the upper bar from the player's data and ties its buttons to dialogs. The constructor
 * looks up the children of the bar by name and wires the buttons; later changes come from calls to
 * its methods, from the chat's notice event, and from textures or a present list that arrive. The
 * figures are written by updateUserInfo(), which hands the job on to showJob(), where pictures are
 * loaded when the job differs from the last one shown.
 */
#include "ui/menu/UpperPart.h"

#include "base/StringUtil.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "net/HttpConnector.h"
#include "platform/display/Image.h"
#include "protocol/PacketUtil.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/display/ImageButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/Chat.h"
#include "ui/options/MenuDialog.h"
#include "ui/present/PresentBoxDialog.h"

namespace vyx {
namespace {

// Both names take the job index as a suffix: job 2 loads "menu0@rankgauge2" and
// "menu0@classicon2".
constexpr std::string_view GAUGE_TEXTURE = "menu0@rankgauge";
constexpr std::string_view CLASS_ICON = "menu0@classicon";
constexpr const char* MENU_LOCK = "ResidentMenuUI";

}  // namespace

UpperPart::UpperPart(Ref<Sprite> display) : UIBase(std::move(display)) {
  const Sprite& bar = *displaySprite;
  presentButton->setup(DisplayTreeUtil::get<ContainerButton>(bar, "btn_present"), bind(&UpperPart::openPresentBox));
  chatButton->setup(DisplayTreeUtil::get<ContainerButton>(bar, "btn_chat"), bindStatic([] { Chat::get().show(); }));
  // Keeps the chat badge current between calls of refresh(), which reads the same kind of total by
  // itself.
  Chat::get().addUpdateNoticeEventListener(bind([this](int total) { chatButton->refresh(total); }));
  menuButton_ = DisplayTreeUtil::get<ImageButton>(bar, "btn_menu");
  menuButton_->addEventListener(Event::TRIGGERED, bind([] {
                                  // Locked before the dialog is shown, so a second tap can't reach
                                  // the bar while it opens.
                                  Engine::lockTouchInput(MENU_LOCK);
                                  MenuDialog::show();
                                }));
  money_ = DisplayTreeUtil::get<ColorTextField>(bar, "gm");
  metal_ = DisplayTreeUtil::get<ColorTextField>(bar, "rm");
  rank_ = DisplayTreeUtil::get<ColorTextField>(bar, "mainRank");
  deckLevel_ = DisplayTreeUtil::get<ColorTextField>(bar, "deckLv");
  gauge_ = DisplayTreeUtil::get<GeneralGauge>(bar, "gauge");
  classIcon_ = DisplayTreeUtil::get<Image>(bar, "classicon");
}

void UpperPart::refresh() {
  presentButton->refresh(UserDataWrapper::wrapper().getNumPresents());
  chatButton->refresh(Chat::get().getNumAllNotice());
}

void UpperPart::updateVisibles(int flags) {
  // Each bit stands alone, and a clear bit hides its button: flags of 0 hide both.
  chatButton->setVisible((flags & Hub::VISIBLE_ON_CHAT) != 0);
  presentButton->setVisible((flags & Hub::VISIBLE_ON_PRESENT) != 0);
}

void UpperPart::updateUserInfo() {
  const UserDataWrapper& player = UserDataWrapper::wrapper();
  // Until the player's data are there, the bar keeps the texts it has.
  if (!UserDataWrapper::isInitialized()) return;
  const std::int32_t job = player.getCurrentDeckIndex();
  money_->setText(StringUtil::getNumStringCommas(player.getMoney()));
  metal_->setText(StringUtil::getNumStringCommas(player.getMetal()));
  // Before the job is chosen there is no deck to tell of.
  const Ref<JobData> deck = player.getJobDeck(job);
  rank_->setText(std::to_string(deck ? deck->jobRank : 0));
  // The rate and the average level are asked for only with a deck; without one, rank, gauge and
  // level read 0, yet showJob() still runs.
  gauge_->setPercent(deck ? UserDataWrapper::jobPart().getRankPointRate(job) : 0);
  deckLevel_->setText(std::to_string(deck ? UserDataWrapper::jobPart().getAverageDeckLevel(job) : 0));
  showJob(job);
}

void UpperPart::showJob(std::int32_t job) {
  // Stores the new job and compares the old one in one step. With -1 at the start, job 0 counts as
  // a change and loads; calling again with 0 returns here.
  if (std::exchange(shownJob_, job) == job) return;
  const std::string suffix = std::to_string(job);
  TextureCollector::loadTexture(std::string(GAUGE_TEXTURE) + suffix, bind([this](const Ref<Texture>& texture) {
                                  if (!texture) return;
                                  gauge_->setTexture(texture);
                                  // The load may end long after the request, so the percentage is
                                  // read anew for the job shown by then, and only if it has a
                                  // deck.
                                  if (UserDataWrapper::wrapper().getJobDeck(shownJob_)) {
                                    gauge_->setPercent(UserDataWrapper::jobPart().getRankPointRate(shownJob_));
                                  }
                                }),
                                TextureCollector::CACHEMODE_GLOBAL);
  TextureCollector::loadTexture(std::string(CLASS_ICON) + suffix, bind([this](const Ref<Texture>& texture) {
                                  if (texture) classIcon_->setTexture(texture);
                                }),
                                TextureCollector::CACHEMODE_GLOBAL);
}

void UpperPart::openPresentBox() {
  Engine::showLoading();
  const auto onList = [this](const Value& answer) {
    // Nothing to open; the overlay would otherwise wait for a scene change.
    if (answer.isNull()) return Engine::hideLoading();
    const RecordList<SystemMailData> presents = answer.records<SystemMailData>();
    // The length of the list just fetched replaces the count held so far, before the box opens.
    setPresentCount(presents.size());
    // The box gets the same setter, so a count it reports reaches the bar too.
    PresentBoxDialog::show(presents, bind(&UpperPart::setPresentCount));
  };
  HttpConnector::main().sendRequest(PacketUtil::create(VyxServletConstants::PACKET_PRESENT_LIST), bind(onList));
}

void UpperPart::setPresentCount(std::int32_t count) {
  presentButton->refresh(count);
  // Stored with the player as well, since refresh() reads the badge from there and would bring
  // back the old number.
  UserDataWrapper::wrapper().setNumPresents(count);
}

Ref<DisplayObject> UpperPart::getButton(Hub::ButtonId id) const {
  return id == Hub::BTN_MENU ? menuButton_ : nullptr;
}

}  // namespace vyx
