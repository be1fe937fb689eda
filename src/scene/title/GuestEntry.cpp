/*
 * Brings a guest from an entered room number to the matching screen. The steps run as a chain of
 * callbacks: login, a check for an unfinished quest, the request to enter, then polling until the
 * server reports the room as entered or the polls run out. The entry, the guest name and the ids
 * of story group and zone are kept in members between the steps, so the chain relies on one entry
 * being under way at a time.
 */
#include "scene/title/GuestEntry.h"

#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "platform/host/Random.h"
#include "protocol/CommonConstants.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "scene/title/QuestResume.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

constexpr int GUEST_NUMBERS = 100;
constexpr std::int32_t ENTRY_REFUSED = 1;
constexpr std::int32_t ROOM_ENTERED = 1;
// Polls are counted from 0, so up to 11 requests go out, with 10 waits of POLL_INTERVAL between
// them.
constexpr int LAST_POLL = 10;
constexpr double POLL_INTERVAL = 1;

void failedRoomEntry() {
  MessageDialog::show(MessageDialog::TYPE_ERROR, GameSetting::getUIText("error.desc.matching.failed"),
                      bindStatic([] { Engine::hideLoadingForce(true); }));
}

}  // namespace

// An empty entry ends here without a login. The name is drawn from Guest0 to Guest99, so two
// guests can share one.
void GuestEntry::enterRoomNumberCallback(const std::optional<RoomEntry>& entry) {
  if (!entry) return;
  entry_ = *entry;
  guestName_ = "Guest" + std::to_string(Random::below(GUEST_NUMBERS));
  login_->processLogin(bind(&GuestEntry::onLogin));
}

void GuestEntry::onLogin() {
  const IntList room = {VyxConstants::TYPE_ROOM_ALL_RENTAL, entry_.roomNumber};
  resumeQuestOr(PacketUtil::createWithInt(Requests::GENERAL_CHECK_QUEST_RESUME, room), bind(&GuestEntry::requestEntry));
}

void GuestEntry::requestEntry() {
  const auto [player, room] = entry_.pair();
  HttpConnector::main().sendRequest(
      PacketUtil::createWithIntAndObject(Requests::GENERAL_ENTER_MATCHING_ROOM_DIRECTLY, {player, room}, guestName_),
      bind(&GuestEntry::onEntry));
}

void GuestEntry::onEntry(const Value& answer) {
  if (answer.isNull()) {
    Logger::info("failedRoomEntry a {}", answer);
    return failedRoomEntry();
  }
  // A refusal is a plain number in the place where success has the player's record, hence the
  // fallback to 0 for anything that is not a number.
  if (answer[0].integerOr(0) == ENTRY_REFUSED) return Engine::hideLoading();

  Engine::showLoading();
  // This record replaces the player model that the login has just filled.
  UserDataWrapper::init(answer[0].record<UserData>());
  storyGroupId_ = answer[1][0].integer();
  zoneId_ = answer[1][2].integer();
  // Written after the login, which stores the account's own name and gender when it has a name.
  DataStorage::getLocalData()->playerName = guestName_;
  DataStorage::getLocalData()->gender = CommonConstants::GENDER_MALE;
  DataStorage::saveLocalData();
  checkRoomEntry(0);
}

void GuestEntry::checkRoomEntry(int count) {
  HttpConnector::main().sendRequest(PacketUtil::create(Requests::GENERAL_DETAIL_MATCHING_ROOM),
                                    bind([this, count](const Value& answer) { onRoom(answer, count); }));
}

void GuestEntry::onRoom(const Value& answer, int count) {
  if (answer.isNull()) {
    Logger::info("failedRoomEntry b {} {}", answer, count);
    return failedRoomEntry();
  }
  const std::int32_t state = answer[0].integer();
  if (state == ROOM_ENTERED) return successRoomEntry(answer[1]);
  if (count == LAST_POLL) {
    Logger::info("failedRoomEntry c {} {}", state, count);
    return failedRoomEntry();
  }
  // The next request waits for this answer first, so polls do not overlap.
  clock_->delayCall(bind([this, count] { checkRoomEntry(count + 1); }), POLL_INTERVAL);
}

void GuestEntry::successRoomEntry(const Value& info) const {
  // A story group takes precedence: with storyGroupId_ 7 and zoneId_ 3 the matching opens for
  // story group 7, and with storyGroupId_ 0 for zone 3.
  const bool isStory = storyGroupId_ > 0;
  Navigator::get().toMatching(isStory, isStory ? storyGroupId_ : zoneId_, info.record<MatchingRoomInfo>(),
                              bindStatic([] {}));
}

}  // namespace vyx
