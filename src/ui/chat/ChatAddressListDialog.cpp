/*
 * Builds the chat's three-page address screen, reacts to taps on its rows and brings the pager
 * back after a thread or room picker closes. The row layouts load first, then the dialog layout,
 * whose binding creates the pager and the tabs. The pager's scroll position decides the current
 * page: a tab tap merely scrolls, and the scroll listener then updates currentState_, the title
 * and the selected tab. Opening a thread or the room picker first plays a hide tween on the pager
 * and leaves a flag behind, which the next scene refresh consumes to play the matching show tween.
 * Touch input is locked under a key during these steps, and the same key must release it.
 */
#include "ui/chat/ChatAddressListDialog.h"

#include "base/StringUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "engine/SceneEvents.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/controls/button/ToggleGroup.h"
#include "platform/controls/layout/LinearLayout.h"
#include "platform/controls/list/GroupedList.h"
#include "platform/controls/list/List.h"
#include "platform/display/Image.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ToggleButton.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"
#include "ui/MessageDialog.h"
#include "ui/chat/ChatRoomListDialog.h"

namespace vyx {
namespace {

// Indexed by page, so the order must match TAB_NAMES, the ids chosen in setupPager and the
// ADDRESS_LIST, RECENT_CHAT_LIST and RECENT_MET_LIST constants.
constexpr auto TITLES =
    std::to_array<const char*>({"%chat.addressList.title", "%chat.recentChatList.title", "%chat.recentMetList.title"});
// The position of a name is the page its button opens: "btn_recent" is index 1, which onTab passes
// to scrollToPageIndex unchanged.
constexpr auto TAB_NAMES = std::to_array<const char*>({"btn_address", "btn_recent", "btn_recentMet"});
constexpr double ROWS_TOP = 40;
constexpr double ROWS_BOTTOM = 20;
// The pages are wider than their rows by this much at each side, so that the scroll bar floats clear of the rows.
constexpr double ROWS_SIDE = 16;

/// One page of the pager: a list of the page's own kind, as large as the pager.
class PageRenderer : public ItemRenderer {
public:
  PageRenderer(Ref<Scroller> list, Point size) : list_(std::move(list)), size_(size) {}

protected:
  // The page and its list both take the pager's size, so one page fills the visible area and
  // snapping stops on page borders.
  void initialize() override {
    setSize(size_.x, size_.y);
    list_->setSize(size_.x, size_.y);
    addChild(list_);
  }

private:
  Ref<Scroller> list_;
  Point size_;
};

Ref<VerticalLayout> rowsLayout(VAlign vertical, HAlign horizontal) {
  auto layout = make<VerticalLayout>();
  layout->setVerticalAlign(vertical);
  layout->setHorizontalAlign(horizontal);
  // Left-aligned rows keep the same side room as centred ones.
  const double left = horizontal == HAlign::Left ? ROWS_SIDE : 0;
  // Left-aligned rows start 16 in from the edge; for any other alignment the left padding is 0.
  layout->setPadding({.top = ROWS_TOP, .bottom = ROWS_BOTTOM, .left = left});
  return layout;
}

}  // namespace

// Its layout covers the whole screen. A still picture of the scenes below, taken each time a thread closed, was
// painted only at the next drawing, and so cost the next opening of a thread more than all the rest of it.
ChatAddressListDialog::ChatAddressListDialog(IChatControl& control) : BaseScene(TYPE_COVER_ALL), control_(control) {
  addEventListener(SceneEvents::REFRESHED_SCENE_CONTAINER, bind(&ChatAddressListDialog::onRefreshed));
}

// Loads in two stages. The three row layouts fill the extractors that the row factories hand to
// their renderers, so the dialog layout, which creates the pager, is queued only when the first
// stage reports 1. The caller's onProgress is passed to the second queue alone and hears nothing
// of the first.
void ChatAddressListDialog::setupProgress(const ProgressCallback& onProgress) {
  // Takes the extractor field by reference, so the result lands in the dialog's member when the
  // layout arrives; passing a local variable here would leave a dangling reference.
  const auto keep = [this](Ref<SpriteExtractor>& into) {
    return bind([&into](const Ref<BuiltLayout>& layout) { into = SpriteExtractor::forGross(layout->object, layout); });
  };
  Engine::setupLayoutForTask(rowQueue_, "_ChatAddressListItem", keep(addressRows_), TextureCollector::CACHEMODE_GLOBAL);
  Engine::setupLayoutForTask(rowQueue_, "_ChatRecentListItem", keep(recentRows_), TextureCollector::CACHEMODE_GLOBAL);
  Engine::setupLayoutForTask(rowQueue_, "_ChatAddressListHeader", keep(headers_), TextureCollector::CACHEMODE_GLOBAL);
  rowQueue_->startTask(bind([this, onProgress](double ratio) {
    if (ratio < 1) return;
    Engine::setupLayoutForTask(queue, "ChatAddressListDialogLayout", bind(&ChatAddressListDialog::bindLayout),
                               TextureCollector::CACHEMODE_GLOBAL);
    queue->registerOnProgress(bind([this](double done) {
      if (done < 1) return;
      sprite_->setVisible(true);
      scenePermanent = true;
    }));
    queue->startTask(onProgress);
  }));
}

// Prepares an opening of the already built dialog. The sprite stays hidden until addedToContainer
// shows it. Progress is reported at once when there is no backdrop, when its texture is still set
// or when no name was recorded; otherwise the report waits for the texture.
void ChatAddressListDialog::setupProgressForPermanent(const ProgressCallback& onProgress) {
  sprite_->setVisible(false);
  if (!backdrop_ || backdrop_->texture() || backdropName_.empty()) return onProgress(1);
  // The opening waits for it: a frame without it would show the screens below through the list.
  TextureCollector::loadTexture(backdropName_, bind([this, onProgress](const Ref<Texture>& texture) {
                                  backdrop_->setTexture(texture);
                                  onProgress(1);
                                }),
                                TextureCollector::CACHEMODE_GLOBAL);
}

void ChatAddressListDialog::removedFromStack() {
  BaseScene::removedFromStack();
  if (!backdrop_ || !backdrop_->texture() || isDisposed()) return;
  // The name has to be read before the texture is detached, because setupProgressForPermanent
  // needs it to load the same texture again. The image lets go of the texture before the cache
  // entry is cleared, so it never points at a cleared one.
  backdropName_ = backdrop_->texture()->name();
  backdrop_->setTexture(nullptr);
  TextureCollector::clearAtName(backdropName_, TextureCollector::CACHEMODE_GLOBAL);
}

void ChatAddressListDialog::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  sprite_ = layout->get<Sprite>("sprite");
  backdrop_ = DisplayTreeUtil::find<Image>(*sprite_, "bg");
  DisplayTreeUtil::get(*sprite_, "btn_close")->addEventListener(Event::TRIGGERED, bind([this] { control_.hide(); }));
  title_ = DisplayTreeUtil::get<ColorTextField>(*sprite_, "title");
  title_->setText(GameSetting::getUIText(TITLES[0]));
  pager_ = DisplayTreeUtil::get<List>(*sprite_, "list");
  // Runs while tabs_ is still null, which is why the scroll listener registered inside checks it.
  setupPager();
  tabs_ = make<ToggleGroup>();
  const auto tabSprite = DisplayTreeUtil::get(*sprite_, "tabSprite");
  for (const char* name : TAB_NAMES) tabs_->addItem(DisplayTreeUtil::get<ToggleButton>(*tabSprite, name));
  // Selected before the listener is added, so this first selection neither plays the sound nor
  // reaches onTab.
  tabs_->setSelectedIndex(currentState_);
  tabs_->addEventListener(Event::CHANGE, bind([this] {
                            SoundManager::playEffect("btn_push");
                            onTab(tabs_->selectedIndex());
                          }));
  sprite_->setVisible(false);
  addChild(displaySprite);
}

