/*
 * Shows the waiting presents as a list of tiles and asks the server to hand over one of them or
 * all. Two lists are kept side by side: entries_ holds the first list for good and only flips its
 * received flags, while presents_ is replaced by what the server says remains. The tiles are drawn
 * from entries_ through a filter; the count, the empty message and the receive-all button follow
 * presents_. Both ways of receiving meet in sendReceive and end in onReceived, which must release
 * the touch lock taken before the request.
 */
#include "ui/present/PresentBoxDialog.h"

#include "base/Logger.h"
#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/SpriteExtractor.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/controls/layout/TiledLayout.h"
#include "platform/controls/list/ItemRenderer.h"
#include "platform/controls/list/List.h"
#include "platform/controls/list/ListCollection.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"
#include "ui/ItemIcon.h"
#include "ui/MessageDialog.h"
#include "ui/MissionRewardItemUI.h"
#include "ui/PopupBalloon.h"
#include "ui/mission/RemainTime.h"
#include "ui/present/ReceivedConfirmationDialog.h"

namespace vyx {

/// One tile of the box: the item, the message, the time left and the receive button.
class PresentItemRenderer : public ItemRenderer {
public:
  explicit PresentItemRenderer(PresentBoxDialog& box) : box_(box) {}

protected:
  void initialize() override {
    // Every tile copies the shared template, so setupProgress must have filled tileTemplate_
    // before the list makes its first renderer.
    const auto sprite = box_.tileTemplate_->duplicateAll<Sprite>();
    addChild(sprite);
    itemButton_ = DisplayTreeUtil::get<ContainerButton>(*sprite, "btn_item");
    icon_ = make<ItemIcon>(DisplayTreeUtil::get<Sprite>(*itemButton_, "itemSprite"));
    info_ = DisplayTreeUtil::get<ColorTextField>(*sprite, "info");
    day_ = DisplayTreeUtil::get<ColorTextField>(*sprite, "day");
    receive_ = DisplayTreeUtil::get<ContainerButton>(*sprite, "btn_receive");
    itemButton_->setStopPropagation(true);
    receive_->setStopPropagation(true);
    // The listeners ask for the entry at the moment of the tap instead of capturing it, so a tile
    // that has been given other data acts on what it shows now.
    itemButton_->addEventListener(Event::TRIGGERED, bind([this] {
                                    if (entry()) box_.showBalloon(*entry()->mailData->item, itemButton_);
                                  }));
    receive_->addEventListener(Event::TRIGGERED, bind([this] {
                                 if (entry()) box_.receive(Ref<PresentBoxDialog::Entry>(entry()));
                               }));
  }
  // Refreshes the tile from its entry; without data the last content stays. Line breaks are cut
  // out of the message without a space in their place, so "ab\r\ncd" is shown as "abcd".
  void commitData() override {
    const auto* shown = entry();
    if (!shown) return;
    const SystemMailData& mail = *shown->mailData;
    info_->setText(StringUtil::removeAll(StringUtil::removeAll(mail.message, "\r"), "\n"));
    day_->setText(PresentBoxDialog::remainText(mail.receivedSecs));
    receive_->setEnabled(!shown->received);
    icon_->updateIconByItemParam(*mail.item);
  }
  void onDispose() override {
    // The icon is null if the tile goes away before initialize has run.
    if (icon_) icon_->dispose();
    ItemRenderer::onDispose();
  }

private:
  PresentBoxDialog::Entry* entry() const { return data().get<PresentBoxDialog::Entry>(); }

