#pragma once

#include <map>
#include <vector>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "layout/SpriteExtractor.h"
#include "platform/controls/list/List.h"
#include "protocol/Value.h"
#include "protocol/records/QuestRecords.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

class ToggleButton;
class ToggleGroup;

/// One row of a ranking's top list.
struct RankingListItem {
  std::int32_t type = 0;
  Ref<RankingRecord> record;
  int place = 0;
};

/// The rankings of the answer to the ranking request: a tab per ranking, a tab per content, the top list with shared
/// places, and the player's own place. The player's record is worked into each top list once, so that its row and its
/// place agree with the rows around it.
class RankingDialog : public BaseScene {
public:
  static constexpr std::int32_t TYPE_RATING = 2;
  static constexpr std::int32_t TYPE_TIME = 3;
  static constexpr std::size_t TOP_RECORDS_MAX = 20;
  static constexpr std::uint32_t COLOR_MINE = 0xFF00FFFF;
  static constexpr std::uint32_t COLOR_OTHER = 0xFFFFFFFF;
  static constexpr int MAX_TABS = 4;

  static Ref<RankingDialog> show(const Value& rankingMap);
  explicit RankingDialog(const Value& rankingMap);

  /// The text of a point of that type: a time, or a number grouped by thousands.
  static std::string decodeConvertedPoint(std::int32_t type, std::int32_t point);
  /// The names of a ranking's tab and of one of its contents' tabs; the number itself where the texts name none.
  static std::string rankingName(std::int32_t rankingId);
  static std::string contentName(std::int32_t rankingId, std::int32_t contentIndex);
  /// A rating travels raised by 10000; this brings the player's and the top records' points back.
  static void decodeConvertedRecordRecode(RankingInfo& info);
  /// Puts the player's record where its points belong and gives the place to show.
  static std::int32_t arrangeMyRecord(RankingInfo& info, std::int32_t uid, const std::string& name);
  /// Competition places: equal points share the place of the first of them.
  static std::vector<int> places(const RecordList<RankingRecord>& records);

  int getSelectedRankingId() const;

protected:
  void setupProgress(const ProgressCallback& onProgress) override;

private:
  void bindLayout(const Ref<BuiltLayout>& layout);
  void init();
  void buildContentTabs();
  void selectRanking(int index);
  void selectContent(int index);
  void setupRankingRecordList(const Ref<RankingInfo>& info);
  void close();

  std::map<std::int32_t, RecordList<RankingInfo>> rankings_;
  std::vector<std::int32_t> rankingIds_;
  int rankingIndex_ = -1;
  int contentIndex_ = -1;
  Ref<Sprite> root_;
  Ref<List> list_;
  Ref<SpriteExtractor> row_;
  Ref<ColorTextField> myPlace_;
  Ref<ColorTextField> myPoint_;
  Ref<DisplayObject> notPlaying_;
  std::vector<Ref<ToggleButton>> rankingTabs_;
  std::vector<Ref<ToggleButton>> contentTabs_;
  Ref<ToggleGroup> rankingGroup_;
  Ref<ToggleGroup> contentGroup_;
  bool closing_ = false;
};

}  // namespace vyx
