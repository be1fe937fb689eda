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
    // Each load counts on a queue of its own, so that loads which overlap cannot finish each other's.
    const auto pictures = make<TaskQueue>();
    for (const std::int32_t id : fresh) {
      const Ref<BookDef> def = GameSetting::getBook(id);
      if (!def) continue;
      // The count is taken as the task runs: a task that held it would keep its own queue for good.
      pictures->addTask(pictures->bind([this, def, name = VyxUtil::getBookSmallIconName(id), count = pictures.get()] {
        const Action done = count->doneCallback();
        BookImageCreator::createIconBitmapData(
            def, bindStatic([self = Weak<LeaderIconAtlas>(this), name, done](const Ref<Bitmap>& picture) {
              if (const auto atlas = self.lock(); atlas && picture) {
                atlas->atlas_->addSubTexBitmapData(name, picture);
              }
              done();
            }));
      }));
    }
    pictures->startTask(bindStatic([self = Weak<LeaderIconAtlas>(this), done = queue->doneCallback()](double ratio) {
      if (ratio < 1) return;
      if (const auto atlas = self.lock(); atlas && !atlas->isDisposed() && !atlas->atlas_->isCreatedAtlas()) {
        ++atlas->packs_;
        atlas->atlas_->recreateAtlas();
      }
      done();
    }));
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
