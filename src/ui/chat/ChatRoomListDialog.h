#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "layout/SpriteExtractor.h"
#include "protocol/records/SocialRecords.h"

namespace vyx {

class IChatControl;
class List;

/// The public reading rooms, with a mark on those that the player is in. A tap on another asks, joins it into a slot
/// and reports the slot and the room; the back button reports (-2, null). Either way it pops itself.
class ChatRoomListDialog : public BaseScene {
public:
  using Result = Callback<void(int, const Ref<ChatGuildInfo>&)>;
  static constexpr int CLOSED = -2;

  /// `editIndex` is the slot to fill, or -1 for the first free one.
  static Ref<ChatRoomListDialog> show(IChatControl& control, int editIndex, const RecordList<ChatGuildInfo>& roomList,
                                      Result callback);

  ChatRoomListDialog(IChatControl& control, int editIndex, const RecordList<ChatGuildInfo>& roomList, Result callback);

  void processItemPressEvent(const Ref<ChatGuildInfo>& room);

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void onDispose() override;

private:
  void bindLayout(const Ref<BuiltLayout>& layout);
  void sendRequestJoinChatChannel(int slot, const Ref<ChatGuildInfo>& room);
  void processResultDialog(const std::string& message, int index, const Ref<ChatGuildInfo>& info);
  void finish(int index, const Ref<ChatGuildInfo>& room);

  IChatControl* control_;
  int editChatIndex_;
  RecordList<ChatGuildInfo> roomList_;
  Result callback_;
  Ref<TaskQueue> rowQueue_ = make<TaskQueue>();
  Ref<SpriteExtractor> rows_;
  Ref<Sprite> base_;
  Ref<List> list_;
  bool finished_ = false;
};

}  // namespace vyx
