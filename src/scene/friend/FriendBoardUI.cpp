/*
 * Builds the player's friend board and keeps its slots, the friends' cells and the server in step.
 * Setup prepares the layers, loads the item layout the first time, and then registers the slots
 * one by one. Placing a friend changes the slot first; the slot numbers are then copied into the
 * cells, and the cells are sent as JSON. A level-up goes the other way: it drops the slots and
 * builds them again from the cells, so the cells must be up to date before it.
 */
#include "scene/friend/FriendBoardUI.h"

#include "base/Json.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/friend/FriendListDialog.h"
#include "scene/friend/FriendScene.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"
#include "ui/MessageDialog.h"

namespace vyx {
namespace {

constexpr const char* ITEM_LAYOUT = "FriendBoardItem";
constexpr const char* FRAME = "friend0@frame";
constexpr double MARKER_BOB = 10;
constexpr double MARKER_SECONDS = 0.7;

void setVisible(const DisplayObject& root, std::string_view name, bool visible) {
  DisplayTreeUtil::get(root, name)->setVisible(visible);
}

}  // namespace

FriendBoardUI::FriendBoardUI(FriendScene& scene, FriendPart& friendPart, Ref<UserProfileData> ownerProfile)
    : scene_(scene) {
  // The marks compare with the cells as the last visit left them on the device, which the screen writes anew as soon
  // as this visit has seen them.
  if (const Ref<LocalData>& local = DataStorage::getLocalData()) lastVisit_ = local->friendData;
  initData(friendPart, std::move(ownerProfile));
}

// Resets what depends on the board's level: a side of 5 gives 25 slots, 0 to 24. The selection
// goes too, since its button belongs to the former build. The item layout, the marker layer and
// the listening flag are kept for the next setup.
void FriendBoardUI::initData(FriendPart& friendPart, Ref<UserProfileData> ownerProfile) {
  friendPart_ = &friendPart;
  owner_ = std::move(ownerProfile);
  viewScale_ = SCALE_NEAR;
  level_ = friendPart.friendBoardLevel;
  side_ = sideOf(GameSetting::rule()->friendsBoardElementNumMap, level_);
  boardSize_ = side_ * side_;
  slots_.clear();
  selected_ = nullptr;
}

void FriendBoardUI::setup(const Ref<Sprite>& display, Action finishCallback) {
  finished_ = std::move(finishCallback);
  // A call without a display builds in the one given before, so the first call must bring one.
  if (display) display_ = display;
  findLayers(*display_);
  // The layer is looked up once and the scale button gets its listener with it; a second listener
  // after a rebuild would toggle the scale twice for one tap.
  if (!over_) {
    over_ = DisplayTreeUtil::get<Sprite>(*base_, "over_container");
    over_->setTouchable(false);
    DisplayTreeUtil::get(*display_, "btn_change")->addEventListener(Event::TRIGGERED, bind([this] {
                                                                      SoundManager::playEffect("btn_open");
                                                                      setFriendItemScale(toggledScale(viewScale_));
                                                                    }));
  }
  if (!listening_) {
    listening_ = true;
    scroll_->addEventListener(Event::TRIGGERED, bind(&FriendBoardUI::onBoardTap));
  }
  resetLayers(side_);
  // The markers of the former build go, as each slot adds a new one. The layer stays hidden until
  // the last slot is registered, and takes the icons' rotation and height so that markers and
  // slots line up.
  over_->removeChildren(0, -1, true);
  over_->setVisible(false);
  over_->setRotation(icons_->rotation());
  over_->setY(icons_->y());
  // Empty entries have no button, which makes `fillSlot` add one instead of replacing one.
  slots_.assign(static_cast<std::size_t>(boardSize_), {});
  const auto onItem = bind([this](const Ref<BuiltLayout>& layout) {
    item_ = SpriteExtractor::forGross(layout->object, layout);
    buildGrid(bind(&FriendBoardUI::build));
  });
  if (item_) return buildGrid(bind(&FriendBoardUI::build));
  Engine::setupLayout(ITEM_LAYOUT, onItem);
}

void FriendBoardUI::build() {
  // While this is set, registering a slot leaves out the drawing of the pictures, which is then
  // done once for the whole board.
  building_ = true;
  registerSlot(OWNER_INDEX, owner_);
  // Every slot but the owner's is first registered empty, so that each has a button and a marker;
  // the friends then replace the empty ones.
  for (int slot = 1; slot < boardSize_; ++slot) registerSlot(slot, nullptr);
  for (const Ref<UserProfileData>& profile : friendPart_->getFriendList()) {
    const Ref<BoardData> cell = friendPart_->getFriendData(profile->encodedUid);
    // Slot 0 is the player's own, so a cell with index 0 places nobody, nor does one beyond the
    // present board: with 25 slots, 1 to 24 count.
    if (cell && cell->boardIndex > 0 && cell->boardIndex < boardSize_) registerSlot(cell->boardIndex, profile);
  }
  building_ = false;
  drawPictures();
  refresh();
}

void FriendBoardUI::registerSlot(int slot, const Ref<UserProfileData>& player) {
  slots_.at(static_cast<std::size_t>(slot)).player = player;
  fillSlot(slot);
  if (!building_) drawPictures();
  if (slot == boardSize_ - 1) {
    setupScroll();
    over_->setVisible(true);
    refresh();
    // The member is emptied before the call, so the callback runs once although the last slot is
    // registered again whenever a friend is put on it or taken off.
    if (finished_) std::exchange(finished_, nullptr)();
  }
  if (!building_) refresh();
}

// A change of player makes a new button instead of altering the old one, so what `fillItem` set
// for the former player cannot linger. The marker does not depend on the player and is made once
// for each slot.
void FriendBoardUI::fillSlot(int slot) {
  Slot& entry = slots_.at(static_cast<std::size_t>(slot));
  const auto button = item_->duplicateContainer<ContainerButton>("button");
  button->setIndex(slot);
  button->addEventListener(Event::TRIGGERED, bind([this, slot] { onSlotTap(slot); }));
  standAt(*button, slot);
  fillItem(*button, slot, entry.player);
  if (!entry.button) {
    icons_->addChild(button);
    entry.marker = item_->duplicateContainer("arrow");
    standAt(*entry.marker, slot);
    over_->addChild(entry.marker);
  } else {
    // The new button takes the old one's place among the children, which keeps the order of
    // drawing. The selection is dropped if it was the old button, which is about to be disposed.
    const int place = icons_->getChildIndex(entry.button);
    if (selected_ == entry.button) selected_ = nullptr;
    entry.button->removeFromParent(true);
    icons_->addChildAt(button, std::max(place, 0));
  }
  entry.button = button;
}

// Fills a freshly duplicated button for one of three cases: the player's own slot, a friend's slot
// or an empty one. The cell is looked up for a friend alone, so the other two cases have neither
// level marks nor a friend's name.
void FriendBoardUI::fillItem(ContainerButton& button, int slot, const Ref<UserProfileData>& player) {
  const bool own = slot == OWNER_INDEX;
  const bool holdsFriend = player && !own;
  const Ref<BoardData> cell = holdsFriend ? friendPart_->getFriendData(player->encodedUid) : nullptr;
  const Ref<FriendAbilityDef> def = GameSetting::def()->friendAbilityMap.get(slot);
  setVisible(button, "self", own);
  setVisible(button, "nameSprite", holdsFriend);
  if (holdsFriend) DisplayTreeUtil::get<ColorTextField>(button, "friendname")->setText(plainText(player->playerName));
  const auto abilityName = DisplayTreeUtil::get<ColorTextField>(button, "abilityname");
  abilityName->setText(VyxUtil::getFriendAbilityName(def, cell));
  abilityName->setVisible(!own);
  setVisible(button, "mat_ability", !own);

  const auto icon = DisplayTreeUtil::get<Image>(button, "icon");
  const Ref<Texture> iconTexture =
      player ? scene_.getIcon(VyxUtil::getBookSmallIconName(player->leaderBookId)) : nullptr;
  icon->setVisible(static_cast<bool>(iconTexture));
  if (iconTexture) icon->setTexture(iconTexture);

  const Ref<BoardData> cached = holdsFriend ? FriendPart::getList(lastVisit_, player->encodedUid) : nullptr;
  // A cached level of 3 and a present one of 4 show "lvup". A friend missing from the cached cells
  // gets no such mark, and "lvdown" gives way when both would apply.
  const bool up = cell && cached && VyxUtil::getFriendLevel(cached) < VyxUtil::getFriendLevel(cell);
  setVisible(button, "lvup", up);
  setVisible(button, "lvdown", !up && cell && VyxUtil::getFriendLevelDown(cell) < 0);

  const Ref<AbilityParam> step = def ? def->abilityParam.getOr(0) : nullptr;
  // An empty slot wears the frame of the job of its ability's first step: job 2 asks for
  // "friend0@frame2".
  if (!player && step) {
    const auto frame = DisplayTreeUtil::get<Image>(button, "frame");
    const std::string name = FRAME + std::to_string(VyxUtil::getAbilityJob(step->type));
    // The atlas is the layout's, so the frame comes at once; a late one draws the cache again.
    TextureCollector::loadTexture(name, bind([this, frame, slot, button = Ref(&button)](const Ref<Texture>& texture) {
                                    if (!texture || frame->isDisposed()) return;
                                    frame->setTexture(texture);
                                    if (!button->hasDrawCache()) return;
                                    askPicture(*button, slot);
                                    if (!building_) drawPictures();
                                  }));
  }
  askPicture(button, slot);
}

Ref<UserProfileData> FriendBoardUI::playerAt(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
  return slots_[static_cast<std::size_t>(slot)].player;
}

Ref<ContainerButton> FriendBoardUI::buttonAt(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
  return slots_[static_cast<std::size_t>(slot)].button;
}

bool FriendBoardUI::hasUnplaced() const {
  return friendPart_->getNewFriendList().size() > 0;
}

// Moves the selection to the tapped slot, shows its player in the scene and, for an empty slot,
// offers the friends still to be placed. The former button is enabled again before the new one is
// disabled.
void FriendBoardUI::onSlotTap(int slot) {
  const Ref<ContainerButton> button = buttonAt(slot);
  if (!button) return;
  if (selected_) selected_->disable(false);
  selected_ = button;
  const Ref<UserProfileData> player = playerAt(slot);
  scene_.changeFriendInfo(player, slot);
  // Read before `moveToSlot`, so that a movement which that call starts does not keep the dialog
  // from opening.
  const bool gliding = isScrolling();
  if (!gliding) moveToSlot(slot);
  button->disable(true);
  if (!player && !gliding && hasUnplaced()) {
    scene_.friendListDialog = FriendListDialog::showFriends(scene_, friendPart_->getNewFriendList(), slot);
  }
  refresh();
}

// Closes the friend info on a tap beside the slots. The walk up the parents finds a button even
// when the touch landed on a picture or text inside it; such a tap belongs to `onSlotTap`.
void FriendBoardUI::onBoardTap(Event& event) {
  const auto* touched = event.data<Ref<DisplayObject>>();
  if (event.target() != scroll_.get() || !touched || isScrolling()) return;
  for (DisplayObject* object = touched->get(); object; object = object->parent()) {
    if (dynamic_cast<ContainerButton*>(object)) return;
  }
  scene_.visibleFriendInfo(false);
}

// Markers show on empty slots as long as some friend is unplaced. The layer moves as a whole, so
// they bob together: with the icons at y = 100 it swings between 100 and 110. The height is read
// anew each time, hence the call after a change of scale.
void FriendBoardUI::refresh() {
  if (!over_) return;
  const bool waiting = hasUnplaced();
  for (const Slot& slot : slots_) {
    if (slot.marker) slot.marker->setVisible(waiting && !slot.player);
  }
  const double y = icons_->y();
  const Json bob = Json::object(
      {{"twname", "show"},
       {"time", MARKER_SECONDS},
       {"from", Json::object({{"y", y}})},
       {"properties",
        Json::object(
            {{"y", y + MARKER_BOB}, {"transition", "easeInOutSine"}, {"repeatCount", 0}, {"reverse", true}})}});
  TweenAnimator::startPrimevally(over_, over_, bob);
}

void FriendBoardUI::setFriendItemScale(double scale) {
  applyScale(scale);
  refresh();
}

void FriendBoardUI::addFriend(const Ref<UserProfileData>& profile) {
  const int slot = selectedSlot();
  // Without a selection the slot is -1, and slot 0 is the player's own; neither takes a friend.
  if (slot <= OWNER_INDEX) return;
  selected_ = nullptr;
  registerSlot(slot, profile);
  scene_.changeFriendInfo(nullptr, slot);
  // Gives a new friend a cell before the level is calculated, and before a level-up rebuilds the
  // board from the cells. Without a cell the friend would be missing from the new board.
  syncFriendData();
  const std::int32_t level = friendPart_->calcFriendBoardLevel();
  if (level > level_) processLvup(level);
  // Sent at once, not only as the screen closes: a game killed on this screen would lose the placing and the level.
  sendFriendAbilityMap();
}

void FriendBoardUI::processLvup(std::int32_t level) {
  MessageDialog::showWithoutCallback(MessageDialog::TYPE_MESSAGE, GameSetting::getUIText("friend.list.lvup"));
  // Must come before the rebuild, since `initData` reads the board's level from the part.
  friendPart_->friendBoardLevel = level;
  rebuild();
}

void FriendBoardUI::rebuild(Action finishCallback) {
  initData(*friendPart_, owner_);
  setup(display_, std::move(finishCallback));
}

// The search starts at 1, so the player's own slot cannot be emptied. The friend's cell is not
// touched here.
bool FriendBoardUI::removeFriend(std::int32_t encodedUid) {
  for (int slot = 1; slot < static_cast<int>(slots_.size()); ++slot) {
    const Ref<UserProfileData>& player = slots_[static_cast<std::size_t>(slot)].player;
    if (!player || player->encodedUid != encodedUid) continue;
    selected_ = nullptr;
    registerSlot(slot, nullptr);
    scene_.changeFriendInfo(nullptr, slot);
    return true;
  }
  return false;
}

bool FriendBoardUI::syncFriendData() {
  // Starts from the stored flag, so a change found by an earlier call still counts until it is
  // sent. A friend on slot 7 whose cell says 3 gets 7 and raises the flag.
  bool changed = friendPart_->needsSaveBoardData;
  for (int slot = 1; slot < static_cast<int>(slots_.size()); ++slot) {
    const Ref<UserProfileData>& player = slots_[static_cast<std::size_t>(slot)].player;
    if (!player) continue;
    Ref<BoardData> cell = friendPart_->getFriendData(player->encodedUid);
    if (!cell) {
      cell = make<BoardData>();
      cell->encodedUid = player->encodedUid;
      friendPart_->addFriendData(cell);
      changed = true;
    }
    if (cell->boardIndex != slot) {
      cell->boardIndex = slot;
      changed = true;
    }
  }
  friendPart_->needsSaveBoardData = changed;
  return changed;
}

std::string FriendBoardUI::boardJson(const RecordList<BoardData>& cells) {
  // No list at all gives "null", whereas a list without cells gives "[]".
  if (cells.isNull()) return "null";
  Json::Array items;
  for (const Ref<BoardData>& cell : cells) {
    if (!cell) continue;
    items.push_back(Json::object({{"encodedUid", cell->encodedUid},
                                  {"playCount", cell->playCount},
                                  {"lastPlaySecs", cell->lastPlaySecs},
                                  {"boardIndex", cell->boardIndex},
                                  {"boardLevel", cell->boardLevel}}));
  }
  return Json::array(std::move(items)).toString();
}

// With nothing to send the callback runs at once; otherwise it waits for the response.
void FriendBoardUI::sendFriendAbilityMap(Action callback) {
  if (!syncFriendData()) {
    if (callback) callback();
    return;
  }
  const auto packet = PacketUtil::create(VyxServletConstants::PACKET_SAVE_BOARD);
  packet->payloadObj0 = boardJson(friendPart_->getBoardData());
  packet->payloadObj1 = std::to_string(friendPart_->friendBoardLevel);
  // The handler captures the callback but not the board, because a request sent from `onDispose`
  // outlives it.
  HttpConnector::main().sendRequest(packet, bindStatic([callback](const Value&) {
                                      if (callback) callback();
                                    }));
  // Cleared as soon as the request is handed over, so that the call on disposal does not send the
  // same cells again.
  friendPart_->needsSaveBoardData = false;
}

void FriendBoardUI::onDispose() {
  // Picks up changes not sent so far; after a placing that was already sent it makes no packet.
  sendFriendAbilityMap();
  AbilityBoard::onDispose();
}

}  // namespace vyx
