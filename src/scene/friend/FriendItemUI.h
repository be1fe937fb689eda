#pragma once

#include "platform/display/Image.h"
#include "protocol/records/PlayerRecords.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

/// What a row of the friend lists shows.
struct FriendListItem {
  Ref<UserProfileData> profileData;
  int listMode = 0;
  Ref<Texture> leaderBookIcon;
};

/// One row of the friend lists: a player with the follow actions that fit the follow state, or a friend's board data.
class FriendItemUI : public Object {
public:
  using EventCallback = Callback<void(const std::string&)>;

  static constexpr int LIST_MODE_FRIEND = 2;

  FriendItemUI(Ref<DisplayObject> rowSprite, EventCallback callback);

  void updateData(const FriendListItem* item);
  const Ref<UserProfileData>& profile() const { return profile_; }
  /// The row's own button.
  const Ref<ContainerButton>& button() const { return button_; }

protected:
  void onDispose() override;

private:
  Ref<ColorTextField> text(std::string_view name) const;
  void showButton(std::string_view name, bool shown);

  Ref<DisplayObject> row_;
  Ref<ContainerButton> button_;
  EventCallback callback_;
  Ref<UserProfileData> profile_;
  int listMode_ = 0;
};

}  // namespace vyx
