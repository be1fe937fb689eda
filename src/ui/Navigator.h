#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Seam.h"

namespace vyx {

class BaseScene;
struct ComicDef;
struct MatchingRoomInfo;
struct QuestMatchingResult;
struct TalkDef;
struct UserProfileData;
class Texture;

/// The way from one top-level screen to another, so that none includes the other. Each route switches the scene; the
/// scene state is the caller's to send first, through `Hub`. The shared screens that several families push (a talk, a
/// player's profile) are opened here too. A route to a screen that the game does not have yet says so in a dialog and
/// leaves the player where they were.
class Navigator : public Seam<Navigator> {
public:
  using SceneCallback = Callback<void(const Ref<BaseScene>&)>;
  /// An action name ("approve", "reject", "request_cancel", "request", "remove", ...) and the profile it is about.
  using ProfileCallback = Callback<void(const std::string&, const Ref<UserProfileData>&)>;

  virtual void toTitle() {}
  /// `onEnd` has to switch on, and so to outlive the caller.
  virtual void toComic(const Ref<ComicDef>& /*comic*/, const Action& /*onEnd*/) {}
  /// At once, and at the step of that tutorial progress.
  virtual void toOpening(std::int32_t /*progress*/) {}
  /// Sends its own scene state.
  virtual void toFirstStoryQuest() {}

  virtual void toHome() {}
  virtual void toWorld() {}
  /// Through the world map, which goes on at once into that room of a story group or a zone.
  virtual void toWorldRoom(bool /*isStory*/, std::int32_t /*areaId*/, const Ref<MatchingRoomInfo>& /*info*/) {}
  /// The rooms of a story group or of a zone; with `info`, that room.
  virtual void toMatching(bool /*isStory*/, std::int32_t /*areaId*/, const Ref<MatchingRoomInfo>& /*info*/,
                          const Action& /*onExit*/) {}
  /// The quest lifts the caller's priority cover.
  virtual void toQuest(const Ref<QuestMatchingResult>& /*result*/, bool /*resume*/) {}

  // The lower bar's other screens, entered after their scene states.
  /// Entered under the lower bar's cover, so without a transition of its own.
  virtual void toGacha() {}
  virtual void toFriend() {}
  virtual void toGuild() {}

  // The collector's screens that home leads to.
  /// The deck editor, at the deck of the current job.
  virtual void toFormation() {}
  /// The deck editor over the caller, which it returns to when it closes.
  virtual void pushFormation() {}
  virtual void toArchiveList() {}
  virtual void toItemList() {}

  /// Plays a story talk as a pushed scene. `callback` receives the talk scene when it ends; the caller pops it.
  virtual void showTalk(const Ref<TalkDef>& /*talkDef*/, const SceneCallback& /*callback*/,
                        const Action& /*pushCallback*/ = {}, bool /*disableStartEffect*/ = false,
                        std::int32_t /*transition*/ = 1, bool /*useLoading*/ = false, bool /*result*/ = false,
                        const Ref<RefCounted>& /*extra*/ = {}) {}
  /// Pushes a talk at once, without a covering fade of its own.
  virtual void showTutorialTalk(const Ref<TalkDef>& /*talkDef*/, const SceneCallback& /*callback*/,
                                std::int32_t /*transition*/ = 1) {}
  /// Pushes the profile dialog of a player and returns it (null while the game has none).
  virtual Ref<BaseScene> showUserProfile(const Ref<UserProfileData>& /*profile*/,
                                         const ProfileCallback& /*callback*/ = {}, const Ref<Texture>& /*icon*/ = {},
                                         std::int32_t /*friendAbility*/ = -1) {
    return {};
  }
  /// Sends a change of follow through the friend screen when one is on the scene stack, so that its board and dialogs
  /// follow; `callback` runs once the change is applied, `onRefused` when it is not. False, with nothing sent, when
  /// there is no friend screen: the caller sends the change itself.
  virtual bool sendFollowThroughFriendScreen(const Ref<UserProfileData>& /*profile*/, bool /*apply*/,
                                             const Action& /*callback*/, const Action& /*onRefused*/) {
    return false;
  }
};

}  // namespace vyx
