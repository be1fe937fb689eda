/*
 * Installs the shell, client state, chat, hub, navigator and report sink, then hands the engine
 * its two scene factories and the design size. Engine::init comes last, so the services are in
 * place before a scene is asked for.
 */
#include "app/VyxMain.h"

#include "app/VyxNavigator.h"
#include "base/Logger.h"
#include "data/VyxClientState.h"
#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "scene/initial/InitialScene.h"
#include "scene/title/TitleScene.h"
#include "ui/UiShell.h"
#include "ui/chat/ChatManager.h"
#include "ui/menu/ResidentMenuUI.h"

namespace vyx {
namespace {

constexpr int DESIGN_WIDTH = 640;
constexpr int DESIGN_HEIGHT = 1136;
constexpr int DESIGN_MARGIN = 30;

Ref<BaseScene> bootScene() {
  return make<InitialScene>();
}

Ref<BaseScene> recoveryScene() {
  // Recovery goes to the title only once InitialScene reports that it has booted; before that it
  // starts over from the boot scene.
  if (!InitialScene::hasBooted()) return bootScene();
  return make<TitleScene>();
}

}  // namespace

void VyxMain::start() {
  Shell::install(&runLong<UiShell>());
  ClientState::install(&runLong<VyxClientState>());
  ChatManager::createSingleton();
  Hub::install(&ResidentMenuUI::instance());
  Navigator::install(&runLong<VyxNavigator>());
  Logger::setReportSink(bindStatic(&HttpConnector::sendTraceLog));
  Engine::init(bindStatic(&bootScene), bindStatic(&recoveryScene), DESIGN_WIDTH, DESIGN_HEIGHT, DESIGN_MARGIN);
}

}  // namespace vyx
