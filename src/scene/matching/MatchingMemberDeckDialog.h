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

  static Ref<MatchingMemberDeckDialog> show(const Ref<UserProfileData>& profileData);
  explicit MatchingMemberDeckDialog(Ref<UserProfileData> profileData);

protected:
  void bindLayout(const BuiltLayout& layout) override;

private:
  const Ref<UserProfileData> profileData_;
};

}  // namespace vyx
