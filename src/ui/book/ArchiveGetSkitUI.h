#pragma once

#include <array>
#include <map>
#include <vector>

#include "base/TaskQueue.h"
#include "effects/skeleton/SkeletonUtil.h"
#include "protocol/Value.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/ItemRecords.h"
#include "sound/SoundHandle.h"
#include "ui/UIBase.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class DelayedCall;
class Image;
class SkeletonModel;
class Texture;
class Touch;

/// The reveal of newly obtained books, one after another: a flash, the book's figure, its rarity, its job and name,
/// and the stamp of a new book or the unlock points that a book already owned turned into.
class ArchiveGetSkitUI : public UIBase {
public:
  /// `sprite` has the elements of the layout "_ArchiveGetSkit"; `control` runs the reveal's delays.
  ArchiveGetSkitUI(Ref<Sprite> sprite, SceneControl& control);

  /// Adds the loads of the reveal to the caller's queue, which the caller starts. `params[i]` is the book's reward
  /// parameter: [the book, [points gained, points after]] for a book already owned.
  void setup(const Ref<TaskQueue>& queue, std::vector<ItemParam> items, ValueList params, const Ref<ItemParam>& payItem,
             std::int32_t backgroundId = 0);
  /// The shop's start, over the animated background; with `fadeout` the caller has covered the screen.
  void start(const Action& callback, bool fadeout = false);
  /// The quest result's start: the caller's flash before each book.
  void startWithFlashFunc(const Action& flashFunc, const Action& callback);
  /// A talk's start, at the first book's figure.
  void startCharacter(const Action& callback, bool fadeout = false);
  void finish();

  bool cannotTouch() const { return cannotTouch_; }
  bool isWaitingNext() const { return waitingNext_; }
  int currentIndex() const { return currentIndex_; }

protected:
  void onDispose() override;

private:
  enum class Next { Flash, FillFlash };

  void begin(const Action& callback);
  const BookDef& bookDef() const;
  void setupCharacter();
  void showFlash();
  void showFillFlash();
  void showCharacter();
  void showRarity(bool endStates);
  void showName();
  void showGet();
  void doNext(bool skip);
  void doSkip(bool skip);
  void setCannotTouch();
  void playEffect(std::string_view name);
  void playOn(const char* tween, bool once);
  void releaseSkeletons();
  bool isOwnedBefore(int index) const;
  void onTouch(Event& event);
  void runNext();

  SceneControl& control_;
  std::vector<ItemParam> items_;
  ValueList params_;
  Ref<ItemParam> payItem_;
  std::int32_t backgroundId_ = 0;
  std::vector<SkeletonResource> skeletonDataList_;
  std::array<Ref<Texture>, 4> jobIconTextureMap_;
  bool iconsLoaded_ = false;

  int currentIndex_ = 0;
  Action callback_;
  Action flashFunc_;
  Next nextFunc_ = Next::Flash;
  bool fadeout_ = false;
  bool waitingSkip_ = false;
  bool waitingNext_ = false;
  bool skipRequired_ = false;
  bool cannotTouch_ = true;
  bool notResultMusic_ = false;
  bool running_ = false;
  std::map<std::string, SoundHandle, std::less<>> soundParamMap_;
  Ref<DelayedCall> rarityCall_;

  Ref<Image> bg0_;
  Ref<SkeletonModel> bg_;
  Ref<Sprite> group_;
  Ref<SkeletonModel> chara_;
  Ref<DisplayObject> glow_;
  std::array<Ref<DisplayObject>, 3> flashes_;
  Ref<SkeletonModel> rare_;
  Ref<DisplayObject> get_;
  Ref<Sprite> getPP_;
  Ref<Sprite> nameSprite_;
  Ref<Image> classIcon_;
  Ref<ColorTextField> name_;
  Ref<DisplayObject> quad_;
  Ref<DisplayObject> fill_;
  Ref<ContainerButton> skip_;
};

}  // namespace vyx
