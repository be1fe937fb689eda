/*
 * Turns queued files into textures, atlases, XML and JSON objects that are looked up by name.
 * Files wait in the queue until loadQueue() takes the batch and hands its entries to load(), which
 * chooses a kind by the lower-case extension. Atlas descriptions are kept aside during the batch,
 * and a picture is then matched to them by name. The add functions store the results in sorted
 * maps, from which the getters read.
 */
#include "platform/display/assets/AssetManager.h"

#include <algorithm>
#include <filesystem>

#include "base/Logger.h"
#include "base/StringMap.h"
#include "base/StringUtil.h"
#include "platform/display/texture/TextureAtlas.h"
#include "platform/host/Files.h"
#include "platform/host/Png.h"

namespace vyx {
namespace {

struct GlobalAssets : AssetManager {};

std::string nameOf(std::string_view path) {
  // Just the last extension goes: "ui/hero.idle.png" becomes "hero.idle". Files of one kind in
  // different folders share a name when their stems match, and the later one replaces the earlier.
  return std::filesystem::path(path).stem();
}

std::string extensionOf(std::string_view path) {
  return StringUtil::toLower(std::filesystem::path(path).extension().native());
}

}  // namespace

AssetManager& AssetManager::global() {
  return runLong<GlobalAssets>();
}

void AssetManager::enqueue(const std::string& path, double scale) {
  // A path that is no folder is queued without content, which makes load() read it from disk
  // later.
  if (!Files::isFolder(path)) return queue_.push_back({path, std::nullopt, scale});
  for (const std::string& entry : Files::list(path)) {
    // Entries that start with a dot are skipped, folders among them. The scale is passed down
    // through the recursion.
    if (!entry.starts_with('.')) enqueue(path + "/" + entry, scale);
  }
}

void AssetManager::enqueue(const std::string& fileName, Bytes content) {
  queue_.push_back({fileName, std::move(content)});
}

void AssetManager::loadQueue(const ProgressCallback& onProgress) {
  // The queue is emptied before the loop, so a file enqueued from the progress callback waits for
  // the next call and cannot disturb this batch.
  auto batch = std::exchange(queue_, {});
  // Pictures come last, when it is known which of them are atlases.
  std::ranges::stable_partition(batch, [](const Queued& file) { return extensionOf(file.path) != ".png"; });
  // The descriptions last for one batch, so an atlas description and its picture must be queued
  // together. Otherwise the picture becomes a plain texture.
  Descriptions descriptions;
  for (std::size_t i = 0; i < batch.size(); ++i) {
    // Four files report 0, 0.25, 0.5 and 0.75, and the call after the loop reports 1. An empty
    // batch skips the division and reports just the 1.
    onProgress(static_cast<double>(i) / static_cast<double>(batch.size()));
    try {
      load(batch[i], descriptions);
    } catch (const std::exception& error) {
      Logger::error("cannot load asset {}: {}", batch[i].path, error);
    }
  }
  onProgress(1);
}

void AssetManager::load(const Queued& file, Descriptions& descriptions) {
  const std::string name = nameOf(file.path);
  const std::string extension = extensionOf(file.path);
  const auto read = [&] { return file.content ? *file.content : Files::read(file.path); };
  if (extension == ".json") {
    addObject(name, file.content ? Json::parse(asText(*file.content)) : Files::readJson(file.path));
  } else if (extension == ".xml" || extension == ".pex") {
    Xml xml = Xml::parse(asText(read()));
    if (xml.name != "atlas") return addXml(name, std::move(xml));
    const std::string_view picture = xml.attribute("imagePath");
    // An imagePath of "sheets/hero.png" files the description under "hero". Without that attribute
    // the picture must have the same stem as the description.
    const std::string pictureName = picture.empty() ? name : nameOf(picture);
    descriptions[pictureName] = std::move(xml);
  } else if (extension == ".png") {
    const auto bitmap = decodePng(read());
    const auto description = descriptions.find(name);
    if (description == descriptions.end()) return addTexture(name, Texture::fromBitmap(*bitmap, file.scale));
    addTextureAtlas(name, TextureAtlas::fromBitmap(*bitmap, description->second));
  }
}

Ref<Texture> AssetManager::getTexture(std::string_view name) const {
  return lookUp(textures_, name);
}

Ref<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const {
  return lookUp(atlases_, name);
}

std::shared_ptr<const Xml> AssetManager::getXml(std::string_view name) const {
  return lookUp(xmls_, name);
}

Json AssetManager::getObject(std::string_view name) const {
  return lookUp(objects_, name);
}

std::vector<std::string> AssetManager::getTextureNames(std::string_view prefix) const {
  return keysWithPrefix(textures_, prefix);
}

TextureList AssetManager::getTextures(std::string_view prefix) const {
  TextureList textures;
  // The order is that of text, not of numbers: "walk_10" comes before "walk_2", so numbered frames
  // need leading zeros to play in order.
  for (const std::string& name : getTextureNames(prefix)) textures.push_back(getTexture(name));
  return textures;
}

void AssetManager::addTexture(const std::string& name, const Ref<Texture>& texture) {
  // A texture that already has a name keeps it, even when it is stored under another key.
  if (texture->name().empty()) texture->setName(name);
  textures_[name] = texture;
}

void AssetManager::addTextureAtlas(const std::string& name, const Ref<TextureAtlas>& atlas) {
  if (atlas->texture()->name().empty()) atlas->texture()->setName(name);
  atlases_[name] = atlas;
  // Regions enter the same map as single pictures, so a region replaces a texture of its name. The
  // whole sheet is reached through its atlas.
  for (const std::string& region : atlas->getNames()) addTexture(region, atlas->getTexture(region));
}

void AssetManager::addXml(const std::string& name, Xml xml) {
  xmls_[name] = std::make_shared<const Xml>(std::move(xml));
}

void AssetManager::addObject(const std::string& name, Json object) {
  objects_[name] = std::move(object);
}

}  // namespace vyx