  PresentBoxDialog& box_;
  Ref<ContainerButton> itemButton_;
  Ref<ItemIcon> icon_;
  Ref<ColorTextField> info_;
  Ref<ColorTextField> day_;
  Ref<ContainerButton> receive_;
};

namespace {

// An empty result is allowed and tells showBalloon to show nothing.
std::string balloonText(const ItemParam& item) {
  if (item.kind == ItemParam::KIND_MATERIAL) return PopupBalloon::createPopupBalloonMaterialText(item.id);
  return MissionRewardItemUI::nameOf(item);
}

}  // namespace

Ref<PresentBoxDialog> PresentBoxDialog::show(const RecordList<SystemMailData>& responseData, CountCallback callback) {
  auto box = make<PresentBoxDialog>(responseData, std::move(callback));
  Engine::pushScene(box);
  return box;
}

std::string PresentBoxDialog::remainText(std::int32_t receivedSecs) {
  // The sum is made in 64 bits, as a receivedSecs above 2144891647 would overflow 32 bits once the
  // 2592000 seconds are added. A present received 86400 seconds ago has 2505600 left, which is 29
  // days; past the expiry the value is negative.
  const std::int64_t remain = std::int64_t{receivedSecs} + EXPIRY_SECS - TimeZoneUtil::epochMillisToOffsetSecs();
  return RemainTime::text(remain, RemainTime::PRESENT);
}

PresentBoxDialog::PresentBoxDialog(const RecordList<SystemMailData>& responseData, CountCallback callback)
    : BaseScene(TYPE_CAPTURED_COVER), callback_(std::move(callback)) {
  // A present without an item cannot be shown or received.
  for (const auto& present : responseData)
    if (present && present->item) presents_.push_back(present);
  // Each entry shares the mail record with presents_. The entries are made once, here, so every
  // later receive is matched against this first list.
  for (const auto& present : presents_) entries_.push_back(make<Entry>(present));
}

// The box layout is requested from inside the callback of the tile layout, so the template is in
// place when onBuilt runs. Both go through the scene's queue, which is started last.
void PresentBoxDialog::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, "_PresentListItem", bind([this](const Ref<BuiltLayout>& layout) {
                               tileTemplate_ = SpriteExtractor::forGross(layout->get("sprite"), layout);
                               Engine::setupLayoutForTask(queue, "PresentBoxLayout", bind(&PresentBoxDialog::onBuilt));
                             }));
  queue->startTask(onProgress);
}

void PresentBoxDialog::onBuilt(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  count_ = layout->get<ColorTextField>("text");
  message_ = layout->get("message");
  allButton_ = layout->get<ContainerButton>("btn_all");
  const auto back = layout->get<ContainerButton>("btn_back");
  list_ = layout->get<List>("present_list");
  auto tiles = make<TiledRowsLayout>();
  // Rows start at the top of the list, below its inset, however few they are; a tile is centred in its row.
  tiles->setHorizontalAlign(HAlign::Left);
  tiles->setTileVerticalAlign(VAlign::Center);
  tiles->setUseSquareTiles(false);
  tiles->setPadding({10, 0, 0, 0});
  list_->setLayout(tiles);
  list_->setHasElasticEdges(false);
  list_->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
  list_->setItemRendererFactory(bind([this]() -> Ref<ItemRenderer> { return make<PresentItemRenderer>(*this); }));
  allButton_->addEventListener(Event::TRIGGERED, bind(&PresentBoxDialog::receiveAll));
  back->addEventListener(Event::TRIGGERED, bind(&PresentBoxDialog::back));
  for (const auto& button : {allButton_, back}) button->enableDrawCache();
  showCount();
}

// The list gets its data only when the show tween has ended, so collection_ is null until then and
// other methods have to check it. The filter hides an entry as soon as its received flag is set,
// without taking it out of entries_.
void PresentBoxDialog::addedToContainer() {
  addChild(displaySprite);
  TweenAnimator::startItself(
      displaySprite, "show", false, bind([this] {
        std::vector<ListItem> items(entries_.begin(), entries_.end());
        collection_ = make<ListCollection>(items);
        collection_->setFilterFunction(bind([](const ListItem& item) { return !item.as<Entry>().received; }));
        list_->setDataProvider(collection_);
      }));
}

// Reads presents_, so it must run again after each change of that list. With 3 presents the "%1"
// of the text becomes "3"; with 0 the empty message appears and the receive-all button goes off.
void PresentBoxDialog::showCount() {
  const int count = presents_.size();
  count_->setText(
      StringUtil::replaceFirst(GameSetting::getUIText("%presentbox.present.num"), "%1", std::to_string(count)));
  message_->setVisible(count == 0);
  allButton_->setEnableWithDrawCache(count > 0);
}

void PresentBoxDialog::showBalloon(const ItemParam& item, const Ref<DisplayObject>& anchor) {
  const std::string text = balloonText(item);
  if (text.empty()) return;
  // The list's bounds are taken in the coordinates of this scene and handed over as the balloon's
  // area.
  const Rect area = list_->getBounds(this);
  PopupBalloon::fromPool(nullptr, anchor, text, area,
                         item.kind == ItemParam::KIND_MATERIAL ? std::optional(HAlign::Center) : std::nullopt);
}

