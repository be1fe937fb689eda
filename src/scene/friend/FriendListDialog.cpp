/*
 * Shows one list of players in a modal dialog whose title, layout and extras depend on the list
 * mode. The static show methods build the dialog and push it; setupProgress then loads the row
 * layout and icons before the dialog's own layout, and bindLayout ends by filling the list.
 * setupList turns dataList_ into row items and runs again whenever the data or a follow state
 * changes. Taps in a row travel from FriendItemUI through FriendRow to processItemEventHandler,
 * which opens a profile itself and hands the other actions to the friend screen.
 */
#include "scene/friend/FriendListDialog.h"

#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/button/ToggleGroup.h"
#include "platform/controls/layout/TiledLayout.h"
#include "platform/controls/list/ItemRenderer.h"
#include "scene/friend/FriendItemUI.h"
#include "scene/friend/FriendScene.h"
#include "scene/friend/FriendSearchDialog.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ToggleButton.h"
#include "sound/SoundManager.h"
#include "ui/FriendDataManager.h"

namespace vyx {
namespace {

constexpr int LIST_COLUMNS = 3;
// Indexed directly by the list mode, so the order must match the LIST_MODE constants: mode 2, the
// friends, takes "%friendList.title.set".
constexpr auto TITLES = std::to_array<const char*>(
    {"%friendList.title.request", "%friendList.title.approval", "%friendList.title.set", "%friendList.title.serch"});

/// A row built once from the row layout and filled again for each item.
class FriendRow : public ItemRenderer {
public:
  FriendRow(Ref<SpriteExtractor> extractor, Callback<void(const std::string&, const Ref<UserProfileData>&)> onEvent)
      : extractor_(std::move(extractor)), onEvent_(std::move(onEvent)) {}

protected:
  void initialize() override {
    // The row gets its own copy of the layout's elements, since several rows are built from the
    // same extractor.
    const auto copy = extractor_->duplicateAll<Sprite>();
    const auto rowButton = copy->getChildAt(0);
    ui_ = make<FriendItemUI>(rowButton, bind([this](const std::string& type) {
                               // The profile is read at the time of the tap, because the same row
                               // is filled again for other players. A row without a profile
                               // reports nothing.
                               if (ui_->profile()) onEvent_(type, ui_->profile());
                             }));
    addChild(copy);
  }
  void commitData() override { ui_->updateData(data().get<FriendListItem>()); }
  void onDispose() override {
    if (ui_) ui_->dispose();
    ItemRenderer::onDispose();
  }

private:
  Ref<SpriteExtractor> extractor_;
  Callback<void(const std::string&, const Ref<UserProfileData>&)> onEvent_;
  Ref<FriendItemUI> ui_;
};

// The returned list is new but its profile records are shared with the source. A follow state
// written to a record therefore shows in both lists, while replacing dataList_ leaves the
// recommended players in prefriendlist_ alone.
RecordList<UserProfileData> copyOf(const RecordList<UserProfileData>& list) {
  auto copy = RecordList<UserProfileData>::makeEmpty();
  for (const Ref<UserProfileData>& profile : list) copy.push_back(profile);
  return copy;
}

}  // namespace

Ref<FriendListDialog> FriendListDialog::push(const Ref<FriendListDialog>& dialog) {
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, false);
  return dialog;
}

Ref<FriendListDialog> FriendListDialog::showApplyings(FriendScene& parent, const RecordList<UserProfileData>& list) {
  return push(make<FriendListDialog>(parent, LIST_MODE_REQUEST, list));
}

Ref<FriendListDialog> FriendListDialog::showPenddings(FriendScene& parent, const RecordList<UserProfileData>& list) {
  return push(make<FriendListDialog>(parent, LIST_MODE_PENDDING, list));
}

Ref<FriendListDialog> FriendListDialog::showFriends(FriendScene& parent, const RecordList<UserProfileData>& list,
                                                    int abilityID) {
  return push(make<FriendListDialog>(parent, LIST_MODE_FRIEND, list, abilityID));
}

Ref<FriendListDialog> FriendListDialog::showSearch(FriendScene& parent, const RecordList<UserProfileData>& list) {
  return push(make<FriendListDialog>(parent, LIST_MODE_SEARCH, list));
}

// The ability id counts only for the friends mode; in the other modes it is stored as 0, whatever
// was passed.
FriendListDialog::FriendListDialog(FriendScene& parent, int listMode, const RecordList<UserProfileData>& list,
                                   int abilityID)
    : BaseScene(TYPE_MODAL),
      parent_(parent),
      listMode_(listMode),
      abilityID_(listMode == LIST_MODE_FRIEND ? abilityID : 0),
      dataList_(copyOf(list)),
      prefriendlist_(list) {
  // The same rebuild serves both callbacks. It may run before the layout is bound, which setupList
  // meets by returning while list_ is empty.
  const Action rebuild = bind(&FriendListDialog::setupList);
  FriendDataManager::init(rebuild, rebuild);
}

