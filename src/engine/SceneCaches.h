#pragma once

#include <cstddef>

namespace vyx {

/// What the screens before a switch have left in the run's caches.
class SceneCaches {
public:
  /// Above so many bytes resident, a switch also frees the textures and loaded files.
  static constexpr std::size_t MEMORY_THRESHOLD = 85983232;

  /// Once the screen is covered; from then on freed memory goes back to the system at once.
  static void release(bool forceTextures);
  /// Once the new scene is set up, when what the old ones held has been freed; from then on the frames' freed memory
  /// is kept for the next ones again.
  static void returnFreed();
};

}  // namespace vyx
