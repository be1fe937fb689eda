/*
 * Looks resources up in layers. Textures and particle descriptions come from the current build's
 * table first and from the global asset manager second; sub-layouts come from the table, then from
 * a memo of files already read, then from the reference file's folder. The reference file, the
 * table and the memo share one long-lived `State`, so `setFile` and `setTextureCache` must run
 * before the lookups that depend on them.
 */
#include "layout/AssetMediator.h"

#include "layout/LayoutFormat.h"
#include "platform/display/assets/AssetManager.h"
#include "platform/display/texture/Texture.h"
#include "platform/host/Files.h"
#include "resources/ResourcePath.h"
#include "resources/RsrcManager.h"

namespace vyx {
namespace {

struct State {
  std::string file;
  Ref<TextureTable> table;
  /// The package does not change, so each of its sub-layouts is read once.
  StringMap<Json> packaged;
};

template <class T>
T inTable(StringMap<T> TextureTable::*part, std::string_view name) {
  // With no table set this yields an empty `T`, which callers take as "not found" and go on to
  // their next source.
  const TextureTable* table = runLong<State>().table.get();
  return table ? lookUp(table->*part, name) : T();
}

Json readPackaged(const std::string& folder, std::string_view name) {
  for (const std::string& entry : Files::list(folder)) {
    // Compares the part before the first dot, so "shop.json" and "shop.en.json" both answer to
    // "shop", and the first one listed wins.
    if (std::string_view(entry).substr(0, entry.find('.')) != name) continue;
    try {
      return Files::readJson(folder + entry);
    } catch (const std::exception& error) {
      // Adds the sub-layout's name to the failure.
      layoutformat::failIn(name, error);
    }
  }
  return {};
}

}  // namespace

const std::string& AssetMediator::file() {
  return runLong<State>().file;
}

void AssetMediator::setFile(std::string path) {
  auto& state = runLong<State>();
  state.file = std::move(path);
  // The new reference file may lie in another folder, where the same names stand for other
  // sub-layouts.
  state.packaged.clear();
}

const Ref<TextureTable>& AssetMediator::textureCache() {
  return runLong<State>().table;
}

void AssetMediator::setTextureCache(Ref<TextureTable> table) {
  runLong<State>().table = std::move(table);
}

void AssetMediator::getLayoutData(const std::string& name, Callback<void(const Json&)> callback) {
  // When the asset exists the callback runs before this method returns.
  if (const Json asset = getObject(name); !asset.isNull()) return callback(asset);
  const bool hasDash = name.find('-') != std::string::npos;
  const auto path = hasDash ? makePathFromName(name, ".json") : layoutformat::pathOfLayout(name);
  RsrcManager::getInstance().loadLayoutData(path, std::move(callback));
}

Ref<Texture> AssetMediator::getTexture(std::string_view name) {
  const auto texture = inTable(&TextureTable::textures, name);
  return texture ? texture : AssetManager::global().getTexture(name);
}

std::shared_ptr<const Xml> AssetMediator::getXml(std::string_view name) {
  // The table's keys carry the particle suffix, while the asset manager is asked for the bare
  // name.
  const auto xml = inTable(&TextureTable::particles, std::string(name).append(layoutformat::PARTICLE_SUFFIX));
  return xml ? xml : AssetManager::global().getXml(name);
}

Json AssetMediator::getObject(std::string_view name) {
  return AssetManager::global().getObject(name);
}

Json AssetMediator::getExternalData(std::string_view name) {
  auto& state = runLong<State>();
  if (state.file.empty()) throwError("Current Directory not found!");
  if (Json loaded = inTable(&TextureTable::layouts, name); !loaded.isNull()) return loaded;
  Json data = lookUp(state.packaged, name);
  if (data.isNull()) {
    // Keeps the slash: "ui/menu/main.json" gives "ui/menu/". Without a slash, `npos + 1` wraps to
    // 0 and the folder is empty.
    data = readPackaged(state.file.substr(0, state.file.rfind('/') + 1), name);
    // Only hits are remembered, so a missing name lists the folder again at each request.
    if (!data.isNull()) state.packaged.emplace(name, data);
  }
  return data;
}

TextureList AssetMediator::getTextures(std::string_view prefix) {
  return AssetManager::global().getTextures(prefix);
}

}  // namespace vyx
