/*
 * Shows one conversation as a list grouped under date headers, with a panel for writing.
 * setupExtractor has to queue the row layouts before setupProgress waits for them; the dialog's
 * own layout and the first page of messages follow in turn. Fetches go out through the chat
 * control, and their results come back as calls to validate and deactiveTopPullView. The list
 * reads the conversation's own collection, so new lines are in the data before the methods here
 * refresh and scroll.
 */
#include "ui/chat/ChatMessageListDialog.h"

#include "base/StringUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/layout/LinearLayout.h"
#include "platform/controls/list/GroupedList.h"
#include "platform/display/Quad.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"
#include "ui/chat/ChatMessageRows.h"
#include "ui/chat/InputPanel.h"

namespace vyx {
namespace {

constexpr double ROW_GAP = 5;
constexpr double ROWS_PADDING = 40;
constexpr double PULL_VIEW_SIZE = 10;

// Gives 0 while no player data is loaded. The item renderer factory asks again for every row
// renderer it makes.
std::int32_t myEncodedUid() {
  return UserDataWrapper::data() ? UserDataWrapper::data()->encodedUid : 0;
}

}  // namespace

// Its layout covers the whole screen, so the scenes below need no still picture: taking one cost more than the rest
// of an opening.
ChatMessageListDialog::ChatMessageListDialog(IChatControl& control) : BaseScene(TYPE_COVER_ALL), control_(control) {}

void ChatMessageListDialog::setupExtractor() {
  // The inner callback refers to the member passed in, not to a local of this lambda, so it can
  // still fill messageRows_ or dateRows_ after setupExtractor has returned.
  const auto keep = [this](Ref<SpriteExtractor>& into) {
    return bind([&into](const Ref<BuiltLayout>& layout) { into = SpriteExtractor::forGross(layout->object, layout); });
  };
  Engine::setupLayoutForTask(rowQueue_, "_ChatMessageListItem", keep(messageRows_), TextureCollector::CACHEMODE_GLOBAL);
  Engine::setupLayoutForTask(rowQueue_, "_ChatMessageListHeader", keep(dateRows_), TextureCollector::CACHEMODE_GLOBAL);
  rowQueue_->startTask();
}

// Setting up

void ChatMessageListDialog::setupProgress(const ProgressCallback& onProgress) {
  // The rows' layouts were asked for at start-up; the list needs them before it is filled.
  rowQueue_->registerOnProgress(bind([this, onProgress](double rows) {
    // Partial progress is ignored. The renderer factories set up in bindLayout hand out the
    // extractors, so the dialog's layout waits for both of them. onProgress hears nothing of these
    // two stages, only of the fetch.
    if (rows < 1) return;
    auto layoutQueue = make<TaskQueue>();
    Engine::setupLayoutForTask(layoutQueue, "ChatMessageListDialogLayout", bind(&ChatMessageListDialog::bindLayout),
                               TextureCollector::CACHEMODE_GLOBAL);
    layoutQueue->startTask(bind([this, onProgress](double built) {
      if (built >= 1) fetchFirstPage(onProgress);
    }));
  }));
}

// Reuses the layout built by the first opening, so bindLayout must have run. Only the first page
// is fetched again, and the base stays hidden until addedToContainer.
void ChatMessageListDialog::setupProgressForPermanent(const ProgressCallback& onProgress) {
  base_->setVisible(false);
  inputPanel_->setForcus(false);
  queue = make<TaskQueue>();
  fetchFirstPage(onProgress);
}

/// The dialog shows only once the newest page is in its list.
void ChatMessageListDialog::fetchFirstPage(const ProgressCallback& onProgress) {
  // The task lasts until the control calls this back. ChatManager does so after validate, so the
  // list is already refreshed when the queue completes.
  const Action done = queue->doneCallback();
  queue->addTask(bind([this, done] { control_.getMessages(false, done); }));
  queue->registerOnProgress(bind([this](double ratio) {
    if (ratio < 1) return;
    scenePermanent = true;
    inputPanel_->setForcus(false);
  }));
  queue->startTask(onProgress);
}

void ChatMessageListDialog::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  base_ = layout->get<Sprite>("base");
  base_->setVisible(false);
  title_ = DisplayTreeUtil::get<ColorTextField>(*base_, "title");
  const auto lower = DisplayTreeUtil::get(*base_, "lowerSprite");
  remark_ = DisplayTreeUtil::get(*lower, "btn_remark");
  remark_->addEventListener(Event::TRIGGERED, bind([this] { inputPanel_->show(); }));
  const auto stamp = DisplayTreeUtil::get(*lower, "btn_stamp");
  stamp->setVisible(false);
  stamp->setTouchable(false);
  DisplayTreeUtil::get(*lower, "btn_back")->addEventListener(Event::TRIGGERED, bind(&ChatMessageListDialog::back));
  list_ = DisplayTreeUtil::get<GroupedList>(*base_, "groupedList");
  setupList();
  inputPanel_ = make<InputPanel>(DisplayTreeUtil::get<Sprite>(*base_, "_ChatInputPanel"), control_);
  addChild(displaySprite);
}

