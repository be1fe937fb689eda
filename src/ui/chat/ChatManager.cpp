#include "ui/chat/ChatManager.h"

#include <climits>

#include "base/Logger.h"
#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "engine/SceneEvents.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "sound/SoundManager.h"
#include "ui/FriendDataManager.h"
#include "ui/Hub.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"
#include "ui/chat/ChatAddressListDialog.h"
#include "ui/chat/ChatMessageListDialog.h"
#include "ui/social/OwnGuild.h"
#include "ui/social/UserProfileDialog2.h"

namespace vyx {
namespace {

using Ids = VyxServletConstants;

ChatManager* singleton = nullptr;

}  // namespace

ChatManager::ChatManager() : store_(make<MessageDataManager>()) {
  store_->setMessageListener(bind(&ChatManager::receivedMessage));
}

ChatManager& ChatManager::createSingleton() {
  if (!singleton) {
    singleton = &runLong<ChatManager>();
    singleton->makesDialogs_ = true;
    Chat::install(singleton);
  }
  return *singleton;
}

bool ChatManager::exists() {
  return singleton != nullptr;
}

ChatManager& ChatManager::instance() {
  return createSingleton();
}

/// The dialogs are display objects, which wait for the engine: they come with the first login or opening. A dialog
/// is kept only once its first opening has finished: one that left the screen before, as when the title took over
/// while its first page was on its way, was disposed with that leaving and is made anew.
void ChatManager::ensureDialogs() {
  if (!makesDialogs_) return;
  if (!addressList_ || addressList_->isDisposed()) {
    auto addressList = make<ChatAddressListDialog>(*this);
    addressList_ = addressList;
    addressListView_ = addressList.get();
  }
  if (!thread_ || thread_->isDisposed()) {
    auto thread = make<ChatMessageListDialog>(*this);
    thread->setupExtractor();
    thread_ = thread;
    threadView_ = thread.get();
  }
}

void ChatManager::setDialogs(const Ref<BaseScene>& addressList, ChatAddressListView* addressListView,
                             const Ref<BaseScene>& thread, ChatThreadView* threadView) {
  addressList_ = addressList;
  addressListView_ = addressListView;
  thread_ = thread;
  threadView_ = threadView;
}

// Login

void ChatManager::connectAndSetNumNewMessages(const IntList& rooms, const IntList& persons) {
  ++login_;
  const Ref<UserData>& player = UserDataWrapper::data();
  if (player && player->uid != myUid_) {
    myUid_ = player->uid;
    currentAddressData_ = nullptr;
    currentTarget_ = 0;
  }
  ensureDialogs();
  // Threads are kept for the same player. When the store pages anew (another player, or lines said unheard) nothing
  // gathered before may show: they are fetched anew, in their order.
  if (store_->startLogin()) book_.forgetThreads();
  inGetMessages_ = false;
  waitingFetch_ = {};
  store_->connect();
  setNumNewMessages(rooms, persons);

  const OwnerKey key(this);
  Engine::lockTouchInput(key);
  myEncodedUid_ = player ? player->encodedUid : 0;
  const int login = login_;
  HttpConnector::main().sendRequest(
      PacketUtil::createWithInt(Ids::GENERAL_GET_RECENT_USERPROFILES, REQUEST_RECENT_CHAT_AND_MET),
      bind([this, login](const Value& answer) {
        if (login != login_) return;
        loadChatGuildInfoList(bind([this, login, answer](const RecordList<ChatGuildInfo>&) {
          if (login != login_) return;
          book_.setup(*this, answer, myEncodedUid_);
          recentMetDirty_ = false;
          Engine::unlockTouchInput(OwnerKey(this));
        }));
      }));
}

std::string ChatManager::keyOf(int type, std::int32_t target) {
  return (type == MessageData::TYPE_FRIEND ? "u" : "g") + std::to_string(target);
}

void ChatManager::setNumNewMessages(const IntList& rooms, const IntList& persons) {
  // A login's counts replace those of the last.
  numNotificationTable_.clear();
  numAllNotice_ = 0;
  const auto set = [this](const std::string& key, int count) {
    numNotificationTable_[key] = count;
    // The server's counts may be anything: their sum stops at the largest.
    if (count > 0) numAllNotice_ = count > INT_MAX - numAllNotice_ ? INT_MAX : numAllNotice_ + count;
  };
  if (!rooms.isNull() && UserDataWrapper::data()) {
    const std::int32_t guild = UserDataWrapper::guildPart().getGuildID();
    if (guild >= 0 && rooms.hasIndex(0)) {
      Logger::debug("setNumNewMessages roomNumNotifications[0]:{}", rooms[0]);
      set(keyOf(MessageData::TYPE_GUILD_MEMBERS, guild), rooms[0]);
    }
    const IntList& slots = UserDataWrapper::wrapper().getJoinedChatGuildIds();
    for (int slot = 0; slot < slots.size(); ++slot) {
      if (slots[slot] < 0 || !rooms.hasIndex(slot + 1)) continue;
      Logger::debug("setNumNewMessages roomNumNotifications[{}]:{}", slot + 1, rooms[slot + 1]);
      set(keyOf(MessageData::TYPE_CHANNEL_MEMBERS, slots[slot]), rooms[slot + 1]);
    }
  }
  for (int i = 0; i + 1 < persons.size(); i += 2) {
    Logger::debug("setNumNewMessages personNumNotifications[{}]:{}", i + 1, persons[i + 1]);
    set(keyOf(MessageData::TYPE_FRIEND, persons[i]), persons[i + 1]);
  }
}

// Counters

void ChatManager::addUpdateNoticeEventListener(Callback<void(int)> callback) {
  noticeListeners_.push_back(std::move(callback));
}

void ChatManager::addBookIconUpdateListener(Action callback) {
  iconListeners_.push_back(std::move(callback));
}

void ChatManager::addNotice(int type, std::int32_t target) {
  int& count = numNotificationTable_[keyOf(type, target)];
  if (count < INT_MAX) ++count;
  if (numAllNotice_ < INT_MAX) ++numAllNotice_;
}

bool ChatManager::resetNotice(int type, std::int32_t target) {
  const auto found = numNotificationTable_.find(keyOf(type, target));
  if (found == numNotificationTable_.end() || found->second == 0) return false;
  numAllNotice_ = std::max(0, numAllNotice_ - std::max(0, found->second));
  found->second = 0;
  for (const auto& listener : std::vector(noticeListeners_)) listener(numAllNotice_);
  return true;
}

int ChatManager::getNumNewMessage(int type, std::int32_t target) const {
  const auto found = numNotificationTable_.find(keyOf(type, target));
  return found == numNotificationTable_.end() ? 0 : found->second;
}

// Book icons

std::int32_t ChatManager::getBookIdAtTarget(std::int32_t target) const {
  if (target == myEncodedUid_) {
    const Ref<BookData> leader = UserDataWrapper::data() ? UserDataWrapper::wrapper().getCurrentLeaderBook() : nullptr;
    return leader ? leader->bookId : 0;
  }
  const auto found = charaIconIdTable_.find(target);
  return found == charaIconIdTable_.end() ? 0 : found->second.id;
}

void ChatManager::updateBookId(std::int32_t target, std::int32_t bookId, std::int32_t time) {
  if (target == myEncodedUid_) return;
  const auto found = charaIconIdTable_.find(target);
  if (found == charaIconIdTable_.end()) {
    charaIconIdTable_[target] = {bookId, time};
    return;
  }
  if (found->second.id == bookId || found->second.time >= time) return;
  found->second = {bookId, time};
  charaIconUpdateDirty_ = true;
}

void ChatManager::sendIconUpdate() {
  for (const auto& listener : std::vector(iconListeners_)) listener();
}

// Rooms

void ChatManager::loadChatGuildInfoList(Callback<void(const RecordList<ChatGuildInfo>&)> callback) {
  if (roomListLoaded_) {
    if (callback) callback(chatGuildInfos_);
    return;
  }
  HttpConnector::main().sendRequest(PacketUtil::create(Ids::GENERAL_GET_CHAT_ROOM_LIST),
                                    bind([this, callback](const Value& answer) {
                                      if (!roomListLoaded_) {
                                        chatGuildInfos_ = answer.getOr(0).records<ChatGuildInfo>();
                                        roomListLoaded_ = true;
                                      }
                                      if (callback) callback(chatGuildInfos_);
                                    }));
}

Ref<ChatGuildInfo> ChatManager::getChatGuildInfo(std::int32_t id) const {
  if (id < 0) return nullptr;
  for (const Ref<ChatGuildInfo>& room : chatGuildInfos_)
    if (room && room->id == id) return room;
  return nullptr;
}

// Opening and closing

void ChatManager::show() {
  ensureDialogs();
  currentMode_ = MODE_ADDRERSS_UI;
  const auto open = [this] {
    book_.update(*this);
    showAddressListScene();
    sendIconUpdate();
  };
  // The friends group is built from the player's friend list, which is stale once another player has accepted or
  // removed a friendship since it was loaded: it is loaded again first. So is the guild, which its leader may have
  // removed the player from, or broken up, since it was loaded.
  Engine::lockTouchInput(OwnerKey(this));
  const auto loaded = [this, open] {
    if (roomListLoaded_) {
      Engine::unlockTouchInput(OwnerKey(this));
      return open();
    }
    loadChatGuildInfoList(bind([this, open](const RecordList<ChatGuildInfo>&) {
      open();
      recentMetDirty_ = false;
      Engine::unlockTouchInput(OwnerKey(this));
    }));
  };
  FriendDataManager::reloadFollowersIfDue(bind([this, loaded] { reloadGuild(bind(loaded)); }));
}

void ChatManager::reloadGuild(Action next) {
  // Only the player's own join puts the player in a guild, and that join is in the model already.
  if (GameSetting::hasScreeningFlag(ScreeningDef::FLAG_GUILD_DISABLED) ||
      !UserDataWrapper::guildPart().isAffiliationGuild())
    return next();
  OwnGuild::reload(std::move(next));
}

void ChatManager::showAddressListScene() {
  book_.update(*this);
  currentMode_ = MODE_ADDRERSS_UI;
  if (thread_ && Engine::containsSceneContainer(*thread_)) {
    Engine::popScene(thread_);
  } else if (addressList_) {
    Engine::pushScene(addressList_);
  } else {
    Engine::hideLoadingForce(true);
    MessageDialog::show(
        MessageDialog::TYPE_MESSAGE,
        StringUtil::format(GameSetting::getUIText("absent.here"), GameSetting::getUIText("absent.chat")),
        bindStatic([] {}));
  }
  currentTarget_ = NONE_TARGET;
}

void ChatManager::showMessageListScene(const Ref<AddressData>& address) {
  if (!address) return;
  ensureDialogs();
  currentAddressData_ = address;
  currentTarget_ = address->getAddress();
  currentMode_ = MODE_MESSAGE_UI;
  // A thread that holds nothing, as one that was emptied when its row got another room, pages from the newest again.
  if (address->messageCount() == 0) store_->reset(address->getMessageType(), address->getAddress());
  if (threadView_) threadView_->updateData(address);
  // The dialog lives for the run: a listener of an earlier opening whose event never came would tell the server of
  // the wrong conversation now, so each opening takes it off first.
  if (thread_ && pendingChecked_) thread_->removeEventListener(SceneEvents::ADDED_SCENE_TO_CONTAINER, pendingChecked_);
  pendingChecked_ = nullptr;
  if (resetNotice(address->getMessageType(), address->getAddress()) && thread_) {
    pendingChecked_ = bindStatic(
        [address](Event&) { tellRead(address->getMessageType(), address->getAddress(), address->getNewestSeq()); });
    thread_->addEventListenerOnce(SceneEvents::ADDED_SCENE_TO_CONTAINER, pendingChecked_);
  }
  if (thread_) Engine::pushScene(thread_);
}

void ChatManager::hide(Action callback) {
  const OwnerKey key(this);
  Engine::lockTouchInput(key);
  const auto finish = [this, callback] {
    if (addressList_) Engine::popScene(addressList_);
    if (callback) callback();
    Engine::unlockTouchInput(OwnerKey(this));
  };
  if (!addressListView_) return finish();
  addressListView_->playHide(bind(finish));
}

void ChatManager::gotoGuildScene() {
  hide(bindStatic(
      [] { Hub::get().sendChangeState(Ids::GENERAL_ENTER_GUILD, bindStatic([] { Navigator::get().toGuild(); })); }));
}

// Messages

void ChatManager::sendMessage(const std::string& text, Callback<void(bool)> callback) {
  if (!currentAddressData_) return;
  SoundManager::playEffect("message_send");
  store_->sendMessage(text, currentAddressData_->getMessageType(), IntList{currentAddressData_->getAddress()},
                      std::move(callback));
}

void ChatManager::getMessages(bool isGetMore, Action callback) {
  if (!currentAddressData_) {
    if (callback) callback();
    return;
  }
  const Ref<AddressData> asked = currentAddressData_;
  if (inGetMessages_) {
    // A pull on the same conversation while it loads ends at once; another conversation waits its turn.
    if (!isGetMore) {
      waitingFetch_ = bind([this, isGetMore, callback] { getMessages(isGetMore, callback); });
      return;
    }
    if (threadView_) threadView_->deactiveTopPullView();
    if (callback) callback();
    return;
  }
  inGetMessages_ = true;
  const int login = login_;
  store_->getMessages(asked->getMessageType(), bind([this, isGetMore, callback, asked, login](const MessageList& got) {
                        if (login != login_) return;
                        afterFetch(got, isGetMore, callback, asked);
                      }),
                      asked->getAddress());
}

void ChatManager::afterFetch(const MessageList& messages, bool isGetMore, const Action& callback,
                             const Ref<AddressData>& asked) {
  inGetMessages_ = false;
  for (const Ref<LocalMessageData>& message : messages) {
    book_.addMessage(message);
    updateBookId(message->sender, message->bookId, message->receivedSecs);
  }
  if (threadView_ && asked == currentAddressData_) {
    threadView_->validate(asked->getMessageType(), isGetMore,
                          messages.size() < static_cast<std::size_t>(MessageDataManager::MAX_NUM_REQUEST));
    threadView_->deactiveTopPullView();
  }
  if (callback) callback();
  if (charaIconUpdateDirty_) {
    charaIconUpdateDirty_ = false;
    sendIconUpdate();
  }
  book_.update(*this);
  if (waitingFetch_) std::exchange(waitingFetch_, {})();
}

void ChatManager::tellRead(int type, std::int32_t target, const IntList& seq) {
  auto checked = make<CheckedMessageInfo>();
  checked->seq = seq;
  checked->type = type;
  checked->target = target;
  HttpConnector::main().sendRequest(PacketUtil::createWithObject(Ids::GENERAL_CHECKED_MESSAGE, Value(checked)));
}

bool ChatManager::threadIsOpen() const {
  return thread_ && currentMode_ == MODE_MESSAGE_UI && Engine::containsSceneContainer(*thread_);
}

void ChatManager::receivedMessage(const Ref<LocalMessageData>& message) {
  updateBookId(message->sender, message->bookId, message->receivedSecs);
  book_.receivedMessage(message);
  const bool mine = message->sender == myEncodedUid_;
  const auto notice = [this](int type, std::int32_t target) {
    addNotice(type, target);
    for (const auto& listener : std::vector(noticeListeners_)) listener(numAllNotice_);
  };
  if (message->type == MessageData::TYPE_GUILD_MEMBERS || message->type == MessageData::TYPE_CHANNEL_MEMBERS) {
    if (threadIsOpen() && currentTarget_ == message->groupId && currentAddressData_ &&
        currentAddressData_->getMessageType() == message->type) {
      if (threadView_) threadView_->receivedMessage(message);
      // Read as it came: the next login must not count it as new.
      if (!mine) tellRead(message->type, message->groupId, message->seq);
    } else if (!mine) {
      notice(message->type, message->groupId);
    }
  } else if (message->type == MessageData::TYPE_FRIEND) {
    const bool ofOpenThread =
        threadIsOpen() && currentAddressData_ && currentAddressData_->getMessageType() == MessageData::TYPE_FRIEND &&
        (currentTarget_ == message->sender || (!message->receivers.empty() && currentTarget_ == message->receivers[0]));
    if (ofOpenThread) {
      if (threadView_) threadView_->receivedMessage(message);
      if (!mine) tellRead(MessageData::TYPE_FRIEND, currentTarget_, message->seq);
    } else if (!mine) {
      notice(MessageData::TYPE_FRIEND, message->sender);
    }
  }
  if (charaIconUpdateDirty_) {
    charaIconUpdateDirty_ = false;
    sendIconUpdate();
  }
  book_.addRecentChat(message);
  book_.update(*this);
}

// Profiles

void ChatManager::showUserProfile(std::int32_t encodedUid) {
  Ref<UserProfileData> profile = UserDataWrapper::friendPart().getProfile(encodedUid);
  if (!profile) profile = book_.getRecentUserProfile(encodedUid);
  if (!profile) return;
  userProfileDialog_ = Navigator::get().showUserProfile(
      profile, bind([this](const std::string& action, const Ref<UserProfileData>& chosen) {
        FriendDataManager::processItemEventHandler(
            action, chosen, bind([this](const Ref<UserProfileData>& confirmed, bool apply) {
              const OwnerKey key = addressList_ ? OwnerKey(addressList_.get()) : OwnerKey(this);
              Engine::lockTouchInput(key);
              // The lock goes whatever the server says; the dialog follows only an accepted change. With the friend
              // screen on the stack the change goes through it, so that its board and lists follow too. The friends
              // group under the profile follows as well, so that a friend removed here is gone when it closes.
              const Action applied = bindStatic([this, key, dialog = userProfileDialog_] {
                Engine::unlockTouchInput(key);
                book_.update(*this);
                const auto shown = dialog.lock().as<UserProfileDialog2>();
                if (shown && !shown->isDisposed()) shown->refresh();
              });
              const Action refused = bindStatic([key] { Engine::unlockTouchInput(key); });
              if (!Navigator::get().sendFollowThroughFriendScreen(confirmed, apply, applied, refused)) {
                FriendDataManager::processFriendRequest(confirmed, apply, applied, refused);
              }
            }),
            bind([this] {
              if (const auto shown = userProfileDialog_.lock().as<UserProfileDialog2>()) shown->refresh();
            }));
      }));
}

}  // namespace vyx
