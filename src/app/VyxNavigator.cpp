#include "app/VyxNavigator.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "scene/comic/ComicScene.h"
#include "scene/opening/OpeningScene.h"
#include "scene/title/TitleScene.h"
#include "ui/MessageDialog.h"

namespace vyx {
namespace {

void showAbsent(const std::string& screen) {
  Engine::hideLoadingForce(true);
  const std::string message =
      StringUtil::format(GameSetting::getUIText("absent.message"), GameSetting::getUIText("absent." + screen));
  MessageDialog::show(MessageDialog::TYPE_MESSAGE, message, bindStatic(&Engine::recoverScene));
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
  showAbsent("home");
}

void VyxNavigator::toWorld() {
  showAbsent("world");
}

void VyxNavigator::toMatching(bool /*isStory*/, std::int32_t /*areaId*/, const Ref<MatchingRoomInfo>& /*info*/,
                              const Action& /*onExit*/) {
  showAbsent("matching");
}

void VyxNavigator::toQuest(const Ref<QuestMatchingResult>& /*result*/, bool /*resume*/) {
  showAbsent("quest");
}

}  // namespace vyx
