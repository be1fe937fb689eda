#pragma once

#include <vector>

#include "data/player/FriendPart.h"
#include "layout/SpriteExtractor.h"
#include "sorv/display/ContainerButton.h"
#include "ui/social/AbilityBoard.h"

namespace vyx {

class FriendScene;

/// The player's own friend board: the player in the middle, each placed friend on the slot that their cell names, and
/// the slot abilities around them. A tap on an empty slot offers the friends not yet placed; placing can grow the
/// board. The board's cells go to the server when it is disposed, if they changed.
class FriendBoardUI : public AbilityBoard {
public:
  static constexpr int OWNER_INDEX = 0;

  FriendBoardUI(FriendScene& scene, FriendPart& friendPart, Ref<UserProfileData> ownerProfile);

  void initData(FriendPart& friendPart, Ref<UserProfileData> ownerProfile);
  /// Builds the board in the screen's sprite; `finishCallback` once it stands.
  void setup(const Ref<Sprite>& display, Action finishCallback = {});

  /// Onto the selected slot.
  void addFriend(const Ref<UserProfileData>& profile);
  bool removeFriend(std::int32_t encodedUid);
  /// The markers of empty slots.
  void refresh();
  void setFriendItemScale(double scale);

  /// Puts the slots into the cells; true when the cells should be sent.
  bool syncFriendData();
  void sendFriendAbilityMap(Action callback = {});
  void processLvup(std::int32_t level);
  /// Builds the board again at the part's level, as a level-up does, in the sprite of the last build.
  void rebuild(Action finishCallback = {});
  /// The cells as the server keeps them: a JSON array, or "null" without a list.
  static std::string boardJson(const RecordList<BoardData>& cells);

  /// Null for an empty slot or one not shown.
  Ref<UserProfileData> playerAt(int slot) const;
  Ref<ContainerButton> buttonAt(int slot) const;
  int selectedSlot() const { return selected_ ? selected_->index() : -1; }

protected:
  void onDispose() override;

private:
  struct Slot {
    Ref<UserProfileData> player;
    Ref<ContainerButton> button;
    Ref<DisplayObject> marker;
  };

  void build();
  void registerSlot(int slot, const Ref<UserProfileData>& player);
  void fillSlot(int slot);
  void fillItem(ContainerButton& button, int slot, const Ref<UserProfileData>& player);
  void onSlotTap(int slot);
  void onBoardTap(Event& event);
  bool hasUnplaced() const;

  FriendScene& scene_;
  FriendPart* friendPart_ = nullptr;
  Ref<UserProfileData> owner_;
  Ref<Sprite> display_;
  Ref<Sprite> over_;
  Ref<SpriteExtractor> item_;
  std::vector<Slot> slots_;
  Ref<ContainerButton> selected_;
  std::int32_t level_ = 0;
  /// The cells as the device kept them when this visit began.
  RecordList<BoardData> lastVisit_;
  Action finished_;
  bool listening_ = false;
  bool building_ = false;
};

}  // namespace vyx
