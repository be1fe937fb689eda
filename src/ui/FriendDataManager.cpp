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

/// The follow state that the server holds between the player and another, from the list of those related to the
/// player: 0 when the other is not listed.
std::int32_t stateOnServer(const Value& answer, std::int32_t encodedUid) {
  const auto profiles = answer.isObjectArray() ? answer.records<UserProfileData>() : RecordList<UserProfileData>();
  const Ref<UserProfileData> listed = FriendPart::getList(profiles, encodedUid);
  return listed ? listed->followState : UserProfileData::FOLLOWSTATE_NONE;
}

/// The player's lists take the state that the server holds.
void takeState(const Ref<UserProfileData>& profile, std::int32_t state) {
  FriendPart& friends = UserDataWrapper::friendPart();
  profile->followState = state;
  if (state == UserProfileData::FOLLOWSTATE_FOLLOW_MUTUAL) return friends.addFriend(profile);
  friends.removeFollow(profile);
  friends.removeFollower(profile);
  friends.removeFriend(profile);
}

/// What the player is told when the other player answered first; empty when the change can go as the row offered it.
/// The server takes a withdrawal and a removal alike, and an approval of a request withdrawn meanwhile would send a
/// request of the player's own; neither is what the row said.
std::string_view changedMeanwhile(std::string_view action, std::int32_t state) {
  if (state == UserProfileData::FOLLOWSTATE_FOLLOW_MUTUAL) return "friend.changed.accepted";
  if (action == FriendDataManager::ACTION_APPROVE && state != UserProfileData::FOLLOWSTATE_FOLLOWER) {
    return "friend.changed.withdrawn";
  }
  return {};
}

/// A request shown as sent, or as received, may have been answered since the list was loaded. So the server's lists
/// are read first: the change goes out when the request still waits; otherwise the player's lists take the new state,
/// `onChanged` lets the caller show it, and the player is told what happened. Nothing else is asked.
void sendIfStillWaiting(std::string_view action, const Ref<UserProfileData>& profile, bool apply,
                        const FriendDataManager::Request& request, const Action& onChanged) {
  const auto onAnswer = [action, profile, apply, request, onChanged](const Value& answer) {
    const std::int32_t state = stateOnServer(answer, profile->encodedUid);
    const std::string_view told = changedMeanwhile(action, state);
    if (told.empty()) return request(profile, apply);
    takeState(profile, state);
    if (onChanged) onChanged();
    Shell::get().showMessage(DialogTypes::TYPE_MESSAGE_CHECK, questionFor(told, *profile), {});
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
                                                Request request, Action onChanged) {
  const auto* change = std::ranges::find(CHANGES, action, &FollowChange::action);
  if (change == CHANGES.end()) return;
  const bool answersARequest = change->action == ACTION_REQUEST_CANCEL || change->action == ACTION_APPROVE;
  const auto onChoice = [profile, change, answersARequest, request = std::move(request),
                         onChanged = std::move(onChanged)](int button) {
    if (button != DialogTypes::RESULT_POSITIVE) return;
    if (answersARequest) return sendIfStillWaiting(change->action, profile, change->apply, request, onChanged);
    request(profile, change->apply);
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

void FriendDataManager::reloadFollowersIfDue(Action next) {
  FriendPart& friends = UserDataWrapper::friendPart();
  if (!friends.needsUpdateFollowerList()) return next();
  const auto onAnswer = [next](const Value& answer) {
    FriendPart& part = UserDataWrapper::friendPart();
    const auto profiles = answer.isObjectArray() ? answer.records<UserProfileData>() : RecordList<UserProfileData>();
    if (profiles.size() == 0) {
      part.setFollowerList(RecordList<UserProfileData>::makeEmpty());
      part.setNumFollowers(0);
    } else {
      part.setFollowerList(profiles);
    }
    next();
  };
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Servlet::PACKET_GET_FOLLOWERLIST, 0),
                                    bindStatic(onAnswer));
}

}  // namespace vyx