// Sets up a horizontal list whose three items are whole pages, each with its own renderer factory.
// The factories keep copies of size and onTap, since they may run after this function has
// returned.
void ChatAddressListDialog::setupPager() {
  const Point size(pager_->width(), pager_->height());
  auto pages = make<HorizontalLayout>();
  pages->setVerticalAlign(VAlign::Top);
  pages->setHorizontalAlign(HAlign::Center);
  pager_->setLayout(pages);
  pager_->setVerticalScrollPolicy(ScrollPolicy::Off);
  pager_->setHasElasticEdges(false);
  pager_->setSnapToPages(true);
  pager_->setScrollBarDisplayMode(ScrollBarDisplayMode::None);
  const auto onTap = bind([this](const ChatRow::Tap& tap) { processItemTiggerEvent(tap); });
  // The page kind follows from the position alone, not from the item's value: 0 is the address
  // list, 1 the recent chats and everything else the recently met players.
  pager_->setFactoryIDFunction(bindStatic([](const ListItem&, int index) {
    return std::string(index == 0 ? "address-item" : index == 1 ? "recent-chat-item" : "recent-met-item");
  }));
  pager_->setItemRendererFactoryWithID("address-item", bind([this, size, onTap]() -> Ref<ItemRenderer> {
                                         auto list = make<GroupedList>();
                                         list->setHorizontalScrollPolicy(ScrollPolicy::Off);
                                         list->setLayout(rowsLayout(VAlign::Center, HAlign::Left));
                                         list->setHasElasticEdges(false);
                                         list->setScrollBarDisplayMode(ScrollBarDisplayMode::Float);
                                         list->setItemRendererFactory(bind([this, onTap]() -> Ref<ItemRenderer> {
                                           return make<AddressItemRenderer>(addressRows_, control_, onTap);
                                         }));
                                         list->setHeaderRendererFactory(bind([this]() -> Ref<ItemRenderer> {
                                           return make<AddressHeaderRenderer>(headers_);
                                         }));
                                         // Wraps the control's own collection, not a copy, so the
                                         // page shows the same groups that the control changes.
                                         list->setDataProvider(Ref<HierarchicalCollection>(&control_.getAddresses()));
                                         return make<PageRenderer>(list, size);
                                       }));
  // Makes the factory for a page without groups. Recently met players reuse the address row layout
  // with an extra true argument, while recent chats have a renderer and a layout of their own.
  const auto plainPage = [this, size, onTap](bool met) {
    return bind([this, size, onTap, met]() -> Ref<ItemRenderer> {
      auto list = make<List>();
      list->setHorizontalScrollPolicy(ScrollPolicy::Off);
      list->setLayout(rowsLayout(VAlign::Center, HAlign::Center));
      list->setHasElasticEdges(false);
      list->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
      if (met) {
        list->setItemRendererFactory(bind([this, onTap]() -> Ref<ItemRenderer> {
          return make<AddressItemRenderer>(addressRows_, control_, onTap, true);
        }));
        list->setDataProvider(Ref<ListCollection>(&control_.getRecentMetCollection()));
      } else {
        list->setItemRendererFactory(bind([this, onTap]() -> Ref<ItemRenderer> {
          return make<RecentChatItemRenderer>(recentRows_, control_, onTap);
        }));
        list->setDataProvider(Ref<ListCollection>(&control_.getRecentChatCollection()));
      }
      return make<PageRenderer>(list, size);
    });
  };
  pager_->setItemRendererFactoryWithID("recent-chat-item", plainPage(false));
  pager_->setItemRendererFactoryWithID("recent-met-item", plainPage(true));
  pager_->setDataProvider(make<ListCollection>(std::vector<int>{ADDRESS_LIST, RECENT_CHAT_LIST, RECENT_MET_LIST}));
  pager_->addEventListener(Event::SCROLL, bind([this] {
                             // The state is updated before the tab, so if selecting the tab raises
                             // CHANGE, onTab finds the index equal to currentState_ and starts no
                             // second scroll.
                             processChangeList(pager_->horizontalPageIndex());
                             if (tabs_) tabs_->setSelectedIndex(currentState_);
                           }));
}

