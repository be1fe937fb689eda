#include "layout/CacheObject.h"

#include <algorithm>
#include <array>

#include "base/Checked.h"
#include "platform/display/texture/TextureAtlas.h"
#include "platform/display/texture/TextureFill.h"
#include "platform/host/Bitmap.h"
#include "platform/host/FrameLoop.h"
#include "resources/ResourcePath.h"
#include "resources/RsrcManager.h"

namespace vyx {
namespace {

struct State {
  std::array<Ref<CacheObject>, 3> spaces{make<CacheObject>(), make<CacheObject>(), make<CacheObject>()};
};

}  // namespace

struct CacheObject::Load : Object {
  struct Waiter {
    std::string name;
    TextureCallback callback;
    TextureCollector::Wanted wanted;
  };

  /// One waiter's error does not keep the texture from the others.
  template <class Lookup>
  void serve(Lookup lookup) {
    for (const auto& waiter : std::exchange(waiters, {})) {
      FrameLoop::guard([&] { waiter.callback(lookup(waiter.name)); });
    }
  }

  bool isWanted() const {
    return std::ranges::any_of(
        waiters, [](const Waiter& waiter) { return waiter.callback.isLive() && (!waiter.wanted || waiter.wanted()); });
  }

  std::vector<Waiter> waiters;
};

Ref<CacheObject> CacheObject::of(int mode) {
  return at(runLong<State>().spaces, mode);
}

void CacheObject::renew(int mode) {
  at(runLong<State>().spaces, mode) = make<CacheObject>();
}

std::string_view CacheObject::atlasOf(std::string_view name) {
  const auto mark = name.find('@');
  return name.substr(0, mark == std::string_view::npos ? 0 : mark);
}

Ref<Texture> CacheObject::findPicture(std::string_view name) {
  for (const auto& space : runLong<State>().spaces) {
    // A screen may have disposed the picture that it was given.
    if (auto texture = lookUp(space->textures_, name); texture && !texture->isDisposed()) return texture;
  }
  return nullptr;
}

Ref<TextureAtlas> CacheObject::findSharedAtlas(std::string_view name) {
  for (const auto& space : runLong<State>().spaces) {
    if (auto atlas = space->findAtlas(name); atlas && !atlas->isDisposed()) return atlas;
  }
  return nullptr;
}

Ref<TextureAtlas> CacheObject::takeAtlas(const std::string& name) {
  if (auto atlas = findAtlas(name)) return atlas;
  auto atlas = findSharedAtlas(name);
  if (atlas) atlases_[name] = atlas;
  return atlas;
}

Ref<Texture> CacheObject::addPicture(const std::string& name, const Bitmap& bitmap) {
  ++loads_;
  auto texture = Texture::fromBitmap(bitmap);
  texture->setName(name);
  textures_[name] = texture;
  return texture;
}

void CacheObject::forget(std::string_view name) {
  textures_.erase(std::string(name));
  atlases_.erase(std::string(name));
}

Ref<CacheObject::Load> CacheObject::join(Loads& loads, const std::string& key, const std::string& name,
                                         TextureCallback callback, TextureCollector::Wanted wanted) {
  Weak<Load>& load = loads[key];
  const Ref<Load> started = load ? nullptr : make<Load>();
  if (started) load = started;
  load->waiters.push_back({name, std::move(callback), std::move(wanted)});
  return started;
}

void CacheObject::loadPicture(const std::string& name, TextureCallback callback) {
  if (const auto texture = findPicture(name)) return callback(texture);
  const auto load = join(pictureLoads_, name, name, std::move(callback));
  if (!load) return;
  const auto arrived = [space = Ref(this), load, name](const Ref<Bitmap>& bitmap) {
    auto texture = findPicture(name);
    if (!texture) texture = space->addPicture(name, *bitmap);
    space->pictureLoads_.erase(name);
    load->serve([&](const std::string&) { return texture; });
  };
  RsrcManager::getInstance().loadBitmapData(makePathFromName(name, ".png"), bindStatic(arrived));
}

void CacheObject::loadRegion(const std::string& name, TextureCallback callback, TextureCollector::Wanted wanted) {
  const std::string atlasName(atlasOf(name));
  if (const auto atlas = takeAtlas(atlasName)) return callback(atlas->getTexture(name));
  const auto load = join(atlasLoads_, atlasName, name, std::move(callback), std::move(wanted));
  if (!load) return;
  const auto arrived = [space = Ref(this), load, atlasName](const Xml& description, const Bytes& picture,
                                                            const FileVerdict& verdict) {
    space->fillAtlas(atlasName, load, description, picture, verdict);
  };
  RsrcManager::getInstance().loadTextureAtlasFile("rsrc/atlas/" + atlasName + ".xml", bindStatic(arrived));
}

void CacheObject::endLoad(const std::string& atlasName, const Ref<Load>& load) {
  // A request after this load was given up may have started another under the same name.
  if (const auto found = atlasLoads_.find(atlasName); found != atlasLoads_.end() && found->second.lock() == load)
    atlasLoads_.erase(found);
}

void CacheObject::fillAtlas(const std::string& atlasName, const Ref<Load>& load, const Xml& description,
                            const Bytes& picture, const FileVerdict& verdict) {
  const auto serve = [space = Ref(this), load, atlasName](const Ref<TextureAtlas>& atlas) {
    if (atlas) space->atlases_[atlasName] = atlas;
    space->endLoad(atlasName, load);
    load->serve([&](const std::string& region) { return atlas ? atlas->getTexture(region) : nullptr; });
  };
  // Another space may have finished the same sheet meanwhile.
  if (const auto atlas = findSharedAtlas(atlasName)) return serve(atlas);
  ++loads_;
  // The texture is filled from the file a band at a time, so that the sheet is never held twice, as pixels and as
  // texture, and the waiters are served once it is full.
  const auto filled = [space = Ref(this), load, serve, description, atlasName, verdict](const Ref<Texture>& texture) {
    // A file that turned out damaged is fetched again, and its waiters wait on for the new copy, or for the player's
    // choice once every try has failed.
    if (!texture) return verdict.refuse("bad PNG: a band of rows does not decode");
    verdict.accept();
    // Or another space finished the same sheet while this one filled.
    if (const auto shared = findSharedAtlas(atlasName)) {
      texture->dispose();
      return serve(shared);
    }
    const auto atlas = make<TextureAtlas>(texture, description);
    atlas->texture()->setName(atlasName);
    serve(atlas);
  };
  const auto wanted = [load, serve] {
    if (load->isWanted()) return true;
    // What still waits for the sheet but its callbacks would skip gets null, so that a task it ends still ends.
    if (!load->waiters.empty()) serve(nullptr);
    return false;
  };
  try {
    TextureFill::start(picture, TextureAtlas::scaleOf(description), bindStatic(filled), wanted);
  } catch (const std::exception& error) {
    verdict.refuse(error.what());
  }
}

}  // namespace vyx
