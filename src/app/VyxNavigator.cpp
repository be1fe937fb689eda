/*
 * Turns navigation requests into scene changes, so that callers need only the Navigator interface
 * and not the scene classes. Many routes build a new scene and give it to Engine::switchScene;
 * others hand over to a static method of the scene or dialog concerned. The class keeps no state
 * of its own: pushFormation adds to the engine's scene stack, and sendFollowThroughFriendScreen
 * searches it.
 */
#include "app/VyxNavigator.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "scene/archive/ArchiveListScene.h"
#include "scene/archive/ItemListScene.h"
#include "scene/comic/ComicScene.h"
#include "scene/formation/FormationScene.h"
#include "scene/friend/FriendScene.h"
#include "scene/gacha/GachaScene.h"
#include "scene/guild/GuildScene.h"
#include "scene/home/HomeScene.h"
#include "scene/matching/MatchingScene.h"
#include "scene/opening/OpeningScene.h"
#include "scene/quest/QuestScene.h"
#include "scene/talk/TalkScene.h"
#include "scene/title/TitleScene.h"
#include "scene/world/WorldScene.h"
#include "ui/Hub.h"
#include "ui/MessageDialog.h"
#include "ui/social/UserProfileDialog2.h"

namespace vyx {
namespace {

/// Seconds between a party's start and the battle's set-up.
constexpr double QUEST_START_DELAY = 0.8;

}  // namespace

void VyxNavigator::toTitle() {
  Engine::switchScene(make<TitleScene>());
}

void VyxNavigator::toComic(const Ref<ComicDef>& comic, const Action& onEnd) {
  // onEnd is called through a lambda without arguments, which a Callback of any parameters
  // accepts. If onEnd is empty or its owner has gone by then, the call does nothing.
  Engine::switchScene(make<ComicScene>(comic, bindStatic([onEnd] { onEnd(); })));
}

void VyxNavigator::toOpening(std::int32_t progress) {
  // Progress is first mapped to a phase. The scene comes in with no transition and no delay: the
  // last argument is the one for which toQuest passes 0.8 seconds.
  Engine::switchScene(make<OpeningScene>(OpeningScene::phaseOf(progress)), TransitionEffect::TYPE_NONE, 0);
}

void VyxNavigator::toFirstStoryQuest() {
  OpeningScene::gotoFirstStoryQuest();
}

void VyxNavigator::toHome() {
  Engine::switchScene(make<HomeScene>());
}

void VyxNavigator::toWorld() {
  Engine::switchScene(make<WorldScene>());
}

void VyxNavigator::toWorldRoom(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>& info) {
  // The same scene as in toWorld, but opened for a given area and room.
  Engine::switchScene(make<WorldScene>(isStory, areaId, info));
}

void VyxNavigator::toMatching(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>& info,
                              const Action& onExit) {
  MatchingScene::enter(isStory, areaId, info, onExit);
}

void VyxNavigator::toQuest(const Ref<QuestMatchingResult>& result, bool resume) {
  // A resumed quest takes switchScene's default transition and leaves here, skipping the delayed
  // wipe below.
  if (resume) return Engine::switchScene(make<QuestScene>(result, resume));
  // A party's quest comes in with a wipe, a little after the room's starting sound.
  Engine::switchScene(make<QuestScene>(result, false), TransitionEffect::TYPE_WIPE, QUEST_START_DELAY);
}

// The lower bar has covered the screen, and the shop loads behind the cover.
void VyxNavigator::toGacha() {
  Engine::switchScene(make<GachaScene>(), TransitionEffect::TYPE_NONE);
}

void VyxNavigator::toFriend() {
  Engine::switchScene(make<FriendScene>());
}

void VyxNavigator::toGuild() {
  Engine::switchScene(make<GuildScene>());
}

void VyxNavigator::toFormation() {
  FormationScene::switchScene();
}

void VyxNavigator::pushFormation() {
  // Goes on top of the scene stack, where the other routes here that call the engine switch scenes
  // instead.
  Engine::pushScene(make<FormationScene>(false, true), TransitionEffect::TYPE_NONE);
}

void VyxNavigator::toArchiveList() {
  ArchiveListScene::show();
}

void VyxNavigator::toItemList() {
  ItemListScene::show();
}

void VyxNavigator::showTalk(const Ref<TalkDef>& talkDef, const SceneCallback& callback, const Action& pushCallback,
                            bool disableStartEffect, std::int32_t transition, bool useLoading, bool result,
                            const Ref<RefCounted>& extra) {
  TalkScene::show(talkDef, callback, pushCallback, disableStartEffect, transition, useLoading, result, extra);
}

void VyxNavigator::showTutorialTalk(const Ref<TalkDef>& talkDef, const SceneCallback& callback,
                                    std::int32_t transition) {
  TalkScene::showTutorial(talkDef, callback, transition);
}

Ref<BaseScene> VyxNavigator::showUserProfile(const Ref<UserProfileData>& profile, const ProfileCallback& callback,
                                             const Ref<Texture>& icon, std::int32_t friendAbility) {
  // Without a profile no dialog opens, and the caller gets an empty Ref, to be checked before use.
  if (!profile) return {};
  return UserProfileDialog2::show(profile, nullptr, callback, icon, friendAbility);
}

bool VyxNavigator::sendFollowThroughFriendScreen(const Ref<UserProfileData>& profile, bool apply,
                                                 const Action& callback, const Action& onRefused) {
  // Only a FriendScene already on the stack can take the request. With none, the result is false
  // and neither callback runs, so the request is still the caller's to deal with. True means that
  // it was handed over, not that it succeeded.
  const Ref<FriendScene> friends = Engine::getSceneFromStack<FriendScene>();
  if (!friends) return false;
  friends->processFriendRequest(profile, apply, callback, onRefused);
  return true;
}

}  // namespace vyx