// Leaves currentState_ alone: the scroll it starts reports the new page through processChangeList.
// A negative index, meaning no tab, and the current page are ignored.
void ChatAddressListDialog::onTab(int index) {
  if (index < 0 || index == currentState_) return;
  pager_->scrollToPageIndex(index);
}

void ChatAddressListDialog::processChangeList(int next) {
  // Scroll events repeat while the page stays the same; the title is set only when the page
  // changes.
  if (next == currentState_) return;
  // The clamp keeps at() from throwing: -1 would read title 0, and 3 would read title 2.
  title_->setText(GameSetting::getUIText(TITLES.at(static_cast<std::size_t>(std::clamp(next, 0, 2)))));
  currentState_ = next;
}

void ChatAddressListDialog::addedToContainer() {
  sprite_->setVisible(true);
  TweenAnimator::startItself(sprite_, "show");
}

// Calls done exactly once per started hide: at the end of the tween, or immediately when the
// layout is not bound yet or the tween does not start, so the caller is not left waiting.
void ChatAddressListDialog::playHide(Action done) {
  if (!sprite_ || !TweenAnimator::startItself(sprite_, "hide", false, bind([done] { done(); }))) done();
}

// Rows

void ChatAddressListDialog::processItemTiggerEvent(const ChatRow::Tap& tap) {
  const Ref<AddressData>& address = tap.data;
  // A negative address means that the row has no guild, room or player id behind it. The guild row
  // then offers to go to the guild scene, a room slot opens the picker, and the game master's
  // thread opens whichever part of the row was tapped. A player row does nothing.
  if (address->getAddress() < 0) {
    if (address->isGuild()) {
      MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM, GameSetting::getUIText("%chat.guild.gotoGuildSerach"),
                          bind([this](int button) {
                            if (button == MessageDialog::RESULT_POSITIVE) control_.gotoGuildScene();
                          }));
    } else if (address->isChatGuild()) {
      openRoomPicker(address);
    } else if (address->isOperator()) {
      openThread(address, "operator");
    }
    return;
  }
  // From here the address is valid. CHAT_START opens the thread for every type; any other tap does
  // nothing on the guild, asks about leaving on a room and shows the profile of a player.
  if (tap.process == ChatRow::CHAT_START) return openThread(address, "talk");
  if (address->isGuild()) return;
  if (address->isChatGuild()) return processLeaveChatRoom(address);
  if (!address->isFriend()) return;
  const std::int32_t uid = address->getAddress();
  // The profile opens only if the friend data or the recent players know this id.
  if (UserDataWrapper::friendPart().getProfile(uid) || control_.getRecentUserProfile(uid))
    control_.showUserProfile(uid);
}

