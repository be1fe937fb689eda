#pragma once

#include "scene/quest/ui/PlayerUI.h"

namespace vyx {

/// What shows the own player's two cooldowns: the skill button shows the skill's, the status bar the items'.
class OwnCooldownView {
public:
  virtual ~OwnCooldownView() = default;
  /// Whole seconds left; called at the start and at each drop.
  virtual void showSkillCooldown(std::int32_t /*seconds*/) {}
  /// `chance`: a charged skill waits to be used.
  virtual void finishSkillCooldown(bool /*chance*/) {}
  virtual void startBattleItemCooldown() {}
  /// From 0 to 1.
  virtual void updateBattleItemCooldown(double /*ratio*/) {}
  virtual void finishBattleItemCooldown() {}
  /// Counts the skill button's points to `points`, then calls back.
  virtual void countSkillPoints(std::int32_t /*points*/, Action then) {
    if (then) then();
  }
  /// The skills not yet used, of which `charged` are ready; `chance` asks for the skill chance look.
  virtual void showSkillPossession(std::int32_t /*charged*/, std::int32_t /*possessed*/, bool /*chance*/) {}
  virtual void hideStatusBarSkillButton() {}
};

/// The panel of the player on this device: the base panel, the cooldowns of the own skill and the battle items, the
/// low-hit-point caution frame and the connection indicator.
class PlayerMyselfUI : public PlayerUI {
public:
  static constexpr std::int32_t PERIOD = 1000;
  static constexpr std::int32_t ABILITY_SKILL_COOLDOWN_CUT = 6;
  static constexpr double SKILL_BUTTON_HIDE_TIME = 0.2;

  PlayerMyselfUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t positionIndex);

  void initPlayer(const Ref<PlayerModel>& player, Action callback = {}) override;
  void updateHpInfo() override;
  /// Only the charge mark on the panel; the skill button counts the points and shows the skills at hand.
  void onSkillPointChanged(bool myself = false) override;

  /// A time below 0 comes from the rules, shortened by the player's ability; an explicit one is used as it stands.
  void startSkillCooldownTimer(std::int32_t time = -1, bool skipCollabo = false);
  bool isInSkillCooldown() const { return skillCooldownCount > 0; }
  std::int32_t getSkillCooldownCount() const { return skillCooldownCount; }
  void resetCooldownTimer();
  void startBattleItemCooldownTimer(std::int32_t time);
  bool isInBattleItemColldown() const { return itemElapsed < itemFinish; }
  /// The last connection state the indicator played.
  std::int32_t getConnectionShown() const { return connectionShown; }

  void setCooldownView(OwnCooldownView* view) { cooldownView = view; }
  /// One frame's work, with its game milliseconds.
  void advance(std::int32_t elapsed);

protected:
  void onDispose() override;
  void onEnterFrame() override;

private:
  void finishSkillCooldown();
  bool hasChargedSkill() const;
  void updateConnection();

  std::int32_t skillCooldownCount = -1;
  std::int32_t skillCooldownPeriod = PERIOD;
  std::int32_t itemElapsed = 1;
  std::int32_t itemFinish = 0;
  Ref<Sprite> connection;
  std::int32_t connectionShown = 0;
  OwnCooldownView* cooldownView = nullptr;
};

}  // namespace vyx
