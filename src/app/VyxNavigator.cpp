#include "app/VyxNavigator.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "scene/archive/ArchiveListScene.h"
#include "scene/archive/ItemListScene.h"
#include "scene/comic/ComicScene.h"
#include "scene/formation/FormationScene.h"
#include "scene/friend/FriendScene.h"
#include "scene/guild/GuildScene.h"
#include "scene/home/HomeScene.h"
#include "scene/opening/OpeningScene.h"
#include "scene/quest/QuestScene.h"
#include "scene/talk/TalkScene.h"
#include "scene/title/TitleScene.h"
#include "sound/SoundManager.h"
#include "ui/Hub.h"
#include "ui/MessageDialog.h"
#include "ui/social/UserProfileDialog2.h"

namespace vyx {
namespace {

/// Leaves the player where they were.
void showAbsentHere(const std::string& screen, const Action& onClose = {}) {
  Engine::hideLoadingForce(true);
  const std::string message =
      StringUtil::format(GameSetting::getUIText("absent.here"), GameSetting::getUIText("absent." + screen));
  MessageDialog::show(MessageDialog::TYPE_MESSAGE, message, bindStatic([onClose] { onClose(); }));
}

/// Leaves a player who came from the hub there, and takes one who came from the title or the opening home.
void showAbsentOrGoHome(const std::string& screen) {
  showAbsentHere(screen, bindStatic([] {
                   if (Engine::containsSceneStack<HomeScene>()) return;
                   Hub::get().sendChangeState(Hub::STATE_HOME, bindStatic([] { Navigator::get().toHome(); }));
                 }));
}

}  // namespace

void VyxNavigator::toTitle() {
  Engine::switchScene(make<TitleScene>());
}

void VyxNavigator::toComic(const Ref<ComicDef>& comic, const Action& onEnd) {
  Engine::switchScene(make<ComicScene>(comic, bindStatic([onEnd] { onEnd(); })));
}

void VyxNavigator::toOpening(std::int32_t progress) {
  Engine::switchScene(make<OpeningScene>(OpeningScene::phaseOf(progress)), TransitionEffect::TYPE_NONE, 0);
}

void VyxNavigator::toFirstStoryQuest() {
  OpeningScene::gotoFirstStoryQuest();
}

void VyxNavigator::toHome() {
  Engine::switchScene(make<HomeScene>());
}

void VyxNavigator::toWorld() {
  showAbsentOrGoHome("world");
}

// A guest who has found a room stays at the title.
void VyxNavigator::toMatching(bool /*isStory*/, std::int32_t /*areaId*/, const Ref<MatchingRoomInfo>& info,
                              const Action& /*onExit*/) {
  if (info) return showAbsentHere("matching");
  showAbsentOrGoHome("matching");
}

void VyxNavigator::toQuest(const Ref<QuestMatchingResult>& result, bool resume) {
  Engine::switchScene(make<QuestScene>(result, resume));
}

// The lower bar has covered the screen.
void VyxNavigator::toGacha() {
  Engine::openTransition();
  showAbsentHere("gacha");
}

void VyxNavigator::toFriend() {
  SoundManager::playEffect("change_scene");
  Engine::switchScene(make<FriendScene>());
}

void VyxNavigator::toGuild() {
  SoundManager::playEffect("change_scene");
  Engine::switchScene(make<GuildScene>());
}

void VyxNavigator::toFormation() {
  FormationScene::switchScene();
}

void VyxNavigator::toArchiveList() {
  ArchiveListScene::show();
}

void VyxNavigator::toItemList() {
  ItemListScene::show();
}

void VyxNavigator::showTalk(const Ref<TalkDef>& talkDef, const SceneCallback& callback, const Action& pushCallback,
                            bool disableStartEffect, std::int32_t transition, bool useLoading, bool result,
                            const Ref<Object>& extra) {
  TalkScene::show(talkDef, callback, pushCallback, disableStartEffect, transition, useLoading, result, extra);
}

void VyxNavigator::showTutorialTalk(const Ref<TalkDef>& talkDef, const SceneCallback& callback,
                                    std::int32_t transition) {
  TalkScene::showTutorial(talkDef, callback, transition);
}

Ref<BaseScene> VyxNavigator::showUserProfile(const Ref<UserProfileData>& profile, const ProfileCallback& callback,
                                             const Ref<Texture>& icon, std::int32_t friendAbility) {
  if (!profile) return {};
  return UserProfileDialog2::show(profile, nullptr, callback, icon, friendAbility);
}

}  // namespace vyx