// The key serves both the lock and the unlock, which happens when the tween ends, so a second tap
// cannot open another thread meanwhile.
void ChatAddressListDialog::openThread(const Ref<AddressData>& address, const std::string& key) {
  Engine::lockTouchInput(key);
  TweenAnimator::startItself(pager_, "hide2", true, bind([this, address, key] {
                               Engine::unlockTouchInput(key);
                               control_.showMessageListScene(address);
                               // Makes onRefreshed play "show2", the counterpart of "hide2", when
                               // this screen comes back.
                               popedMessageDialog_ = true;
                             }));
}

void ChatAddressListDialog::openRoomPicker(const Ref<AddressData>& address) {
  const OwnerKey key("chatguild");
  // Held through both the loading of the room list and the hide tween, and released just before
  // the picker opens.
  Engine::lockTouchInput(key);
  control_.loadChatGuildInfoList(bind([this, address, key](const RecordList<ChatGuildInfo>& rooms) {
    TweenAnimator::startItself(pager_, "hide1", true, bind([this, address, key, rooms] {
                                 Engine::unlockTouchInput(key);
                                 ChatRoomListDialog::show(
                                     control_, address->getIndex(), rooms,
                                     bind([this, address](int index, const Ref<ChatGuildInfo>& room) {
                                       // An index of -2 leaves the row unchanged. With any other
                                       // index the row takes the returned room and slot, and the
                                       // list redraws.
                                       if (index != -2) {
                                         address->updateData(AddressData::RoomSlot{room, index});
                                         control_.updateAddress();
                                       }
                                       // Set even when nothing was chosen, because the pager was
                                       // hidden in either case and needs "show1".
                                       popedRoomDialog_ = true;
                                     }));
                               }));
  }));
}

