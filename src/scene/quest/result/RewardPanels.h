#pragma once

#include <optional>

#include "platform/display/Align.h"
#include "scene/quest/result/PanelBase.h"

namespace vyx {

/// What the balloon of a reward says when it is tapped: a material's text, centred, or the name and description of a
/// trigger or a battle item; empty for any other kind.
std::string rewardBalloonText(const ItemParam& item, std::optional<HAlign>& align);

class BookDetailDialog;
class ColorTextField;
class ContainerButton;
class Image;
class ItemIcon;
struct BookDef;

/// One book slot of the reward panel: the book's icon, and the unlock points that it turned into or the mark of a new
/// book.
class RewardArchiveSprite : public QuestUIBase {
public:
  using TapCallback = Callback<void(int)>;

  RewardArchiveSprite(Ref<Sprite> sprite, TapCallback callback);

  void setup(const Ref<TaskQueue>& queue, int index, const Ref<BookDef>& book, std::int32_t ulp);

private:
  Ref<ContainerButton> bookSprite;
  Ref<Image> bookImage;
  int index = 0;
  TapCallback callback;
};

/// Up to three books that the battle gave, shown one by one, then the reveal of those new to the player; afterwards a
/// tap on a book opens its detail.
class RewardArchivePanel : public PanelBase {
public:
  static constexpr int NUM_SLOTS = 3;
  static constexpr std::int32_t SHOW_ITEM_INTERVAL = 200;
  static constexpr double SKIT_DELAY = 0.7;

  RewardArchivePanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase,
                     ResultTouchField& touchableField, Action callback);

  void setup(const Ref<TaskQueue>& queue) override;
  void show() override;
  void finish() override;

protected:
  void onEnterFrame() override;
  void onDispose() override;

private:
  void onTriggered(int index);

  std::vector<Ref<RewardArchiveSprite>> getArchiveList;
  Ref<ColorTextField> noItemLabelText;
  int numShown = 0;
  int shownItemIndex = 0;
  std::int32_t nextShowItemTime = 0;
  std::vector<std::int32_t> uniqueKeys;
  Ref<BookDetailDialog> bookDetailDialog;
  bool finishing = false;
};

/// Up to ten other rewards, shown one by one; a tap on a material, a trigger or a battle item explains it.
class RewardItemPanel : public PanelBase {
public:
  static constexpr int NUM_SLOTS = 10;
  static constexpr std::int32_t SHOW_ITEM_INTERVAL = 200;
  /// More items than this take a second row.
  static constexpr int SHOW_ITEM_NEW_LINE = 5;
  static constexpr double SECOND_ROW_HEIGHT = 50;

  RewardItemPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase, ResultTouchField& touchableField,
                  Action callback);

  void setup(const Ref<TaskQueue>& queue) override;
  void show() override;
  void finish() override;

protected:
  void onEnterFrame() override;
  void onDispose() override;

private:
  void reveal(int index, bool sound);

  std::vector<Ref<Sprite>> getItemSpriteList;
  Ref<ColorTextField> noItemLabelText;
  std::vector<Ref<ItemIcon>> itemIconList;
  int numShown = 0;
  int shownItemIndex = 0;
  std::int32_t nextShowItemTime = 0;
};

}  // namespace vyx
