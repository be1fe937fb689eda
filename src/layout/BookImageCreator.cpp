/*
 * Turns a book definition into a picture in stages: wait for the painter, load the art, paint,
 * then hand over a bitmap, a cached texture or an atlas region. The painter, the texture cache and
 * the icon atlases live in one shared `State`. Cached requests look up their key before any
 * loading, and plain textures are looked up again when the picture arrives.
 */
#include "layout/BookImageCreator.h"

#include <fmt/core.h>

#include "base/StringMap.h"
#include "data/master/VyxUtil.h"
#include "layout/BookPainter.h"
#include "layout/IconAtlases.h"
#include "resources/ResourcePath.h"
#include "resources/RsrcManager.h"

namespace vyx {
namespace {

using TextureCallback = BookImageCreator::TextureCallback;
using BitmapCallback = BookImageCreator::BitmapCallback;

constexpr const char* COMMON_ATLAS = "rsrc/atlas/common0.xml";

struct State {
  Ref<BookPainter> painter;
  StringMap<Ref<Texture>> textures;
  IconAtlases atlases;
};

State& state() {
  return runLong<State>();
}

// Holds the fields that tell pictures apart: rsrc 12, rarity 3 and jobBits 5 give
// "book_icon_12_3_5". Anything new that alters the painting belongs in the key too, or books would
// share a wrong picture.
std::string keyOf(std::string_view type, const BookDef& def) {
  return fmt::format("book_{}_{}_{}_{}", type, def.rsrc, def.rarity, def.jobBits);
}

std::string iconKey(const BookDef& def, bool drawRarity, bool drawClass) {
  return keyOf("icon", def) + (drawClass ? "" : "non_cl") + (drawRarity ? "" : "non_r");
}

void whenReady(Action next) {
  if (state().painter) return next();
  // Each asks for itself, because a load that fails is dropped when the player chooses the title.
  const auto onLoaded = [next = std::move(next)](const Xml& description, const Ref<Bitmap>& picture) {
    // Several loads may be under way at once; the first to finish makes the painter and the others
    // use it.
    if (!state().painter) state().painter = make<BookPainter>(description, picture);
    next();
  };
  RsrcManager::getInstance().loadTextureAtlas(COMMON_ATLAS, bindStatic(onLoaded));
}

void loadArt(const std::string& name, BitmapCallback callback) {
  // The art is requested only after the painter exists, which is why the callbacks given to
  // `loadArt` use the painter unchecked.
  whenReady(bindStatic([path = makePathFromName(name, ".png"), callback = std::move(callback)] {
    RsrcManager::getInstance().loadBitmapData(path, callback);
  }));
}

void composeIcon(const Ref<BookDef>& def, bool drawRarity, bool drawClass, BitmapCallback callback) {
  const auto onArt = [def, drawRarity, drawClass, callback = std::move(callback)](const Ref<Bitmap>& art) {
    callback(state().painter->paintIcon(*def, *art, drawRarity, drawClass));
  };
  loadArt(VyxUtil::getBookSmallIconName(def->rsrc), bindStatic(onArt));
}

bool deliverCached(const std::string& key, const TextureCallback& callback) {
  // A disposed texture counts as a miss, and the one made next overwrites it under the same key.
  const Ref<Texture> texture = lookUp(state().textures, key);
  // A screen may have disposed the texture together with its image.
  if (!texture || texture->isDisposed()) return false;
  callback(texture);
  return true;
}

/// Of overlapping requests for one key, the first to arrive makes the texture for all.
void deliver(const std::string& key, const Bitmap& picture, const TextureCallback& callback) {
  // Another request may have filled the key while this one was loading, so the cache is asked
  // again before a texture is made.
  if (deliverCached(key, callback)) return;
  const Ref<Texture> texture = Texture::fromBitmap(picture);
  texture->setName(key);
  state().textures[key] = texture;
  callback(texture);
}

}  // namespace

void BookImageCreator::setup(const Ref<TaskQueue>& queue) {
  disposeCache();
  // The painter outlives `disposeCache`, so on a later setup the task is done at once, without
  // loading.
  queue->addTask(queue->bind([tasks = queue.get()] { whenReady(tasks->doneCallback()); }));
}

void BookImageCreator::createIconTexture(const Ref<BookDef>& def, TextureCallback callback, bool drawRarity,
                                         bool drawClass) {
  const std::string key = iconKey(*def, drawRarity, drawClass);
  if (deliverCached(key, callback)) return;
  const auto onIcon = [key, callback = std::move(callback)](const Ref<Bitmap>& icon) { deliver(key, *icon, callback); };
  composeIcon(def, drawRarity, drawClass, bindStatic(onIcon));
}

void BookImageCreator::createCardTexture(const Ref<BookDef>& def, std::int32_t deckJob, TextureCallback callback) {
  // The deck's job is part of the type, as in "book_card2_12_3_5" for job 2, because the class
  // mark on the card depends on it.
  const std::string key = keyOf(fmt::format("card{}", deckJob), *def);
  if (deliverCached(key, callback)) return;
  const auto onArt = [def, deckJob, key, callback = std::move(callback)](const Ref<Bitmap>& art) {
    deliver(key, *state().painter->paintCard(*def, *art, deckJob), callback);
  };
  loadArt(fmt::format("book-{}-card", def->rsrc), bindStatic(onArt));
}

void BookImageCreator::createIconFromAtlas(const Ref<BookDef>& def, TextureCallback callback, bool drawRarity,
                                           bool drawClass) {
  const std::string key = iconKey(*def, drawRarity, drawClass);
  // When `subscribe` returns true the request ends here; otherwise the icon is composed and added
  // under the same key.
  if (state().atlases.subscribe(key, callback)) return;
  const auto onIcon = [key, callback = std::move(callback)](const Ref<Bitmap>& icon) {
    state().atlases.add(key, icon, callback);
  };
  composeIcon(def, drawRarity, drawClass, bindStatic(onIcon));
}

void BookImageCreator::createIconBitmapData(const Ref<BookDef>& def, BitmapCallback callback) {
  // Goes past both caches, so each call paints a new bitmap.
  composeIcon(def, true, true, std::move(callback));
}

void BookImageCreator::disposeCache() {
  state().atlases.clear();
  state().textures.clear();
}

}  // namespace vyx
