/*
 * Takes a layout from its name or data to a built tree in three steps: fetch the data, preload the
 * textures, build and call back. A `Request` carries the state through these steps and is copied
 * into each callback, since a load may finish after the caller has returned. With a queue, the
 * whole run is one of its tasks.
 */
#include "layout/LayoutLoader.h"

#include "layout/AssetMediator.h"
#include "layout/LayoutBuilder.h"
#include "layout/LayoutFormat.h"
#include "sorv/core/SorvGlobal.h"

namespace vyx {
namespace {

// Counted before the build starts, so failed builds are included.
std::uint64_t builds = 0;

/// Another screen may have named its queue while this layout was loading; its elements must not join that one.
class CurrentQueue {
public:
  explicit CurrentQueue(const Ref<TaskQueue>& queue) : before_(queue ? SorvGlobal::getTaskQueue() : nullptr) {
    if (queue) SorvGlobal::setCurrentQueue(queue);
  }
  CurrentQueue(const CurrentQueue&) = delete;
  CurrentQueue& operator=(const CurrentQueue&) = delete;
  ~CurrentQueue() {
    if (before_) SorvGlobal::setCurrentQueue(before_);
  }

private:
  Ref<TaskQueue> before_;
};

struct Request {
  BuiltLayoutCallback callback;
  int cacheMode;
  /// Null outside a task.
  Ref<TaskQueue> queue;
  std::string name;

  void start(const Json& layout) {
    // A brace marks JSON text; any other text is taken for a layout name.
    if (!layout.isText() || layout.text().find('{') != std::string::npos) return collect(layoutformat::parsed(layout));
    name = layout.text();
    AssetMediator::getLayoutData(name, bindStatic([*this](const Json& data) { collect(data); }));
  }

  void collect(const Json& data) const {
    const auto collected = [*this, data](const Ref<TextureTable>& table) {
      // Tested again here, because the callback may have been cut during the load. The task is
      // marked done even then, or the queue would wait for ever.
      if (callback.isLive()) callback(build(data, table));
      if (queue) queue->taskDone();
    };
    // A screen disposed while its sheets load wants them no more.
    TextureCollector::preloadTextures(data, bindStatic(collected), cacheMode, name,
                                      [callback = callback] { return callback.isLive(); });
  }

  Ref<BuiltLayout> build(const Json& data, const Ref<TextureTable>& table) const {
    ++builds;
    // Lasts for the build only; the former queue is named again before the callback runs.
    const CurrentQueue current(queue);
    try {
      return LayoutBuilder::build(data, table);
    } catch (const std::exception& error) {
      // The name is empty for a layout given as data or JSON text, and the error then gets no
      // prefix.
      layoutformat::failIn(name, error);
    }
  }
};

}  // namespace

std::uint64_t LayoutLoader::buildCount() {
  return builds;
}

void LayoutLoader::setupLayout(const Json& layout, BuiltLayoutCallback callback, int cacheMode) {
  Request{std::move(callback), cacheMode, nullptr, {}}.start(layout);
}

void LayoutLoader::setupLayoutForTask(const Ref<TaskQueue>& queue, const Json& layout, BuiltLayoutCallback callback,
                                      int cacheMode) {
  SorvGlobal::setCurrentQueue(queue);
  queue->addTask(queue->bind([tasks = queue.get(), layout, callback = std::move(callback), cacheMode] {
    // `Request` holds a `Ref` to the queue, which keeps it alive until `taskDone`.
    Request{callback, cacheMode, tasks, {}}.start(layout);
  }));
}

}  // namespace vyx
