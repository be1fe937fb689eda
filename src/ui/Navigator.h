#pragma once

#include "base/Callback.h"
#include "base/Seam.h"

namespace vyx {

struct ComicDef;
struct MatchingRoomInfo;
struct QuestMatchingResult;

/// The way from one top-level screen to another, so that none includes the other. Each route switches the scene; the
/// scene state is the caller's to send first, through `Hub`.
class Navigator : public Seam<Navigator> {
public:
  virtual void toTitle() {}
  /// `onEnd` has to switch on, and so to outlive the caller.
  virtual void toComic(const Ref<ComicDef>& /*comic*/, const Action& /*onEnd*/) {}
  /// At once, and at the step of that tutorial progress.
  virtual void toOpening(std::int32_t /*progress*/) {}
  /// Sends its own scene state.
  virtual void toFirstStoryQuest() {}

  virtual void toHome() {}
  virtual void toWorld() {}
  /// The rooms of a story group or of a zone; with `info`, that room.
  virtual void toMatching(bool /*isStory*/, std::int32_t /*areaId*/, const Ref<MatchingRoomInfo>& /*info*/,
                          const Action& /*onExit*/) {}
  /// The quest lifts the caller's priority cover.
  virtual void toQuest(const Ref<QuestMatchingResult>& /*result*/, bool /*resume*/) {}
};

}  // namespace vyx
