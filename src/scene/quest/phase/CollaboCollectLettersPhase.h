#pragma once

#include <vector>

#include "scene/quest/phase/CollaboQuizPhase.h"

namespace vyx {

class CollaboCollectLettersExtended;
class SpriteExtractor;
struct CollectLettersData;

/// The owner answers a four-option quiz whose characters start hidden; the others break jewels, each of which holds
/// a letter of it, and every letter collected flies to its place and shows there. Without the owner's role, this
/// client also plays the jewel field.
class CollaboCollectLettersPhase : public CollaboQuizPhase {
public:
  static constexpr int NUM_OPTIONS = 4;

  CollaboCollectLettersPhase(QuestSceneControl& control, bool ownerMode);

  void setupForTask(const Ref<TaskQueue>& queue) override;
  /// The layout, and the built flight that each collected letter copies.
  void onBuilt(const Ref<BuiltLayout>& layout);
  void onFlightBuilt(const Ref<BuiltLayout>& layout);
  void start(const QuestSceneControl::PhaseArgs& args) override;
  void finish() override;

  // The quiz's tuning, for the jewel field.
  std::int32_t dropInterval() const;
  std::int32_t dropNum() const;
  std::int32_t crashInterval() const;
  std::int32_t crashTapCount() const;
  std::int32_t quizLimitTime() const;
  /// Of the question and the four options together, in UTF-16 units; a letter at this position or beyond is a decoy.
  std::int32_t quizTextLength() const;

  const Ref<CollaboCollectLettersExtended>& getField() const { return collectLetterExtended; }
  std::size_t flightCount() const { return collectLetterSprites.size(); }
  /// Whether that character of the quiz text shows.
  bool isShown(std::int32_t position) const;

protected:
  void initPacketHandlers() override;
  void onOptionTapped(std::int32_t index) override;
  void onDispose() override;

private:
  struct Flight {
    Ref<Sprite> sprite;
    bool used = false;
  };

  void processPacketCollectLetter(const Ref<Packet>& packet);
  void processPacketQuizFinish(const Ref<Packet>& packet);
  void processPacketQuizTimeover(const Ref<Packet>& packet);
  void showCharAt(std::int32_t position);
  Point charCoordGlobal(std::int32_t position) const;
  void showCollectEffect(std::int32_t collector, std::int32_t position);
  void revealAll();

  bool ownerMode;
  Ref<CollaboCollectLettersExtended> collectLetterExtended;
  Ref<CollectLettersData> collectLettersData;
  std::vector<Flight> collectLetterSprites;
  Ref<SpriteExtractor> flightTemplate;
  std::vector<bool> shown;
};

}  // namespace vyx
