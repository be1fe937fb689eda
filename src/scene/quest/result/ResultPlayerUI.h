#pragma once

#include "scene/quest/ui/PlayerUI.h"

namespace vyx {

class ResultPhase;

/// A party member on the result: the leader book's figure, the name, the hit points with those a chain battle would
/// restore, the member's choice, a chat balloon, and a farewell when the member has left.
class ResultPlayerUI : public PlayerUI {
public:
  /// A balloon stays this long, and longer by this much a character, in milliseconds.
  static constexpr std::uint32_t BALLOON_TIME = 1000;
  /// The status of a member who chose without a chain battle on offer: staying with the party.
  static constexpr std::int32_t STATUS_STAYING = 3;
  static constexpr std::uint32_t BALLOON_TIME_PER_CHARACTER = 250;

  ResultPlayerUI(Ref<Sprite> sprite, QuestSceneControl& control, std::int32_t position);

  void setup(const Ref<TaskQueue>& queue, const Ref<PlayerModel>& player, ResultPhase& phase);
  void showExpectHpGauge();
  void showMessage(const std::string& message);
  void changeStatus(std::int32_t status);
  void changeStatusToSelectedPlayer(std::int32_t status);
  void leaveUser();
  void hideStatusImage();
  bool equalsEncodedUid(std::int32_t encodedUid) const;
  Ref<Sprite> getCharacterSprite() const;
  std::int32_t getStatus() const { return status; }
  bool isBalloonOpen() const { return balloonCloseTime != 0; }
  /// What the text of a balloon takes in milliseconds.
  static std::uint32_t balloonTimeOf(const std::string& message);
  /// The gauge and the number alone: the battle's pinch alert and its sound belong to the fight, not to its result.
  void updateHpInfo() override;

protected:
  void onDispose() override;

private:
  void frame();
  void loadStatus(std::int32_t next);

  Ref<Sprite> balloon;
  Ref<ColorTextField> balloonText;
  Ref<Image> balloonMat;
  Ref<Image> statusImage;
  Ref<GeneralGauge> expectHp;
  std::uint32_t balloonCloseTime = 0;
  std::int32_t status = 0;
};

}  // namespace vyx
