#pragma once

#include "layout/BuiltLayout.h"
#include "layout/TextureCollector.h"

namespace vyx {

using BuiltLayoutCallback = Callback<void(const Ref<BuiltLayout>&)>;

/// Loads all that a layout names and then builds it. `layout` is a name, JSON text or parsed data.
/// An invalid layout is an error that bears its name, thrown wherever the work has got to.
class LayoutLoader {
public:
  /// Calls back before it returns when nothing has to be loaded. Nothing is built for a callback that has been cut.
  static void setupLayout(const Json& layout, BuiltLayoutCallback callback,
                          int cacheMode = TextureCollector::CACHEMODE_SCENE);
  /// As a task of the queue, done after the callback. Elements that load by themselves join the queue.
  static void setupLayoutForTask(const Ref<TaskQueue>& queue, const Json& layout, BuiltLayoutCallback callback,
                                 int cacheMode = TextureCollector::CACHEMODE_SCENE);
  /// Layouts built in the run so far, for benchmarks and tests.
  static std::uint64_t buildCount();
};

}  // namespace vyx
