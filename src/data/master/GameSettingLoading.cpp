/*
 * Loads the master data and puts it into use. File bytes pass through parse, and only a record
 * with texts and rules reaches install, which stores it in the state that def() reads. Start-up
 * tries the cached copy and then the packaged one; a version change downloads a copy and goes
 * through replaceWith, which also purges changed resources. The completed callback runs after
 * install, never after a failed parse.
 */
#include "base/Logger.h"
#include "data/master/CachePurge.h"
#include "data/master/GameSetting.h"
#include "platform/display/texture/TextureRegistry.h"
#include "platform/host/Files.h"
#include "protocol/CompatibleDataIO.h"
#include "resources/LoadContext.h"
#include "resources/ResourceStore.h"
#include "resources/RsrcManager.h"
#include "runtime/Shell.h"
#include "sorv/core/SorvGlobal.h"

namespace vyx {
namespace {

struct State {
  Ref<GameDef> def;
};

Ref<GameDef> parse(ByteView file) {
  auto data = CompatibleDataIO::decode(RsrcManager::checkAndUncompress(file)).record<GameDef>();
  // install reads the texts without a null test, and users of rule() do the same with the rules,
  // so data lacking either stops here.
  if (!data->dict || !data->rule) throw Error("the master data lacks its texts or its rules");
  return data;
}

/// Null when the stored copy is no master data: it is then deleted.
Ref<GameDef> parseOrDiscard(ByteView file, std::string_view operation) {
  // Null instead of an exception lets each caller choose its fallback: setup takes the packaged
  // copy, setupForVersion asks the player.
  try {
    return parse(file);
  } catch (const std::exception& error) {
    Logger::warn("{} failed: {}", operation, error);
    RsrcManager::getInstance().clearGameSettingCache();
    return nullptr;
  }
}

Ref<GameDef> parsePackaged(ByteView file) {
  try {
    return parse(file);
  } catch (const std::exception& error) {
    // No further copy is left to try, so the error goes on, with its cause appended.
    throw Error(std::string("The master data of the application package cannot be read: ") + error.what());
  }
}

void loadPackaged(const Action& completed) {
  RsrcManager::getInstance().loadLocalGameSetting(bindStatic([completed](const Bytes& file) {
    GameSetting::install(parsePackaged(file));
    completed();
  }));
}

void offerAnotherDownload(std::int32_t version, const Action& completed) {
  // Captures by value, so the choice may arrive after this function has returned. Any button but
  // the positive one drops `completed`.
  const auto onChoice = [version, completed](int button) {
    if (button == DialogTypes::RESULT_POSITIVE) return GameSetting::setupForVersion(version, completed);
    Shell::get().recoverScene();
  };
  Shell::get().showMessage(DialogTypes::TYPE_CONNECTION_ERROR,
                           GameSetting::getUIText("message.connection.error.download"), bindStatic(onChoice));
}

void replaceWith(const Ref<GameDef>& data) {
  // Must be read before install, which replaces what def() returns. Without earlier data the id is
  // 0.
  const std::int32_t previousId = GameSetting::def() ? newestRefreshId(*GameSetting::def()) : 0;
  GameSetting::install(data);
  // The flag is looked up through def(), so this has to follow install to see the new data.
  TextureRegistry::setTracing(GameSetting::hasScreeningFlag(ScreeningDef::FLAG_TEXTURE_TRACE_ENABLED));
  purgeChangedResources(*data, previousId);
}

}  // namespace

const Ref<GameDef>& GameSetting::def() {
  return runLong<State>().def;
}

void GameSetting::setup(Action completed) {
  RsrcManager::getInstance().finishLoading();
  // One that cannot be read is set aside like a damaged one, and the packaged copy serves.
  const std::string cached = ResourceStore::cacheFile(LoadContext::LOCAL_SETTING_PATH);
  if (Files::exists(cached) && (Files::isFolder(cached) || !Files::canRead(cached))) {
    Logger::warn("setup failed: the cached master data cannot be read: {}", cached);
    RsrcManager::getInstance().clearGameSettingCache();
  }
  RsrcManager::getInstance().loadLocalGameSetting(bindStatic([completed = std::move(completed)](const Bytes& file) {
    const Ref<GameDef> data = parseOrDiscard(file, "setup");
    if (!data) return loadPackaged(completed);
    install(data);
    completed();
  }));
}

void GameSetting::setupForVersion(std::int32_t version, Action completed) {
  const auto onDownloaded = [version, completed = std::move(completed)](const Bytes& file) {
    const Ref<GameDef> data = parseOrDiscard(file, "setupForVersion");
    if (!data) return offerAnotherDownload(version, completed);
    replaceWith(data);
    completed();
  };
  RsrcManager::getInstance().downloadGameSetting(version, bindStatic(onDownloaded));
}

void GameSetting::install(const Ref<GameDef>& data) {
  StringMap<std::string> texts(data->dict->uitext.begin(), data->dict->uitext.end());
  StringMap<FileCheck> checks;
  for (const Ref<FileInfoDef>& file : data->fileInfos) {
    // Empty places are skipped, and of two entries with the same path the later one counts.
    if (file) checks[file->path] = {file->size, file->hash};
  }
  // Both maps are complete by now, so an exception while building them leaves the old data in use.
  runLong<State>().def = data;
  RsrcManager::getInstance().setupFileCheckMap(std::move(checks));
  SorvGlobal::setUitext(std::move(texts));
}

}  // namespace vyx
