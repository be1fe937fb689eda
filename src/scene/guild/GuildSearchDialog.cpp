/*
 * Shows a cover dialog with one text input and hands the guilds that match it to the caller's
 * callback. The layout is built by the queue and stays hidden until the queue reports completion.
 * A tap on the search button sends one request, and its answer ends either in a message or in the
 * callback. The searching_ flag spans the request and blocks both a second search and the way
 * back.
 */
#include "scene/guild/GuildSearchDialog.h"

#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "ui/MessageDialog.h"

namespace vyx {

Ref<GuildSearchDialog> GuildSearchDialog::show(ListCallback callback) {
  auto dialog = make<GuildSearchDialog>(std::move(callback));
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, false);
  return dialog;
}

GuildSearchDialog::GuildSearchDialog(ListCallback callback)
    : BaseScene(TYPE_CAPTURED_COVER), callback_(std::move(callback)) {}

void GuildSearchDialog::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, "GuildSearchDialog", bind(&GuildSearchDialog::bindLayout));
  // The progress ratio reaches 1 when the queued work is done, so the half-built layout is never
  // seen.
  queue->registerOnProgress(bind([this](double ratio) {
    if (ratio >= 1) displaySprite->setVisible(true);
  }));
  queue->startTask(onProgress);
}

void GuildSearchDialog::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  input_ = layout->get<TextInput>("textInput");
  input_->setBackgroundSkin(nullptr);
  layout->get("btn_search")->addEventListener(Event::TRIGGERED, bind(&GuildSearchDialog::search));
  layout->get("btn_back")->addEventListener(Event::TRIGGERED, bind([this] {
                                              // Going back is refused while a search runs, so the
                                              // dialog is still on the stack when its answer
                                              // comes. The stack check keeps a second tap from
                                              // popping a dialog that has already left.
                                              if (!searching_ && Engine::isOnSceneStack(*this)) Engine::popScene(this);
                                            }));
  displaySprite->setVisible(false);
  addChild(displaySprite);
}

void GuildSearchDialog::addedToContainer() {
  TweenAnimator::startItself(displaySprite, "show");
}

void GuildSearchDialog::search() {
  if (searching_) return;
  searching_ = true;
  input_->clearFocus();
  Engine::showLoading();
  const auto packet =
      PacketUtil::createWithIntAndObject(VyxServletConstants::PACKET_SEARCH_GUILD, LIST_MODE_SEARCH, input_->text());
  HttpConnector::main().sendRequest(packet, bind([this](const Value& answer) {
                                      // Flag and loading display are released before the answer is
                                      // examined, so the player can search again after a miss as
                                      // well as after a hit.
                                      searching_ = false;
                                      Engine::hideLoading();
                                      if (answer.isNull()) {
                                        return MessageDialog::showWithoutCallback(
                                            MessageDialog::TYPE_MESSAGE,
                                            GameSetting::getUIText("guild.search.name.notfound"));
                                      }
                                      // The dialog does not close itself here; what becomes of it
                                      // after a hit is left to the callback.
                                      callback_(LIST_MODE_SEARCH, answer.records<GuildData>());
                                    }));
}

}  // namespace vyx
