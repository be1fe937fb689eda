/*
 * Loads the battle item layouts and icons through a task queue, lists the items the player owns or
 * can buy, and passes a chosen one to the quest control. A row press opens the confirmation, and
 * its yes comes back to selectBattleItem, which requests the use or the purchase and then calls
 * the close callback. The first build marks the scene permanent; a later opening of the same
 * dialog only resets the question and refreshes the rows. Hiding pops the scene but keeps the
 * object and its list.
 */
#include "scene/quest/ui/BattleItemDialog.h"

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/LayoutLoader.h"
#include "layout/SpriteExtractor.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/list/ItemRenderer.h"
#include "platform/controls/list/List.h"
#include "platform/controls/list/ListCollection.h"
#include "platform/display/Image.h"
#include "runtime/EngineCore.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/BattleItemConfirm.h"
#include "scene/quest/ui/BattleItemUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

constexpr double SCROLL_TIME = 0.1;
constexpr double DECELERATION_RATE = 0.99;

/// A row of the list; it builds its copy of the row layout once.
class BattleItemListRenderer : public ItemRenderer {
public:
  // The dialog is held weakly: it owns the list, whose row factory and rows would otherwise keep
  // the dialog alive in a cycle.
  BattleItemListRenderer(Ref<SpriteExtractor> extractor, Weak<BattleItemDialog> dialog)
      : extractor(std::move(extractor)), dialog(std::move(dialog)) {}

protected:
  void initialize() override {
    row = make<BattleItemUI>(extractor->duplicateAll<Sprite>(), bind([this](std::int32_t id) {
                               if (const Ref<BattleItemDialog> owner = dialog.lock()) owner->pressedBattleItemUI(id);
                             }));
    addChild(row->getDisplaySprite());
  }
  void commitData() override {
    // Null when the row's data holds no id, and the row is then left as it is. setup calls the
    // icon lookup before it returns, so the lambda may capture the local owner by reference.
    const std::int32_t* id = data().get<std::int32_t>();
    const Ref<BattleItemDialog> owner = dialog.lock();
    if (id && owner) row->setup(*id, [&](const std::string& name) { return owner->getIcon(name); });
  }

private:
  Ref<SpriteExtractor> extractor;
  Weak<BattleItemDialog> dialog;
  Ref<BattleItemUI> row;
};

/// An item that the player may see: one owned, or one for sale.
bool isListed(std::int32_t id) {
  // An id without a definition is left out. An item with no price is listed only while at least
  // one is owned, so its row goes at the first refresh after the last one is used.
  const Ref<BattleItemDef> item = GameSetting::getBattleItem(id);
  return item && (UserDataWrapper::wrapper().getBattleItemNum(id) > 0 || item->price);
}

}  // namespace

Ref<BattleItemDialog> BattleItemDialog::show(QuestSceneControl* control, Action closeCallback,
                                             const Ref<BattleItemDialog>& cache) {
  // A reused dialog keeps the control and the callback it was constructed with; the ones passed to
  // this call are then not used.
  const Ref<BattleItemDialog> dialog = cache && cache->isPermanentScene() && !cache->isDisposed()
                                           ? cache
                                           : make<BattleItemDialog>(control, std::move(closeCallback));
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, false);
  return dialog;
}

BattleItemDialog::BattleItemDialog(QuestSceneControl* control, Action closeCallback)
    : BaseScene(TYPE_MODAL), control(control), closeCallback(std::move(closeCallback)) {}

Ref<Texture> BattleItemDialog::getIcon(const std::string& name) const {
  const auto found = icons.find(name);
  return found == icons.end() ? nullptr : found->second;
}

// Queues both layouts and the icons. The list is bound only at progress 1, because its rows are
// copies of rowLayout and take their pictures from the icons map filled here.
void BattleItemDialog::setupProgress(const ProgressCallback& onProgress) {
  LayoutLoader::setupLayoutForTask(
      queue, "BattleItemLayout", bind([this](const Ref<BuiltLayout>& layout) {
        displaySprite = layout->root();
        dialog = layout->get<Sprite>("dialogSprite");
        list = layout->get<List>("battleItemList");
        list->setDecelerationRate(DECELERATION_RATE);
        informationSprite = layout->get<Sprite>("informationSprite");
        informationSprite->setVisible(false);
        confirm = make<BattleItemConfirm>(layout->get<Sprite>("BattleItemConfirmDialogLayout"),
                                          bind([this](std::int32_t id) { selectBattleItem(id); }));
        layout->get("closeButton")->addEventListener(Event::TRIGGERED, bind(&BattleItemDialog::close));
        // Stays hidden until addedToContainer, so the unfilled list is not seen while other tasks
        // still run.
        displaySprite->setVisible(false);
      }));
  LayoutLoader::setupLayoutForTask(queue, "_BattleItemGroup", bind([this](const Ref<BuiltLayout>& layout) {
                                     rowLayout = SpriteExtractor::forGross(layout->object, layout);
                                   }));
  // Only the items that exist have icons.
  std::vector<std::string> names = {BattleItemUI::PREMIUM_ICON, BattleItemUI::MONEY_ICON};
  // The upper bound is inclusive: with battleItemIdMax at 5, the ids 0 to 5 are tried.
  for (std::int32_t id = 0; id <= GameSetting::def()->battleItemIdMax; ++id) {
    if (const Ref<BattleItemDef> item = GameSetting::getBattleItem(id)) names.push_back(BattleItemUI::iconName(*item));
  }
  for (const std::string& name : names) {
    TextureCollector::loadTextureForTask(queue, name,
                                         bind([this, name](const Ref<Texture>& texture) { icons[name] = texture; }));
  }
  queue->registerOnProgress(bind([this](double progress) {
    // items doubles as the mark that binding is done, so a repeated report of full progress does
    // not bind the list twice.
    if (progress < 1 || !list || !rowLayout || items) return;
    const Ref<SpriteExtractor> row = rowLayout;
    const Weak<BattleItemDialog> self(this);
    list->setItemRendererFactory(
        bind([row, self]() -> Ref<ItemRenderer> { return make<BattleItemListRenderer>(row, self); }));
    list->setSelectedIndex(-1);
    items = make<ListCollection>();
    list->setDataProvider(items);
    // Needs items to be set already. refresh starts a scroll to the last row, so the jump to row 0
    // has to come after it for the dialog to open at the top.
    refresh();
    list->scrollToDisplayIndex(0);
    showInformation();
    scenePermanent = true;
  }));
  queue->startTask(onProgress);
}

