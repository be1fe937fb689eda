#pragma once

#include "scene/quest/QuestUIBase.h"
#include "scene/quest/result/ResultInfo.h"

namespace vyx {

class ResultPhase;

/// A small dialog of the result, shown with its "show" tweens and hidden with its "hide" tweens.
class DialogBase : public QuestUIBase {
public:
  DialogBase(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase);

  virtual void setup() {}
  void show(Action callback = {});
  bool isShown() const { return shown; }
  virtual void setParam(std::int32_t /*value*/) {}

protected:
  void hide();
  void onDispose() override;
  const ResultInfo& resultData() const;

  ResultPhase* phase;

private:
  Action closeCallback;
  bool shown = false;
};

/// The player's own quiz figures: the rate of correct answers, answers, correct answers, the longest run and the
/// skill points gathered.
class QuizScoreDetailsDialog : public DialogBase {
public:
  QuizScoreDetailsDialog(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase);

  void setup() override;
  /// Of a thousandth of the answers, rounded, in tenths: 2 of 3 gives "66.7"; none gives "0".
  static std::string correctPercentText(std::int32_t correct, std::int32_t answers);
};

/// What the party decided: the chain battle comes ("ok"), it does not ("no"), or the party stays together ("check").
class ChainBattleDialog : public DialogBase {
public:
  static constexpr std::int32_t TYPE_OK = 0;
  static constexpr std::int32_t TYPE_NO = 1;
  static constexpr std::int32_t TYPE_CHECK = 2;

  using DialogBase::DialogBase;

  void setParam(std::int32_t type) override;
};

}  // namespace vyx
