#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "layout/SpriteExtractor.h"
#include "ui/chat/ChatManager.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class GroupedList;
class InputPanel;
class Quad;

/// One conversation: its messages under their dates, oldest first, with older pages pulled in at the top and the
/// player's own messages on the right. Built once and used again for every conversation that the controller gives it.
class ChatMessageListDialog : public BaseScene, public ChatThreadView {
public:
  explicit ChatMessageListDialog(IChatControl& control);

  /// The row layouts, built once right after the dialog.
  void setupExtractor();

  void updateData(const Ref<AddressData>& address) override;
  void validate(int type, bool isGetMore, bool emptiedMoreOldMessage) override;
  void deactiveTopPullView() override;
  void receivedMessage(const Ref<LocalMessageData>& message) override;

  const Ref<GroupedList>& list() const { return list_; }
  bool hasPullView() const;
  InputPanel* inputPanel() const { return inputPanel_.get(); }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void setupProgressForPermanent(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  void bindLayout(const Ref<BuiltLayout>& layout);
  void setupList();
  void fetchFirstPage(const ProgressCallback& onProgress);
  void scrollToNewest();
  void back();
  void refreshCollection();

  IChatControl& control_;
  Ref<TaskQueue> rowQueue_ = make<TaskQueue>();
  Ref<SpriteExtractor> messageRows_;
  Ref<SpriteExtractor> dateRows_;
  Ref<Sprite> base_;
  Ref<ColorTextField> title_;
  Ref<DisplayObject> remark_;
  Ref<GroupedList> list_;
  Ref<Quad> pullView_;
  Ref<InputPanel> inputPanel_;
  Ref<AddressData> address_;
  Ref<HierarchicalCollection> messages_ = make<HierarchicalCollection>();
  int messageType_ = 0;
  std::int32_t target_ = 0;
};

}  // namespace vyx
