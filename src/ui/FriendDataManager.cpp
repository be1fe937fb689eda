#include "ui/FriendDataManager.h"

#include <algorithm>
#include <array>

#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "runtime/Shell.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;

struct FollowChange {
  std::string_view action;
  std::string_view question;
  bool apply;
};

constexpr auto CHANGES = std::to_array<FollowChange>({
    {FriendDataManager::ACTION_APPROVE, "friend.list.approve", true},
    {FriendDataManager::ACTION_REJECT, "friend.list.reject", false},
    {FriendDataManager::ACTION_REQUEST_CANCEL, "friend.list.requestcancel", false},
    {FriendDataManager::ACTION_REQUEST, "friend.list.request", true},
    {FriendDataManager::ACTION_REMOVE, "friend.list.remove", false},
});

struct State {
  Action onChange;
  Action onEnd;
};

void applyResult(const Ref<UserProfileData>& profile, bool apply, std::int32_t result) {
  FriendPart& friends = UserDataWrapper::friendPart();
  if (!apply) {
    profile->followState = UserProfileData::FOLLOWSTATE_NONE;
    friends.removeFollow(profile);
    friends.removeFollower(profile);
    friends.removeFriend(profile);
  } else if (result == Servlet::SUCCESS) {
    profile->followRequestSecs = TimeZoneUtil::epochMillisToOffsetSecs();
    profile->followState = UserProfileData::FOLLOWSTATE_FOLLOW;
    friends.addFollow(profile);
  } else if (result == Servlet::SUCCESS_MUTUAL) {
    profile->followState = UserProfileData::FOLLOWSTATE_FOLLOW_MUTUAL;
    friends.addFriend(profile);
  }
}

std::string questionFor(std::string_view key, const UserProfileData& profile) {
  return StringUtil::replaceFirst(GameSetting::getUIText(key), "%1", plainText(profile.playerName));
}

bool isMutualOnServer(const Value& answer, std::int32_t encodedUid) {
  const auto profiles = answer.isObjectArray() ? answer.records<UserProfileData>() : RecordList<UserProfileData>();
  const Ref<UserProfileData> listed = FriendPart::getList(profiles, encodedUid);
  return listed && listed->followState == UserProfileData::FOLLOWSTATE_FOLLOW_MUTUAL;
}

/// A request shown as sent may have been accepted since the list was loaded, and the server takes a withdrawal and a
/// removal alike. So the list of those who follow the player is read first: a request still pending is withdrawn at
/// once, and an accepted one makes a friend whom the player is asked about again, in the words of a removal.
void withdrawIfPending(const Ref<UserProfileData>& profile, const FriendDataManager::Request& request,
                       const Action& onAccepted) {
  const auto onAnswer = [profile, request, onAccepted](const Value& answer) {
    if (!isMutualOnServer(answer, profile->encodedUid)) return request(profile, false);
    profile->followState = UserProfileData::FOLLOWSTATE_FOLLOW_MUTUAL;
    UserDataWrapper::friendPart().addFriend(profile);
    onAccepted();
    const auto onChoice = [profile, request](int button) {
      if (button == DialogTypes::RESULT_POSITIVE) request(profile, false);
    };
    Shell::get().showMessage(DialogTypes::TYPE_MESSAGE_CONFIRM, questionFor("friend.list.remove", *profile),
                             bindStatic(onChoice));
  };
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Servlet::PACKET_GET_FOLLOWERLIST, 0),
                                    bindStatic(onAnswer));
}

std::string_view refusalKey(std::int32_t result) {
  switch (result) {
    case Servlet::FAIL_OVER_FOLLOWERS: return "friend.request.error.full";
    case Servlet::FAIL_ALREADY_FOLLOW: return "friend.request.error.already";
    default: return "friend.request.error";
  }
}

}  // namespace

void FriendDataManager::init(Action onChange, Action onEnd) {
  runLong<State>() = {std::move(onChange), std::move(onEnd)};
}

void FriendDataManager::pushFriendList() {
  runLong<State>().onEnd();
  clear();
}

void FriendDataManager::clear() {
  runLong<State>() = {};
}

void FriendDataManager::processItemEventHandler(std::string_view action, const Ref<UserProfileData>& profile,
                                                Request request, Action onAccepted) {
  const auto* change = std::ranges::find(CHANGES, action, &FollowChange::action);
  if (change == CHANGES.end()) return;
  const bool withdrawal = change->action == ACTION_REQUEST_CANCEL;
  const auto onChoice = [profile, apply = change->apply, withdrawal, request = std::move(request),
                         onAccepted = std::move(onAccepted)](int button) {
    if (button != DialogTypes::RESULT_POSITIVE) return;
    if (withdrawal) return withdrawIfPending(profile, request, onAccepted);
    request(profile, apply);
  };
  Shell::get().showMessage(DialogTypes::TYPE_MESSAGE_CONFIRM, questionFor(change->question, *profile),
                           bindStatic(onChoice));
}

void FriendDataManager::processFriendRequest(const Ref<UserProfileData>& profile, bool apply, Action callback,
                                             Action onRefused) {
  const auto onAnswer = [profile, apply, callback = std::move(callback),
                         onRefused = std::move(onRefused)](const Value& answer) {
    const std::int32_t result = answer.getOr(0).integerOr(INT32_MIN);
    if (result < 0) {
      onRefused();
      return Shell::get().showMessage(DialogTypes::TYPE_MESSAGE_CHECK, GameSetting::getUIText(refusalKey(result)), {});
    }
    applyResult(profile, apply, result);
    callback();
  };
  const auto packet =
      PacketUtil::createWithIntAndObject(Servlet::GENERAL_REQUEST_FOLLOW, apply ? 1 : 0, textForm(profile->encodedUid));
  HttpConnector::main().sendRequest(packet, bindStatic(onAnswer));
}

}  // namespace vyx
