#pragma once

#include <array>
#include <map>

#include "scene/quest/result/PanelBase.h"

namespace vyx {

class ColorTextField;
class GeneralGauge;
class Image;

/// The experience of the deck's seven books: each gauge fills from the book's state before the battle to its state
/// now within a second, marking every level gained; when a main book rose, the main books' new totals follow.
class ExpPanel : public PanelBase {
public:
  static constexpr std::int32_t EXP_GAUGE_ANIMATION_TIME = 1000;
  static constexpr int NUM_MAIN = 3;
  static constexpr int NUM_SLOTS = 7;
  static constexpr int NUM_STATUS = 5;

  ExpPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase, ResultTouchField& touchableField,
           Action callback);

  void setup(const Ref<TaskQueue>& queue) override;
  void show() override;

  /// The deck level (the truncated average) and the sums of the four statuses.
  static std::array<std::int64_t, NUM_STATUS> totalsOf(const std::vector<Ref<BookData>>& books);

protected:
  void onEnterFrame() override;
  void onTouch() override;
  void onDispose() override;

private:
  struct BookParts {
    Ref<Image> bookImage;
    Ref<ColorTextField> levelValueText;
    Ref<ColorTextField> getPointText;
    Ref<GeneralGauge> expGauge;
    Ref<Sprite> levelUpSprite;
    double getExpRate = 0;
    double restExpRate = 0;
    std::int32_t lastLevel = 0;
    std::int32_t level = 0;
    bool isAlreadyMaxLevel = false;
    bool gaugeUpStarted = false;
  };

  Ref<Sprite> slotSprite(int index) const;
  bool showsBook(int index) const;
  void updateAnimation(int index);
  void finishAnimation(int index);
  void setupStatus();
  void showStatusArrow();

  std::vector<Ref<Sprite>> mainDeckSpriteList;
  std::vector<Ref<Sprite>> subDeckSpriteList;
  Ref<Sprite> statusSprite;
  std::vector<Ref<ColorTextField>> statusTextList;
  std::vector<Ref<Image>> statusArrowList;
  std::map<std::int32_t, BookParts> books;
  std::array<int, NUM_SLOTS> shownLevelUpFlags{};
  std::array<int, NUM_SLOTS> finishAnimationFlags{};
  bool isLevelUpForMainBook = false;
  bool statusStarted = false;
};

}  // namespace vyx
