#pragma once

#include <array>
#include <vector>

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class CollaboPlayerUI;
class PlayerModel;

/// The row of the party members' icons that takes the panels' place during a party quiz.
class CollaboPlayerGroupUI : public QuestUIBase {
public:
  static constexpr std::size_t NUM_SLOTS = 4;

  CollaboPlayerGroupUI(Ref<Sprite> display, QuestSceneControl* control);

  /// By screen position.
  void initPlayers(const std::vector<Ref<PlayerModel>>& models);
  void start();
  void finish();
  /// Fails the engine's assertion when no icon has that player.
  Ref<CollaboPlayerUI> getCollaboPlayerUI(std::int32_t playerIndex) const;
  /// The place of a screen position's icon, where that player's stamps show; null for a position beyond the four.
  Ref<DisplayObject> getPlace(std::int32_t position) const;
  void initPosCollaboPlayerUi();
  void moveUpCollaboPlayerUi();
  void moveDownCollaboPlayerUi();

protected:
  void onDispose() override;

private:
  std::array<Ref<CollaboPlayerUI>, NUM_SLOTS> icons;
};

}  // namespace vyx
