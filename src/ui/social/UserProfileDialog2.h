#pragma once

#include <array>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "platform/display/Image.h"
#include "protocol/records/PlayerRecords.h"
#include "sorv/text/ColorTextField.h"
#include "ui/Navigator.h"
#include "ui/social/EnterCommentUI.h"

namespace vyx {

class ContainerButton;

/// A player's public profile over the current screen: the player's own with the comment editor and the ratings, a
/// friend's with the friend board's data, or another's with the follow actions. It sends no follow itself: each action
/// goes with the profile to the callback, whose owner calls `refresh` once it is done.
class UserProfileDialog2 : public BaseScene {
public:
  using ActionCallback = Navigator::ProfileCallback;

  static constexpr int TYPE_OWN = 0;
  static constexpr int TYPE_FRIEND = 1;
  static constexpr int TYPE_OTHER = 2;

  /// A permanent `cachedScene` is shown again with the profile and keeps the rest; else a new dialog is pushed.
  static Ref<UserProfileDialog2> show(const Ref<UserProfileData>& profile,
                                      const Ref<UserProfileDialog2>& cachedScene = {}, ActionCallback callback = {},
                                      Ref<Texture> icon = {}, std::int32_t friendAbility = -1);

  UserProfileDialog2(const Ref<UserProfileData>& profile, ActionCallback callback, Ref<Texture> icon,
                     std::int32_t friendAbility);

  /// Takes the friend model's record of the player when it has one.
  void setData(const Ref<UserProfileData>& profile);
  void refresh();
  void setButtonEnabled(bool enabled);
  void processCloseDialog();

  const Ref<UserProfileData>& profile() const { return profile_; }
  int profileType() const { return profileType_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void setupProgressForPermanent(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void onDispose() override;

private:
  static constexpr std::size_t FOLLOW_BUTTONS = 5;

  int kindOf(const UserProfileData& profile) const;
  /// Composes the leader book's icon, or calls back with none.
  void composeIcon(const char* stage, Callback<void(const Ref<Texture>&)> callback);
  void bindLayout(const Ref<BuiltLayout>& layout);
  void bindActions(const BuiltLayout& layout);
  void buildRatings(const BuiltLayout& layout);
  void setIcon(const Ref<Texture>& texture);
  void setGender();
  void refreshFriend(std::int32_t now);
  void refreshOther(std::int32_t now);
  void saveComment(const std::string& comment);
  void act(std::string_view action, bool close);

  Ref<UserProfileData> profile_;
  ActionCallback callback_;
  Ref<Texture> iconTexture_;
  Ref<Texture> genderTexture_;
  std::int32_t friendAbility_;
  int profileType_ = TYPE_OTHER;
  bool closing_ = false;

  Ref<Sprite> root_;
  Ref<EnterCommentUI> editor_;
  Ref<Image> icon_;
  Ref<Image> gender_;
  StringMap<Ref<ColorTextField>> texts_;
  StringMap<Ref<ContainerButton>> buttons_;
};

}  // namespace vyx
