#pragma once

#include "ui/UIBase.h"

namespace vyx {

class MatchingAreaData;

/// The badge that tells the level to which the zone caps every member's deck; hidden for a zone without a cap.
class LevelSyncUI : public UIBase {
public:
  LevelSyncUI(Ref<Sprite> sprite, const MatchingAreaData& area);
  void setup();

private:
  const MatchingAreaData& area_;
};

}  // namespace vyx
