#pragma once

#include <array>
#include <vector>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/GachaRecords.h"
#include "scene/gacha/GachaData.h"
#include "ui/UIBase.h"

namespace vyx {

class BookDetailDialog;
class ColorTextField;
class ContainerButton;
class Image;
class List;
class ListCollection;
class SpriteExtractor;

/// Asks before a draw, with the pay item held before and after it.
class GachaConfirmDialog : public BaseScene {
public:
  static constexpr const char* HIDE_LOCK = "GachaConfirmDialog";

  static Ref<GachaConfirmDialog> show(std::int32_t playNum, const ItemParam& payItem, const Action& callback);

  GachaConfirmDialog(std::int32_t playNum, ItemParam payItem, Action callback);

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  void start();
  void close();

  std::int32_t playNum_;
  ItemParam payItem_;
  Action callback_;
  bool closing_ = false;
  Ref<Sprite> root_;
  Ref<BuiltLayout> layout_;
};

/// One drawn book: its icon, and the stamp of a new book or the unlock points gained.
class GachaResultBookSprite : public UIBase {
public:
  using PressFunc = Callback<void(int)>;

  GachaResultBookSprite(Ref<Sprite> sprite, PressFunc press);

  void setup(const Ref<TaskQueue>& queue, int index, const Ref<BookDef>& book, std::int32_t ulp);

private:
  int index_ = 0;
  PressFunc press_;
  Ref<Image> book_;
};

/// What both result dialogs share: the drawn books, the way into their detail, and showing and closing.
class GachaDialogUIBase : public BaseScene {
public:
  using VisibleFunc = Callback<void(bool)>;

  /// The unlock points that a drawn book already owned turned into; 0 for a new one.
  static std::int32_t gainedPoints(const Value& param);

  GachaDialogUIBase(Ref<GachaResult> reward, std::vector<Ref<BookData>> updatedBooks, VisibleFunc sceneVisibleFunc,
                    std::string layoutName);

  const std::vector<std::int32_t>& uniqueKeys() const { return uniqueKeys_; }
  const Ref<BookDetailDialog>& detail() const { return detail_; }

  void onTriggered(int index);

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void onDispose() override;

  virtual void bindLayout(const BuiltLayout& layout) = 0;
  /// Fills the dialog; the loads go on the queue, after which it shows itself.
  virtual void setup(const Ref<TaskQueue>& queue) = 0;
  virtual void onShown() {}
  virtual void onClosed() {}

  void show();
  void hide(const Action& callback);

  Ref<GachaResult> reward;
  std::vector<Ref<BookData>> books;
  Ref<Sprite> root;
  Ref<ContainerButton> closeButton;

private:
  std::string layoutName_;
  VisibleFunc sceneVisibleFunc_;
  std::vector<std::int32_t> uniqueKeys_;
  Ref<BookDetailDialog> detail_;
  Ref<TaskQueue> loads_;
  bool closing_ = false;
};

class GachaSingleResultDialog : public GachaDialogUIBase {
public:
  static Ref<GachaSingleResultDialog> show(const Ref<GachaResult>& reward, std::vector<Ref<BookData>> updatedBooks,
                                           const VisibleFunc& sceneVisibleFunc);

  GachaSingleResultDialog(Ref<GachaResult> reward, std::vector<Ref<BookData>> updatedBooks, VisibleFunc visible);

protected:
  void bindLayout(const BuiltLayout& layout) override;
  void setup(const Ref<TaskQueue>& queue) override;
  void onShown() override;
  void onClosed() override;

private:
  Ref<GachaResultBookSprite> book_;
  Ref<ColorTextField> name_;
};

class GachaResultDialog : public GachaDialogUIBase {
public:
  static constexpr int SLOTS = 10;

  static Ref<GachaResultDialog> show(const Ref<GachaResult>& reward, std::vector<Ref<BookData>> updatedBooks,
                                     const VisibleFunc& sceneVisibleFunc);

  GachaResultDialog(Ref<GachaResult> reward, std::vector<Ref<BookData>> updatedBooks, VisibleFunc visible);

  int visibleSlots() const;

protected:
  void bindLayout(const BuiltLayout& layout) override;
  void setup(const Ref<TaskQueue>& queue) override;

private:
  std::array<Ref<Sprite>, SLOTS> slotSprites_;
  std::array<Ref<GachaResultBookSprite>, SLOTS> slots_;
};

/// Every gacha with its still banner, tickets and period; a tap picks one, and closing shows it.
class GachaListDialog : public BaseScene {
public:
  using CloseCallback = Callback<void(std::int32_t, const Action&)>;

  static Ref<GachaListDialog> show(GachaData::List list, std::int32_t currentGachaId, const CloseCallback& callback);

  GachaListDialog(GachaData::List list, std::int32_t currentGachaId, CloseCallback callback);

  std::int32_t selectedGachaId() const { return selectedGachaId_; }
  void select(std::int32_t id);
  const Ref<List>& list() const { return list_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  void close();
  void hideAndPop();

  GachaData::List gachaList_;
  std::int32_t currentGachaId_;
  std::int32_t selectedGachaId_ = 0;
  CloseCallback closeCallback_;
  bool closing_ = false;
  Ref<Sprite> root_;
  Ref<List> list_;
  Ref<ListCollection> collection_;
  Ref<SpriteExtractor> rows_;
};

}  // namespace vyx
