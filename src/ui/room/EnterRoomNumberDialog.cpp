/*
 * Lets the player join a party by typing its number or by picking one from three lists of
 * recruiting rooms. The lists are fetched while the dialog is set up and again by refresh;
 * currentTab_ picks the one that is shown. Both ways lead to confirm, whose callback runs onJoin.
 * After an accepted join, checkRoomEntry asks repeatedly until the server reports the player in
 * the room, then moves on to matching. A refused or failed join shows a message and reloads the
 * lists once it is closed.
 */
#include "ui/room/EnterRoomNumberDialog.h"

#include "base/StringUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/BookImageCreator.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/display/Image.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"
#include "ui/RoomEntry.h"
#include "ui/room/EnterRoomConfirmDialog.h"
#include "ui/room/RoomDetail.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;

constexpr int REVIEW_MODE_FLAG = 1;
constexpr double CHECK_INTERVAL = 1;
// The position in this array is the tab index, which also picks the list in lists_ and the part of
// the server's answer. All three orders have to change together.
constexpr const char* TAB_NAMES[EnterRoomNumberDialog::TABS] = {"btn_recent", "btn_friend", "btn_guild"};

void showRefusal(std::int32_t code, const Action& closed = {}) {
  // Widened first: the lowest code has no opposite among 32-bit integers.
  const std::int64_t kind = -std::int64_t{code} - 1;
  MessageDialog::show(
      MessageDialog::TYPE_ERROR,
      GameSetting::getUITextOr("error.desc.matching." + std::to_string(kind), "error.desc.matching.failed"),
      bindStatic([closed](int) {
        if (closed) closed();
      }));
}

}  // namespace

Ref<EnterRoomNumberDialog> EnterRoomNumberDialog::show(CountCallback callback) {
  auto dialog = make<EnterRoomNumberDialog>(std::move(callback));
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE);
  return dialog;
}

EnterRoomNumberDialog::EnterRoomNumberDialog(CountCallback callback)
    : LayoutDialog("EnterRoomNumberDialogLayout"), callback_(std::move(callback)) {
  // Every list starts empty instead of null, so counting and drawing work even if the first answer
  // brings nothing.
  for (auto& list : lists_) list = RecordList<MatchingRoomInfo>::makeEmpty();
}

// The room request and the row template are queued before the base class goes on with the setup,
// because addedToContainer needs both to fill the first tab.
void EnterRoomNumberDialog::setupProgress(const ProgressCallback& onProgress) {
  queue->addTask(bind([this] {
    HttpConnector::main().sendRequest(PacketUtil::create(Servlet::GENERAL_LIST_FRIEND_MATCHING_ROOM),
                                      bind([this](const Value& answer) {
                                        keepLists(answer);
                                        if (callback_) callback_(recruitingCount());
                                        // The task is marked done for any answer, null included,
                                        // so that a missing list does not hold up the dialog.
                                        queue->taskDone();
                                      }));
  }));
  Engine::setupLayoutForTask(queue, "_RecruitingPartyListItem", bind([this](const Ref<BuiltLayout>& row) {
                               rows_ = SpriteExtractor::forGross(row->root(), row);
                             }));
  LayoutDialog::setupProgress(onProgress);
}

void EnterRoomNumberDialog::bindLayout(const BuiltLayout& layout) {
  number_ = layout.get<TextInput>("number");
  RoomEntry::prepareInput(*number_);
  joinButton_ = DisplayTreeUtil::get<ContainerButton>(*layout.get("partyCode"), "btn0");
  number_->addEventListener(Event::CHANGE, bind([this] { joinButton_->setEnabled(!number_->text().empty()); }));
  joinButton_->addEventListener(Event::TRIGGERED, bind(&EnterRoomNumberDialog::joinByNumber));
  layout.get("btn1")->addEventListener(Event::TRIGGERED, bind(&EnterRoomNumberDialog::hideAndClose));
  for (int i = 0; i < TABS; ++i) {
    tabs_[static_cast<std::size_t>(i)] = DisplayTreeUtil::get<ContainerButton>(*layout.get(TAB_NAMES[i]), "toggle_btn");
    tabs_[static_cast<std::size_t>(i)]->addEventListener(Event::TRIGGERED, bind([this, i] {
                                                           // A tap on the open tab is ignored, which saves
                                                           // rebuilding the same rows.
                                                           if (i == currentTab_) return;
                                                           Engine::lockTouchInput(this);
                                                           showTab(i);
                                                           Engine::unlockTouchInput(this);
                                                         }));
  }
  // With the flag set only the tab is hidden; its rooms are still loaded and still count in
  // recruitingCount.
  layout.get(TAB_NAMES[TAB_GUILDMEMBER])->setVisible(!GameSetting::hasScreeningFlag(REVIEW_MODE_FLAG));
  list_ = layout.get<ScrollContainer>("list");
  displaySprite->setVisible(false);
}

