#pragma once

#include <array>
#include <vector>

#include "scene/quest/ui/PlayerUI.h"

namespace vyx {

class PlayerMyselfUI;

/// The four party panels: the own player in slot 0, the others in the server's order. It applies the modes that decide
/// which panels are shown, dimmed or touchable, and moves the party up, to the centre or down.
class PlayerGroupUI : public QuestUIBase {
public:
  static constexpr int NUM_SLOTS = 4;
  static constexpr double START_INTERVAL = 0.2;
  static constexpr double FLASH_DELAY = 0.1;
  static constexpr double FLASH_TIME = 0.05;
  static constexpr int SKILL_SHAKE_REPEATS = 18;
  static constexpr int SKILL_SHAKE_X = 20;
  static constexpr double SKILL_SHAKE_MIN_X = 20;
  static constexpr double SKILL_SHAKE_MAX_Y = 15;
  static constexpr double SKILL_SHAKE_MIN_Y = 10;
  static constexpr double SKILL_SHAKE_TIME = 0.05;

  PlayerGroupUI(Ref<Sprite> display, QuestSceneControl* control);

  /// Panel i takes model i; `callback` runs once per panel, when its icon has loaded.
  void initPlayers(const std::vector<Ref<PlayerModel>>& players, const Action& callback);
  void startBattle();
  void setMode(std::int32_t mode, PlayerUI::TouchCallback triggered = {});
  const Ref<PlayerUI>& getMyPlayerUI() const { return panels[0]; }
  /// Slot 0 as the own panel.
  Ref<PlayerMyselfUI> getPlayerMyselfUI() const;
  /// The panel of the player with that index. Throws when none is bound to it.
  Ref<PlayerUI> getPlayerUI(std::int32_t playerIndex) const;
  /// Null for a slot out of range.
  Ref<PlayerUI> getPlayerUIAt(std::int32_t slot) const;
  const Ref<Sprite>& getOriginDisplayObject() const { return playerGroup; }
  void revivePlayer(std::int32_t playerIndex);
  void moveUpPlayerUIAnswerPhase();
  void moveCenterPlayerUIAnswerPhase();
  void moveDownPlayerUIAnswerPhase();
  /// The party leaves downwards for the skill target choice, and comes back with "return".
  void returnFromTarget();
  void onAllDead();
  void resetCorrectQuizShieldEffect();
  void hideThinkingBalloonAllPlayers();
  /// A skill's hit: a white flash over the screen when it struck an enemy, and in every case a hard shake.
  void onAttackSkill(bool targetPlayer);
  /// Whether the bar behind the panels is shown (a fade-out under way still counts).
  bool isBackBarVisible() const { return playerBack->visible(); }
  /// The mark of slot `slot`, of every slot with `showAll`; the others' go unless `keepOthers`. -1 hides every mark.
  void showTargetMark(std::int32_t slot, bool showAll = false, bool keepOthers = false);
  void hideTargetMark(std::int32_t slot);
  void removeEnterFrame();
  const Ref<Sprite>& getPlayerEffectContainer() const { return effectContainer; }
  const Ref<Sprite>& getFrontestContainer() const { return frontestContainer; }
  std::int32_t getMoveState() const { return moveState; }

  static constexpr std::int32_t MOVE_STATE_UP = 0;
  static constexpr std::int32_t MOVE_STATE_CENTER = 1;
  static constexpr std::int32_t MOVE_STATE_DOWN = 2;

protected:
  void onDispose() override;

private:
  void moveTo(std::int32_t next, std::string_view tween);
  void showBackBar();
  void hideBackBar();

  std::array<Ref<PlayerUI>, NUM_SLOTS> panels;
  Ref<Sprite> playerGroup;
  Ref<DisplayObject> playerBack;
  Ref<DisplayObject> fill;
  bool backFading = false;
  Ref<Sprite> effectContainer;
  Ref<Sprite> frontestContainer;
  std::int32_t moveState = MOVE_STATE_DOWN;
};

}  // namespace vyx
