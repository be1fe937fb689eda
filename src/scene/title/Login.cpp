/*
 * Logs the player in and fills the client's picture of them. It gets the device id, opens a
 * session with it, loads the master data if the server's version differs, and then requests the
 * player. The answer feeds the player model, the chat and the locally stored data before the
 * caller's callback runs.
 */
#include "scene/title/Login.h"

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "extensions/NativeExtensions.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "ui/Chat.h"
#include "ui/Hub.h"

namespace vyx {
namespace {

// Positions in the login answer. Index 2 is skipped, so BOARD is 4, GUILD 5, UNREAD_BY_ROOM 6 and
// UNREAD_BY_PERSON 7.
enum AnswerIndex { PLAYER, PROFILES, FOLLOW_COUNTS = 3, BOARD, GUILD, UNREAD_BY_ROOM, UNREAD_BY_PERSON };

void fillModel(const Value& answer) {
  UserDataWrapper::init(answer[PLAYER].record<UserData>());
  FriendPart& friends = UserDataWrapper::friendPart();
  friends.setupList(answer[PROFILES].records<UserProfileData>());
  friends.setNumFollowers(answer[FOLLOW_COUNTS][0].integer());
  friends.setNumFriends(answer[FOLLOW_COUNTS][1].integer());
  friends.setBoardData(answer[BOARD].records<BoardData>());
  UserDataWrapper::guildPart().setGuildData(answer.getOr(GUILD).as<GuildData>());
}

// An account without a name leaves the stored name and gender as they were; the friend key is
// stored either way.
void rememberPlayer(const UserDataWrapper& player) {
  LocalData& local = *DataStorage::getLocalData();
  local.friendKey = player.getFriendKey();
  if (!player.getPlayerName().empty()) {
    local.playerName = player.getPlayerName();
    local.gender = player.getGender();
  }
  DataStorage::saveLocalData();
}

}  // namespace

void Login::processLogin(Action callback) {
  callback_ = std::move(callback);
  Engine::showLoading();
  NativeExtensions::getNativeIdfv(
      bind([this](const std::string& idfv) { HttpConnector::main().login(bind(&Login::onSession), idfv); }));
}

void Login::onSession(std::int32_t serverSettingVersion) {
  // Equal versions go straight to the player request, and otherwise that request waits for the new
  // master data.
  if (serverSettingVersion == GameSetting::def()->version) return requestPlayer();
  Engine::showLoading();
  GameSetting::setupForVersion(serverSettingVersion, bind(&Login::requestPlayer));
}

void Login::requestPlayer() {
  HttpConnector::main().sendRequest(PacketUtil::create(VyxServletConstants::GENERAL_INIT_AT_LOGIN),
                                    bind(&Login::onPlayer));
}

void Login::onPlayer(const Value& answer) {
  // Must come first, since the steps below read the player model.
  fillModel(answer);
  Chat::get().connectAndSetNumNewMessages(answer.getOr(UNREAD_BY_ROOM).ints(), answer.getOr(UNREAD_BY_PERSON).ints());
  rememberPlayer(UserDataWrapper::wrapper());
  Engine::checkPushToken();
  Engine::procAppsFlyer();
  Hub::get().updateUserInfo();
  if (UserDataWrapper::wrapper().isCompletedTutorial()) Hub::get().resetDisableButtonsForTutorial();
  // The member is emptied before the call, so a callback that starts another login does not have
  // its new callback wiped afterwards.
  std::exchange(callback_, {})();
}

}  // namespace vyx