// The join button starts disabled here because the CHANGE listener runs only once the text
// changes. Badges and rows are filled before the dialog is made visible.
void EnterRoomNumberDialog::addedToContainer() {
  joinButton_->setEnabled(false);
  updateBadges();
  showTab(TAB_ENCOUNTERED);
  displaySprite->setVisible(true);
  LayoutDialog::addedToContainer();
}

// A null answer keeps the lists as they are. Any other answer replaces all three, and entries that
// do not read as a room are dropped, so showTab can use each room without a null check.
void EnterRoomNumberDialog::keepLists(const Value& answer) {
  if (answer.isNull()) return;
  for (int i = 0; i < TABS; ++i) {
    auto list = RecordList<MatchingRoomInfo>::makeEmpty();
    const Value rooms = answer.getOr(i);
    for (int j = 0; j < rooms.size(); ++j) {
      if (const auto room = rooms.getOr(j).as<MatchingRoomInfo>()) list.push_back(room);
    }
    lists_[static_cast<std::size_t>(i)] = list;
  }
}

// Adds the sizes of the lists, so a room that is in two of them counts twice: sizes 2, 1 and 0
// give 3.
std::int32_t EnterRoomNumberDialog::recruitingCount() const {
  std::int32_t count = 0;
  for (const auto& list : lists_) count += list.size();
  return count;
}

void EnterRoomNumberDialog::updateBadges() {
  for (int i = 0; i < TABS; ++i) {
    // The badge is looked up from the parent of the toggle button, not inside the button. It
    // disappears at size 0.
    const auto notice = DisplayTreeUtil::get(*tabs_[static_cast<std::size_t>(i)]->parent(), "notice");
    const int size = lists_[static_cast<std::size_t>(i)].size();
    notice->setVisible(size > 0);
    DisplayTreeUtil::get<ColorTextField>(*notice, "num")->setText(std::to_string(size));
  }
}

// Switches the "on" marks and rebuilds the rows from lists_. It also serves as a redraw after
// refresh, so it does not skip the tab that is already current.
void EnterRoomNumberDialog::showTab(int tab) {
  currentTab_ = tab;
  for (int i = 0; i < TABS; ++i) {
    DisplayTreeUtil::get(*tabs_[static_cast<std::size_t>(i)], "on")->setVisible(i == tab);
  }
  // Old rows must go first, as the loop below only appends.
  list_->viewPort().removeChildren(0, -1, true);
  for (const auto& room : lists_[static_cast<std::size_t>(tab)]) {
    const auto row = rows_->duplicateAll<Sprite>();
    const auto mat = DisplayTreeUtil::get<ContainerButton>(*row, "mat");
    for (const auto& member : room->memberProfiles) {
      // The member whose encodedUid equals the room's param gives the row its name and book. If
      // none matches, the row keeps what the template shows.
      if (!member || member->encodedUid != room->param) continue;
      DisplayTreeUtil::get<ColorTextField>(*mat, "name")->setText(plainText(member->playerName));
      const auto book = DisplayTreeUtil::get<Image>(*mat, "book");
      if (const Ref<BookDef> def = GameSetting::getBook(member->leaderBookId)) {
        // The texture may come after the row is built, so the closure holds the picture itself. A
        // null texture leaves the template's picture in place.
        BookImageCreator::createIconTexture(def, bind([book](const Ref<Texture>& texture) {
                                              if (texture) book->setTexture(texture);
                                            }));
      }
    }
    DisplayTreeUtil::get<ColorTextField>(*mat, "area")->setText(EnterRoomConfirmDialog::areaText(*room));
    // The room is captured by value, so a tap still has its record after lists_ has been replaced.
    mat->addEventListener(Event::TRIGGERED, bind([this, room] { confirm(room); }));
    list_->addChild(row);
  }
}

void EnterRoomNumberDialog::joinByNumber() {
  const auto entry = RoomEntry::parse(number_->text());
  // Text that does not parse sends nothing and shows no message.
  if (!entry) return;
  const auto [player, room] = entry->pair();
  HttpConnector::main().sendRequest(
      PacketUtil::createWithInt(Servlet::GENERAL_GET_MATCHING_ROOM_GLOBAL, {player, room}),
      bind([this](const Value& answer) {
        // None reads as a refusal of the first kind.
        const std::int32_t code = answer.isNull() ? -1 : answer.getOr(0).integerOr(-1);
        if (code < 0) return showRefusal(code);
        const auto found = answer.getOr(1).as<MatchingRoomInfo>();
        if (!found) return showRefusal(-1);
        confirm(found);
      }));
}