// Loading runs in two stages. The row layout and leader book icons go through rowQueue_ first,
// because bindLayout calls setupList, which needs both of them for its rows. The caller's
// onProgress hears only of the second stage.
void FriendListDialog::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(rowQueue_, "_FriendListItem", bind([this](const Ref<BuiltLayout>& layout) {
                               row_ = SpriteExtractor::forGross(layout->object, layout);
                             }));
  parent_.loadBookIconList(rowQueue_, dataList_);
  rowQueue_->startTask(bind([this, onProgress](double ratio) {
    // This is called with intermediate ratios as well; the dialog's layout must wait for the full
    // 1.
    if (ratio < 1) return;
    Engine::setupLayoutForTask(queue, listMode_ == LIST_MODE_FRIEND ? "FriendSetDialog" : "FriendListDialog",
                               bind(&FriendListDialog::bindLayout));
    // bindLayout leaves the root hidden, and it appears here once the whole queue is through.
    queue->registerOnProgress(bind([this](double done) {
      if (done >= 1) root_->setVisible(true);
    }));
    queue->startTask(onProgress);
  }));
}

/// A list without the search tabs begins where they would be, so that no empty band lies above it.
void FriendListDialog::takeTheTabsRoom(const DisplayObject& tabs, const DisplayObject& panel) {
  const double top = tabs.getBounds(&panel).y;
  if (top >= list_->y()) return;
  // The height must change before y, as it is computed from the old y. With y 120, height 400 and
  // the tabs' top at 80, the list becomes 440 high at y 80, and its lower edge stays at 520.
  list_->setHeight(list_->height() + list_->y() - top);
  list_->setY(top);
}

void FriendListDialog::bindLayout(const Ref<BuiltLayout>& layout) {
  root_ = layout->root();
  const auto panel = layout->get<Sprite>("sprite");
  DisplayTreeUtil::get(*panel, "btn_back")
      ->addEventListener(Event::TRIGGERED, bind(&FriendListDialog::processCloseDialog));
  list_ = DisplayTreeUtil::get<List>(*panel, "list");
  auto tiles = make<TiledRowsLayout>();
  tiles->setRequestedColumnCount(LIST_COLUMNS);
  tiles->setTileHorizontalAlign(HAlign::Left);
  tiles->setTileVerticalAlign(VAlign::Center);
  tiles->setUseSquareTiles(false);
  list_->setLayout(tiles);
  list_->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
  // The factory reads row_ when a row is made, so the row layout has to be loaded before the list
  // gets its first items.
  list_->setItemRendererFactory(bind([this]() -> Ref<ItemRenderer> {
    return make<FriendRow>(row_, bind([this](const std::string& type, const Ref<UserProfileData>& profile) {
                             processItemEventHandler(type, profile);
                           }));
  }));
  DisplayTreeUtil::get<ColorTextField>(*panel, "title")
      ->setText(GameSetting::getUIText(TITLES.at(static_cast<std::size_t>(listMode_))));
  // The friends mode uses another layout, so message_ and tabs_ stay empty there and later code
  // must check the mode or the reference before it uses them.
  if (listMode_ != LIST_MODE_FRIEND) {
    message_ = layout->get<ColorTextField>("message");
    message_->setVisible(false);
    const auto tabGroup = DisplayTreeUtil::get(*panel, "tabGroup");
    if (listMode_ != LIST_MODE_SEARCH) takeTheTabsRoom(*tabGroup, *panel);
    tabGroup->setVisible(listMode_ == LIST_MODE_SEARCH);
    tabs_ = make<ToggleGroup>();
    // The tab numbers are the SELECT constants: 0 for the recommended players, 1 for the search by
    // name, 2 for the search by id.
    for (int tab = 0; tab < 3; ++tab) {
      const auto holder = DisplayTreeUtil::get(*tabGroup, "btn_tab" + std::to_string(tab));
      const auto toggle = DisplayTreeUtil::get<ToggleButton>(*holder, "toggle_btn");
      toggle->setToggleGroup(tabs_);
      toggle->addEventListener(Event::TRIGGERED, bind([this, tab] { selectTab(tab); }));
    }
    tabs_->setSelectedIndex(SELECT_RECOMMEND);
  }
  const auto info = layout->get("infoSprite");
  // Outside the friends mode this looks up ability 0. The texts are filled anyway, but
  // addedToContainer shows the panel in the friends mode alone.
  const Ref<FriendAbilityDef> def = GameSetting::def()->friendAbilityMap.get(abilityID_);
  DisplayTreeUtil::get<ColorTextField>(*info, "ability")->setText(VyxUtil::getFriendAbilityName(def));
  DisplayTreeUtil::get<ColorTextField>(*info, "abilityinfo")->setText(VyxUtil::getFriendAbilityDesc(def));
  info->setVisible(false);
  info_ = info;
  // Last, since the rows hold elements of the same names.
  setupList();
  root_->setVisible(false);
  addChild(root_);
}

