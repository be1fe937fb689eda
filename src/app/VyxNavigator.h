#pragma once

#include "ui/Navigator.h"

namespace vyx {

/// Knows every top-level screen. A route to one that the game does not have says so and ends on the title.
class VyxNavigator : public Navigator {
public:
  void toTitle() override;
  void toComic(const Ref<ComicDef>& comic, const Action& onEnd) override;
  void toOpening(std::int32_t progress) override;
  void toFirstStoryQuest() override;

  void toHome() override;
  void toWorld() override;
  void toMatching(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>& info, const Action& onExit) override;
  void toQuest(const Ref<QuestMatchingResult>& result, bool resume) override;
};

}  // namespace vyx
