/*
 * Keeps the list of rooms current and leads from it to making a room, joining one or entering a
 * number. `setup` asks for the notice count, then for the list, and only then readies the buttons
 * and starts the timer, which repeats the list request. `packetReceived` works an answer into the
 * map of rooms by id; `updateList` refills the rows from that map and finds the selected room
 * again. `onSelect` is the one place that changes the selection and with it the join button.
 */
#include "scene/matching/RecommendPanel.h"

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/matching/CreatePanel.h"
#include "scene/matching/MatchingScene.h"
#include "scene/matching/RoomPanel.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "ui/MessageDialog.h"
#include "ui/room/EnterRoomNumberDialog.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;

// The four states are the first value of a list answer. This one redraws the rows from the map as
// it stands, while `LIST_UNCHANGED` does nothing at all.
constexpr std::int32_t LIST_UNCHANGED_REDRAW = -1;
constexpr std::int32_t LIST_UNCHANGED = 0;
constexpr std::int32_t LIST_CHANGED = 1;
constexpr std::int32_t LIST_STARTED = 2;
constexpr double RETRY_WAIT = 0.5;
constexpr std::int32_t ENTER_NUMBER_PROGRESS = NoticeFlagData::PROGRESS_THIRD_STORY;

}  // namespace

RecommendPanel::RecommendPanel(MatchingScene& scene, int listItemNum) : PanelBase(scene), listItemNum_(listItemNum) {}

void RecommendPanel::bindList(const Ref<Sprite>& page) {
  createButton = DisplayTreeUtil::get<ContainerButton>(*page, "btn_makeParty");
  joinButton = DisplayTreeUtil::get<ContainerButton>(*page, "btn_join");
  inputNumberButton_ = DisplayTreeUtil::get<ContainerButton>(*page, "btn_enterNum");
  enterNumNoticeGroup_ = DisplayTreeUtil::get(*inputNumberButton_, "notice");
  enterNumNoticeText_ = DisplayTreeUtil::get<ColorTextField>(*enterNumNoticeGroup_, "num");
  const auto partySprite = DisplayTreeUtil::get<Sprite>(*page, "partySprite");
  createButton->addEventListener(Event::TRIGGERED, bind(&RecommendPanel::onCreate));
  joinButton->addEventListener(Event::TRIGGERED, bind(&RecommendPanel::onJoin));
  inputNumberButton_->addEventListener(Event::TRIGGERED, bind(&RecommendPanel::showEnterNumber));
  DisplayTreeUtil::get(*partySprite, "btn_reload")->addEventListener(Event::TRIGGERED, bind(&RecommendPanel::reload));
  DisplayTreeUtil::get(*page, "btn_back")->addEventListener(Event::TRIGGERED, bind(&RecommendPanel::back));
  for (int i = 0; i < listItemNum_; ++i) {
    recommendList_.push_back(makeRow(i, DisplayTreeUtil::get<Sprite>(*partySprite, "party" + std::to_string(i))));
  }
  ticketSprite_ = DisplayTreeUtil::get(*page, "ticketSprite");
  ticketNumText_ = DisplayTreeUtil::get<ColorTextField>(*ticketSprite_, "ticketNum0");
  levelSyncUI = make<LevelSyncUI>(DisplayTreeUtil::get<Sprite>(*page, "lvSyncSprite"), *scene.areaData);
  // Rows start out empty, so they report no taps before the first list is there.
  for (const auto& row : recommendList_) row->update(nullptr);
}

Ref<RecommendListItem> RecommendPanel::makeRow(int index, const Ref<Sprite>& sprite) {
  return make<RecommendListItem>(index, sprite, bind([this](int row) { onSelect(row); }));
}

void RecommendPanel::setup(const Ref<TaskQueue>& queue, const std::optional<PanelArgs>& args) {
  PanelBase::setup(queue, args);
  const UserDataWrapper& me = UserDataWrapper::wrapper();
  // At this step of the tutorial no request is sent from here and the timer does not start; the
  // base set-up has still run.
  if (me.equalsTutorialProgress(NoticeFlagData::PROGRESS_FIRST_STORY)) return;
  // The limit is inclusive: the button is hidden at exactly `ENTER_NUMBER_PROGRESS` too.
  if (me.getTutorialProgress() <= ENTER_NUMBER_PROGRESS) inputNumberButton_->setVisible(false);
  // One task spans both requests. The list is asked for inside the first answer, and `taskDone`
  // comes last, when the page's controls are ready.
  queue->addTask(bind([this, queue] {
    HttpConnector::main().sendRequest(PacketUtil::create(Servlet::GENERAL_NUM_FRIEND_MATCHING_ROOM),
                                      bind([this, queue](const Value& answer) {
                                        setEnterNumNotice(answer.integerOr(0));
                                        processGetRoomList(bind([this, queue] {
                                          scene.initPing();
                                          const MatchingAreaData& area = *scene.areaData;
                                          ticketSprite_->setVisible(area.existsRequiredItems());
                                          if (area.existsRequiredItems()) {
                                            const auto& first = area.getRequiredItems()[0];
                                            ticketNumText_->setText(first ? std::to_string(first->num) : "");
                                          }
                                          createButton->setEnabled(area.hasRequiredItems());
                                          // No row has the index -1, so this clears a selection
                                          // left from an earlier visit and disables joining.
                                          onSelect(-1);
                                          // The first tick comes at once and, with the count at 0,
                                          // asks for the list again.
                                          startDelayedCall();
                                          levelSyncUI->setup();
                                          queue->taskDone();
                                        }));
                                      }));
  }));
}

