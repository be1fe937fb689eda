#pragma once

#include <map>
#include <vector>

#include "layout/BuiltLayout.h"
#include "scene/matching/LevelSyncUI.h"
#include "scene/matching/PanelBase.h"
#include "scene/matching/RecommendListItem.h"

namespace vyx {

/// A page that lists the recruiting rooms of its area and keeps them current from the changes that the server sends
/// every ten seconds. The player selects a room to join it, makes one, names one by its number, or goes back.
class RecommendPanel : public PanelBase {
public:
  static constexpr int MAX_RETRY_GETROOMLIST = 3;
  static constexpr int LIST_TICKS = 10;
  using Done = Callback<void()>;

  RecommendPanel(MatchingScene& scene, int listItemNum);

  void setup(const Ref<TaskQueue>& queue, const std::optional<PanelArgs>& args) override;
  void onDelayedCall() override;

  /// Fetches the list anew, with a fresh count of retries.
  void processGetRoomList(const Done& callback = {});
  /// Applies one list answer.
  void packetReceived(const Value& answer);
  /// The rows, refilled from the rooms known.
  void updateList();
  virtual void onSelect(int index);
  /// The ticks that are due in the next ten seconds, at once.
  void reload();

  const std::map<std::int32_t, Ref<MatchingRoomInfo>>& rooms() const { return matchingRoomInfoMap_; }
  const Ref<MatchingRoomInfo>& selectedMatchingRoomInfo() const { return selected_; }
  const std::vector<Ref<RecommendListItem>>& rows() const { return recommendList_; }

protected:
  /// Takes the elements that every list page has, below `page`.
  void bindList(const Ref<Sprite>& page);
  virtual Ref<RecommendListItem> makeRow(int index, const Ref<Sprite>& sprite);
  virtual void getRoomList(const Done& callback) = 0;
  void retryGetRoomList(const Done& callback);
  virtual void onCreate();
  virtual void onJoin();
  void onDispose() override;

  Ref<ContainerButton> createButton;
  Ref<ContainerButton> joinButton;
  Ref<LevelSyncUI> levelSyncUI;

private:
  void setEnterNumNotice(std::int32_t num);
  void showEnterNumber();
  void back();

  const int listItemNum_;
  std::vector<Ref<RecommendListItem>> recommendList_;
  std::map<std::int32_t, Ref<MatchingRoomInfo>> matchingRoomInfoMap_;
  Ref<MatchingRoomInfo> selected_;
  int getRoomListRetryCount_ = 0;
  Ref<ContainerButton> inputNumberButton_;
  Ref<DisplayObject> enterNumNoticeGroup_;
  Ref<ColorTextField> enterNumNoticeText_;
  Ref<DisplayObject> ticketSprite_;
  Ref<ColorTextField> ticketNumText_;
};

}  // namespace vyx
