#pragma once

#include "ui/Navigator.h"

namespace vyx {

/// Knows every top-level screen. A route to one that the game does not have says so, and leaves the player where they
/// were; one who was not yet in the hub goes home.
class VyxNavigator : public Navigator {
public:
  void toTitle() override;
  void toComic(const Ref<ComicDef>& comic, const Action& onEnd) override;
  void toOpening(std::int32_t progress) override;
  void toFirstStoryQuest() override;

  void toHome() override;
  void toWorld() override;
  void toWorldRoom(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>& info) override;
  void toMatching(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>& info, const Action& onExit) override;
  void toQuest(const Ref<QuestMatchingResult>& result, bool resume) override;

  void toGacha() override;
  void toFriend() override;
  void toGuild() override;
  void toFormation() override;
  void pushFormation() override;
  void toArchiveList() override;
  void toItemList() override;

  void showTalk(const Ref<TalkDef>& talkDef, const SceneCallback& callback, const Action& pushCallback,
                bool disableStartEffect, std::int32_t transition, bool useLoading, bool result,
                const Ref<RefCounted>& extra) override;
  void showTutorialTalk(const Ref<TalkDef>& talkDef, const SceneCallback& callback, std::int32_t transition) override;
  Ref<BaseScene> showUserProfile(const Ref<UserProfileData>& profile, const ProfileCallback& callback,
                                 const Ref<Texture>& icon, std::int32_t friendAbility) override;
  bool sendFollowThroughFriendScreen(const Ref<UserProfileData>& profile, bool apply, const Action& callback,
                                     const Action& onRefused) override;
};

}  // namespace vyx
