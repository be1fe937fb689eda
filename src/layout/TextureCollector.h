#pragma once

#include <functional>
#include <vector>

#include "base/TaskQueue.h"
#include "layout/TextureTable.h"

namespace vyx {

/// Gets null for a region that its atlas lacks.
using TextureCallback = Callback<void(const Ref<Texture>&)>;

/// Loads textures by name into three cache spaces. "atlas@region" is a region; any other name is a picture by the dash
/// rule. Requests that overlap share one load, and what is cached is handed over before the call returns.
class TextureCollector {
public:
  /// Cleared by the engine at scene switches.
  static constexpr int CACHEMODE_SCENE = 0;
  static constexpr int CACHEMODE_GLOBAL = 1;
  static constexpr int CACHEMODE_LAYOUT = 2;

  using TableCallback = Callback<void(const Ref<TextureTable>&)>;
  /// Whether a request's result is still awaited by anyone, beyond its callback's own owner.
  using Wanted = std::function<bool()>;

  /// Loads the sub-layouts, textures and particle settings of a layout. `name` is for error texts. A sheet that is
  /// still being uploaded stops once `wanted` says no and no other request waits for it.
  static void preloadTextures(const Json& layoutData, TableCallback callback, int cacheMode = CACHEMODE_SCENE,
                              const std::string& name = {}, Wanted wanted = {});
  /// Looks among the assets first, and spreads the uploads over the sequential callbacks.
  static void getTextures(const std::vector<std::string>& names, TableCallback callback,
                          int cacheMode = CACHEMODE_SCENE);

  static void loadTexture(const std::string& name, TextureCallback callback, int cacheMode = CACHEMODE_SCENE);
  /// For pictures only.
  static void loadTextureRsrc(const std::string& fileName, TextureCallback callback, int cacheMode = CACHEMODE_SCENE);
  /// `loadTexture` as a task of the queue, done after the callback.
  static void loadTextureForTask(const Ref<TaskQueue>& queue, const std::string& name, TextureCallback callback,
                                 int cacheMode = CACHEMODE_SCENE);

  /// Textures stay valid for those who still hold them, and loads under way still answer.
  static void clearAll(int mode = CACHEMODE_SCENE);
  /// Forgets the picture and the atlas of that name.
  static void clearAtName(std::string_view name, int mode = CACHEMODE_SCENE);
};

}  // namespace vyx
