/*
 * Lists the reading rooms and turns a tap on one into a join. processItemPressEvent picks the slot
 * and asks, sendRequestJoinChatChannel sends the request, processResultDialog stores the room in
 * the player's data after its message is closed, and finish hides the dialog, reports to the
 * callback and pops the scene. The back button goes straight to finish with CLOSED. finished_ lets
 * only the first call of finish through, so the callback runs at most once. Touch input is locked
 * under the dialog's own key while it animates or waits for the reply.
 */
#include "ui/chat/ChatRoomListDialog.h"

#include "base/StringUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/controls/layout/TiledLayout.h"
#include "platform/controls/list/List.h"
#include "platform/display/Image.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/MessageDialog.h"
#include "ui/chat/ChatRows.h"

namespace vyx {
namespace {

constexpr double ROW_GAP = 12;

/// A room of the picker; a room that the player is in cannot be tapped.
class RoomItemRenderer : public ItemRenderer {
public:
  RoomItemRenderer(Ref<SpriteExtractor> extractor, Callback<void(const Ref<ChatGuildInfo>&)> onSelect)
      : extractor_(std::move(extractor)), onSelect_(std::move(onSelect)) {}

protected:
  void initialize() override {
    const auto copy = extractor_->duplicateAll<Sprite>();
    button_ = DisplayTreeUtil::get<ContainerButton>(*copy, "button");
    name_ = DisplayTreeUtil::get<ColorTextField>(*button_, "room_name");
    desc_ = DisplayTreeUtil::get<ColorTextField>(*button_, "room_desc");
    icon_ = DisplayTreeUtil::get<Image>(*button_, "icon");
    joined_ = DisplayTreeUtil::get(*button_, "joinedSprite");
    button_->setStopPropagation(true);
    // Added once for each renderer. It reads data() at the time of the tap, so a row that has been
    // filled again reports the room that it shows now, and an empty row reports nothing.
    button_->addEventListener(Event::TRIGGERED, bind([this] {
                                if (ChatGuildInfo* room = data().get<ChatGuildInfo>())
                                  onSelect_(Ref<ChatGuildInfo>(room));
                              }));
    addChild(copy);
  }

  void commitData() override {
    const ChatGuildInfo* room = data().get<ChatGuildInfo>();
    setVisible(room != nullptr);
    if (!room) return;
    // Makes icon loads of earlier fills stale: a reply asked for at 3 is dropped once the row is
    // at 4.
    ++generation_;
    name_->setText(plainText(room->name));
    desc_->setText(plainText(room->desc));
    const int asked = generation_;
    ChatRow::showAtlasIcon(icon_, "chat0@ico_room", bind([this, asked] { return generation_ == asked; }));
    // Only ids from 0 up count as joined, as in processItemPressEvent, so a negative id is not
    // looked up among the slots.
    const bool joined = room->id >= 0 && UserDataWrapper::wrapper().getChatGuildIndexAtId(room->id) >= 0;
    joined_->setVisible(joined);
    button_->setEnabled(!joined);
  }

  void onDispose() override {
    if (name_) name_->dispose();
    if (desc_) desc_->dispose();
    ItemRenderer::onDispose();
  }

private:
  Ref<SpriteExtractor> extractor_;
  Callback<void(const Ref<ChatGuildInfo>&)> onSelect_;
  Ref<ContainerButton> button_;
  Ref<ColorTextField> name_;
  Ref<ColorTextField> desc_;
  Ref<Image> icon_;
  Ref<DisplayObject> joined_;
  int generation_ = 0;
};

}  // namespace

Ref<ChatRoomListDialog> ChatRoomListDialog::show(IChatControl& control, int editIndex,
                                                 const RecordList<ChatGuildInfo>& roomList, Result callback) {
  auto dialog = make<ChatRoomListDialog>(control, editIndex, roomList, std::move(callback));
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, true);
  return dialog;
}

ChatRoomListDialog::ChatRoomListDialog(IChatControl& control, int editIndex, const RecordList<ChatGuildInfo>& roomList,
                                       Result callback)
    : BaseScene(TYPE_CAPTURED_COVER),
      control_(&control),
      editChatIndex_(editIndex),
      roomList_(roomList),
      callback_(std::move(callback)) {}

// Loads in two stages. The row layout goes first, through its own queue, because the renderers
// that bindLayout's factory makes copy rows_. The dialog's layout is queued when the first stage
// reaches 1, and only this second stage is passed on to onProgress.
void ChatRoomListDialog::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(rowQueue_, "_ChatRoomListItem", bind([this](const Ref<BuiltLayout>& layout) {
                               rows_ = SpriteExtractor::forGross(layout->object, layout);
                             }),
                             TextureCollector::CACHEMODE_GLOBAL);
  rowQueue_->startTask(bind([this, onProgress](double ratio) {
    if (ratio < 1) return;
    Engine::setupLayoutForTask(queue, "ChatRoomListDialogLayout", bind(&ChatRoomListDialog::bindLayout),
                               TextureCollector::CACHEMODE_GLOBAL);
    queue->startTask(onProgress);
  }));
}

