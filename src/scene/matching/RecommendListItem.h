#pragma once

#include <array>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "protocol/records/QuestRecords.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

/// A member of a listed room: the icon of the leader book, shown once composed, and the deck level.
class RecommendMemberIcon : public Object {
public:
  explicit RecommendMemberIcon(Ref<Sprite> displaySprite);
  /// None hides the icon.
  void setup(const Ref<UserProfileData>& profile);

private:
  const Ref<Sprite> displaySprite_;
  const Ref<Image> bookImage_;
  const Ref<ColorTextField> levelText_;
  std::int32_t bookId_ = 0;
};

/// A row of a room list. It reports taps with its index, while it shows a room.
class RecommendListItem : public Object {
public:
  using SelectCallback = Callback<void(int index)>;
  static constexpr int MEMBERS = 4;

  RecommendListItem(int index, Ref<Sprite> displaySprite, SelectCallback callback);
  /// None empties the row.
  virtual void update(const Ref<MatchingRoomInfo>& info);
  void select();
  void unselect();
  const Ref<MatchingRoomInfo>& matchingRoomInfo() const { return matchingRoomInfo_; }

  /// The leader first, then the others in list order, without the absent ones.
  static std::vector<Ref<UserProfileData>> membersLeaderFirst(const MatchingRoomInfo& info);

protected:
  void onDispose() override;
  const Ref<Sprite> displaySprite;
  const Ref<ContainerButton> selectButton;

private:
  const int index_;
  const SelectCallback callback_;
  const Ref<DisplayObject> emptyImage_;
  const Ref<ColorTextField> leaderNameText_;
  const Ref<Image> playStyleImage_;
  std::array<Ref<RecommendMemberIcon>, MEMBERS> memberIconList_;
  Ref<MatchingRoomInfo> matchingRoomInfo_;
};

}  // namespace vyx
