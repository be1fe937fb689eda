/*
 * Lists the player's materials, battle items and trigger items, one kind per tab. The constructor
 * gathers all kinds into `entries_`, and `bindGrid` puts them into one collection whose filter
 * lets through `currentKind_` alone. A tab change goes through `processChangeItemList`, which sets
 * the kind and has the collection filter again. The counts are not read again later, so the scene
 * shows what was held when it was made.
 */
#include "scene/archive/ItemListScene.h"

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "engine/transitions/TransitionEffect.h"
#include "platform/controls/button/ToggleGroup.h"
#include "platform/controls/list/List.h"
#include "protocol/records/ItemRecords.h"
#include "scene/archive/ItemTile.h"
#include "sorv/display/ToggleButton.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

constexpr TileGridScene::Grid GRID{.tileLayout = "_PossessionItemListItem",
                                   .screenLayout = "ItemListLayout",
                                   .rowGap = 15,
                                   .columnGap = 5,
                                   .edge = 10,
                                   .barWidth = 5};
/// The kind of each tab, in order; the last holds jackets, of which the list has none.
constexpr std::array<std::int32_t, 4> TAB_KINDS{ItemParam::KIND_MATERIAL, ItemParam::KIND_BATTLE,
                                                ItemParam::KIND_TRIGGER, ItemParam::KIND_JACKET};

}  // namespace

Ref<ItemListScene> ItemListScene::show() {
  auto scene = make<ItemListScene>();
  Engine::pushScene(scene, TransitionEffect::TYPE_FADE, true);
  return scene;
}

// A count under an id that the master data does not know has neither icon nor name to show, and makes no entry.
ItemListScene::ItemListScene() : TileGridScene(GRID), currentKind_(ItemParam::KIND_MATERIAL) {
  const UserDataWrapper& player = UserDataWrapper::wrapper();
  // The index in the list is the material's id.
  const IntList& materials = player.getMaterials();
  for (int id = 0; id < materials.size(); ++id) {
    if (materials[id] > 0 && GameSetting::getMaterial(id)) {
      entries_.push_back({ItemParam::KIND_MATERIAL, id, materials[id]});
    }
  }
  const UserData& data = *UserDataWrapper::data();
  for (int id = 0; id < data.battleItems.size(); ++id) {
    // Read as a signed byte: a stored 200 becomes -56, fails the test and makes no entry.
    const auto count = static_cast<std::int8_t>(data.battleItems[id]);
    if (count > 0 && GameSetting::getBattleItem(id)) entries_.push_back({ItemParam::KIND_BATTLE, id, count});
  }
  for (int slot = 0; slot < data.triggerItems.size(); ++slot) {
    const auto count = static_cast<std::int8_t>(data.triggerItems[slot]);
    // Trigger lists are indexed by slot, while the master data uses ids that start at the offset:
    // slot 3 is looked up, and stored in the entry, as `OFFSET_TRIGGER_ID + 3`.
    const std::int32_t id = ItemParam::OFFSET_TRIGGER_ID + slot;
    if (count > 0 && GameSetting::getTrigger(id)) entries_.push_back({ItemParam::KIND_TRIGGER, id, count});
  }
}

int ItemListScene::numShown() const {
  // There is no collection before `bindGrid`, which counts as nothing shown.
  return collection_ ? collection_->length() : 0;
}

void ItemListScene::bindGrid(const BuiltLayout& layout) {
  // The list keeps the factory, so a strong reference to the list inside it would form a cycle and
  // keep both alive.
  const Weak<List> bounds = list_;
  list_->setItemRendererFactory(
      bind([this, bounds] { return Ref<ItemRenderer>(make<ItemTile>(tiles_, bounds.lock())); }));
  std::vector<ListItem> items;
  for (const Entry& entry : entries_) items.emplace_back(entry);
  collection_ = make<ListCollection>();
  collection_->data() = std::move(items);
  // Reads `currentKind_` each time it runs, so a tab change needs no new filter, only an update of
  // the collection.
  collection_->setFilterFunction(bind([this](const ListItem& item) {
    const Entry* entry = item.get<Entry>();
    return entry && entry->kind == currentKind_;
  }));
  list_->setDataProvider(collection_);

  const auto group = layout.get<Sprite>("tabGroup");
  tabs_ = make<ToggleGroup>();
  // The layout must hold `btn_tab0` to `btn_tab3`. They are added in the order of `TAB_KINDS`, so
  // the selected index leads straight to the kind.
  for (std::size_t i = 0; i < TAB_KINDS.size(); ++i) {
    const auto tab = DisplayTreeUtil::get<Sprite>(*group, "btn_tab" + std::to_string(i));
    tabs_->addItem(DisplayTreeUtil::get<ToggleButton>(*tab, "toggle_btn"));
  }
  // Added after the tabs, so a selection made while they are being added neither plays the sound
  // nor changes the list.
  tabs_->addEventListener(Event::CHANGE, bind([this] {
                            const int index = tabs_->selectedIndex();
                            // A negative index means that no tab is selected, and `at` would throw
                            // on it.
                            if (index < 0) return;
                            SoundManager::playEffect(SoundEffectConstants::BUTTON_PUSH);
                            processChangeItemList(TAB_KINDS.at(index));
                          }));
}

void ItemListScene::processChangeItemList(std::int32_t kind) {
  // Choosing the present kind again leaves the list alone. Any other kind needs the collection, so
  // `bindGrid` must have run.
  if (kind == currentKind_) return;
  currentKind_ = kind;
  collection_->updateAll();
}

void ItemListScene::onDispose() {
  // The group is null if the scene is disposed before its grid was bound.
  if (tabs_) tabs_->removeAllItems();
  TileGridScene::onDispose();
}

}  // namespace vyx
