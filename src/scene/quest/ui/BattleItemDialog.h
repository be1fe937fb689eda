#pragma once

#include <map>
#include <vector>

#include "engine/BaseScene.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

class BattleItemConfirm;
class List;
class ListCollection;
class QuestSceneControl;
class SpriteExtractor;

/// The battle items the player owns or can buy, with a confirmation before one is used or bought and used at once.
/// Built on its first opening and kept for the rest of the battle.
class BattleItemDialog : public BaseScene {
public:
  /// Reuses `cache` when it has been set up, else builds a new dialog; pushes it and returns it.
  static Ref<BattleItemDialog> show(QuestSceneControl* control, Action closeCallback,
                                    const Ref<BattleItemDialog>& cache = nullptr);

  BattleItemDialog(QuestSceneControl* control, Action closeCallback);

  bool isShow() const { return showed; }
  /// Pops the dialog and keeps it.
  void hide();
  /// The ids of the rows, top first.
  std::vector<std::int32_t> getItemIds() const;
  /// Opens the confirmation for an item, as a press of its row does.
  void pressedBattleItemUI(std::int32_t id);
  /// What an accepted confirmation does.
  void selectBattleItem(std::int32_t id);
  const Ref<BattleItemConfirm>& getConfirm() const { return confirm; }
  /// Null before it has loaded.
  Ref<Texture> getIcon(const std::string& name) const;

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void setupProgressForPermanent(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void onDispose() override;

private:
  void refresh();
  void showInformation();
  void close();

  QuestSceneControl* control;
  Action closeCallback;
  Ref<Sprite> dialog;
  Ref<List> list;
  Ref<ListCollection> items;
  Ref<Sprite> informationSprite;
  Ref<BattleItemConfirm> confirm;
  Ref<SpriteExtractor> rowLayout;
  std::map<std::string, Ref<Texture>, std::less<>> icons;
  bool showed = false;
};

}  // namespace vyx
