#pragma once

#include <set>
#include <vector>

#include "base/TaskQueue.h"
#include "layout/DynamicTextureAtlas.h"

namespace vyx {

/// The small icons of the leader books that a screen shows, in one atlas of the screen's. Each book is composed once;
/// every load that adds one packs all of them anew and disposes the texture before, so holders take them again.
class LeaderIconAtlas : public Object {
public:
  /// One task of the queue, done once the new icons are packed, or at once when none is new. Ids of 0 or less, and
  /// books without a definition, get none.
  void addLoadTask(const Ref<TaskQueue>& queue, const std::vector<std::int32_t>& bookIds);
  /// By `VyxUtil::getBookSmallIconName`; null when the atlas has none.
  Ref<Texture> getIcon(std::string_view name) const { return atlas_->getTexture(name); }
  Ref<Texture> getIconOf(std::int32_t bookId) const;
  /// How many packs have been made.
  int packs() const { return packs_; }

protected:
  void onDispose() override;

private:
  Ref<DynamicTextureAtlas> atlas_ = make<DynamicTextureAtlas>();
  std::set<std::int32_t> requested_;
  int packs_ = 0;
};

}  // namespace vyx