// Touch is locked before the limit check, and each way out has its own unlock: the message does it
// when it is closed, the request does it at the end of onReceived. A new exit from this method
// needs one too.
void PresentBoxDialog::receive(const Ref<Entry>& entry) {
  if (entry->received) return;
  Engine::lockTouchInput(this);
  if (UserDataWrapper::wrapper().isItemLimit(entry->mailData->item)) {
    MessageDialog::show(MessageDialog::TYPE_MESSAGE, GameSetting::getUIText("%presentbox.request.error.exceed"),
                        bind([this](int) { Engine::unlockTouchInput(this); }));
    return;
  }
  sendReceive(entry->mailData->uniqueKey, entry);
}

void PresentBoxDialog::receiveAll() {
  const auto& player = UserDataWrapper::wrapper();
  // One present that is still waiting and fits under the item limit is enough to go on. If every
  // one is received or over its limit, the message is shown, and no unlock is needed because
  // nothing has been locked yet.
  const bool any = std::ranges::any_of(entries_, [&player](const Ref<Entry>& entry) {
    return !entry->received && !player.isItemLimit(entry->mailData->item);
  });
  if (!any) {
    MessageDialog::show(MessageDialog::TYPE_MESSAGE, GameSetting::getUIText("%presentbox.request.error.exceed"), {});
    return;
  }
  // Only a positive result sends the request, so a cancel, which gives 0, leaves the box as it
  // was. The loading sign is shown without a lock of its own, as the lock on the next line is the
  // one that onReceived releases.
  ReceivedConfirmationDialog::show(presents_, bind([this](int result) {
                                     if (result <= 0) return;
                                     Engine::showLoadingWithoutLock();
                                     Engine::lockTouchInput(this);
                                     sendReceive(ALL, nullptr);
                                   }));
}

// A null entry stands for receiving all. Only that fact is kept for the answer, not the entry,
// because onReceived finds the entries again by their unique keys.
void PresentBoxDialog::sendReceive(std::int32_t key, const Ref<Entry>& entry) {
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(VyxServletConstants::PACKET_GET_PRESENT, key),
                                    bind([this, all = !entry](const Value& answer) { onReceived(answer, all); }));
}

// Takes the answer in three parts: the presents that remain, those just received, and one
// parameter for each received present at the same index. Flags and items are updated first, then
// presents_, then the count and the callback, so the callback gets the new number.
void PresentBoxDialog::onReceived(const Value& answer, bool all) {
  if (all) Engine::hideLoading();
  const auto remaining = answer[0].records<SystemMailData>();
  const auto received = answer[1].records<SystemMailData>();
  const auto params = answer[2].items();
  for (int i = 0; i < received.size(); ++i) {
    const auto& present = received[i];
    // Skipping must not shift the index: if received[1] has no item, received[2] still goes with
    // parameter 2.
    if (!present || !present->item) continue;
    for (const auto& entry : entries_) {
      if (entry->received || entry->mailData->uniqueKey != present->uniqueKey) continue;
      entry->received = true;
      Logger::debug("receive present : {}, num :{}", present->item->id, present->item->num);
    }
    // Runs once for each received present, outside the entry loop, so the player's data gets the
    // item even if no tile matches its key.
    UserDataWrapper::wrapper().addItem(*present->item, params.getOr(i));
  }
  // The flags were changed inside the entries, behind the collection's back, so it has to be told
  // to update. It is still null if the show tween has not ended.
  if (collection_) collection_->updateAll();
  SoundManager::playEffect(SoundEffectConstants::PRESENT_OPEN);
  presents_ = RecordList<SystemMailData>::makeEmpty();
  for (const auto& present : remaining)
    if (present && present->item) presents_.push_back(present);
  showCount();
  if (callback_) callback_(presents_.size());
  Engine::unlockTouchInput(this);
}

// closing_ lets only the first tap through, so the scene is popped once. The pop waits for the
// hide tween.
void PresentBoxDialog::back() {
  if (closing_) return;
  closing_ = true;
  Engine::showLoading();
  TweenAnimator::startItself(displaySprite, "hide", false, bind([this] { Engine::popScene(this); }));
}

}  // namespace vyx
