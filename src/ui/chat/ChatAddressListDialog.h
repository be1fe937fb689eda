#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "layout/SpriteExtractor.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/ChatRows.h"

namespace vyx {

class Image;
class List;
class ColorTextField;
class ToggleGroup;

/// The chat's first screen: every conversation in its groups, the recent chats and the players met lately, on three
/// pages that a swipe or a tab turns. It is built once and kept; the controller pushes and pops it.
class ChatAddressListDialog : public BaseScene, public ChatAddressListView {
public:
  static constexpr int ADDRESS_LIST = 0;
  static constexpr int RECENT_CHAT_LIST = 1;
  static constexpr int RECENT_MET_LIST = 2;

  explicit ChatAddressListDialog(IChatControl& control);

  void playHide(Action done) override;
  /// Lets go of the backdrop, which the next opening loads again: kept, it would lie in memory through every screen.
  void removedFromStack() override;
  int currentState() const { return currentState_; }
  void processChangeList(int next);
  void processItemTiggerEvent(const ChatRow::Tap& tap);

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void setupProgressForPermanent(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  void bindLayout(const Ref<BuiltLayout>& layout);
  void setupPager();
  void onTab(int index);
  void openRoomPicker(const Ref<AddressData>& address);
  void openThread(const Ref<AddressData>& address, const std::string& key);
  void processLeaveChatRoom(const Ref<AddressData>& address);
  void onRefreshed(Event& event);
  void playBack(const char* tween);

  IChatControl& control_;
  Ref<Image> backdrop_;
  std::string backdropName_;
  Ref<TaskQueue> rowQueue_ = make<TaskQueue>();
  Ref<SpriteExtractor> addressRows_;
  Ref<SpriteExtractor> recentRows_;
  Ref<SpriteExtractor> headers_;
  Ref<Sprite> sprite_;
  Ref<List> pager_;
  Ref<ColorTextField> title_;
  Ref<ToggleGroup> tabs_;
  int currentState_ = ADDRESS_LIST;
  bool popedRoomDialog_ = false;
  bool popedMessageDialog_ = false;
};

}  // namespace vyx
