#pragma once

#include <string>
#include <vector>

#include "effects/skeleton/SkeletonUtil.h"
#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "protocol/records/BookRecords.h"
#include "sound/SoundHandle.h"

namespace vyx {

class BookAbilityCallout;
class BookInfoTabs;
class ContainerButton;
class MaterialExchangeUI;
class SkeletonAnimation;
class SkeletonModel;
class StatusInfo;
class SwipeGesture;
class ToggleButton;
class UnlockInfo;

/// One owned book's skeleton as the detail loaded it, handed on to the screens that show the book's figure.
struct BookSkeleton {
  SkeletonResource resource;
  std::int32_t id = 0;
};

/// The full-screen detail of an owned book, through whose list the player can page. An opener keeps the returned
/// dialog, passes it back on its next call, and disposes it with itself.
class BookDetailDialog : public BaseScene {
public:
  static constexpr std::string_view NEXT_BOOK_EVENT = "nextbook";
  static constexpr std::string_view PREV_BOOK_EVENT = "prevbook";
  /// Each time the dialog has appeared.
  static constexpr std::string_view CREATE_COMPLETED_EVENT = "create_completed";
  /// When the player has left it, before it leaves the stack.
  static constexpr std::string_view CLOSED_EVENT = "close";
  static constexpr int MAX_CACHE_SKELETON_RESOURCE_NUM = 10;

  /// Every key names an owned book; `cachedScene` is reused once it has been built.
  static Ref<BookDetailDialog> show(std::int32_t uKey, int currentIndex, std::vector<std::int32_t> keyList,
                                    const Ref<BookDetailDialog>& cachedScene = {}, bool result = false);

  BookDetailDialog(std::int32_t uKey, int currentIndex, std::vector<std::int32_t> keyList, bool result);

  void setBookListData(std::int32_t uKey, int currentIndex, std::vector<std::int32_t> keyList);
  /// On its way to the screen, or on the stack.
  bool isBusy() const;
  std::int32_t shownKey() const { return book_ ? book_->uniqueKey : -1; }
  const std::vector<std::string>& loadedSkeletonNames() const { return loadedSkeletonResourceNames_; }
  /// Enters a loaded skeleton's name, in order of first load, and returns the names to release beyond the limit: the
  /// oldest first, never the one loaded nor the one still on show.
  static std::vector<std::string> enterSkeletonName(std::vector<std::string>& names, const std::string& loaded,
                                                    const std::string& shown);

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void setupProgressForPermanent(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void transitionOpenFinished() override;
  void onDispose() override;

private:
  void setBook(std::int32_t key);
  void bindLayout(const BuiltLayout& layout);
  void refreshPanels();
  void setLockToggle();
  void updatePaging();
  void loadSkeleton(const Action& done);
  void showFurtherSkeleton();
  void updateSkeletonResourceCache(const std::string& name, const std::string& shown);
  void startArrowLoops();
  void processSlideBookEvent(std::string_view direction);
  void processZoomInBook();
  void processZoomOutBook();
  void playVoice();
  void stopVoice();
  void processChangeFavoriteBook(bool selected);
  void processExchangeMaterialToUlp();
  void exchange();
  void processOpenUnlockList();
  void close();
  void setSimple();

  Ref<BookData> book_;
  Ref<BookDef> def_;
  std::vector<std::int32_t> keyList_;
  int currentIndex_ = 0;
  const bool result_;
  bool zooming_ = false;
  bool closing_ = false;
  bool paging_ = false;
  bool opening_ = false;
  BookSkeleton skeleton_;
  std::vector<std::string> loadedSkeletonResourceNames_;
  std::string pendingSkeletonName_;
  SoundHandle voice_;

  Ref<TaskQueue> prepare_;
  Ref<Sprite> root_;
  Ref<DisplayObject> quad_;
  Ref<SkeletonModel> character_;
  Ref<SkeletonAnimation> further_;
  Ref<Sprite> upper_;
  Ref<Sprite> lower_;
  Ref<Sprite> arrowLeftSprite_;
  Ref<Sprite> arrowRightSprite_;
  Ref<DisplayObject> arrowLeft_;
  Ref<DisplayObject> arrowRight_;
  Ref<ContainerButton> voiceButton_;
  Ref<ContainerButton> zoomButton_;
  Ref<ToggleButton> lock_;
  Ref<SwipeGesture> swipe_;
  Ref<StatusInfo> status_;
  Ref<BookInfoTabs> tabs_;
  Ref<UnlockInfo> unlockInfo_;
  Ref<BookAbilityCallout> abilityCallout_;
  Ref<BuiltLayout> abilityRow_;
  Ref<MaterialExchangeUI> exchange_;
};

}  // namespace vyx
