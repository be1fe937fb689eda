/*
 * Starts the engine in a fixed order and passes pop-ups on to the pop-up manager. The display and
 * the services come first, then the package's assets, then what is built from them. The host's
 * events are connected before the boot scene is shown, so that scene already gets frames and focus
 * changes.
 */
#include "engine/Engine.h"

#include "data/VyxTextProcessor.h"
#include "effects/LayoutClasses.h"
#include "effects/player/EffectPlayerManager.h"
#include "engine/ControlStyles.h"
#include "engine/EmbeddedAssets.h"
#include "engine/LoadingDialog.h"
#include "engine/ToolkitServices.h"
#include "engine/VyxTouchProcessor.h"
#include "extensions/NativeExtensions.h"
#include "layout/AssetMediator.h"
#include "platform/controls/popup/PopUpManager.h"
#include "platform/display/Display.h"
#include "platform/display/assets/AssetManager.h"
#include "platform/host/Folders.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/System.h"
#include "protocol/ResponseMismatchError.h"
#include "sorv/core/SorvGlobal.h"
#include "sorv/text/ApplicationContext.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

void loadAssets(const std::string& assetsDir) {
  AssetManager& assets = AssetManager::global();
  // Queued with its own scale, unlike the second folder, which takes the default. Nothing can be
  // looked up before loadQueue has run.
  assets.enqueue(Folders::package() + "/" + std::string(EmbeddedAssets::FOLDER), EmbeddedAssets::SCALE);
  assets.enqueue(Folders::package() + "/" + assetsDir);
  assets.loadQueue();
}

}  // namespace

void Engine::init(const SceneFactory& boot, const SceneFactory& recovery, int width, int height, int margin,
                  const std::string& assetsDir) {
  detectPlatform(System::version(), System::os());
  Display::start();
  startServices();
  loadAssets(assetsDir);
  // The setting is one of the package's assets, so this has to follow loadAssets.
  SoundManager::init(AssetManager::global().getObject("effect_setting"));

  fitScreen(width, height, margin);
  // The overlay's constructor reads the embedded pictures and the scene's size, so both must be
  // ready by now.
  LoadingDialog::create();
  createTransitionEffects();
  listenToHost();
  bootScene(boot(), recovery);
}

void Engine::startServices() {
  System::returnLargeBlocks();
  installDiagnostics();
  Display::setTouchProcessor(&touchProcessor());
  ApplicationContext::setApplicationTextControl(make<VyxTextProcessor>());
  NativeExtensions::setup();
  AssetMediator::setFile(Folders::package() + "/rsrc/json/dummy.json");
  SorvServices::install(&runLong<ToolkitServices>());
  // The first question settles the toolkit's mode and adds its easing curves.
  SorvGlobal::isBuilderMode();
  registerLayoutClasses();
  ControlStyles::install();
  EffectPlayerManager::setup();
}

void Engine::listenToHost() {
  // What the host runs outside the frame's update, such as the replay after the focus returns, is told as in it.
  FrameLoop::setErrorHandler(bindStatic([](const std::exception& error) {
    traceLog(error);
    if (dynamic_cast<const ResponseMismatchError*>(&error)) tellOfMismatch();
  }));
  Input::onActivation().add(bindStatic([](bool active) { active ? onFocusGained() : onFocusLost(); }));
  listenToStage();
  getRoot().addEventListener(Event::ENTER_FRAME, bindStatic(&update));
}

void Engine::addPopUp(const Ref<DisplayObject>& popup, bool isModal) {
  PopUpManager::addPopUp(popup, isModal);
}

void Engine::removePopUp(const Ref<DisplayObject>& popup, bool dispose, bool all) {
  // A copy of the list, so that removing pop-ups in the loop below does not disturb the iteration.
  const auto popups = PopUpManager::popUps();
  if (popups.empty()) return;
  // With A and then B open, a call without a pop-up removes B. When none is open, the function has
  // already returned.
  if (!all) return PopUpManager::removePopUp(popup ? popup : popups.back(), dispose);
  for (const auto& each : popups) {
    // Pop-ups that are not scenes, such as the loading overlay, stay open.
    if (const auto scene = each.as<BaseScene>())
      PopUpManager::removePopUp(scene, dispose && !scene->isPermanentScene());
  }
}

}  // namespace vyx
