#pragma once

#include <map>
#include <optional>
#include <string>

#include "protocol/records/ScriptRecords.h"
#include "scene/quest/QuestUIBase.h"
#include "sound/SoundHandle.h"

namespace vyx {

class PanelUIBase;
class TaskQueue;
class TouchEvent;
class TutorialSteps;

/// Plays one tutorial paragraph over the battle, sentence by sentence: each goes to its panel (the speaker's window or
/// the small balloon), its scripted event acts on the battle screen, and the paragraph calls back once its last
/// sentence is done. A dim layer behind the panels catches the touches that move the player on.
class TutorialUI : public QuestUIBase {
public:
  /// Of the speaker's music, while a voice plays.
  static constexpr double VOICE_MUSIC_SHARE = 0.65;

  TutorialUI(Ref<Sprite> display, QuestSceneControl* control);

  /// Builds the panels into the display, on the battle screen's loading queue.
  void setupForTask(const Ref<TaskQueue>& queue);
  /// The layout's root: the dim layer "quad", the window "info" and the balloon "info2".
  void bindLayout(const Ref<Sprite>& root);

  /// `completion` runs once the paragraph has been played to its end.
  void show(const Ref<ProxyParagraphParam>& paragraph, Action completion);
  /// The battle is over: what still shows ends.
  void finish();

  /// 0 where the sentence has no such integer.
  static std::int32_t getParamInt(const ProxySentenceParam& sentence, std::size_t index);
  /// An element of the battle screen named by a path of the paragraphs, once resolved; null otherwise.
  Ref<DisplayObject> getQuestUI(const std::string& path) const;
  /// The panels call this to move on.
  void nextSentence();
  void playVoice();
  void stopVoice();
  void stopVoiceIfFinished();

  /// Null for an id without a panel.
  PanelUIBase* getPanel(std::int32_t id) const;
  bool isPlaying() const { return static_cast<bool>(paragraph_); }
  const Ref<ProxySentenceParam>& currentSentence() const { return sentence_; }

protected:
  void onDispose() override;

private:
  PanelUIBase* panelOf(const ProxySentenceParam& sentence) const;
  void preload();
  void begin();
  void resolvePath(const std::string& path);
  void cleanup();
  void applyEvent(const ProxySentenceParam& sentence);
  void setupSentence();
  void startSentence();
  void finishParagraph();
  void listen(bool on);
  void lendQuad();
  void takeBackQuad();
  void onQuadTouch(Event& event);

  Ref<DisplayObject> quad_;
  std::map<std::int32_t, Ref<PanelUIBase>> panels_;
  std::map<std::string, Weak<DisplayObject>> elements_;
  Ref<ProxyParagraphParam> paragraph_;
  Ref<ProxySentenceParam> sentence_;
  PanelUIBase* panel_ = nullptr;
  Action completion_;
  std::size_t next_ = 0;
  SoundHandle voice_;
  double musicVolume_ = 1;
  bool voicePlaying_ = false;
  bool listening_ = false;
  /// The dim layer's own alpha while it catches the touches of a paragraph that leaves it hidden.
  std::optional<double> lentQuadAlpha_;
};

}  // namespace vyx
