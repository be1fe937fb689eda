#pragma once

#include <string>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "protocol/Value.h"
#include "scene/friend/FriendBoardUI.h"
#include "sorv/text/ColorTextField.h"
#include "ui/social/FriendMenuButton.h"
#include "ui/social/LeaderIconAtlas.h"
#include "ui/social/UserProfileDialog2.h"

namespace vyx {

class FriendListDialog;

/// The friends screen: the player's friend board, the lists of requests sent and received, the search, and a panel for
/// the tapped slot. Every change of a follow made here or in its dialogs passes through it, so that all of them follow.
class FriendScene : public BaseScene {
public:
  FriendScene();

  /// A row's or the profile's action.
  void processItemEventHandler(const std::string& type, const Ref<UserProfileData>& profile);
  /// Follows (`apply`) or unfollows, then updates the board and the open dialogs and calls `callback`. A refused change
  /// calls `onRefused` alone.
  void processFriendRequest(const Ref<UserProfileData>& profile, bool apply, Action callback = {},
                            Action onRefused = {});
  /// `processItemEventHandler` as a profile dialog's callback.
  UserProfileDialog2::ActionCallback itemHandler();
  void addFriendBoard(const Ref<UserProfileData>& profile);
  void refresh();

  void loadBookIconList(const Ref<TaskQueue>& queue, const RecordList<UserProfileData>& profiles);
  Ref<Texture> getIcon(std::string_view name) const { return icons_->getIcon(name); }
  const Ref<LeaderIconAtlas>& iconAtlas() const { return icons_; }

  void changeFriendInfo(const Ref<UserProfileData>& profile, int slot);
  void visibleFriendInfo(bool visible);

  const Ref<FriendBoardUI>& board() const { return friendBoard_; }

  /// The dialogs opened over the screen, while the scene stack holds them: a closed one goes at once, with its list.
  Weak<FriendListDialog> friendListDialog;
  Weak<UserProfileDialog2> userProfileDialog;

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void transitionOpenFinished() override;
  void onDispose() override;

private:
  void loadFollowers(const Action& next);
  void loadBoard(const Action& next);
  void loadBookIcons(const Ref<TaskQueue>& queue);
  void bindLayout(const Ref<BuiltLayout>& layout);
  void openSearch();
  void showProfile();
  void setText(std::string_view name, const std::string& text);
  void writeDeviceCache();
  /// The board, the open dialogs and the counts after a follow state changed; `removed` empties the player's slot.
  void showFollowChange(const Ref<UserProfileData>& profile, bool removed);

  FriendPart& friendPart_;
  Ref<FriendBoardUI> friendBoard_;
  Ref<LeaderIconAtlas> icons_ = make<LeaderIconAtlas>();
  Ref<UserProfileData> selectedUserProfileData_;
  int abilityID_ = 0;

  Ref<FriendMenuButton> applying_;
  Ref<FriendMenuButton> pending_;
  Ref<FriendMenuButton> search_;
  Ref<Sprite> info_;
  StringMap<Ref<ColorTextField>> infoTexts_;
  Ref<Image> infoIcon_;
  Ref<DisplayObject> profileButton_;
  Ref<DisplayObject> checkButton_;
  bool searching_ = false;
  bool infoHiding_ = false;
};

}  // namespace vyx
