/*
 * Turns each kind of request into a `LoadContext::Request` and hands it to one `LoadTable`, which
 * holds all the state; the manager itself has none. The request says where to look, whether
 * archives may answer and whether the load counts as loading, and a small adapter passes the
 * caller the one field it wants. Pictures with a description need two loads, which are chained or
 * joined here. Master data always takes a load of its own that is not counted.
 */
#include "resources/RsrcManager.h"

#include <memory>
#include <optional>

#include "base/Compression.h"
#include "base/Error.h"
#include "base/Logger.h"
#include "base/StringUtil.h"
#include "platform/host/Files.h"
#include "platform/host/Folders.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Png.h"
#include "resources/LoadTable.h"

namespace vyx {
namespace {

constexpr std::string_view APP_SETTINGDAT_PATH = "rsrc/setting/0.dat";
constexpr std::string_view SETTINGDAT_PATH = "setting/setting.dat";

LoadTable& loads() {
  return runLong<LoadTable>();
}

/// A caller that is handed one field of the content.
template <class Field>
LoadContext::Caller passing(Field LoadContent::*field, Callback<void(const Field&)> callback) {
  // The field is read only when the content arrives: with `&LoadContent::xml`, the callback is
  // called with `content.xml`.
  return bindStatic([field, callback = std::move(callback)](const LoadContent& content) { callback(content.*field); });
}

void loadXml(const std::string& path, Callback<void(const Xml&)> callback) {
  loads().load({.path = path, .type = LoadType::XML, .archived = true},
               passing(&LoadContent::xml, std::move(callback)));
}

// Started anew, so it never joins another load of the same path, and not counted, so `isLoading`
// stays false while only settings are on their way.
void downloadSetting(const std::string& path, RsrcManager::BytesCallback callback) {
  loads().loadAnew(
      {.path = path, .type = LoadType::GAME_SETTING, .loadFrom = LoadContext::LOADFROM_HTTP_SERVLET, .counted = false},
      passing(&LoadContent::bytes, std::move(callback)));
}

}  // namespace

RsrcManager& RsrcManager::getInstance() {
  static RsrcManager instance;
  // The first use starts opening the archives.
  loads();
  return instance;
}

void RsrcManager::loadBitmapData(const std::string& path, BitmapCallback callback) {
  loads().load({.path = path, .type = LoadType::BITMAP, .archived = true},
               passing(&LoadContent::bitmap, std::move(callback)));
}

void RsrcManager::loadByteArray(const std::string& path, BytesCallback callback, BytesCallback check) {
  loads().load({.path = path, .type = LoadType::BYTEARRAY, .archived = true, .check = std::move(check)},
               passing(&LoadContent::bytes, std::move(callback)));
}

void RsrcManager::loadLayoutData(const std::string& path, LayoutCallback callback) {
  loads().load({.path = path, .type = LoadType::LAYOUTDATA, .archived = true},
               passing(&LoadContent::layout, std::move(callback)));
}

void RsrcManager::loadTextureAtlas(const std::string& path, AtlasCallback callback) {
  // "a/hero.xml" and "a/hero.atlas" both give "a/hero.png". Only the first occurrence of the
  // ending is replaced, and a path with neither ending stays as it is.
  const std::string image =
      StringUtil::replaceFirst(path, path.find(".xml") != std::string::npos ? ".xml" : ".atlas", ".png");
  // The picture is asked for only once the description is there, so the two loads follow one
  // another. The inner callback keeps its own copy of the description, since the picture may come
  // after this call has ended.
  loadXml(path, bindStatic([this, image, callback = std::move(callback)](const Xml& description) {
            loadBitmapData(image, bindStatic([description, callback](const Ref<Bitmap>& pixels) {
                             callback(description, pixels);
                           }));
          }));
}

void RsrcManager::loadTextureAtlasFile(const std::string& path, AtlasFileCallback callback) {
  const std::string image =
      StringUtil::replaceFirst(path, path.find(".xml") != std::string::npos ? ".xml" : ".atlas", ".png");
  // Both files are asked for at once, so that the picture's bands begin a frame sooner; the caller has them together.
  struct Both {
    // The optionals record which half has arrived; either may come first, and the second one to
    // come triggers the answer.
    std::optional<Xml> description;
    std::optional<Bytes> picture;
    FileVerdict verdict;
    AtlasFileCallback callback;
    /// The description's load was cancelled.
    bool abandoned = false;

    void answerOnceBoth() {
      if (!description || !picture) return;
      FrameLoop::guard([&] { callback(*description, *picture, verdict); });
      // The picture is dropped right after the answer, while the description stays. When the
      // caller refuses the file and a new copy is fetched, that copy alone completes the pair
      // again.
      picture.reset();
      verdict = {};
    }
  };
  /// A description whose load is cancelled never comes: the picture's load is then let go of too.
  struct Description {
    // Held by the description's callback alone, so the destructor runs when the load lets go of
    // that callback. The picture's callback holds only `Both`: if it held this too, a cancelled
    // description would go unnoticed until the picture's load had ended.
    std::shared_ptr<Both> both;
    ~Description() {
      // The description arrived, so the callback is merely being freed and the picture may still
      // be on its way.
      if (both->description) return;
      both->abandoned = true;
      both->picture.reset();
      both->verdict = {};
    }
  };
  // Both callbacks share this, so it lives until the later of the two loads has let go of it.
  const auto both = std::make_shared<Both>(Both{{}, {}, {}, std::move(callback)});
  loadXml(path, bindStatic([awaited = std::make_shared<Description>(both)](const Xml& description) {
            // Stored before the call, since `answerOnceBoth` answers only when it finds both
            // halves filled.
            awaited->both->description = description;
            awaited->both->answerOnceBoth();
          }));
  // A file whose header does not read counts as damaged at once; one whose rows fail further on is refused by its
  // caller. Either is fetched again, and ends in the error dialog when every try fails.
  loads().load({.path = image,
                .type = LoadType::BYTEARRAY,
                .archived = true,
                .check = bindStatic([](const Bytes& file) { PngBands{file}; }),
                .kept = false,
                .verified = true},
               bindStatic([both](const LoadContent& content) {
                 // Without a description no answer can follow, and a picture stored now would stay
                 // in memory for nothing.
                 if (both->abandoned) return;
                 both->picture = content.bytes;
                 both->verdict = content.verdict;
                 both->answerOnceBoth();
               }));
}

void RsrcManager::loadParticle(const std::string& path, ParticleCallback callback) {
  loadXml("rsrc/particle/" + path, bindStatic([callback = std::move(callback)](const Xml& settings) {
            // A texture named "spark.png" is passed on as "spark". Settings without a "texture"
            // child give an empty name, so the caller must expect one.
            const Xml* texture = settings.child("texture");
            callback(settings, texture ? StringUtil::replaceFirst(texture->attribute("name"), ".png", "") : "");
          }));
}

void RsrcManager::loadDialogPicture(const std::string& path, BitmapCallback callback) {
  // Begins a new load each time, so it neither asks the archives nor joins a load of the same
  // picture.
  loads().loadAnew({.path = "rsrc/dialog/" + path + ".png", .type = LoadType::BITMAP},
                   passing(&LoadContent::bitmap, std::move(callback)));
}

void RsrcManager::download(const std::string& path, FileCallback callback) {
  loads().loadAnew({.path = path, .type = LoadType::DOWNLOAD}, passing(&LoadContent::file, std::move(callback)));
}

bool RsrcManager::isLoading() const {
  return loads().isLoading();
}

bool RsrcManager::isLoadingUnasked() const {
  return loads().isLoadingUnasked();
}

void RsrcManager::clearCache() {
  // Only the map of shared loads is emptied; the table keeps the running ones in a set of their
  // own, which is why they still answer.
  loads().clear();
}

void RsrcManager::clearFileCache() {
  // Content already in memory is not touched and goes on answering requests until `clearCache`.
  loads().store.clear();
}

std::string RsrcManager::getCacheDirectory() const {
  return ResourceStore::cacheDirectory();
}

std::optional<std::string> RsrcManager::getCacheFile(std::string_view path) const {
  // An address is given its digest name here, so the result can differ wholly from the text passed
  // in.
  const std::optional<std::string> name = ResourceStore::nameOf(path);
  return name ? std::optional(ResourceStore::cacheFile(*name)) : std::nullopt;
}

std::optional<std::string> RsrcManager::getPackageFile(std::string_view path) const {
  const std::optional<std::string> name = ResourceStore::nameOf(path);
  return name ? std::optional(Folders::package() + "/" + *name) : std::nullopt;
}

void RsrcManager::setupFileCheckMap(StringMap<FileCheck> checks) {
  loads().store.setChecks(std::move(checks));
}

void RsrcManager::validateFile(std::string_view path, ByteView data) const {
  loads().store.validateFile(path, data);
}

void RsrcManager::loadLocalGameSetting(BytesCallback callback) {
  const std::string cached = ResourceStore::cacheFile(LoadContext::LOCAL_SETTING_PATH);
  // A folder of that name may be readable too, so it is ruled out. Path and source are then chosen
  // by the same flag: the cached copy from the cache folder, or the packaged settings from the
  // package.
  const bool hasCopy = Files::canRead(cached) && !Files::isFolder(cached);
  loads().loadAnew({.path = std::string(hasCopy ? LoadContext::LOCAL_SETTING_PATH : APP_SETTINGDAT_PATH),
                    .type = LoadType::BYTEARRAY,
                    .loadFrom = hasCopy ? LoadContext::LOADFROM_CACHEFILE : LoadContext::LOADFROM_APPFILE,
                    .counted = false},
                   passing(&LoadContent::bytes, std::move(callback)));
}

void RsrcManager::downloadGameSetting(std::int32_t version, BytesCallback callback) {
  // Version 12 asks for "setting/setting.dat.12.0".
  const std::string path = std::string(SETTINGDAT_PATH) + "." + textForm(version) + ".0";
  Logger::debug("downloadGameSetting {}", path);
  downloadSetting(path, std::move(callback));
}

void RsrcManager::downloadLocaleGameSetting(const std::string& locale, BytesCallback callback) {
  // The version's place holds 0 and the locale follows: "en" asks for
  // "setting/setting.dat.0.en.0".
  const std::string path = std::string(SETTINGDAT_PATH) + ".0." + locale + ".0";
  Logger::info("downloadLocaleGameSetting {}", path);
  downloadSetting(path, std::move(callback));
}

void RsrcManager::clearGameSettingCache() {
  // With the copy gone, `loadLocalGameSetting` falls back to the packaged settings.
  loads().store.deleteCacheFile(std::string(LoadContext::LOCAL_SETTING_PATH));
}

Bytes RsrcManager::checkAndUncompress(ByteView bytes) {
  // Checked before anything else, because telling compressed data from plain takes the first two
  // bytes. Data without that mark is returned as it came.
  if (bytes.size() < 2) throw Error("the master data is too short");
  if (!isCompressed(bytes)) return toBytes(bytes);
  Bytes inflated = uncompress(bytes);
  Logger::debug("GameSetting was uncompressed.");
  return inflated;
}

void RsrcManager::finishLoading() {
  loads().finishLoading();
}

void RsrcManager::cleanup() {
  // Frees only the table set aside; loads entered since `finishLoading` stay in the current one.
  loads().cleanup();
}

}  // namespace vyx
