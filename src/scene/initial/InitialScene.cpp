#include "scene/initial/InitialScene.h"

#include "base/Logger.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/storage/DataStorage.h"
#include "data/storage/StorageError.h"
#include "layout/BookImageCreator.h"
#include "net/ServerDialogs.h"
#include "platform/host/Folders.h"
#include "ui/Hub.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"
#include "ui/UiidSaveDialog.h"
#include "ui/WebViewDialog.h"

namespace vyx {
namespace {

/// Any delay waits for the first frame in which the scene is on the stack.
constexpr double SETUP_DELAY = 0.001;

void loadLocalData() {
  try {
    DataStorage::loadLocalData();
  } catch (const std::exception& error) {
    Logger::warn("data broken: {}", stackTrace(error));
    DataStorage::resetLocalData();
    DataStorage::loadLocalData();
  }
}

}  // namespace

bool InitialScene::hasBooted() {
  return static_cast<bool>(DataStorage::getLocalData());
}

void InitialScene::setupProgress(const ProgressCallback& onProgress) {
  GameSetting::setup(bind([this, onProgress] {
    queue->registerOnProgress(bind(&InitialScene::onQueueProgress));
    queue->startTask(onProgress);
  }));
}

void InitialScene::onQueueProgress() {
  // The queue reports again for the loads that the boot adds to it.
  if (!std::exchange(setupScheduled_, true)) juggler->delayCall(bind(&InitialScene::setup), SETUP_DELAY);
}

void InitialScene::setup() {
  try {
    DataStorage::init(bind(&InitialScene::onStorageReady), bind(&InitialScene::onStorageFailure));
  } catch (const StorageError& error) {
    Logger::warn("{}", error.what());
    showUnreadableStore();
  }
}

void InitialScene::onStorageReady() {
  BookImageCreator::setup(queue);
  Hub::get().createAndSetup(queue);
  Hub::get().setupExtraResponse();
  loadLocalData();
  MessageDialog::createSingleton();
  WebViewDialog::createSingleton();
  UiidSaveDialog::showIfUnsaved(bind(&InitialScene::toTitle));
}

void InitialScene::toTitle() {
  if (!DataStorage::wasUiidLost()) return Navigator::get().toTitle();
  // The player may have a transfer code, which the title takes.
  MessageDialog::show(DialogTypes::TYPE_MESSAGE_CHECK, GameSetting::getUIText("message.storage.uiid_lost"),
                      bindStatic([](int) { Navigator::get().toTitle(); }));
}

void InitialScene::showUnreadableStore() {
  // Nothing else can go on without the device id: the player may mend the file and try again.
  const std::string message =
      StringUtil::replaceFirst(GameSetting::getUIText("message.storage.unreadable"), "%1", Folders::storage());
  MessageDialog::show(DialogTypes::TYPE_MESSAGE_CHECK, message, bind([this](int) { setup(); }));
}

void InitialScene::onStorageFailure() {
  ServerDialogs::showLoginFailure(bind(&InitialScene::setup));
}

}  // namespace vyx
