#pragma once

#include <string>

#include "base/Callback.h"
#include "protocol/records/SocialRecords.h"

namespace vyx {

class AddressData;
class HierarchicalCollection;
class ListCollection;

/// The chat controller as its dialogs and its address book see it.
class IChatControl {
public:
  virtual ~IChatControl() = default;

  virtual void sendMessage(const std::string& text, Callback<void(bool)> callback) = 0;
  virtual void getMessages(bool isGetMore = false, Action callback = {}) = 0;
  virtual bool isRecentMetUpdatable() const = 0;
  virtual void showMessageListScene(const Ref<AddressData>& address) = 0;
  virtual void showAddressListScene() = 0;
  virtual void hide(Action callback = {}) = 0;
  virtual void gotoGuildScene() = 0;
  virtual void loadChatGuildInfoList(Callback<void(const RecordList<ChatGuildInfo>&)> callback) = 0;
  /// Null for a channel that the room list does not hold, and while it is not loaded.
  virtual Ref<ChatGuildInfo> getChatGuildInfo(std::int32_t id) const = 0;
  virtual int getNumNewMessage(int type, std::int32_t target) const = 0;
  /// 0 for a player of whom no book is known.
  virtual std::int32_t getBookIdAtTarget(std::int32_t target) const = 0;
  virtual void updateBookId(std::int32_t target, std::int32_t bookId, std::int32_t time) = 0;
  virtual HierarchicalCollection& getAddresses() = 0;
  virtual void updateAddress() = 0;
  virtual ListCollection& getRecentChatCollection() = 0;
  virtual ListCollection& getRecentMetCollection() = 0;
  virtual Ref<UserProfileData> getRecentUserProfile(std::int32_t encodedUid) const = 0;
  virtual void showUserProfile(std::int32_t encodedUid) = 0;
};

}  // namespace vyx
