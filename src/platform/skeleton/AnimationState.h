#pragma once

#include <map>
#include <vector>

#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/TrackEntry.h"

namespace vyx {

/// Plays animations on numbered tracks, higher ones over lower ones. A frame is `update`, `apply`, the skeleton's
/// world transform, then `deliverNotices`: so listeners see the new pose and are free to change anything.
class AnimationState {
public:
  explicit AnimationState(Ref<AnimationStateData> data) : data_(std::move(data)) {
    // The two lists trade places at each delivery: room in both for the usual few, so that a looping animation
    // allocates nothing once it has begun.
    notices_.reserve(NOTICE_ROOM);
    delivering_.reserve(NOTICE_ROOM);
  }

  /// Replaces what plays and waits on the track. An unknown name is logged, changes nothing and gives null.
  Ref<TrackEntry> setAnimation(int track, std::string_view name, bool loop);
  /// Queues behind the track's last entry, to begin `delay` seconds after that one did or, for 0, once it has played
  /// through. On an empty track it begins at once.
  Ref<TrackEntry> addAnimation(int track, std::string_view name, bool loop, double delay = 0);
  /// Also drops the notices that are not delivered yet.
  void clearTracks();

  /// False when no time can have changed the pose: every animation had ended before.
  bool update(double seconds);
  void apply(Skeleton& skeleton);
  /// Calls the listeners. What they cause in turn waits for the next call.
  void deliverNotices();

  double timeScale = 1;

private:
  /// The first entry plays, the others wait. Never empty.
  using Track = std::vector<Ref<TrackEntry>>;

  static constexpr std::size_t NOTICE_ROOM = 4;

  struct Notice {
    Ref<TrackEntry> entry;
    /// Null for a completion.
    const SkeletonEvent* event;
  };

  void updateTrack(Track& track, double seconds);
  /// `handsOver`: the entry stops there, so a pass that would begin at that very moment does not.
  void play(const Ref<TrackEntry>& entry, double until, bool handsOver);
  void noteEvents(const Ref<TrackEntry>& entry, double after, double upTo);
  static void applyEntry(TrackEntry& entry, Skeleton& skeleton);

  Ref<AnimationStateData> data_;
  std::map<int, Track> tracks_;
  std::vector<Notice> notices_;
  std::vector<Notice> delivering_;
};

}  // namespace vyx
