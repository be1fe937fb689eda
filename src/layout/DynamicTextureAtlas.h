#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/StringMap.h"
#include "base/TaskQueue.h"
#include "layout/AtlasPacker.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

/// Packs pictures that are loaded or composed at run time into one texture, so that a long list draws in one go.
/// Each pack disposes the texture before it: take the sub-textures again afterwards.
class DynamicTextureAtlas : public Object {
public:
  static constexpr int MIN_SIZE = 256;
  static constexpr int MAX_SIZE = 2048;

  /// The pictures that found no room.
  struct Overflow {
    std::vector<PackedRegion> regions;
    StringMap<Ref<Bitmap>> bitmapTable;
  };

  /// Called after every pack.
  void setCompleteCallback(Action callback) { onComplete_ = std::move(callback); }
  /// Packed, and nothing has been added since.
  bool isCreatedAtlas() const { return packed_; }

  /// A name keeps its first picture.
  void addSubTexBitmapData(const std::string& name, const Ref<Bitmap>& picture);
  /// Adds the pictures that another atlas had no room for.
  void setData(const Overflow& overflow);
  /// Packs at once; none when everything found room.
  std::optional<Overflow> recreateAtlas();

  // Loading: `recreateLoadTask`, then a load or a task for each picture, then `createTextureAtlas`.
  void recreateLoadTask() { loading_ = make<TaskQueue>(); }
  /// The picture that the dash rule names.
  void loadSubTexBitmapData(const std::string& name);
  /// The task ends with `completeLoadTask`.
  void addLoadTask(Action task) { loading_->addTask(std::move(task)); }
  void completeLoadTask() { loading_->taskDone(); }
  /// Loads, packs, drops what found no room, and then marks one task of `queue` done.
  void createTextureAtlas(const Ref<TaskQueue>& queue = {});

  // Of the last pack; null without one.
  const Ref<Texture>& atlasTexture() const { return atlasTexture_; }
  Ref<Texture> getTexture(std::string_view name) const;
  bool hasTexture(std::string_view name) const { return textures_.contains(name); }

  /// Empty and at the smallest size again.
  void reset();

protected:
  void onDispose() override;

private:
  std::vector<PackedRegion> placeRegions();
  void draw();

  Ref<Texture> atlasTexture_;
  StringMap<Ref<Texture>> textures_;
  std::vector<PackedRegion> regions_;
  StringMap<Ref<Bitmap>> pictures_;
  int width_ = MIN_SIZE;
  int height_ = MIN_SIZE;
  bool packed_ = false;
  Action onComplete_;
  Ref<TaskQueue> loading_ = make<TaskQueue>();
};

}  // namespace vyx
