/*
 * Gathers the names of textures, particles and sub-layouts that a layout uses, finds or loads
 * each, and hands the filled table to a callback. `Collection` works in rounds: a walk fills the
 * name sets, missing sub-layouts are loaded and walked in turn, and textures and particles follow
 * once no layout is missing. Loads write into the shared table and then end their task in a queue,
 * whose completion starts the next stage. Requests for a single texture skip the table and go to a
 * cache space.
 */
#include "layout/TextureCollector.h"

#include <set>

#include "base/Logger.h"
#include "base/SequentialCallbacks.h"
#include "layout/AssetMediator.h"
#include "layout/CacheObject.h"
#include "layout/LayoutFormat.h"
#include "platform/display/assets/AssetManager.h"
#include "platform/display/texture/TextureAtlas.h"
#include "platform/host/Bitmap.h"
#include "resources/ResourcePath.h"
#include "resources/RsrcManager.h"

namespace vyx {
namespace {

using namespace layoutformat;
using Names = std::set<std::string, std::less<>>;

/// False when it was there already.
bool insertName(Names& names, std::string_view name) {
  return !name.empty() && !names.contains(name) && names.emplace(name).second;
}

/// The loading for one table. The loads under way keep it alive.
class Collection : public RefCounted {
public:
  Collection(TextureCollector::TableCallback callback, int mode, TextureCollector::Wanted wanted = {})
      : callback_(std::move(callback)), mode_(mode), wanted_(std::move(wanted)) {}

  void addTexture(std::string_view name) { insertName(textures_, name); }

  /// Takes in the sub-layouts of the package as well.
  void walkFile(const Json& file, std::string_view name) {
    try {
      walk(rootOf(parsed(file)));
    } catch (const std::exception& error) {
      failIn(name, error);
    }
  }

  void load() {
    // Layouts come first, because a loaded one may name further textures and sub-layouts. `load`
    // therefore repeats until a walk leaves nothing missing.
    if (missingLayouts_.empty()) return loadItems();
    // Emptied before the walks below, which fill it again with what the new files lack.
    const auto names = std::exchange(missingLayouts_, {});
    for (const std::string& name : names) requestLayout(name);
    afterTasks([names](Collection& self) {
      for (const std::string& name : names) self.walkFile(self.table_->layouts[name], name);
      self.load();
    });
  }

private:
  /// Is handed the function that ends it.
  using Task = void (Collection::*)(const std::string& name, const Action& done);

  void walk(const Json& object) {
    const Json& params = object["params"];
    if (namesTexture(kindOf(object))) addTexture(object["textureName"].textOr({}));
    if (const auto particle = particleOf(object); !particle.empty()) {
      addTexture(params["textureName"].textOr({}));
      insertName(particles_, particle);
    }
    for (const Json& frame : params["textureNames"].items()) addTexture(frame.textOr({}));
    for (const Json& argument : object["constructorParams"].items()) walk(argument);
    // A parameter can itself be an element, recognised by its class, and is then walked like a
    // child.
    for (const auto& [name, value] : params.members()) {
      if (hasClass(value)) walk(value);
    }
    for (const Json& child : object["children"].items()) {
      if (!isForEditor(child)) walk(child);
    }
    // The name is entered before its file is walked, so a layout used twice is read once, and one
    // that includes itself, even by way of others, does not recurse without end.
    if (const auto source = sourceOf(object); insertName(layouts_, source)) walkSource(source);
  }

  void walkSource(std::string_view name) {
    const Json file = AssetMediator::getExternalData(name);
    if (file.isNull()) {
      missingLayouts_.emplace_back(name);
    } else {
      walkFile(file, name);
    }
  }

  void requestLayout(const std::string& name) {
    Logger::debug("jsonName:{}", name);
    // The entry exists from here on, null or not. A load overwrites a null one before the walk in
    // `load` reads it.
    const Json& asset = table_->layouts[name] = AssetManager::global().getObject(name + ".json");
    if (asset.isNull()) addTask(&Collection::loadLayout, name);
  }

  void loadItems() {
    // Held for the whole stage, so the loads of this table keep using one space even if the mode
    // gets a new one meanwhile.
    space_ = CacheObject::of(mode_);
    for (const std::string& name : textures_) requestTexture(name);
    for (const std::string& name : particles_) {
      // The assets know a particle by its plain name, but the table and the loader use the name
      // with the suffix.
      const std::string key = name + std::string(PARTICLE_SUFFIX);
      const auto& asset = table_->particles[key] = AssetManager::global().getXml(name);
      if (!asset) addTask(&Collection::loadParticle, key);
    }
    afterTasks([](Collection& self) { self.callback_(self.table_); });
  }

  void requestTexture(const std::string& name) {
    // The assets win over the caches. `texture` refers to the table's own entry, so the
    // assignments below fill it; where a task is added instead, it stays null until the load
    // stores its result.
    Ref<Texture>& texture = table_->textures[name] = AssetManager::global().getTexture(name);
    if (texture) return;
    const auto atlasName = CacheObject::atlasOf(name);
    if (atlasName.empty()) {
      texture = CacheObject::findPicture(name);
      // An atlas that is already there answers at once, and may answer null for an unknown region.
      // For `ui@icon` the atlas is `ui`.
      if (!texture) addTask(&Collection::loadPicture, name);
    } else if (const auto atlas = space_->takeAtlas(std::string(atlasName))) {
      texture = atlas->getTexture(name);
    } else {
      addTask(&Collection::loadRegion, name);
    }
  }

