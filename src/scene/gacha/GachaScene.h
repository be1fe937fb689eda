#pragma once

#include <vector>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/GachaRecords.h"
#include "scene/gacha/GachaData.h"

namespace vyx {

class ArchiveGetSkitUI;
class GachaView;
class SkeletonModel;

/// The book shop: one gacha a page, swiped or picked from the list; a confirmed draw is sent, applied to the player,
/// revealed book by book and listed in a result dialog.
class GachaScene : public BaseScene {
public:
  static constexpr std::string_view LAYOUT_NAME = "GachaLayout";
  static constexpr const char* SWIPE_LOCK = "GachaScene.swipe";
  static constexpr const char* REFRESH_LOCK = "GachaScene.refresh";
  static constexpr std::int32_t RESULT_MUSIC = 1;

  GachaScene();

  const Ref<GachaData>& getGachaData(int position) const;
  Ref<GachaData> getGachaDataById(std::int32_t id) const;
  void disposeGachaDataList();

  void playGacha(std::int32_t gachaId, int priceIndex);
  void sendRequestGacha(std::int32_t gachaId, int priceIndex);
  void swipeGachaView(int step);
  void showGachaListDialog();
  void hideGachaListDialogCallback(std::int32_t gachaId, const Action& callback);
  /// The odds of the gacha on the page, as far as its offer tells them.
  void showRates();

  const GachaData::List& gachaList() const { return list_; }
  std::int32_t currentGachaId() const { return currentGachaId_; }
  int currentGachaIndex() const { return currentGachaIndex_; }
  const Ref<GachaView>& view() const { return view_; }
  const Ref<ArchiveGetSkitUI>& reveal() const { return skit_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void onDispose() override;

private:
  void onBuilt(const Ref<BuiltLayout>& layout);
  void onList(const Value& answer);
  void setup(const Ref<GachaData>& gachaData, const ProgressCallback& startFunc);
  void makeCurrent(const Ref<GachaData>& gachaData);
  void onPlayAnswer(std::int32_t gachaId, int priceIndex, const Value& answer);
  void updateGachaView(const Ref<GachaResult>& reward, const Value& newList, const std::vector<Ref<BookData>>& books);
  void showGachaSkit(const Ref<GachaResult>& reward, const std::vector<Ref<BookData>>& books);
  void finishGachaSkit(const Ref<GachaResult>& reward, const std::vector<Ref<BookData>>& books);
  void refreshView();
  void setSceneVisible(bool visible);

  GachaData::List list_;
  std::int32_t currentGachaId_ = 0;
  int currentGachaIndex_ = 0;
  Ref<Sprite> root_;
  Ref<SkeletonModel> backgroundSkeletonModel_;
  Ref<GachaView> view_;
  Ref<Sprite> skitSprite_;
  Ref<ArchiveGetSkitUI> skit_;
  Ref<DisplayObject> leftPlayButton_;
};

}  // namespace vyx