void ChatMessageListDialog::setupList() {
  list_->setHorizontalScrollPolicy(ScrollPolicy::Off);
  list_->setHasElasticEdges(false);
  list_->setScrollBarDisplayMode(ScrollBarDisplayMode::Float);
  auto rows = make<VerticalLayout>();
  rows->setVerticalAlign(VAlign::Center);
  rows->setHorizontalAlign(HAlign::Left);
  rows->setGap(ROW_GAP);
  rows->setPadding({.top = ROWS_PADDING, .bottom = ROWS_PADDING});
  list_->setLayout(rows);
  list_->setStickyHeader(true);
  list_->setItemRendererFactory(bind(
      [this]() -> Ref<ItemRenderer> { return make<ChatMessageItemRenderer>(messageRows_, control_, myEncodedUid()); }));
  list_->setHeaderRendererFactory(bind([this]() -> Ref<ItemRenderer> { return make<DateHeaderRenderer>(dateRows_); }));
  // updateData may have run before the list existed; the conversation it recorded is attached
  // here.
  list_->setDataProvider(messages_);
  // Fully transparent: the list gets a view to pull on, but nothing is drawn.
  pullView_ = make<Quad>(PULL_VIEW_SIZE, PULL_VIEW_SIZE);
  pullView_->setAlpha(0);
  list_->setTopPullView(pullView_);
  list_->setTopPullViewDisplayMode(PullViewDisplayMode::Fixed);
  list_->addEventListener(Scroller::TOP_PULL, bind([this] { control_.getMessages(true); }));
}

// The conversation

void ChatMessageListDialog::updateData(const Ref<AddressData>& address) {
  if (!address) return;
  address_ = address;
  messageType_ = address->getMessageType();
  target_ = address->getAddress();
  // Refers to the address's own collection, not a copy, so lines added to the address later appear
  // after a refresh.
  messages_ = Ref<HierarchicalCollection>(&address->getMessages());
  if (!list_) return;
  // Each conversation pages on its own: one that has no older messages says so again after its own fetch.
  if (!hasPullView()) list_->setTopPullView(pullView_);
  list_->setDataProvider(messages_);
  refreshCollection();
}

bool ChatMessageListDialog::hasPullView() const {
  return list_ && list_->topPullView() != nullptr;
}

// A first page jumps to the newest line, while older pages leave the scrolling alone. ChatManager
// sets the last flag when a page holds fewer than MAX_NUM_REQUEST messages; dropping the pull view
// then ends paging until updateData puts it back.
void ChatMessageListDialog::validate(int /*type*/, bool isGetMore, bool emptiedMoreOldMessage) {
  if (!list_ || !messages_) return;
  if (!isGetMore) scrollToNewest();
  refreshCollection();
  if (emptiedMoreOldMessage) list_->setTopPullView(nullptr);
}

// Also called after a first page, when no pull is active, hence the check.
void ChatMessageListDialog::deactiveTopPullView() {
  if (list_ && list_->isTopPullViewActive()) list_->setIsTopPullViewActive(false);
}

// The book has already taken the line in, so the argument is not needed. ChatManager calls this
// whoever the sender is.
void ChatMessageListDialog::receivedMessage(const Ref<LocalMessageData>& /*message*/) {
  SoundManager::playEffect("message_receive");
  refreshCollection();
  scrollToNewest();
}

void ChatMessageListDialog::refreshCollection() {
  messages_->updateAll();
}

void ChatMessageListDialog::scrollToNewest() {
  const auto& groups = messages_->groups;
  if (groups.empty()) return;
  const int group = static_cast<int>(groups.size()) - 1;
  list_->scrollToDisplayIndex(group, static_cast<int>(groups.back().children.size()) - 1);
}

// Opening and closing

void ChatMessageListDialog::addedToContainer() {
  base_->setVisible(true);
  const std::string name = address_ ? plainText(address_->getName()) : std::string();
  title_->setText(messageType_ == MessageData::TYPE_GUILD_MEMBERS
                      ? StringUtil::format(GameSetting::getUIText("%chat.messageList.title.guid"), name)
                      : name);
  remark_->setVisible(!address_ || !address_->isOperator());
  Engine::lockTouchInput(OwnerKey(this));
  // When no tween starts, its callback cannot be counted on to release the lock, so it is released
  // here instead.
  if (!TweenAnimator::startItself(base_, "show", false, bind([this] { Engine::unlockTouchInput(OwnerKey(this)); })))
    Engine::unlockTouchInput(OwnerKey(this));
}

void ChatMessageListDialog::back() {
  Engine::lockTouchInput(OwnerKey(this));
  const auto close = [this] {
    inputPanel_->setForcus(false);
    control_.showAddressListScene();
    Engine::unlockTouchInput(OwnerKey(this));
  };
  // Without a tween the dialog closes at once. Either way touch stays locked until the address
  // list has been asked for.
  if (!TweenAnimator::startItself(base_, "hide", false, bind(close))) close();
}

}  // namespace vyx
