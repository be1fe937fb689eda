/*
 * Shows rankings in two rows of tabs, one for the rankings and one for the contents of the chosen
 * ranking, above a list of records. The constructor filters the server's answer into rankings_,
 * and init then corrects the ratings and places the player's own row, once and before anything is
 * drawn. Choosing a ranking rebuilds the content tabs and selects the first content, which fills
 * the list. Tab numbers double as indices into rankingIds_ and into the list of contents, so their
 * order must stay in step.
 */
#include "scene/world/RankingDialog.h"

#include <algorithm>
#include <cstdint>

#include "base/StringUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "platform/controls/button/ToggleGroup.h"
#include "platform/controls/list/ItemRenderer.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ToggleButton.h"

namespace vyx {
namespace {

// What decodeConvertedRecordRecode takes off the points of a rating, so that 11500 is shown as
// 1500.
constexpr std::int32_t RATING_SHIFT = 10000;
constexpr std::int32_t TIME_BASE = 180000;
constexpr double SCROLL_SECONDS = 0.1;

/// A tab and the label beside it, which a hidden tab must not leave behind.
void showTab(ToggleButton& tab, bool shown) {
  tab.setVisible(shown);
  if (DisplayObjectContainer* group = tab.parent()) DisplayTreeUtil::get(*group, "label")->setVisible(shown);
}

// Pads to at least two digits: 7 gives "07", while 123 stays "123".
std::string twoDigits(std::int64_t value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

/// A row built once from the row layout and filled again for each item.
class RecordListRenderer : public ItemRenderer {
public:
  explicit RecordListRenderer(Ref<SpriteExtractor> layoutData) : layoutData_(std::move(layoutData)) {}

protected:
  void initialize() override {
    // The row works on its own duplicate, because the same layout data serves the other rows as
    // well.
    const auto copy = layoutData_->duplicateAll<Sprite>();
    place_ = DisplayTreeUtil::get<ColorTextField>(*copy, "place");
    name_ = DisplayTreeUtil::get<ColorTextField>(*copy, "playerName");
    point_ = DisplayTreeUtil::get<ColorTextField>(*copy, "point");
    addChild(copy);
  }
  void commitData() override {
    const RankingListItem* item = data().get<RankingListItem>();
    // A row can be without an item, and then keeps its earlier texts.
    if (!item || !item->record) return;
    const bool mine = item->record->uid == UserDataWrapper::wrapper().getUid();
    place_->setText(std::to_string(item->place));
    name_->setText(plainText(item->record->playerName));
    point_->setText(RankingDialog::decodeConvertedPoint(item->type, item->record->point));
    for (const auto& text : {place_, name_, point_})
      text->setColor(mine ? RankingDialog::COLOR_MINE : RankingDialog::COLOR_OTHER);
  }
  void onDispose() override {
    // The fields are null if the row goes away before initialize has run.
    for (const auto& text : {place_, name_, point_}) {
      if (text) text->dispose();
    }
    ItemRenderer::onDispose();
  }

private:
  Ref<SpriteExtractor> layoutData_;
  Ref<ColorTextField> place_;
  Ref<ColorTextField> name_;
  Ref<ColorTextField> point_;
};

}  // namespace

Ref<RankingDialog> RankingDialog::show(const Value& rankingMap) {
  auto dialog = make<RankingDialog>(rankingMap);
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, true);
  return dialog;
}

// Whatever is not a list of rankings is left out, so a broken answer shows an empty dialog.
RankingDialog::RankingDialog(const Value& rankingMap) : BaseScene(TYPE_CAPTURED_COVER) {
  // Without a map there are no ids either, and init then selects nothing.
  if (!rankingMap.isIntMap()) return;
  for (const auto& [id, list] : rankingMap.intMap()) {
    if (!list.isObjectArray()) continue;
    auto infos = RecordList<RankingInfo>::makeEmpty();
    for (int i = 0; i < list.size(); ++i) {
      const auto info = list.getOr(i).as<RankingInfo>();
      if (!info) continue;
      // A row without a record has nothing to show.
      auto records = RecordList<RankingRecord>::makeEmpty();
      if (!info->topRecords.isNull()) {
        for (const Ref<RankingRecord>& record : info->topRecords) {
          if (record) records.push_back(record);
        }
      }
      // From here on topRecords is neither null nor contains null records, which places and the
      // list rely on when they read the records directly.
      info->topRecords = records;
      infos.push_back(info);
    }
    rankings_.emplace(id, infos);
  }
  // Fixes which ranking belongs to which tab: the id at position 2 is the one behind tab2.
  for (const auto& [id, list] : rankings_) rankingIds_.push_back(id);
}

// A time is stored reversed, so that a faster run has more points, in steps of 10 ms below
// TIME_BASE. For 171655 points the time is (180000 - 171655) * 10 = 83450 ms, shown as "01:23.45".
// The subtraction is done in 64 bits, since a very low number of points would overflow 32. Other
// types are shown as a number with commas.
std::string RankingDialog::decodeConvertedPoint(std::int32_t type, std::int32_t point) {
  if (type != TYPE_TIME) return StringUtil::getNumStringCommas(point);
  const std::int64_t time = (static_cast<std::int64_t>(TIME_BASE) - point) * 10;
  const std::int64_t minutes = time / 60000;
  const std::int64_t rest = time % 60000;
  return twoDigits(minutes) + ":" + twoDigits(rest / 1000) + "." + twoDigits(rest % 1000 / 10);
}

// A ranking without a text of its own is shown by its number.
std::string RankingDialog::rankingName(std::int32_t rankingId) {
  return GameSetting::getUITextWithOutKey("ranking.name." + std::to_string(rankingId))
      .value_or(std::to_string(rankingId));
}

std::string RankingDialog::contentName(std::int32_t rankingId, std::int32_t contentIndex) {
  return GameSetting::getUITextWithOutKey("ranking.content." + std::to_string(rankingId) + "." +
                                          std::to_string(contentIndex))
      .value_or(std::to_string(contentIndex));
}

// Changes the points in place, so it may run once for an info; a second run would take the shift
// off again.
void RankingDialog::decodeConvertedRecordRecode(RankingInfo& info) {
  if (info.type != TYPE_RATING) return;
  // A rating below the shift that the server could send at all stays at the lowest number.
  const auto unshift = [](std::int32_t& point) {
    // Subtracts in 64 bits and limits the result before narrowing it, so the lowest points cannot
    // wrap round to high ones.
    point = static_cast<std::int32_t>(std::max<std::int64_t>(INT32_MIN, std::int64_t{point} - RATING_SHIFT));
  };
  unshift(info.myPoint);
  if (info.topRecords.isNull()) return;
  for (const Ref<RankingRecord>& record : info.topRecords) {
    if (record) unshift(record->point);
  }
}

// Expects records sorted by points, since it compares neighbours alone. Equal points share a place
// and the next one skips ahead: 50, 40, 40, 30 gives 1, 2, 2, 4.
std::vector<int> RankingDialog::places(const RecordList<RankingRecord>& records) {
  std::vector<int> result;
  if (records.isNull()) return result;
  for (int i = 0; i < records.size(); ++i) {
    const bool shared = i > 0 && records[i]->point == records[i - 1]->point;
    result.push_back(shared ? result.back() : i + 1);
  }
  return result;
}

// Replaces the player's row in the top records with one made from myPoint, and returns the place
// to show. A place of 0 or below means unranked and comes back unchanged, with the records
// untouched.
std::int32_t RankingDialog::arrangeMyRecord(RankingInfo& info, std::int32_t uid, const std::string& name) {
  if (info.myRoughPlace <= 0) return info.myRoughPlace;
  std::vector<Ref<RankingRecord>> others;
  if (!info.topRecords.isNull()) {
    for (const Ref<RankingRecord>& record : info.topRecords) {
      // Drops the row the server may have sent for the player, which could differ from myPoint and
      // would otherwise appear twice.
      if (record && record->uid != uid) others.push_back(record);
    }
  }
  auto mine = make<RankingRecord>();
  mine->uid = uid;
  mine->point = info.myPoint;
  mine->playerName = name;
  std::int32_t place = info.myRoughPlace;
  if (others.empty()) {
    others.push_back(mine);
    // Alone in the list the player is first, whatever the rough place said.
    place = 1;
  } else if (others.size() < TOP_RECORDS_MAX && info.myPoint < others.back()->point) {
    // Below all the others, but with room left in the list: after 5 others the player becomes
    // number 6.
    place = static_cast<std::int32_t>(others.size()) + 1;
    others.push_back(mine);
  } else {
    // Goes in before the first record that is not better. Among 50, 40, 40, 30 a player with 40 is
    // inserted at the second position and gets place 2, and one with 35 goes before the 30 and
    // gets place 4. If the list is full and all its records are better, no row is added and the
    // server's rough place stands.
    int shared = 0;
    for (std::size_t i = 0; i < others.size(); ++i) {
      const int at = static_cast<int>(i) + 1;
      shared = i > 0 && others[i]->point == others[i - 1]->point ? shared : at;
      if (others[i]->point <= info.myPoint) {
        others.insert(others.begin() + static_cast<std::ptrdiff_t>(i), mine);
        place = shared;
        break;
      }
    }
  }
  info.topRecords = RecordList<RankingRecord>(others);
  return place;
}

void RankingDialog::setupProgress(const ProgressCallback& onProgress) {
  // Keeps the row layout as a template, from which the list's renderers are made later.
  Engine::setupLayoutForTask(queue, "_RankingRecordItem", bind([this](const Ref<BuiltLayout>& layout) {
                               row_ = SpriteExtractor::forGross(layout->object, layout);
                             }));
  Engine::setupLayoutForTask(queue, "RankingLayout", bind(&RankingDialog::bindLayout));
  queue->registerOnProgress(bind([this](double ratio) {
    // Waits for the end of the queue, when the row template and the dialog's layout are both
    // there. Without a root there is nothing to fill.
    if (ratio < 1 || !root_) return;
    init();
    root_->setVisible(true);
  }));
  queue->startTask(onProgress);
}

void RankingDialog::bindLayout(const Ref<BuiltLayout>& layout) {
  root_ = layout->root();
  displaySprite = root_;
  list_ = layout->get<List>("topRecordList");
  myPlace_ = layout->get<ColorTextField>("myPlace");
  myPoint_ = layout->get<ColorTextField>("myPoint");
  notPlaying_ = layout->get("notPlaying");
  rankingGroup_ = make<ToggleGroup>();
  contentGroup_ = make<ToggleGroup>();
  const auto rankingTab = layout->get("rankingTab");
  const auto contentTab = layout->get("contentTab");
  for (int tab = 0; tab < MAX_TABS; ++tab) {
    const auto ranking = DisplayTreeUtil::get<ToggleButton>(*rankingTab, "tab" + std::to_string(tab));
    const auto content = DisplayTreeUtil::get<ToggleButton>(*contentTab, "tab" + std::to_string(tab));
    // The tab number is captured by value, as the loop variable is gone by the time a button is
    // pressed.
    ranking->addEventListener(Event::TRIGGERED, bind([this, tab] { selectRanking(tab); }));
    content->addEventListener(Event::TRIGGERED, bind([this, tab] { selectContent(tab); }));
    rankingTabs_.push_back(ranking);
    contentTabs_.push_back(content);
  }
  layout->get("closeButton")->addEventListener(Event::TRIGGERED, bind(&RankingDialog::close));
  // Stays hidden until init has filled it, so that the raw layout is not seen.
  root_->setVisible(false);
  addChild(root_);
}

void RankingDialog::init() {
  const UserDataWrapper& me = UserDataWrapper::wrapper();
  for (auto& [id, list] : rankings_) {
    for (const Ref<RankingInfo>& info : list) {
      decodeConvertedRecordRecode(*info);
      // The rough place from the server is overwritten with the one that matches the arranged
      // list, so the line with the player's place agrees with the rows.
      info->myRoughPlace = arrangeMyRecord(*info, me.getUid(), me.getPlayerName());
    }
  }
  list_->setItemRendererFactory(bind([this]() -> Ref<ItemRenderer> { return make<RecordListRenderer>(row_); }));
  for (int tab = 0; tab < MAX_TABS; ++tab) {
    const bool shown = tab < static_cast<int>(rankingIds_.size());
    showTab(*rankingTabs_[tab], shown);
    if (!shown) continue;
    // Just the shown tabs join the group, which keeps an index in the group equal to the number of
    // the tab.
    rankingTabs_[tab]->setToggleGroup(rankingGroup_);
    DisplayTreeUtil::get<ColorTextField>(*rankingTabs_[tab]->parent(), "label")->setText(rankingName(rankingIds_[tab]));
  }
  if (!rankingIds_.empty()) selectRanking(0);
}

// Gives 0 when no valid tab is chosen, which the callers treat as nothing to show.
int RankingDialog::getSelectedRankingId() const {
  if (rankingIndex_ < 0 || rankingIndex_ >= static_cast<int>(rankingIds_.size())) return 0;
  return rankingIds_[rankingIndex_];
}

void RankingDialog::selectRanking(int index) {
  rankingIndex_ = index;
  rankingGroup_->setSelectedIndex(index);
  if (getSelectedRankingId() <= 0) return;
  buildContentTabs();
  // A ranking without contents has nothing of its own to show: neither the rows nor the place of the one before.
  list_->setDataProvider(make<ListCollection>(std::vector<RankingListItem>()));
  myPlace_->setVisible(false);
  myPoint_->setVisible(false);
  // Does nothing if the ranking has no contents, so the list and the player's line stay cleared as
  // above.
  selectContent(0);
}

void RankingDialog::buildContentTabs() {
  const RecordList<RankingInfo>& list = rankings_.at(getSelectedRankingId());
  // The number of contents differs between rankings, so the group is emptied and filled again with
  // the tabs now shown.
  contentGroup_->removeAllItems();
  for (int tab = 0; tab < MAX_TABS; ++tab) {
    const bool shown = tab < list.size();
    showTab(*contentTabs_[tab], shown);
    if (!shown) continue;
    contentTabs_[tab]->setToggleGroup(contentGroup_);
    DisplayTreeUtil::get<ColorTextField>(*contentTabs_[tab]->parent(), "label")
        ->setText(contentName(getSelectedRankingId(), list[tab]->contentIndex));
  }
}

void RankingDialog::selectContent(int index) {
  if (getSelectedRankingId() <= 0) return;
  const RecordList<RankingInfo>& list = rankings_.at(getSelectedRankingId());
  // Also covers an empty ranking, for which even index 0 is out of range.
  if (index < 0 || index >= list.size()) return;
  contentIndex_ = index;
  contentGroup_->setSelectedIndex(index);
  list_->setDataProvider(make<ListCollection>(std::vector<RankingListItem>()));
  setupRankingRecordList(list[index]);
}

// Fills the player's line and the list for one content. An unranked player sees the notPlaying
// part in place of the place and points, but still gets the list of the others.
void RankingDialog::setupRankingRecordList(const Ref<RankingInfo>& info) {
  const bool ranked = info->myRoughPlace > 0;
  myPlace_->setVisible(ranked);
  myPoint_->setVisible(ranked);
  notPlaying_->setVisible(!ranked);
  if (ranked) {
    myPlace_->setText(StringUtil::replaceFirst(GameSetting::getUIText("ranking.place.player"), "%1$s",
                                               std::to_string(info->myRoughPlace)));
    myPoint_->setText(StringUtil::replaceFirst(GameSetting::getUIText("ranking.point.player"), "%1$s",
                                               decodeConvertedPoint(info->type, info->myPoint)));
  }
  std::vector<RankingListItem> items;
  // Has one entry for each record, so the same index serves both lists in the loop below.
  const std::vector<int> placeList = places(info->topRecords);
  // Stays at -1 if the player has no row, as when the full list holds better records alone, and
  // the list is then not scrolled.
  int mine = -1;
  for (std::size_t i = 0; i < placeList.size(); ++i) {
    const Ref<RankingRecord>& record = info->topRecords[static_cast<int>(i)];
    if (record->uid == UserDataWrapper::wrapper().getUid()) mine = static_cast<int>(i);
    items.push_back({info->type, record, placeList[i]});
  }
  list_->setDataProvider(make<ListCollection>(items));
  // Comes after the new data is set, because the index refers to the new rows.
  if (mine >= 0) list_->scrollToDisplayIndex(mine, SCROLL_SECONDS);
}

void RankingDialog::close() {
  // A second press while the scene is already being removed must not pop it again.
  if (closing_) return;
  closing_ = true;
  Engine::popScene(this, TransitionEffect::TYPE_NONE);
}

}  // namespace vyx
