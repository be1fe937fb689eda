/*
 * Offers two ways to a guild list and forwards each to a callback given by the caller. The
 * recommended list is the caller's own action, while the search opens GuildSearchDialog with the
 * stored list callback. Neither choice pops this dialog; in this code only the back button does.
 */
#include "scene/guild/GuildSearchSelectDialog.h"

#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "scene/guild/GuildSearchDialog.h"

namespace vyx {

Ref<GuildSearchSelectDialog> GuildSearchSelectDialog::show(Action recommandCallback, ListCallback searchCallback) {
  auto dialog = make<GuildSearchSelectDialog>(std::move(recommandCallback), std::move(searchCallback));
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, false);
  return dialog;
}

GuildSearchSelectDialog::GuildSearchSelectDialog(Action recommandCallback, ListCallback searchCallback)
    : BaseScene(TYPE_CAPTURED_COVER), recommend_(std::move(recommandCallback)), search_(std::move(searchCallback)) {}

void GuildSearchSelectDialog::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, "GuildSearchSelectDialog", bind(&GuildSearchSelectDialog::bindLayout));
  queue->registerOnProgress(bind([this](double ratio) {
    // Shown only at full progress, because bindLayout hides the root until the queue has finished.
    if (ratio >= 1) displaySprite->setVisible(true);
  }));
  queue->startTask(onProgress);
}

void GuildSearchSelectDialog::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  layout->get("button_recommend")->addEventListener(Event::TRIGGERED, bind([this] { recommend_(); }));
  // search_ is kept as a member and not moved away, so the player can come back from one search
  // and open another.
  layout->get("button_search")->addEventListener(Event::TRIGGERED, bind([this] { GuildSearchDialog::show(search_); }));
  layout->get("btn_back")->addEventListener(Event::TRIGGERED, bind([this] {
                                              // A repeated tap finds the dialog gone from the
                                              // stack and does nothing.
                                              if (Engine::isOnSceneStack(*this)) Engine::popScene(this);
                                            }));
  displaySprite->setVisible(false);
  addChild(displaySprite);
}

void GuildSearchSelectDialog::addedToContainer() {
  TweenAnimator::startItself(displaySprite, "show");
}

}  // namespace vyx
