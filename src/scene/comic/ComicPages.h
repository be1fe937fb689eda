#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/TaskQueue.h"
#include "effects/skeleton/SkeletonSkitModel.h"

namespace vyx {

/// The pages of a comic. Their skeletons are loaded some pages ahead of the reader; only the open one has a model.
class ComicPages : public Object {
public:
  ComicPages(std::string comicName, int count);

  /// The first six, as tasks of the queue.
  void preloadFirst(const Ref<TaskQueue>& queue);
  /// Closes the open page, puts this one into `group`, which it hides, and loads one more ahead. Calls back before it
  /// returns when the page is open already.
  void turnTo(int page, const Ref<Sprite>& group, const Action& opened);
  void close();
  /// Of the open page.
  SkeletonModel& model() const { return *model_; }

protected:
  void onDispose() override;

private:
  std::string nameOf(int page) const;
  void preloadNext(const Ref<TaskQueue>& queue);
  void open(int page, Sprite& group);

  const std::string comicName_;
  /// One for each page, empty until it has arrived.
  std::vector<SkeletonResource> skeletons_;
  int loadPageCount_ = 0;
  std::optional<int> showingPage_;
  Ref<SkeletonSkitModel> model_;
};

}  // namespace vyx