// Shared by the rows and the typed number. Nothing is sent until the confirmation calls back with
// the pair for onJoin.
void EnterRoomNumberDialog::confirm(const Ref<MatchingRoomInfo>& room) {
  EnterRoomConfirmDialog::show(room, bind([this](const std::array<std::int32_t, 2>& pair) { onJoin(pair); }));
}

void EnterRoomNumberDialog::onJoin(const std::array<std::int32_t, 2>& pair) {
  HttpConnector::main().sendRequest(
      PacketUtil::createWithInt(Servlet::GENERAL_ENTER_MATCHING_ROOM_GLOBAL, {pair[0], pair[1]}),
      bind([this](const Value& answer) {
        // The answer may be a single integer or a list. A plain -3 is used as it is, a list gives
        // its first element, and anything else counts as -1.
        const std::int32_t first = answer.isNull() ? -1 : answer.integerOr(answer.getOr(0).integerOr(-1));
        if (first < 0) return showRefusal(first, bind([this] { refresh(); }));
        // From the list [5, 0, 12] the story group is 5 and the zone 12. An answer that is not a
        // list of integers gives 0 for both, which counts as no story.
        const IntList ints = answer.isInts() ? answer.to<IntList>() : IntList();
        const std::int32_t storyGroup = ints.isNull() ? 0 : ints.getOr(0, 0);
        const std::int32_t zone = ints.isNull() ? 0 : ints.getOr(2, 0);
        // This loading sign stays up across all checks; success and failed are the two places that
        // take it down.
        Engine::showLoading(this);
        checkRoomEntry(0, storyGroup, zone);
      }));
}

// Sends one check and, while the player is not yet in the room, plans the next after
// CHECK_INTERVAL. count starts at 0 and is compared after the answer, so at most LAST_CHECK + 1
// requests go out. An unreadable detail ends the checks at once instead of using up the rest.
void EnterRoomNumberDialog::checkRoomEntry(int count, std::int32_t storyGroup, std::int32_t zone) {
  HttpConnector::main().sendRequest(
      PacketUtil::create(Servlet::GENERAL_DETAIL_MATCHING_ROOM),
      bind([this, count, storyGroup, zone](const Value& answer) {
        const auto detail = RoomDetail::read(answer);
        if (!detail) return failed("error.desc.matching.failed");
        if (detail->state == RoomDetail::STATE_IN_ROOM && detail->info) {
          Engine::hideLoading(this);
          const bool isStory = storyGroup > 0;
          // The second argument depends on the first: the story group for a story, the zone
          // otherwise.
          return Navigator::get().toMatching(isStory, isStory ? storyGroup : zone, detail->info, {});
        }
        if (count >= LAST_CHECK) return failed("error.desc.matching.failed");
        juggler->delayCall(bind([this, count, storyGroup, zone] { checkRoomEntry(count + 1, storyGroup, zone); }),
                           CHECK_INTERVAL);
      }));
}

// Ends the checks: the loading sign goes first, then the message is shown, and closing it reloads
// the lists.
void EnterRoomNumberDialog::failed(const std::string& key) {
  Engine::hideLoading(this);
  MessageDialog::show(MessageDialog::TYPE_ERROR, GameSetting::getUIText(key), bind([this](int) { refresh(); }));
}

// Touch stays locked until the answer is in, so no row is tapped while the lists are being
// replaced. The view returns to the first tab shown at opening, and the owner's callback gets the
// new count.
void EnterRoomNumberDialog::refresh() {
  Engine::lockTouchInput(this);
  HttpConnector::main().sendRequest(PacketUtil::create(Servlet::GENERAL_LIST_FRIEND_MATCHING_ROOM),
                                    bind([this](const Value& answer) {
                                      keepLists(answer);
                                      if (callback_) callback_(recruitingCount());
                                      updateBadges();
                                      showTab(TAB_ENCOUNTERED);
                                      Engine::unlockTouchInput(this);
                                    }));
}

void EnterRoomNumberDialog::hideAndClose() {
  // close waits for the end of the hide tween, so the dialog stays in place while it plays.
  TweenAnimator::startItself(displaySprite, "hide", false, bind([this] { close(); }));
}

}  // namespace vyx
