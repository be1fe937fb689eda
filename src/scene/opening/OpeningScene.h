#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"

namespace vyx {

/// A new player's first steps. The server is told of each, so that the next login begins at the one that follows.
class OpeningScene : public BaseScene {
public:
  enum Phase {
    OPENING_PHASE_TERMS_OF_SERVICE,
    OPENING_PHASE_DEMO_MOVIE,
    PROGRESS_GENDER_AND_NAME,
    OPENING_PHASE_FRIST_LOGIN,
    OPENING_PHASE_TUTORIAL_BATTLE,
  };

  /// The step at which a player of that tutorial progress stands.
  static Phase phaseOf(std::int32_t progress);
  static void gotoFirstStoryQuest();

  explicit OpeningScene(Phase phase) : BaseScene(TYPE_COVER_ALL), currentPhase_(phase) {}

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  // Not before the reveal: the switch would drop the first step's lock, and lift its cover.
  void transitionOpenFinished() override { changePhase(currentPhase_); }

private:
  void onBuilt(const Ref<BuiltLayout>& layout);
  void changePhase(Phase nextPhase);
  Action changeTo(Phase nextPhase);
  void checkTermsOfService();
  void onTermsAnswer(int button);
  void reportDemoWatched();
  void onDemoReported();

  Phase currentPhase_;
  Ref<DisplayObject> filter_;
};

}  // namespace vyx