void FriendListDialog::addedToContainer() {
  TweenAnimator::startItself(DisplayTreeUtil::get(*root_, "bg"), "show");
  // Only the panel's tween carries the callback, so the message and the ability panel appear after
  // the panel has finished opening.
  TweenAnimator::startItself(DisplayTreeUtil::get(*root_, "sprite"), "show", false, bind([this] {
                               // A hidden list means that setupList found nothing to show. The
                               // mode check comes first because message_ does not exist in the
                               // friends mode.
                               if (listMode_ != LIST_MODE_FRIEND && !list_->visible()) {
                                 const Ref<ColorTextField>& message = message_;
                                 // An empty search list has no text of its own: the key is null
                                 // and the message is set to an empty string.
                                 const char* key = listMode_ == LIST_MODE_REQUEST    ? "friend.list.follow"
                                                   : listMode_ == LIST_MODE_PENDDING ? "friend.list.follower"
                                                                                     : nullptr;
                                 message->setText(key ? GameSetting::getUIText(key) : std::string());
                                 message->setVisible(true);
                               }
                               info_->setVisible(listMode_ == LIST_MODE_FRIEND);
                             }));
}

// Rebuilds all rows from dataList_ and can be called at any time, also before the layout exists. A
// null or empty list hides the list control and leaves its old items in place until the next
// filled one replaces them.
void FriendListDialog::setupList() {
  if (!list_) return;
  if (dataList_.isNull() || dataList_.size() == 0) {
    list_->setVisible(false);
    return;
  }
  list_->setVisible(true);
  std::vector<FriendListItem> items;
  for (const Ref<UserProfileData>& profile : dataList_) {
    if (!profile) continue;
    items.push_back({profile, listMode_, parent_.getIcon(VyxUtil::getBookSmallIconName(profile->leaderBookId))});
  }
  // The scroll position is read before the provider is replaced and put back after it, so that a
  // follow change in a row far down does not lose the player's place.
  const double position = list_->verticalScrollPosition();
  list_->setDataProvider(make<ListCollection>(items));
  list_->setVerticalScrollPosition(position);
}

// Players are matched by encodedUid, and the changed record itself is skipped. Both lists are
// visited because the recommended players may be out of sight behind a search result and come back
// later. The rows are not redrawn here: the caller runs setupList afterwards.
void FriendListDialog::takeFollowState(const UserProfileData& changed) {
  for (const RecordList<UserProfileData>* list : {&dataList_, &prefriendlist_}) {
    if (list->isNull()) continue;
    for (const Ref<UserProfileData>& shown : *list) {
      if (!shown || shown.get() == &changed || shown->encodedUid != changed.encodedUid) continue;
      shown->followState = changed.followState;
      shown->followRequestSecs = changed.followRequestSecs;
    }
  }
}

void FriendListDialog::selectTab(int tab) {
  // A second tap before the search has come up would open another.
  if (closing_ || Engine::getTopScene().get() != this) return;
  SoundManager::playEffect("btn_push");
  if (tab == SELECT_RECOMMEND) {
    // A fresh copy brings the recommended players back after a search has replaced dataList_.
    dataList_ = copyOf(prefriendlist_);
    return setupList();
  }
  // The list is emptied before the search opens, and stays so until the search hands over its
  // result.
  dataList_ = RecordList<UserProfileData>::makeEmpty();
  setupList();
  FriendSearchDialog::show(parent_, tab, bind([this](const RecordList<UserProfileData>& found, int) {
                             dataList_ = copyOf(found);
                             setupList();
                           }));
}

void FriendListDialog::processItemEventHandler(const std::string& type, const Ref<UserProfileData>& profile) {
  if (closing_) return;
  if (type == EVENT_STATUS_INFO) {
    // The dialog is kept in the friend screen's reference, through which showFollowChange
    // refreshes an open profile.
    parent_.userProfileDialog = UserProfileDialog2::show(
        profile, nullptr, parent_.itemHandler(), parent_.getIcon(VyxUtil::getBookSmallIconName(profile->leaderBookId)));
    return;
  }
  parent_.processItemEventHandler(type, profile);
}

// Reached from the back button and from the friend screen once a friend is put on the board. The
// flag is set before the tweens start, so a second call during the fade-out does nothing, and taps
// on rows and tabs are ignored from then on.
void FriendListDialog::processCloseDialog() {
  if (closing_ || !root_) return;
  closing_ = true;
  if (message_) message_->setVisible(false);
  info_->setVisible(false);
  TweenAnimator::startItself(DisplayTreeUtil::get(*root_, "bg"), "hide");
  // The scene is popped when the panel's tween ends, not when it starts. The friend list is pushed
  // after that, even if the dialog had already left the stack.
  TweenAnimator::startItself(DisplayTreeUtil::get(*root_, "sprite"), "hide", false, bind([this] {
                               // Another scene may have come over it meanwhile: this one leaves all the same.
                               if (Engine::isOnSceneStack(*this)) Engine::popScene(this);
                               FriendDataManager::pushFriendList();
                             }));
}

}  // namespace vyx