void RecommendPanel::setEnterNumNotice(std::int32_t num) {
  if (!enterNumNoticeGroup_) return;
  enterNumNoticeGroup_->setVisible(num > 0);
  enterNumNoticeText_->setText(std::to_string(num));
}

void RecommendPanel::onDelayedCall() {
  // If `LIST_TICKS` were 5, the counts 0, 5 and 10 would ask for the list and those between would
  // not.
  if (delayCallCount_ % LIST_TICKS == 0) processGetRoomList();
  ++delayCallCount_;
}

void RecommendPanel::processGetRoomList(const Done& callback) {
  // Reset here and not in `getRoomList`, which the retries call as well; there the count would
  // never reach its limit.
  getRoomListRetryCount_ = 0;
  getRoomList(callback);
}

void RecommendPanel::retryGetRoomList(const Done& callback) {
  // With a maximum of 3, the counts 0, 1 and 2 each try again after the wait, and the next failure
  // shows the error, which leads to the title. The callback travels along, so a set-up that waits
  // for the list goes on after a late success.
  if (getRoomListRetryCount_++ < MAX_RETRY_GETROOMLIST) {
    scene.juggler->delayCall(bind([this, callback] { getRoomList(callback); }), RETRY_WAIT);
    return;
  }
  MessageDialog::show(MessageDialog::TYPE_ERROR, GameSetting::getUIText("error.desc.matching.roomlist.notfound"),
                      bind([this](int) { scene.moveToTitle(); }));
}

void RecommendPanel::packetReceived(const Value& answer) {
  // An answer can arrive after the page is gone, when there are no rows left to fill.
  if (isDisposed()) return;
  const std::int32_t state = answer.getOr(0).integerOr(LIST_UNCHANGED);
  if (state == LIST_STARTED) return scene.startQuest(answer.getOr(1).as<QuestMatchingResult>());
  if (state == LIST_UNCHANGED) return;
  if (state == LIST_CHANGED) {
    const Value removed = answer.getOr(1);
    // Removals come first, so a room named both as removed and in a later part stays, with its new
    // data. If 7 is removed and part 2 brings 7 and 8, both are in the map afterwards.
    for (int i = 0; i < removed.size(); ++i) matchingRoomInfoMap_.erase(removed.getOr(i).integerOr(0));
    for (const int part : {2, 3}) {
      const Value rooms = answer.getOr(part);
      for (int i = 0; i < rooms.size(); ++i) {
        if (const auto room = rooms.getOr(i).as<MatchingRoomInfo>()) matchingRoomInfoMap_[room->roomId] = room;
      }
    }
  } else if (state != LIST_UNCHANGED_REDRAW) {
    // Any other state leaves the map and the rows as they are.
    return;
  }
  updateList();
}

void RecommendPanel::updateList() {
  auto room = matchingRoomInfoMap_.begin();
  int selectedRow = -1;
  for (std::size_t i = 0; i < recommendList_.size(); ++i) {
    // Rooms beyond the last row are not shown, and rows beyond the last room get null and turn
    // empty.
    const Ref<MatchingRoomInfo> shown = room == matchingRoomInfoMap_.end() ? nullptr : (room++)->second;
    recommendList_[i]->update(shown);
    // Compared by id, because an answer may have put a new object in place of the selected room.
    if (shown && selected_ && shown->roomId == selected_->roomId) selectedRow = static_cast<int>(i);
  }
  // The selection follows its room to whichever row now shows it, and goes when no row does.
  onSelect(selectedRow);
}

void RecommendPanel::onSelect(int index) {
  selected_ = nullptr;
  for (std::size_t i = 0; i < recommendList_.size(); ++i) {
    if (static_cast<int>(i) == index && recommendList_[i]->matchingRoomInfo()) {
      recommendList_[i]->select();
      // Takes the object that the row shows now, so the selection holds the room's latest data.
      selected_ = recommendList_[i]->matchingRoomInfo();
    } else {
      recommendList_[i]->unselect();
    }
  }
  joinButton->setEnabled(selected_ && scene.areaData->hasRequiredItems());
}

void RecommendPanel::reload() {
  // Runs `LIST_TICKS` ticks in a row, of which exactly one asks for the list: with 5 and a count
  // of 3, the ticks 3 to 7 ask once, at 5. Nothing happens while the timer is stopped.
  advanceDelayedCall(LIST_TICKS);
}

void RecommendPanel::onCreate() {
  scene.movePanel(this, scene.panel<CreatePanel>());
}

void RecommendPanel::onJoin() {
  if (!selected_) return;
  // The request is not sent here but handed to the room page as its set-up args.
  scene.movePanel(this, scene.panel<RoomPanel>(),
                  PanelArgs{Servlet::GENERAL_ENTER_MATCHING_ROOM, IntList{0, selected_->roomId}, nullptr});
}

void RecommendPanel::showEnterNumber() {
  EnterRoomNumberDialog::show(bind([this](std::int32_t count) { setEnterNumNotice(count); }));
}

void RecommendPanel::back() {
  Engine::showLoading();
  // The scene is left only after the server has answered, whatever the answer holds.
  HttpConnector::main().sendRequest(PacketUtil::create(Servlet::GENERAL_MATCHING_CLOSE),
                                    bind([this](const Value&) { scene.exit(); }));
}

void RecommendPanel::onDispose() {
  for (const auto& row : recommendList_) row->dispose();
  recommendList_.clear();
  // Made in `bindList`, so a page disposed before that has none.
  if (levelSyncUI) levelSyncUI->dispose();
  PanelBase::onDispose();
}

}  // namespace vyx
