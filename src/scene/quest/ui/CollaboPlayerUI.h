#pragma once

#include "effects/skeleton/SkeletonUtil.h"
#include "scene/quest/QuestUIBase.h"

namespace vyx {

class ColorTextField;
class JudgeSimpleUI;
class PlayerModel;
class SkeletonAnimation;
class SkeletonModel;

/// One party member's small icon during a party quiz: the animated icon, name and job colour, the quiz owner's mark, a
/// point counter and the small judge marks; the owner of the quiz's skill shows the skill's book.
class CollaboPlayerUI : public QuestUIBase {
public:
  /// Milliseconds that an icon shown for a while stays.
  static constexpr std::uint32_t SHOW_TIME = 1000;
  static constexpr double CHECK_INTERVAL = 0.1;

  CollaboPlayerUI(Ref<Sprite> display, QuestSceneControl* control);

  void initPlayer(const Ref<PlayerModel>& model);
  /// A supporter's icon follows the argument alone; any other's also its model's visibility.
  void setVisible(bool visible) override;
  std::int32_t getPlayerIndex() const;
  const Ref<PlayerModel>& getModel() const { return model; }
  const Ref<DisplayObject>& getOriginDisplayObject() const { return matPlayer; }
  void start();
  void show(bool isAnswerer = false);
  /// Shown for a second, unless `show` comes meanwhile.
  void showFixedTime();
  void hide();
  /// Never below 0.
  void addPoint(std::int32_t points);
  void resetPoint();
  void setDropout(bool dropout) { this->dropout = dropout; }
  bool isDropout() const { return dropout; }
  void showDropout();
  void hideDropout();
  void showCorrectSimple();
  void showIncorrectSimple(double time = 1.2);
  void changePlayerIconState(std::string_view animation, std::string_view next = {});
  /// The skill book's icon in place of the leader's, unless they are the same book.
  void changePlayerIcon(std::int32_t skillIndex);
  void resetPlayerIcon();

  std::int32_t getPoint() const { return point; }
  bool isShown() const { return shown; }

protected:
  void onDispose() override;

private:
  static constexpr int TYPE_NORMAL = 0;
  static constexpr int TYPE_FIXED_TIME = 1;

  void checkFixedTime();

  Ref<SkeletonModel> playerIcon;
  Ref<ColorTextField> nameText;
  Ref<ColorTextField> pointText;
  Ref<DisplayObject> answerer;
  Ref<DisplayObject> matPlayer;
  Ref<JudgeSimpleUI> judge;
  Ref<PlayerModel> model;
  int showType = TYPE_NORMAL;
  bool shown = false;
  std::uint32_t endTime = 0;
  std::int32_t point = 0;
  bool dropout = false;
  bool swapped = false;
  Ref<SkeletonAnimation> swappedIn;
  /// Counts the asks for a book's icon and the restores: a load answers only the ask that is still the last.
  std::uint32_t iconRequest = 0;
};

}  // namespace vyx
