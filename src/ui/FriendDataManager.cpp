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
                                                Request request) {
  const auto* change = std::ranges::find(CHANGES, action, &FollowChange::action);
  if (change == CHANGES.end()) return;
  const std::string question =
      StringUtil::replaceFirst(GameSetting::getUIText(change->question), "%1", plainText(profile->playerName));
  const auto onChoice = [profile, apply = change->apply, request = std::move(request)](int button) {
    if (button == DialogTypes::RESULT_POSITIVE) request(profile, apply);
  };
  Shell::get().showMessage(DialogTypes::TYPE_MESSAGE_CONFIRM, question, bindStatic(onChoice));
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
