#pragma once

#include <optional>
#include <vector>

#include "engine/BaseScene.h"
#include "protocol/records/ScriptRecords.h"
#include "sound/SoundHandle.h"

namespace vyx {

class ComicPages;
struct BuiltLayout;

/// Plays a comic: each page is a skeleton, with one animation for each of its steps. A tap hurries a step or moves on.
class ComicScene : public BaseScene {
public:
  /// Called once, after the last step or a skip. It has to take the scene away.
  using EndCallback = Callback<void(ComicScene&)>;

  static void show(const Ref<ComicDef>& comicDef, EndCallback callback);

  /// The scene that switches to the comic is gone by its end, so its callback is a `bindStatic` one.
  ComicScene(Ref<ComicDef> comicDef, EndCallback callback);
  ~ComicScene() override;

  void advanceTime(double dt) override;

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void onDispose() override;

private:
  enum class Phase { Loading, Animating, Animated, Ended };

  struct Step {
    int page;
    /// On its page, from 1.
    int number;
    Ref<ComicSentenceParam> sentence;
  };

  static std::vector<Step> stepsOf(const ComicDef& comic);

  void bindLayout(const Ref<BuiltLayout>& layout);
  void preloadVoice(std::int32_t voiceId);
  std::string getVoicePath(std::int32_t voiceId) const;
  void start();
  void nextSentence();
  void startSentence(const Step& step);
  void animate(const Step& step);
  void finishAnimating(double forceTime);
  bool isPlaying() const { return phase_ == Phase::Animating || phase_ == Phase::Animated; }
  void stopVoice();
  void onTouch(Event& event);
  void onTriggeredSkipButton();
  void finish();

  const Ref<ComicDef> comicDef_;
  const EndCallback callback_;
  const std::vector<Step> steps_;
  const Ref<ComicPages> pages_;
  Ref<Sprite> pageGroup_;
  Ref<DisplayObject> touchableField_;
  std::size_t nextStep_ = 0;
  Phase phase_ = Phase::Loading;
  /// When the step moves on by itself, on `Engine::now`.
  std::optional<std::uint32_t> sentenceForceTime_;
  SoundHandle voice_;
  bool requestSkip_ = false;
};

}  // namespace vyx
