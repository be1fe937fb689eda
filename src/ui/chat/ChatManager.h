#pragma once

#include <map>
#include <string>

#include <vector>

#include "base/Object.h"
#include "ui/Chat.h"
#include "ui/chat/ChatAddressDataManager.h"
#include "ui/chat/IChatControl.h"
#include "ui/chat/MessageDataManager.h"

namespace vyx {

class BaseScene;

/// What the chat's two dialogs do for the controller.
class ChatThreadView {
public:
  virtual ~ChatThreadView() = default;
  virtual void updateData(const Ref<AddressData>& address) = 0;
  virtual void validate(int type, bool isGetMore, bool emptiedMoreOldMessage) = 0;
  virtual void deactiveTopPullView() = 0;
  virtual void receivedMessage(const Ref<LocalMessageData>& message) = 0;
};

class ChatAddressListView {
public:
  virtual ~ChatAddressListView() = default;
  /// Plays the closing tween, then calls back.
  virtual void playHide(Action done) = 0;
};

/// The one chat controller: the message store, the address book, the unread counts and the book icons of the players
/// who write. The rest of the game reaches it through `Chat`; its dialogs through `IChatControl`.
class ChatManager : public Object, public Chat, public IChatControl {
public:
  static constexpr std::string_view UPDATE_NOTICE_EVENT = "updateNoticeEvent";
  static constexpr std::string_view BOOK_ICON_UPDATE_REQUEST = "bookIconUpdateRequest";
  static constexpr std::int32_t NONE_TARGET = -2;
  static constexpr int MODE_ADDRERSS_UI = 1;
  static constexpr int MODE_MESSAGE_UI = 2;
  static constexpr std::int32_t REQUEST_GET_RECENT_MET_USER = 1;
  static constexpr std::int32_t REQUEST_GET_RECENT_CHAT_USER = 2;
  static constexpr std::int32_t REQUEST_RECENT_CHAT_AND_MET = 3;

  ChatManager();

  /// Makes the controller once and installs it as `Chat`.
  static ChatManager& createSingleton();
  static bool exists();
  static ChatManager& instance();

  // Chat
  void connectAndSetNumNewMessages(const IntList& rooms, const IntList& persons) override;
  void notifyRecentMetUpdate() override { recentMetDirty_ = true; }
  void show() override;
  int getNumAllNotice() const override { return numAllNotice_; }
  void addUpdateNoticeEventListener(Callback<void(int)> callback) override;

  // IChatControl
  void sendMessage(const std::string& text, Callback<void(bool)> callback) override;
  void getMessages(bool isGetMore = false, Action callback = {}) override;
  bool isRecentMetUpdatable() const override { return recentMetDirty_; }
  void showMessageListScene(const Ref<AddressData>& address) override;
  void showAddressListScene() override;
  void hide(Action callback = {}) override;
  void gotoGuildScene() override;
  void loadChatGuildInfoList(Callback<void(const RecordList<ChatGuildInfo>&)> callback) override;
  Ref<ChatGuildInfo> getChatGuildInfo(std::int32_t id) const override;
  int getNumNewMessage(int type, std::int32_t target) const override;
  std::int32_t getBookIdAtTarget(std::int32_t target) const override;
  void updateBookId(std::int32_t target, std::int32_t bookId, std::int32_t time) override;
  void addBookIconUpdateListener(Action callback);
  HierarchicalCollection& getAddresses() override { return book_.getAddresses(); }
  void updateAddress() override { book_.updateAddress(); }
  ListCollection& getRecentChatCollection() override { return book_.getRecentChatCollection(); }
  ListCollection& getRecentMetCollection() override { return book_.getRecentMetCollection(); }
  Ref<UserProfileData> getRecentUserProfile(std::int32_t encodedUid) const override {
    return book_.getRecentUserProfile(encodedUid);
  }
  void showUserProfile(std::int32_t encodedUid) override;

  /// The two dialogs, once they exist; without them the chat keeps its data but shows nothing.
  void setDialogs(const Ref<BaseScene>& addressList, ChatAddressListView* addressListView, const Ref<BaseScene>& thread,
                  ChatThreadView* threadView);

  void setNumNewMessages(const IntList& rooms, const IntList& persons);
  void addNotice(int type, std::int32_t target);
  bool resetNotice(int type, std::int32_t target);
  /// The store's listener.
  void receivedMessage(const Ref<LocalMessageData>& message);

  MessageDataManager& store() { return *store_; }
  ChatAddressDataManager& book() { return book_; }
  int currentMode() const { return currentMode_; }
  std::int32_t currentTarget() const { return currentTarget_; }
  const Ref<AddressData>& currentAddress() const { return currentAddressData_; }
  bool inGetMessages() const { return inGetMessages_; }
  /// Null until the first login or opening.
  const Ref<BaseScene>& addressListDialog() const { return addressList_; }
  const Ref<BaseScene>& threadDialog() const { return thread_; }

private:
  static std::string keyOf(int type, std::int32_t target);
  void afterFetch(const MessageList& messages, bool isGetMore, const Action& callback, const Ref<AddressData>& asked);
  bool threadIsOpen() const;
  /// Loads the player's guild again, when the player is in one and guilds are on, then calls `next`.
  static void reloadGuild(Action next);
  /// Tells the server that the conversation has been read up to that line.
  static void tellRead(int type, std::int32_t target, const IntList& seq);
  void ensureDialogs();
  void sendIconUpdate();

  ChatAddressDataManager book_;
  Ref<MessageDataManager> store_;
  Ref<BaseScene> addressList_;
  Ref<BaseScene> thread_;
  /// The notice of having read the conversation last opened, sent once its thread has appeared.
  EventListener pendingChecked_;
  ChatThreadView* threadView_ = nullptr;
  ChatAddressListView* addressListView_ = nullptr;
  int currentMode_ = MODE_ADDRERSS_UI;
  Ref<AddressData> currentAddressData_;
  std::int32_t currentTarget_ = 0;
  bool inGetMessages_ = false;
  /// A fetch asked for while another runs; it follows when that one ends.
  Action waitingFetch_;
  std::int32_t myEncodedUid_ = 0;
  std::int32_t myUid_ = -1;
  std::map<std::string, int> numNotificationTable_;
  int numAllNotice_ = 0;
  RecordList<ChatGuildInfo> chatGuildInfos_;
  bool roomListLoaded_ = false;
  struct Icon {
    std::int32_t id;
    std::int32_t time;
  };
  std::map<std::int32_t, Icon> charaIconIdTable_;
  bool charaIconUpdateDirty_ = false;
  std::vector<Callback<void(int)>> noticeListeners_;
  std::vector<Action> iconListeners_;
  bool recentMetDirty_ = true;
  /// Raised by each login, so that what an earlier login asked for is dropped.
  int login_ = 0;
  bool makesDialogs_ = false;
  /// The profile dialog last opened from the chat, while the scene stack holds it: a closed one goes at once.
  Weak<BaseScene> userProfileDialog_;
};

}  // namespace vyx
