#pragma once

#include <map>
#include <vector>

#include "platform/display/animation/Animatable.h"
#include "protocol/records/BookRecords.h"
#include "sound/SoundHandle.h"

namespace vyx {

class EnemyModel;
class PlayerModel;
class SceneControl;

/// One book's lines in battle, by situation.
class IVoice : public Object {
public:
  /// True when a line was asked for.
  virtual bool play(std::int32_t situationId, Action callback = {}) = 0;
  /// True once the line has ended; a leader's callback runs then.
  virtual bool isPlayCompleted() = 0;

protected:
  void start(std::int32_t rsrc, std::int32_t voiceId, std::int32_t situationId);
  virtual void onStarted(const SoundHandle& handle) = 0;
  static bool handlePlays(const SoundHandle& handle);

  /// A line asked of the sound layer, which has not said yet whether it plays.
  int startingChecks = 0;
};

/// The lines of a leader or an enemy: one at a time, and in some situations now and then silence.
class BookVoice : public IVoice {
public:
  BookVoice(std::int32_t rsrc, WireList<IntList> voiceSituations)
      : rsrc_(rsrc), voiceSituations_(std::move(voiceSituations)) {}

  bool play(std::int32_t situationId, Action callback = {}) override;
  bool isPlayCompleted() override;
  bool isPlaying() const { return playing_; }

private:
  void onStarted(const SoundHandle& handle) override;
  void complete();

  std::int32_t rsrc_;
  WireList<IntList> voiceSituations_;
  bool playing_ = false;
  SoundHandle playingParam_;
  Action callback_;
};

/// The lines of a skill book, which are never muted and may overlap.
class SkillBookVoice : public IVoice {
public:
  SkillBookVoice(std::int32_t rsrc, const WireList<IntList>& voiceSituations);

  bool play(std::int32_t situationId, Action callback = {}) override;
  bool isPlayCompleted() override;

private:
  void onStarted(const SoundHandle& handle) override {
    playingParam_ = handle;
    startingChecks = 0;
  }

  std::int32_t rsrc_;
  IntList incorrectVoices_;
  IntList collaboVoices_;
  IntList collaboFailedVoices_;
  IntList skillVoices_;
  SoundHandle playingParam_;
};

/// Plays the books' lines of one battle by situation, and tells when each has ended. One at a time exists.
class BattleVoiceManager : public Object, public Animatable {
public:
  static constexpr std::int32_t CHECK_INTERVAL = 250;

  /// Through `createAndSetup`.
  explicit BattleVoiceManager(SceneControl& control) : control_(&control) {}

  /// Nothing when one exists already.
  static void createAndSetup(const std::vector<Ref<PlayerModel>>& players, const std::vector<Ref<EnemyModel>>& enemies,
                             SceneControl& control);
  /// Null before the set-up and after disposal.
  static BattleVoiceManager* getInstance();

  static void stopAll();
  /// `callback` runs once that line has ended.
  void playLeaderVoice(const PlayerModel& player, std::int32_t situationId, Action callback = {});
  /// On the scene's clock, without a callback.
  void playLeaderVoiceWithDelay(const Ref<PlayerModel>& player, std::int32_t situationId, double delay);
  void playSkillVoice(const PlayerModel& player, std::int32_t skillIndex, std::int32_t situationId);
  void playEnemyVoice(const EnemyModel& enemy, std::int32_t situationId);
  void playEnemySkillVoice(const EnemyModel& enemy, std::int32_t situationId);

  void advanceTime(double seconds) override;
  std::size_t playingCount() const { return nowPlayList_.size(); }
  /// Whether the manager plays the battle of that scene.
  bool belongsTo(const SceneControl& control) const { return control_ == &control; }

protected:
  void onDispose() override;

private:
  void played(const Ref<IVoice>& voice, bool started);

  std::map<std::int32_t, Ref<BookVoice>> leaderVoiceMap_;
  std::map<std::int32_t, Ref<SkillBookVoice>> skillVoiceMap_;
  std::map<std::int32_t, Ref<BookVoice>> enemyVoiceMap_;
  std::vector<Ref<IVoice>> nowPlayList_;
  std::int32_t timer_ = 0;
  SceneControl* control_;
};

}  // namespace vyx
