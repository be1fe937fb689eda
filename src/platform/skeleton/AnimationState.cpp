/*
 * Moves the entries of each track through time and lays their poses over one another. `update`
 * advances the clocks and hands over to waiting entries, with `play` collecting events and
 * completions in `notices_`. `apply` then poses the skeleton from the times reached, and
 * `deliverNotices` calls the listeners last. An entry that blends in holds its predecessor in
 * `outgoing_`, so blends form a chain that `play` advances and `applyEntry` applies from the
 * oldest on.
 */
#include "platform/skeleton/AnimationState.h"

#include <cmath>

namespace vyx {
namespace {

/// One step reports no more passes than this, however short the loop is.
constexpr int MAX_PASSES_PER_STEP = 256;

}  // namespace

Ref<TrackEntry> AnimationState::setAnimation(int track, std::string_view name, bool loop) {
  const Animation* animation = data_->findAnimation(name);
  if (!animation) return nullptr;
  auto entry = make<TrackEntry>(*animation, loop);
  Track& entries = tracks_[track];
  if (!entries.empty()) {
    const Ref<TrackEntry>& current = entries.front();
    // Notices already collected for the entry are skipped at delivery because of this mark.
    current->replaced_ = true;
    entry->mixDuration_ = data_->mix(current->animation(), *animation);
    // One that was itself only about to blend in has had no say in the pose.
    const bool unseen = current->time_ == 0 && current->outgoing_;
    if (entry->mixDuration_ > 0) entry->outgoing_ = unseen ? current->outgoing_ : current;
  }
  entries.assign(1, entry);
  return entry;
}

Ref<TrackEntry> AnimationState::addAnimation(int track, std::string_view name, bool loop, double delay) {
  const Animation* animation = data_->findAnimation(name);
  if (!animation) return nullptr;
  auto entry = make<TrackEntry>(*animation, loop);
  Track& entries = tracks_[track];
  if (!entries.empty()) {
    const TrackEntry& last = *entries.back();
    const double duration = last.animation().duration;
    // Counts the pass under way as one to finish: at 2.5 s of a 1 s loop this gives 3, so the
    // takeover is at 3 s on the last entry's own clock.
    const double passes = last.loop_ && duration > 0 ? std::floor(last.time_ / duration) + 1 : 1;
    entry->takeOverAt_ = delay > 0 ? delay : passes * duration;
  }
  entries.push_back(entry);
  return entry;
}

void AnimationState::clearTracks() {
  tracks_.clear();
  notices_.clear();
  // A listener may call this from inside the loop of `deliverNotices`, so the list under iteration
  // is marked rather than cleared.
  for (const Notice& notice : delivering_) notice.entry->replaced_ = true;
}

bool AnimationState::update(double seconds) {
  bool moving = false;
  for (auto& [number, track] : tracks_) {
    const TrackEntry& entry = *track.front();
    const double duration = entry.animation().duration;
    // Judged before the step, so the step that reaches the end still counts as moving.
    moving |=
        !entry.begun_ || track.size() > 1 || entry.outgoing_ || entry.time_ < duration || (entry.loop_ && duration > 0);
    updateTrack(track, std::max(0.0, seconds * timeScale));
  }
  return moving;
}

void AnimationState::updateTrack(Track& track, double seconds) {
  // One long step may pass several takeovers. With the first entry at 0.9, a takeover at 1.0 and a
  // step of 0.3, the first plays to 1.0 and the next gets the remaining 0.2.
  while (track.size() > 1 && track[0]->time_ + seconds >= track[1]->takeOverAt_) {
    TrackEntry& next = *track[1];
    const double end = std::max(track[0]->time_, next.takeOverAt_);
    seconds = std::max(0.0, seconds - (end - track[0]->time_));
    play(track[0], end, true);
    next.mixDuration_ = data_->mix(track[0]->animation(), next.animation());
    next.outgoing_ = track[0];
    track.erase(track.begin());
  }
  play(track[0], track[0]->time_ + seconds, false);
}

void AnimationState::play(const Ref<TrackEntry>& entry, double until, bool handsOver) {
  const double duration = entry->animation().duration;
  const double before = std::exchange(entry->time_, until);
  // Entries that are fading out keep moving but note no events.
  for (const TrackEntry* fading = entry.get(); fading->outgoing_ && fading->mixDuration_ > 0;) {
    fading->outgoing_->time_ += until - before;
    fading = fading->outgoing_.get();
  }

  // The first step includes the events at 0.
  double after = std::exchange(entry->begun_, true) ? before : -INFINITY;
  if (!entry->loop_ || duration <= 0) {
    noteEvents(entry, after, until);
    // Holds for one step only, since the next one starts at or beyond the duration.
    if (after < duration && until >= duration) notices_.push_back({entry, nullptr});
    return;
  }

  // For a 1 s loop going from 0.75 to 2.25, the loop below notes the events after 0.75, then a
  // whole pass, with a completion each; the rest up to 0.25 follows.
  const double firstPass = std::floor(before / duration);
  const double lastPass = std::floor(until / duration);
  after -= firstPass * duration;
  for (int pass = 0; pass < lastPass - firstPass && pass < MAX_PASSES_PER_STEP; ++pass) {
    noteEvents(entry, std::exchange(after, -INFINITY), duration);
    notices_.push_back({entry, nullptr});
  }
  const double rest = until - lastPass * duration;
  if (rest > 0 || !handsOver) noteEvents(entry, after, rest);
}

void AnimationState::noteEvents(const Ref<TrackEntry>& entry, double after, double upTo) {
  for (const SkeletonEvent& event : entry->animation().events) {
    // Open below and closed above, so an event right where two steps meet is noted once.
    if (event.time > after && event.time <= upTo) notices_.push_back({entry, &event});
  }
}

void AnimationState::apply(Skeleton& skeleton) {
  for (auto& [number, track] : tracks_) applyEntry(*track.front(), skeleton);
}

void AnimationState::applyEntry(TrackEntry& entry, Skeleton& skeleton) {
  double alpha = 1;
  if (entry.outgoing_) {
    // The predecessor goes first, so that this entry blends over its pose: 0.1 s into a mix of 0.4
    // s, `alpha` is 0.25.
    applyEntry(*entry.outgoing_, skeleton);
    if (entry.time_ < entry.mixDuration_) {
      alpha = entry.time_ / entry.mixDuration_;
    } else {
      entry.outgoing_ = nullptr;
    }
  }
  const double duration = entry.animation().duration;
  const double time = entry.loop_ && duration > 0 ? std::fmod(entry.time_, duration) : entry.time_;
  entry.animation().apply(skeleton, static_cast<float>(time), static_cast<float>(alpha));
}

void AnimationState::deliverNotices() {
  // A call from within a listener returns here, as the outer one is still walking `delivering_`.
  if (notices_.empty() || !delivering_.empty()) return;
  delivering_.swap(notices_);
  struct Done {
    std::vector<Notice>& notices;
    // Runs even if a listener throws; a list left filled would block every later delivery.
    ~Done() { notices.clear(); }
  } const done{delivering_};

  for (const auto& [entry, event] : delivering_) {
    // Checked for each notice, since a listener called earlier in this loop may have replaced the
    // entry.
    if (entry->replaced_) continue;
    if (event) {
      entry->onEvent(*event);
    } else {
      entry->onComplete();
    }
  }
}

}  // namespace vyx
