#pragma once

#include <string_view>

#include "base/Callback.h"
#include "protocol/records/PlayerRecords.h"

namespace vyx {

/// The one way to confirm and send a change of follow state, from any screen that shows a player.
class FriendDataManager {
public:
  /// `apply` is true to follow or approve, and false to cancel, reject or remove.
  using Request = Callback<void(const Ref<UserProfileData>& profile, bool apply)>;

  static constexpr std::string_view ACTION_APPROVE = "approve";
  static constexpr std::string_view ACTION_REJECT = "reject";
  static constexpr std::string_view ACTION_REQUEST_CANCEL = "request_cancel";
  static constexpr std::string_view ACTION_REQUEST = "request";
  static constexpr std::string_view ACTION_REMOVE = "remove";

  FriendDataManager() = delete;

  /// Registers a friend list in place of any other. Only `onEnd` is ever called, by `pushFriendList`.
  static void init(Action onChange, Action onEnd = {});
  /// The registered list closes.
  static void pushFriendList();
  static void clear();

  /// Asks the player to confirm the action, and then calls `request`. Other actions do nothing. A withdrawal or an
  /// approval is first checked with the server: when the other player has answered meanwhile (accepted the request,
  /// or withdrawn the one received), nothing is sent, the profile takes the server's state, `onChanged` lets the
  /// caller show it, and the player is told.
  static void processItemEventHandler(std::string_view action, const Ref<UserProfileData>& profile, Request request,
                                      Action onChanged = {});
  /// Sends the change. Once it is accepted, the profile and the player's lists follow and `callback` is called. When it
  /// is refused nothing changes: `onRefused` is called, and the player is told.
  static void processFriendRequest(const Ref<UserProfileData>& profile, bool apply, Action callback,
                                   Action onRefused = {});
  /// Loads the players who follow the player again when the player's lists are stale (another player accepted,
  /// removed or sent a request since they were loaded), then calls `next`, which the caller binds to itself.
  static void reloadFollowersIfDue(Action next);
};

}  // namespace vyx
