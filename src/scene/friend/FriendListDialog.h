#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "layout/SpriteExtractor.h"
#include "platform/controls/list/List.h"
#include "protocol/records/PlayerRecords.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

class FriendScene;
class ToggleGroup;

/// The friend screen's lists in one dialog: the requests sent, those received, the friends to set on the board, and
/// the recommended players with a search by name or id. Rows act through the friend screen, which sends.
class FriendListDialog : public BaseScene {
public:
  static constexpr int LIST_MODE_REQUEST = 0;
  static constexpr int LIST_MODE_PENDDING = 1;
  static constexpr int LIST_MODE_FRIEND = 2;
  static constexpr int LIST_MODE_SEARCH = 3;
  static constexpr int SELECT_RECOMMEND = 0;
  static constexpr int SELECT_NAME = 1;
  static constexpr int SELECT_UID = 2;
  static constexpr std::string_view EVENT_ADD_BOARD = "add_board";
  static constexpr std::string_view EVENT_STATUS_INFO = "status_info";

  static Ref<FriendListDialog> showApplyings(FriendScene& parent, const RecordList<UserProfileData>& list);
  static Ref<FriendListDialog> showPenddings(FriendScene& parent, const RecordList<UserProfileData>& list);
  static Ref<FriendListDialog> showFriends(FriendScene& parent, const RecordList<UserProfileData>& list, int abilityID);
  static Ref<FriendListDialog> showSearch(FriendScene& parent, const RecordList<UserProfileData>& list);

  FriendListDialog(FriendScene& parent, int listMode, const RecordList<UserProfileData>& list, int abilityID = 0);

  void setupList();
  /// A follow change made on another record of the same player, such as the friend model's own that the profile
  /// dialog shows, reaches the rows too: a search answer holds records of its own.
  void takeFollowState(const UserProfileData& changed);
  void processCloseDialog();
  void processItemEventHandler(const std::string& type, const Ref<UserProfileData>& profile);

  int listMode() const { return listMode_; }
  const RecordList<UserProfileData>& shownList() const { return dataList_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  static Ref<FriendListDialog> push(const Ref<FriendListDialog>& dialog);
  void bindLayout(const Ref<BuiltLayout>& layout);
  void takeTheTabsRoom(const DisplayObject& tabs, const DisplayObject& panel);
  void selectTab(int tab);

  FriendScene& parent_;
  int listMode_;
  int abilityID_;
  RecordList<UserProfileData> dataList_;
  RecordList<UserProfileData> prefriendlist_;
  Ref<SpriteExtractor> row_;
  Ref<TaskQueue> rowQueue_ = make<TaskQueue>();
  Ref<Sprite> root_;
  Ref<List> list_;
  Ref<DisplayObject> info_;
  Ref<ColorTextField> message_;
  Ref<ToggleGroup> tabs_;
  bool closing_ = false;
};

}  // namespace vyx
