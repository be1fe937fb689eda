#include "ui/social/LeaderIconAtlas.h"

#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "layout/BookImageCreator.h"

namespace vyx {

void LeaderIconAtlas::addLoadTask(const Ref<TaskQueue>& queue, const std::vector<std::int32_t>& bookIds) {
  std::vector<std::int32_t> fresh;
  for (const std::int32_t id : bookIds) {
    if (id > 0 && requested_.insert(id).second) fresh.push_back(id);
  }
  queue->addTask(bind([this, queue, fresh] {
    if (fresh.empty()) return queue->taskDone();
    atlas_->recreateLoadTask();
    for (const std::int32_t id : fresh) {
      const Ref<BookDef> def = GameSetting::getBook(id);
      if (!def) continue;
      atlas_->addLoadTask(bind([this, def, name = VyxUtil::getBookSmallIconName(id)] {
        BookImageCreator::createIconBitmapData(def, bind([this, name](const Ref<Bitmap>& picture) {
                                                 if (picture) atlas_->addSubTexBitmapData(name, picture);
                                                 atlas_->completeLoadTask();
                                               }));
      }));
    }
    ++packs_;
    atlas_->createTextureAtlas(queue);
  }));
}

Ref<Texture> LeaderIconAtlas::getIconOf(std::int32_t bookId) const {
  return bookId > 0 ? getIcon(VyxUtil::getBookSmallIconName(bookId)) : nullptr;
}

void LeaderIconAtlas::onDispose() {
  atlas_->dispose();
  Object::onDispose();
}

}  // namespace vyx