void BattleItemDialog::setupProgressForPermanent(const ProgressCallback& onProgress) {
  displaySprite->setVisible(false);
  // The battle may have closed the dialog over a question about an item; a new opening starts from the rows.
  confirm->reset();
  refresh();
  list->scrollToDisplayIndex(0);
  showInformation();
  onProgress(1);
}

void BattleItemDialog::addedToContainer() {
  if (!displaySprite) return;
  // A reused dialog's sprite already has this parent, so it is added only the first time.
  if (displaySprite->parent() != this) addChild(displaySprite);
  showed = true;
  displaySprite->setVisible(true);
  TweenAnimator::startItself(dialog, "appear");
}

void BattleItemDialog::showInformation() {
  const bool cooling = control && control->getUILayer().isInBattleItemColldown();
  informationSprite->setVisible(cooling);
  if (cooling) TweenAnimator::startItself(informationSprite, "show");
}

void BattleItemDialog::refresh() {
  if (!items) return;
  items->removeAll();
  const IntList& order = GameSetting::rule()->battleItemOrder;
  // Ids in battleItemOrder come first, in that order, and the remaining ids follow in ascending
  // order. With the order 3, 1 and a maximum of 4, all of them listed, the rows are 3, 1, 0, 2, 4.
  // The search in the second loop keeps it from repeating an id that the order already names.
  for (const std::int32_t id : order) {
    if (isListed(id)) items->addItem(id);
  }
  for (std::int32_t id = 0; id <= GameSetting::def()->battleItemIdMax; ++id) {
    if (std::find(order.begin(), order.end(), id) == order.end() && isListed(id)) items->addItem(id);
  }
  // The check keeps an empty list from being asked to scroll to index -1.
  if (items->length() > 0) list->scrollToDisplayIndex(items->length() - 1, SCROLL_TIME);
}

std::vector<std::int32_t> BattleItemDialog::getItemIds() const {
  std::vector<std::int32_t> ids;
  if (!items) return ids;
  for (const ListItem& item : items->items()) ids.push_back(item.as<std::int32_t>());
  return ids;
}

void BattleItemDialog::pressedBattleItemUI(std::int32_t id) {
  // During the cooldown a press only animates the notice and opens no question.
  if (control && control->getUILayer().isInBattleItemColldown()) {
    TweenAnimator::startItself(informationSprite, "notpress");
    return;
  }
  // The notice is shown at opening, and the cooldown can end while the dialog is up, so the first
  // press after that clears it.
  if (informationSprite->visible()) {
    TweenAnimator::startItself(informationSprite, "disappear", false,
                               bind([this] { informationSprite->setVisible(false); }));
  }
  confirm->open(id, [this](const std::string& name) { return getIcon(name); });
}

void BattleItemDialog::selectBattleItem(std::int32_t id) {
  const Ref<BattleItemDef> item = GameSetting::getBattleItem(id);
  if (!item || !control) return;
  const Action refreshed = bind([this] { refresh(); });
  // The count is read again here, not taken from the question, so the choice between using and
  // buying follows what is owned at the moment of acceptance.
  if (UserDataWrapper::wrapper().getBattleItemNum(id) > 0) {
    // Reviving is for the fallen; the item stays.
    const Ref<PlayerModel> own = control->getMyPlayerModel();
    if (item->type == BattleItemDef::TYPE_REVIVE && own && own->isAlive()) return;
    control->useBattleItem(id, refreshed);
  } else if (item->price) {
    control->purchaseAndUseBattleItem(id, refreshed);
  } else {
    return;
  }
  // Reached only when a use or a purchase was requested. A refused revival, or an item neither
  // owned nor priced, leaves the dialog open.
  if (closeCallback) closeCallback();
}

void BattleItemDialog::close() {
  // The callback waits for the tween. Nothing here pops the scene; that is left to hide.
  TweenAnimator::startItself(dialog, "disappear", false, bind([this] {
                               if (closeCallback) closeCallback();
                             }));
}

void BattleItemDialog::hide() {
  showed = false;
  Engine::popScene(this);
}

void BattleItemDialog::onDispose() {
  // confirm is null if disposal comes before the layout was built. The members cleared below are
  // the ones that refresh, selectBattleItem and close test, so a late call finds nothing to act
  // on.
  if (confirm) confirm->dispose();
  confirm = nullptr;
  control = nullptr;
  closeCallback = {};
  list = nullptr;
  items = nullptr;
  rowLayout = nullptr;
  icons.clear();
  BaseScene::onDispose();
}

}  // namespace vyx