  void addTask(Task task, const std::string& name) {
    if (!queue_) queue_ = make<TaskQueue>();
    // The queue runs its tasks inside `afterTasks`, while this object is held.
    queue_->addTask(
        queue_->bind([this, queue = queue_.get(), task, name] { (this->*task)(name, queue->doneCallback()); }));
  }

  /// At once when there are none.
  template <class Next>
  void afterTasks(Next next) {
    // Detached first, so tasks that `next` adds, as another round of `load` does, go into a new
    // queue.
    const auto queue = std::exchange(queue_, nullptr);
    if (!queue) return next(*this);
    queue->startTask(bindStatic([self = Ref(this), next](double ratio) {
      // Lower ratios are mere progress; the next stage waits for 1.
      if (ratio >= 1) next(*self);
    }));
  }

  /// A callback that enters what it gets into a part of the table and ends the task.
  template <class T>
  auto storing(StringMap<T> TextureTable::*part, const std::string& name, const Action& done) {
    return [table = table_, part, name, done](const T& value) {
      ((*table).*part)[name] = value;
      // Comes last, as it may complete the queue and run the next stage, which reads the value
      // just stored.
      done();
    };
  }

  void loadLayout(const std::string& name, const Action& done) {
    RsrcManager::getInstance().loadLayoutData(pathOfLayout(name),
                                              bindStatic(storing(&TextureTable::layouts, name, done)));
  }

  void loadRegion(const std::string& name, const Action& done) {
    space_->loadRegion(name, bindStatic(storing(&TextureTable::textures, name, done)), wanted_);
  }

  void loadParticle(const std::string& key, const Action& done) {
    const auto store = storing(&TextureTable::particles, key, done);
    // The settings arrive by reference, so the table gets a copy of its own.
    RsrcManager::getInstance().loadParticle(key, bindStatic([store](const Xml& settings, const std::string&) {
                                              store(std::make_shared<const Xml>(settings));
                                            }));
  }

  void loadPicture(const std::string& name, const Action& done) {
    const auto store = storing(&TextureTable::textures, name, done);
    const auto arrived = [space = space_, name, store](const Ref<Bitmap>& bitmap) {
      if (const auto texture = CacheObject::findPicture(name)) return store(texture);
      // One upload a step keeps a large layout within the frame's budget.
      SequentialCallbacks::add(bindStatic([space, name, store, bitmap] {
        // Looked up again, because another request may have added the same picture between the
        // arrival of the bitmap and this step.
        const auto texture = CacheObject::findPicture(name);
        store(texture ? texture : space->addPicture(name, *bitmap));
      }));
    };
    RsrcManager::getInstance().loadBitmapData(makePathFromName(name, ".png"), bindStatic(arrived));
  }

  TextureCollector::TableCallback callback_;
  int mode_;
  TextureCollector::Wanted wanted_;
  Ref<CacheObject> space_;
  Ref<TextureTable> table_ = make<TextureTable>();
  /// Of the tasks not yet started.
  Ref<TaskQueue> queue_;
  Names textures_;
  Names particles_;
  // Sources met so far, whether the package has them or not.
  Names layouts_;
  // Sources met since the last round that still have to be loaded.
  std::vector<std::string> missingLayouts_;
};

}  // namespace

void TextureCollector::preloadTextures(const Json& layoutData, TableCallback callback, int cacheMode,
                                       const std::string& name, Wanted wanted) {
  const auto collection = make<Collection>(std::move(callback), cacheMode, std::move(wanted));
  collection->walkFile(layoutData, name);
  collection->load();
}

void TextureCollector::getTextures(const std::vector<std::string>& names, TableCallback callback, int cacheMode) {
  const auto collection = make<Collection>(std::move(callback), cacheMode);
  for (const std::string& name : names) collection->addTexture(name);
  collection->load();
}

void TextureCollector::loadTexture(const std::string& name, TextureCallback callback, int cacheMode) {
  if (CacheObject::atlasOf(name).empty()) return loadTextureRsrc(name, std::move(callback), cacheMode);
  CacheObject::of(cacheMode)->loadRegion(name, std::move(callback));
}

void TextureCollector::loadTextureRsrc(const std::string& fileName, TextureCallback callback, int cacheMode) {
  CacheObject::of(cacheMode)->loadPicture(fileName, std::move(callback));
}

void TextureCollector::loadTextureForTask(const Ref<TaskQueue>& queue, const std::string& name,
                                          TextureCallback callback, int cacheMode) {
  // The queue is captured as a plain pointer, since a counted one inside its own task would make
  // the queue keep itself alive.
  queue->addTask(queue->bind([tasks = queue.get(), name, callback = std::move(callback), cacheMode] {
    const auto arrived = [callback, done = tasks->doneCallback()](const Ref<Texture>& texture) {
      callback(texture);
      done();
    };
    // The caller's callback is hidden inside `arrived`, so its `isLive` is passed along to tell
    // whether the region is still wanted.
    if (!CacheObject::atlasOf(name).empty())
      return CacheObject::of(cacheMode)->loadRegion(name, bindStatic(arrived),
                                                    [callback] { return callback.isLive(); });
    loadTexture(name, bindStatic(arrived), cacheMode);
  }));
}

void TextureCollector::clearAll(int mode) {
  CacheObject::renew(mode);
}

void TextureCollector::clearAtName(std::string_view name, int mode) {
  CacheObject::of(mode)->forget(name);
}

}  // namespace vyx
