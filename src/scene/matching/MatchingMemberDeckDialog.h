#pragma once

#include "protocol/records/PlayerRecords.h"
#include "ui/LayoutDialog.h"

namespace vyx {

/// Another member's deck as the room tells it: the name, the deck's level and totals, three main cards and four sub
/// books. It asks the server nothing.
class MatchingMemberDeckDialog : public LayoutDialog {
public:
  static constexpr int NUM_MAIN = 3;
  static constexpr int NUM_SUB = 4;
  /// From the push to the deck's appearance, in seconds.
  static constexpr double APPEAR_DELAY = 0.2;

  static Ref<MatchingMemberDeckDialog> show(const Ref<UserProfileData>& profileData);
  explicit MatchingMemberDeckDialog(Ref<UserProfileData> profileData);

  const Ref<UserProfileData>& profile() const { return profileData_; }
  bool isAdded() const { return displaySprite && displaySprite->parent(); }
  /// The deck is on the screen: false until a moment after the dialog is added.
  bool isDeckShown() const { return isAdded() && displaySprite->visible(); }

protected:
  void bindLayout(const BuiltLayout& layout) override;
  void addedToContainer() override;

private:
  const Ref<UserProfileData> profileData_;
};

}  // namespace vyx
