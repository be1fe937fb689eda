/*
 * Collects a gender and a name, sends them with the device's settings and stores what was
 * accepted. A change of either runs updateOkButton, so the button is enabled only while both are
 * valid. The base class then asks confirmation(), sends request() and hands the answer to
 * onAnswer, which fills the player's data before finish moves the opening on.
 */
#include "scene/opening/InputGenderAndPlayerNamePhase.h"

#include "base/TimeZoneUtil.h"
#include "base/Utf.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "extensions/PushNotificationManager.h"
#include "layout/tween/TweenAnimator.h"
#include "protocol/CommonConstants.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/text/DisplayTextInput.h"

namespace vyx {
namespace {

constexpr int NAME_LENGTH_MAX = 6;
constexpr std::int32_t NO_DECK = -1;

}  // namespace

void InputGenderAndPlayerNamePhase::show(Action callback) {
  Engine::pushScene(make<InputGenderAndPlayerNamePhase>(std::move(callback)), TransitionEffect::TYPE_FADE);
}

InputGenderAndPlayerNamePhase::InputGenderAndPlayerNamePhase(Action callback)
    : OpeningPhase(TYPE_CAPTURED_COVER, "_TitleProfileSettingDialog", std::move(callback)) {}

void InputGenderAndPlayerNamePhase::bindLayout(const BuiltLayout& layout) {
  OpeningPhase::bindLayout(layout);
  // Indexed by the gender constants below, so the man must stand at GENDER_MALE and the woman at
  // GENDER_FEMALE.
  genders_ = {layout.get("man"), layout.get("woman")};
  for (const int gender : {CommonConstants::GENDER_MALE, CommonConstants::GENDER_FEMALE}) {
    TweenAnimator::startItself(genders_[gender], "off");
    DisplayTreeUtil::get<ContainerButton>(*genders_[gender], "btn")
        ->addEventListener(Event::TRIGGERED, bind([this, gender] { chooseGender(gender); }));
  }

  nameInput_ = layout.get<TextInput>("playerName");
  nameInput_->setTextEditorFactory(DisplayTextInput::createTextEditorFunction());
  nameInput_->setBackgroundSkin(nullptr);
  nameInput_->setMaxChars(NAME_LENGTH_MAX);
  nameInput_->addEventListener(Event::CHANGE, bind(&InputGenderAndPlayerNamePhase::onNameChanged));
  caution_ = layout.get("nameNG");
  caution_->setVisible(false);
}

void InputGenderAndPlayerNamePhase::chooseGender(int gender) {
  // exchange stores the new choice and yields the old, so a repeated tap on the same gender does
  // not restart the tweens.
  if (std::exchange(selectGender_, gender) == gender) return;
  for (const auto& each : genders_) TweenAnimator::startItself(each, each == genders_[gender] ? "on" : "off");
  updateOkButton();
}

void InputGenderAndPlayerNamePhase::onNameChanged() {
  caution_->setVisible(!isNameValid());
  updateOkButton();
}

// Checks the lower bound alone; the upper one, 6, is left to setMaxChars.
bool InputGenderAndPlayerNamePhase::isNameValid() const {
  return utf::length16(nameInput_->text()) >= VyxServletConstants::PLAYERNAME_LENGTH_MIN;
}

void InputGenderAndPlayerNamePhase::updateOkButton() {
  setOkEnabled(isNameValid() && selectGender_ != NONE);
}

// Counts on a chosen gender: NONE would read as the woman here, but the button stays disabled
// until a choice is made.
std::string InputGenderAndPlayerNamePhase::confirmation() const {
  const auto text = &GameSetting::getUIText;
  return text("%openingScene.confirm.gender") +
         text(selectGender_ == CommonConstants::GENDER_MALE ? "%title.button.man" : "%title.button.woman") +
         text("%openingScene.confirm.name") + nameInput_->text() + text("%openingScene.confirm.message");
}

Ref<Packet> InputGenderAndPlayerNamePhase::request() const {
  const auto info = make<FirstLoginInfo>();
  info->name = nameInput_->text();
  info->gender = selectGender_;
  info->timeZone = TimeZoneUtil::getTimeZone();
  info->pushToken = PushNotificationManager::getPushToken();
  info->locale = Engine::getLocale();
  // The deck is still open at this step; JobSelectPhase sets it from the job.
  info->deckIndex = NO_DECK;
  return PacketUtil::createWithObject(VyxServletConstants::PACKET_SET_FIRSTLOGIN_INFO, info);
}

void InputGenderAndPlayerNamePhase::onAnswer(const Value& answer) {
  if (answer.isNull()) return refuse("%openingScene.wrong.playerName");
  const auto player = answer[0].record<UserData>();
  UserDataWrapper::init(player);
  LocalData& local = *DataStorage::getLocalData();
  // The typed name and the chosen gender go to the player's record as well as to local storage, so
  // both agree whatever the answer carried.
  local.playerName = player->playerName = nameInput_->text();
  local.gender = player->gender = selectGender_;
  DataStorage::saveLocalData();
  finish();
}

}  // namespace vyx
