/*
 * Lets the player type a name or an id, sends it to the server as a player search and hands the
 * matches to a callback. Loading the layout binds the controls first; a tap on the search button
 * sends the request, the answer makes the parent scene load icons for the found players, and then
 * come the callback and the close. One flag covers the whole stretch from request to loaded icons,
 * and while it is set neither the search button nor the back button does anything.
 */
#include "scene/friend/FriendSearchDialog.h"

#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/friend/FriendListDialog.h"
#include "scene/friend/FriendScene.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

Ref<FriendSearchDialog> FriendSearchDialog::show(FriendScene& parent, int mode, ResultCallback callback) {
  auto dialog = make<FriendSearchDialog>(parent, mode, std::move(callback));
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, false);
  return dialog;
}

FriendSearchDialog::FriendSearchDialog(FriendScene& parent, int mode, ResultCallback callback)
    : BaseScene(TYPE_CAPTURED_COVER), parent_(parent), mode_(mode), callback_(std::move(callback)) {}

void FriendSearchDialog::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, "FriendSearchDialog", bind(&FriendSearchDialog::bindLayout));
  queue->registerOnProgress(bind([this](double ratio) {
    // bindLayout hides the root, and it appears once the whole queue is done, so no half-built
    // dialog shows.
    if (ratio >= 1) displaySprite->setVisible(true);
  }));
  queue->startTask(onProgress);
}

void FriendSearchDialog::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  const auto panel = layout->get<Sprite>("dialogSprite");
  const bool byName = mode_ == FriendListDialog::SELECT_NAME;
  const UserDataWrapper& me = UserDataWrapper::wrapper();
  DisplayTreeUtil::get<ColorTextField>(*panel, "status_text")
      ->setText(GameSetting::getUIText(byName ? "%friendSearch.status.playerName" : "%friendSearch.status.playerId"));
  // The player's own name or friend key, whichever kind of text this mode searches for.
  DisplayTreeUtil::get<ColorTextField>(*panel, "my_friend_id_text")
      ->setText(byName ? plainText(me.getPlayerName()) : me.getFriendKey());
  input_ = DisplayTreeUtil::get<TextInput>(*panel, "textInput");
  input_->setMaxChars(byName ? NAME_LENGTH_MAX : ID_LENGTH_MAX);
  // An id takes digits only, up to 30 of them; a name takes any characters, up to 15.
  if (!byName) input_->setRestrict("0-9");
  input_->setBackgroundSkin(nullptr);
  DisplayTreeUtil::get(*panel, "btn_search")->addEventListener(Event::TRIGGERED, bind(&FriendSearchDialog::search));
  DisplayTreeUtil::get(*panel, "btn_back")->addEventListener(Event::TRIGGERED, bind([this] {
                                                               if (!searching_) close();
                                                             }));
  displaySprite->setVisible(false);
  addChild(displaySprite);
}

void FriendSearchDialog::search() {
  if (searching_) return;
  // Set before the request goes out, so a second tap during the wait returns above. It is cleared
  // in onFound when the icons are loaded.
  searching_ = true;
  input_->clearFocus();
  const auto packet =
      PacketUtil::createWithIntAndObject(VyxServletConstants::PACKET_SEARCH_PLAYER, mode_, input_->text());
  HttpConnector::main().sendRequest(packet, bind(&FriendSearchDialog::onFound));
}

void FriendSearchDialog::onFound(const Value& answer) {
  // An answer that is no object array counts as no match: the callback still runs, with an empty
  // list.
  const auto found = answer.isObjectArray() ? answer.records<UserProfileData>() : RecordList<UserProfileData>();
  iconQueue_ = make<TaskQueue>();
  parent_.loadBookIconList(iconQueue_, found);
  iconQueue_->startTask(bind([this, found](double ratio) {
    if (ratio < 1) return;
    searching_ = false;
    // The result goes out before the close, so the callback runs ahead of the pop.
    callback_(found, mode_);
    close();
  }));
}

/// Only while it is still on the stack: the player may have left it by another way.
void FriendSearchDialog::close() {
  if (Engine::isOnSceneStack(*this)) Engine::popScene(this);
}

}  // namespace vyx
