#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/TaskQueue.h"
#include "layout/SpriteExtractor.h"
#include "platform/display/Sprite.h"

namespace vyx {

class EnemyModel;
class PartialBitmapFont;
class PlayerModel;
class PopupBattleLog;
class QuestSceneControl;

/// The battle's lines: each pops up briefly over the screen, one at a time, and all of them go into the history that
/// the battle-log dialog lists.
class PopupBattleLogManager : public Sprite {
public:
  static constexpr std::int32_t TYPE_DAMAGE_TO_PLAYER = 0;
  static constexpr std::int32_t TYPE_ATTACK_TO_ENEMY = 1;
  static constexpr std::int32_t TYPE_HEAL_TO_PLAYER = 2;
  static constexpr std::int32_t TYPE_HEAL_TO_ENEMY = 3;
  static constexpr std::int32_t TYPE_COLLABO_PLAYER = 4;
  static constexpr std::int32_t TYPE_COLLABO_ENEMY = 5;
  /// Kept in the history, never popped up.
  static constexpr std::int32_t TYPE_LOSS_HP_TO_PLAYER = 6;
  static constexpr std::int32_t TYPE_LOSS_HP_TO_ENEMY = 7;
  static constexpr std::int32_t TYPE_REVIVE_PLAYER = 8;
  static constexpr std::int32_t TYPE_ABILITY_PLAYER = 9;
  /// How long a line stays once it has come in.
  static constexpr double HOLD_TIME = 0.8;
  /// The popups made ready at a battle's start: one coming in while the last one hides.
  static constexpr std::size_t READY_POPUPS = 2;
  /// More than a line across the screen holds.
  static constexpr std::size_t LINE_GLYPHS = 128;

  explicit PopupBattleLogManager(QuestSceneControl* control);

  void setupForTask(const Ref<TaskQueue>& queue);
  /// Makes ready the popups and one font with every letter that this battle's lines can hold (their texts, the
  /// players' names and abilities, the enemies' names), so that no line in play builds a font or a popup.
  void prepareForBattle(const std::vector<Ref<PlayerModel>>& players, const std::vector<Ref<EnemyModel>>& enemies);
  void pushBattleLog(std::int32_t type, const std::string& text);
  /// Every line of the battle, in arrival order.
  const std::vector<std::string>& getBattleLogList() const { return battleLogList; }
  /// While the history is open the lines play unseen; turning this on also drops the lines still waiting.
  void setInvisiblePopupBattleLog(bool invisible);
  std::size_t getQueuedCount() const { return battleLogQueue.size(); }
  std::size_t getPoolSize() const { return generatedBattleLogs.size(); }

protected:
  void onDispose() override;

private:
  void onEnterFrame();
  void finishShown() { shown = false; }
  Ref<PopupBattleLog> addPopup();
  void releaseLettersFont();

  QuestSceneControl* control;
  std::deque<std::string> battleLogQueue;
  std::vector<std::string> battleLogList;
  std::vector<Ref<PopupBattleLog>> generatedBattleLogs;
  bool shown = false;
  bool isInvisiblePopupBattleLog = false;
  Ref<SpriteExtractor> extractor;
  /// Shared by every popup while it holds the letters of the line.
  Ref<PartialBitmapFont> lettersFont;
  Action finishShownCallback = bind(&PopupBattleLogManager::finishShown);
};

}  // namespace vyx