void ChatAddressListDialog::processLeaveChatRoom(const Ref<AddressData>& address) {
  const Ref<ChatGuildInfo> room = control_.getChatGuildInfo(address->getAddress());
  // Id, slot and name are taken now and captured by value, because the row is overwritten once the
  // server has answered.
  const std::int32_t roomId = address->getAddress();
  const int slot = UserDataWrapper::wrapper().getChatGuildIndexAtId(roomId);
  // The dialogs read markup: the name is shown as plain text, as the join's dialogs show it.
  const std::string name = plainText(room ? room->name : address->getName());
  MessageDialog::show(
      MessageDialog::TYPE_MESSAGE_CONFIRM,
      StringUtil::replaceFirst(GameSetting::getUIText("%chat.room.confirmLeave"), "%1", name),
      bind([this, address, roomId, slot, name](int button) {
        if (button != MessageDialog::RESULT_POSITIVE) return;
        // Locked until the answer arrives, so the request cannot be sent twice by a repeated tap.
        Engine::lockTouchInput(OwnerKey(this));
        HttpConnector::main().sendRequest(
            PacketUtil::createWithInt(VyxServletConstants::GENERAL_LEAVE_CHAT_CHANNEL, IntList{slot, roomId}),
            bind([this, address, slot, name](const Value&) {
              Engine::unlockTouchInput(OwnerKey(this));
              MessageDialog::showWithoutCallback(
                  MessageDialog::TYPE_MESSAGE,
                  StringUtil::replaceFirst(GameSetting::getUIText("%chat.room.leaved"), "%1", name));
              // The slot is negative when the player's data does not list this room; there is then
              // no entry to reset to -1.
              if (slot >= 0) UserDataWrapper::wrapper().setJoinedGuildId(-1, slot);
              // The row keeps its own slot, so that a later join fills the same one.
              address->updateData(AddressData::RoomSlot{nullptr, address->getIndex()});
              control_.updateAddress();
            }));
      }));
}

// Coming back

void ChatAddressListDialog::onRefreshed(Event&) {
  // A refresh can arrive before the layout is bound or while this dialog is not among the scene
  // containers; the flags are then kept for a later one.
  if (!displaySprite || !Engine::containsSceneContainer(*this)) return;
  // exchange clears the flag as it reads it, so each return plays its tween once: the first
  // refresh after a thread gives "show2", the next one nothing.
  if (std::exchange(popedRoomDialog_, false)) return playBack("show1");
  if (std::exchange(popedMessageDialog_, false)) playBack("show2");
}

void ChatAddressListDialog::playBack(const char* tween) {
  const OwnerKey key(tween);
  Engine::lockTouchInput(key);
  // If the tween does not start, its end callback cannot release the lock, so it is released here;
  // otherwise the screen would stay deaf to touches.
  if (!TweenAnimator::startItself(pager_, tween, true, bind([key] { Engine::unlockTouchInput(key); })))
    Engine::unlockTouchInput(key);
}

}  // namespace vyx
