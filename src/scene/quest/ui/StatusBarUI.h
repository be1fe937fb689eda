#pragma once

#include <array>

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class ContainerButton;
class GeneralGauge;

/// The bar at the bottom of the battle: the stamp button with its five stamps, the battle item button with its
/// cooldown, the exit button, the frame of the skill button, and an invisible field that folds the pop-outs away.
class StatusBarUI : public QuestUIBase {
public:
  using SkillButtonCallback = Callback<void(const Ref<Sprite>&)>;
  static constexpr std::size_t NUM_STAMPS = 5;

  /// `callback` receives the sprite of the skill button while the bar is being built.
  StatusBarUI(Ref<Sprite> display, QuestSceneControl* control, const SkillButtonCallback& callback);

  void showSkillButton();
  void hideSkillButton();
  void showBattleItemButton();
  void hideBattleItemButton();
  void showExitButton();
  void hideExitButton();
  /// Closes the question whether to leave, as its "Cancel" would, when it is open.
  void withdrawLeaveQuestion();
  /// Puts the exit and the item buttons away without their fade, for a screen that is not yet on show.
  void hideBattleButtonsAtOnce();
  /// The battle is over: the skill, item and exit buttons go and no later call brings them back.
  void finishBattle();
  /// Folds the stamps and turns the field off.
  void hideStatusBarComponents();
  void startMovieMode();
  void finishMovieMode();
  void startBattleItemCooldown();
  /// The share of the cooldown that has passed.
  void updateBattleItemCooldownTime(double ratio);
  void finishBattleItemCooldownTimer();

  void showEmotionList();
  void hideEmotionList();
  void switchEmotionList();
  bool isEmotionListShown() const { return shownEmotionList; }
  bool isRentalMode() const { return rentalMode; }

protected:
  void onDispose() override;

private:
  void showGroup(const Ref<Sprite>& group, bool& shown);
  void hideGroup(const Ref<Sprite>& group, bool& shown);
  bool isHeldByPartyQuiz() const;
  void onStampButton();
  void onItemButton();
  void onExitButton();
  void onFieldTouch(Event& event);

  Ref<Sprite> skillButtonGroup;
  Ref<Sprite> itemListGroup;
  Ref<GeneralGauge> itemGauge;
  Ref<DisplayObject> itemFlash;
  Ref<Sprite> stampList;
  Ref<DisplayObject> exitButton;
  /// The answer to the leave question; the question is taken back when the quiz choice that offered it ends.
  Callback<void(int)> leaveAnswer;
  Ref<DisplayObject> touchableField;
  bool skillButtonVisible = false;
  bool battleItemButtonVisible = true;
  bool shownEmotionList = false;
  bool rentalMode = false;
  bool battleFinished = false;
};

}  // namespace vyx
