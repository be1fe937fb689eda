#pragma once

#include "base/TaskQueue.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "protocol/records/PlayerRecords.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ImageButton.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

class AbilityCalculatdInfoCallout;
class MatchingScene;

/// A seat of the party room: the member's name plate, book, level, best genre and ready mark, a speech balloon for the
/// member's chat lines, and the way to the member's profile and deck.
class PlayerSprite : public Object {
public:
  PlayerSprite(Ref<Sprite> displaySprite, MatchingScene& scene);

  /// Without a profile the seat shows empty. Book icons load as tasks of `queue`.
  void setup(const Ref<TaskQueue>& queue, const Ref<UserProfileData>& profile, std::int32_t state,
             std::int32_t syncLevel);
  void showMessage(const std::string& message);
  void setEnabledOrganizeButton(bool enabled);
  /// The one balloon of the room in which the board abilities of friends and guild members are told.
  void setCallout(const Ref<AbilityCalculatdInfoCallout>& callout) { callout_ = callout; }
  std::int32_t encodedUid() const { return profile_ ? profile_->encodedUid : 0; }
  const Ref<UserProfileData>& profile() const { return profile_; }
  const Ref<Sprite>& displaySprite() const { return displaySprite_; }
  bool isBalloonOpen() const { return closeBalloonTime_ != 0; }

protected:
  virtual void onOrganize() {}
  void onDispose() override;

  const Ref<Sprite> displaySprite_;
  Ref<ContainerButton> organizeButton_;
  Ref<ContainerButton> checkButton_;

private:
  void onCheck();
  void onFrame();
  /// The leader book's icon on the book button, which stays tappable; none shows the button bare.
  void showBook(const Ref<Texture>& icon, std::int32_t bookId);
  void showFriendAbility();
  void showGuildAbility();

  MatchingScene& scene_;
  const Ref<Sprite> playerInfo_;
  const Ref<DisplayObject> emptySprite_;
  const Ref<Image> nameMat_;
  const Ref<ColorTextField> name_;
  const Ref<ColorTextField> level_;
  const Ref<ColorTextField> baseLevel_;
  const Ref<ColorTextField> genre_;
  const Ref<ImageButton> book_;
  const Ref<Image> ready_;
  const Ref<Sprite> balloon_;
  const Ref<ImageButton> friendButton_;
  const Ref<ImageButton> guildButton_;
  Ref<AbilityCalculatdInfoCallout> callout_;
  Ref<UserProfileData> profile_;
  std::uint32_t closeBalloonTime_ = 0;
  std::int32_t currentLeaderBookId_ = 0;
};

/// The player's own seat, from which the player edits the deck.
class MyPlayerSprite : public PlayerSprite {
public:
  MyPlayerSprite(Ref<Sprite> displaySprite, MatchingScene& scene);

protected:
  void onOrganize() override;
};

}  // namespace vyx
