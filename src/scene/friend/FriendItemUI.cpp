/*
 * Shows one player as a row of a friend list and reports its taps to one callback as named events.
 * The listeners are bound once, in the constructor, while the contents can be replaced again and
 * again through `updateData`. A tap on the row looks up the list mode at that moment, so a reused
 * row answers for the item it was last given.
 */
#include "scene/friend/FriendItemUI.h"

#include "base/TimeZoneUtil.h"
#include "data/PlainText.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "ui/social/ElapsedTime.h"

namespace vyx {
namespace {

struct RowAction {
  std::string_view button;
  std::string_view event;
};
// An entry here gets its listener in the constructor, but whether its button shows is decided in
// `updateData`, which needs a line for it as well.
constexpr auto ACTIONS = std::to_array<RowAction>({
    {"btn_approve", "approve"},
    {"btn_reject", "reject"},
    {"btn_request_cancel", "request_cancel"},
    {"btn_request", "request"},
});

}  // namespace

FriendItemUI::FriendItemUI(Ref<DisplayObject> rowSprite, EventCallback callback)
    : row_(std::move(rowSprite)), callback_(std::move(callback)) {
  button_ = row_.as<ContainerButton>();
  // The given sprite may be the button itself or hold it under the name "row"; later lookups start
  // from the button in both cases.
  if (!button_) button_ = DisplayTreeUtil::get<ContainerButton>(*row_, "row");
  button_->setTouchMovedCancel(true);
  button_->addEventListener(Event::TRIGGERED, bind([this](Event& event) {
                              // Events that bubble up from a button inside the row are not taps on
                              // the row.
                              if (event.target() != button_.get()) return;
                              event.stopPropagation();
                              callback_(listMode_ == LIST_MODE_FRIEND ? "add_board" : "status_info");
                            }));
  for (const auto& [name, type] : ACTIONS) {
    const auto action = DisplayTreeUtil::get<ContainerButton>(*button_, name);
    action->setStopPropagation(true);
    action->addEventListener(Event::TRIGGERED, bind([this, type = std::string(type)](Event& event) {
                               event.stopPropagation();
                               callback_(type);
                             }));
  }
}

Ref<ColorTextField> FriendItemUI::text(std::string_view name) const {
  return DisplayTreeUtil::get<ColorTextField>(*button_, name);
}

// Visibility and touch change together, so a button that is not on show takes no tap.
void FriendItemUI::showButton(std::string_view name, bool shown) {
  const auto button = DisplayTreeUtil::get(*button_, name);
  button->setVisible(shown);
  button->setTouchable(shown);
}

void FriendItemUI::updateData(const FriendListItem* item) {
  // Without a profile the texts, pictures and list mode stay as the last item left them.
  if (!item || !item->profileData) {
    profile_ = nullptr;
    return;
  }
  profile_ = item->profileData;
  listMode_ = item->listMode;
  const UserProfileData& profile = *profile_;
  // Taken once, so that both elapsed times are counted from the same moment.
  const std::int32_t now = TimeZoneUtil::epochMillisToOffsetSecs();
  text("player_name")->setText(plainText(profile.playerName));
  text("comment")->setText(plainText(VyxUtil::getProfileComment(profile)));
  text("lastplay_value")->setText(ElapsedTime::convertTimeText(now, profile.lastPlaySecs));
  const auto icon = DisplayTreeUtil::get<Image>(*button_, "icon");
  // Hidden when there is no texture, or a reused row would show the former player's book.
  icon->setVisible(static_cast<bool>(item->leaderBookIcon));
  if (item->leaderBookIcon) icon->setTexture(item->leaderBookIcon);

  // A request sent can be cancelled, one received can be approved or rejected, and mutual friends
  // get none of the four buttons. Any other state offers a new request.
  const std::int32_t state = profile.followState;
  const bool sent = state == UserProfileData::FOLLOWSTATE_FOLLOW;
  const bool received = state == UserProfileData::FOLLOWSTATE_FOLLOWER;
  const bool mutual = state == UserProfileData::FOLLOWSTATE_FOLLOW_MUTUAL;
  DisplayTreeUtil::get(*button_, "lastplay_container")->setVisible(true);
  DisplayTreeUtil::get(*button_, "request_time_container")->setVisible(sent || received);
  text("request_time_value")->setText(ElapsedTime::convertTimeText(now, profile.followRequestSecs));
  showButton("btn_request_cancel", sent);
  showButton("btn_approve", received);
  showButton("btn_reject", received);
  showButton("btn_request", !sent && !received && !mutual);

  const auto info = DisplayTreeUtil::get(*button_, "infoSprite");
  info->setVisible(mutual);
  // The rest is inside the info sprite, which is hidden for those who are not mutual friends.
  if (!mutual) return;
  // A friend may have no cell yet; level and play count then read 0.
  const Ref<BoardData> cell = UserDataWrapper::friendPart().getFriendData(profile.encodedUid);
  DisplayTreeUtil::get<ColorTextField>(*info, "friendname")->setText(plainText(profile.playerName));
  const auto friendIcon = DisplayTreeUtil::get<Image>(*info, "friendicon");
  friendIcon->setVisible(static_cast<bool>(item->leaderBookIcon));
  if (item->leaderBookIcon) friendIcon->setTexture(item->leaderBookIcon);
  DisplayTreeUtil::get<ColorTextField>(*info, "friendLevel")
      ->setText(std::to_string(cell ? VyxUtil::getFriendLevel(cell) : 0));
  DisplayTreeUtil::get<ColorTextField>(*info, "playnum")->setText(std::to_string(cell ? cell->playCount : 0));
  // Jobs 0 to 3 fill the fields "rankLevel0" to "rankLevel3".
  for (int job = 0; job < 4; ++job) {
    DisplayTreeUtil::get<ColorTextField>(*info, "rankLevel" + std::to_string(job))
        ->setText(std::to_string(VyxUtil::getJobRank(profile, job)));
  }
}

void FriendItemUI::onDispose() {
  // The fields are looked up by name below the button, so they must still be in its tree at this
  // point.
  for (const char* name : {"player_name", "comment", "lastplay_value", "request_time_value"}) text(name)->dispose();
  Object::onDispose();
}

}  // namespace vyx