void ChatRoomListDialog::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  base_ = layout->get<Sprite>("base");
  DisplayTreeUtil::get(*base_, "btn_back")->addEventListener(Event::TRIGGERED, bind([this] {
                                                               finish(CLOSED, nullptr);
                                                             }));
  list_ = DisplayTreeUtil::get<List>(*base_, "list");
  auto tiles = make<TiledRowsLayout>();
  // One column turns the tiled layout into a vertical list, and with square tiles off a row can be
  // wider than it is high.
  tiles->setRequestedColumnCount(1);
  tiles->setHorizontalAlign(HAlign::Center);
  tiles->setVerticalAlign(VAlign::Center);
  tiles->setUseSquareTiles(false);
  tiles->setGap(ROW_GAP);
  list_->setLayout(tiles);
  list_->setHorizontalScrollPolicy(ScrollPolicy::Off);
  list_->setItemRendererFactory(bind([this]() -> Ref<ItemRenderer> {
    return make<RoomItemRenderer>(rows_, bind([this](const Ref<ChatGuildInfo>& room) { processItemPressEvent(room); }));
  }));
  std::vector<ListItem> rooms;
  // Null records are left out, so a position in the list need not match the one in roomList_.
  for (const Ref<ChatGuildInfo>& room : roomList_)
    if (room) rooms.emplace_back(room);
  list_->setDataProvider(make<ListCollection>(rooms));
  // Kept hidden until addedToContainer, so that the dialog is not seen before its "show" animation
  // starts.
  displaySprite->setVisible(false);
  addChild(displaySprite);
}

void ChatRoomListDialog::addedToContainer() {
  displaySprite->setVisible(true);
  Engine::lockTouchInput(OwnerKey(this));
  // The animation's end unlocks the input. When startItself returns false, that callback is not
  // relied on and the unlock happens at once.
  if (!TweenAnimator::startItself(base_, "show", false, bind([this] { Engine::unlockTouchInput(OwnerKey(this)); })))
    Engine::unlockTouchInput(OwnerKey(this));
}

// A tap is ignored once the dialog is finishing or when no slot is free. Slots of {5, -1, 7} count
// 2 joined out of 3 and go on to the question; {5, 2, 7} count 3 out of 3 and stop here.
void ChatRoomListDialog::processItemPressEvent(const Ref<ChatGuildInfo>& room) {
  const IntList& slots = UserDataWrapper::wrapper().getJoinedChatGuildIds();
  int joined = 0;
  for (int slot = 0; slot < slots.size(); ++slot)
    if (slots[slot] >= 0) ++joined;
  if (finished_ || joined >= slots.size()) return;
  // Chosen once, before the question, and handed through every later step, so the slot that is
  // requested is also the one that is stored and reported.
  const int slot = editChatIndex_ != -1 ? editChatIndex_ : UserDataWrapper::wrapper().getEmptyChatGuidIndex();
  MessageDialog::show(
      MessageDialog::TYPE_MESSAGE_CONFIRM,
      StringUtil::replaceFirst(GameSetting::getUIText("%chat.room.confirmJoin"), "%1", plainText(room->name)),
      bind([this, slot, room](int button) {
        // Any other answer leaves the list open and nothing changed.
        if (button == MessageDialog::RESULT_POSITIVE) sendRequestJoinChatChannel(slot, room);
      }));
}

// The lock keeps a second tap from sending another join while this one is under way. It is
// released before the result message opens, since that message has to be tapped away.
void ChatRoomListDialog::sendRequestJoinChatChannel(int slot, const Ref<ChatGuildInfo>& room) {
  Engine::lockTouchInput(OwnerKey(this));
  HttpConnector::main().sendRequest(
      PacketUtil::createWithInt(VyxServletConstants::GENERAL_JOIN_CHAT_CHANNEL, IntList{slot, room->id}),
      bind([this, slot, room](const Value&) {
        Engine::unlockTouchInput(OwnerKey(this));
        processResultDialog(
            StringUtil::replaceFirst(GameSetting::getUIText("%chat.room.joined"), "%1", plainText(room->name)), slot,
            room);
      }));
}

void ChatRoomListDialog::processResultDialog(const std::string& message, int index, const Ref<ChatGuildInfo>& info) {
  MessageDialog::show(MessageDialog::TYPE_MESSAGE, message, bind([this, index, info](int) {
                        // Takes the id first and the slot second, the reverse of the request's
                        // order. It runs before finish, so the callback already finds the room in
                        // the player's data.
                        UserDataWrapper::wrapper().setJoinedGuildId(info->id, index);
                        finish(index, info);
                      }));
}

// Reports only after the "hide" animation, or at once if there is none to start. The callback is
// moved out of the member before it is called, and it runs while the dialog has not yet been
// popped.
void ChatRoomListDialog::finish(int index, const Ref<ChatGuildInfo>& room) {
  if (std::exchange(finished_, true)) return;
  Engine::lockTouchInput(OwnerKey(this));
  const auto done = [this, index, room] {
    if (const Result callback = std::exchange(callback_, {})) callback(index, room);
    Engine::popScene(this);
    Engine::unlockTouchInput(OwnerKey(this));
  };
  if (!TweenAnimator::startItself(base_, "hide", false, bind(done))) done();
}

void ChatRoomListDialog::onDispose() {
  // Lets go of whatever the callback holds. A dialog disposed before finish has reported will
  // report nothing.
  callback_ = {};
  control_ = nullptr;
  BaseScene::onDispose();
}

}  // namespace vyx
