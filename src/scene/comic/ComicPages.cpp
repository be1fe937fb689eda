#include "scene/comic/ComicPages.h"

#include <fmt/core.h>

#include "layout/tween/TweenAnimator.h"

namespace vyx {
namespace {

constexpr int PAGES_AHEAD = 6;

}  // namespace

ComicPages::ComicPages(std::string comicName, int count) : comicName_(std::move(comicName)), skeletons_(count) {}

std::string ComicPages::nameOf(int page) const {
  return fmt::format("comic-{}{:03}", comicName_, page + 1);
}

void ComicPages::preloadFirst(const Ref<TaskQueue>& queue) {
  for (int i = 0; i < PAGES_AHEAD; ++i) preloadNext(queue);
}

void ComicPages::preloadNext(const Ref<TaskQueue>& queue) {
  if (loadPageCount_ == std::ssize(skeletons_)) return;
  queue->addTask(bind([this, page = loadPageCount_++, done = queue->doneCallback()] {
    SkeletonModel::preload(nameOf(page), bind([this, page, done](const SkeletonResource& skeleton) {
                             skeletons_[page] = skeleton;
                             done();
                           }));
  }));
}

void ComicPages::turnTo(int page, const Ref<Sprite>& group, const Action& opened) {
  if (showingPage_ == page) return opened();
  close();
  TweenAnimator::startItself(group, "hide");

  const auto queue = make<TaskQueue>();
  preloadNext(queue);
  // Passing over pages without steps can outrun the preloads.
  while (loadPageCount_ <= page) preloadNext(queue);
  queue->startTask(bind([this, page, group, opened](double ratio) {
    if (ratio < 1) return;
    open(page, *group);
    opened();
  }));
}

void ComicPages::open(int page, Sprite& group) {
  showingPage_ = page;
  model_ = make<SkeletonSkitModel>();
  model_->setup(nameOf(page), skeletons_[page]);
  model_->show();
  group.addChild(model_);
}

void ComicPages::close() {
  showingPage_.reset();
  if (!model_) return;
  model_->finish();
  std::exchange(model_, nullptr)->dispose();
}

void ComicPages::onDispose() {
  close();
  skeletons_.clear();
}

}  // namespace vyx
