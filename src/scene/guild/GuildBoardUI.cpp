/*
 * Builds a square board with one button per slot and keeps it in step with the guild's members.
 * Data comes in through initData(), then setup() loads the item layout, has the grid built and
 * lets build() fill each slot. Afterwards setGuildMemberInfo() and removeGuildMember() refill
 * single slots through the same fillSlot(). A tap selects a slot, centres it and then shows its
 * member or, for the leader on an empty slot, the members waiting for a place. The slot number
 * ties it together: it is the index into slots_ and the index stored on the button.
 */
#include "scene/guild/GuildBoardUI.h"

#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/FriendPart.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "scene/guild/GuildMemberListDialog.h"
#include "scene/guild/GuildScene.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

constexpr const char* ITEM_LAYOUT = "GuildMemberBourdItem";

Ref<BoardData> cachedCell(std::int32_t encodedUid) {
  const Ref<LocalData>& local = DataStorage::getLocalData();
  // Null without local data, which fillSlot() takes as nothing to compare with.
  return local ? FriendPart::getList(local->guildBoardData, encodedUid) : nullptr;
}

}  // namespace

GuildBoardUI::GuildBoardUI(GuildScene& scene, const RecordList<UserProfileData>& members,
                           Ref<UserProfileData> leaderProfile, bool leader)
    : scene_(scene) {
  // With no members nothing is set up here. initData() then has to be called before setup(), which
  // takes its sizes from side_ and boardSize_.
  if (members.size() > 0) initData(members, std::move(leaderProfile), leader);
}

void GuildBoardUI::initData(const RecordList<UserProfileData>& members, Ref<UserProfileData> leaderProfile,
                            bool leader) {
  members_ = members;
  leader_ = std::move(leaderProfile);
  isGuildLeader = leader;
  side_ = sideOf(GameSetting::rule()->guildBoardElementNumMap, UserDataWrapper::guildPart().guildRank);
  // A side of 5, for example, gives 25 slots, numbered 0 to 24.
  boardSize_ = side_ * side_;
  viewScale_ = SCALE_NEAR;
  slots_.clear();
  selected_ = nullptr;
  // Arms the end of the next build, so that filling its last slot sets up scrolling and reports
  // completion.
  setupPending_ = true;
}

void GuildBoardUI::setup(const Ref<Sprite>& display, Action finishCallback) {
  finished_ = std::move(finishCallback);
  display_ = display;
  findLayers(*display_);
  resetLayers(side_);
  // The slots must exist before the grid is built, because fillSlot() reaches them with at(),
  // which throws beyond the end.
  slots_.assign(static_cast<std::size_t>(boardSize_), {});
  // The extractor is kept, so a second setup() goes straight to the grid without loading the
  // layout again.
  if (item_) return buildGrid(bind(&GuildBoardUI::build));
  Engine::setupLayout(ITEM_LAYOUT, bind([this](const Ref<BuiltLayout>& layout) {
                        item_ = SpriteExtractor::forGross(layout->object, layout);
                        buildGrid(bind(&GuildBoardUI::build));
                      }));
}

void GuildBoardUI::build() {
  const GuildPart& guild = UserDataWrapper::guildPart();
  for (int slot = 0; slot < boardSize_; ++slot) {
    const std::int32_t uid = guild.getBoardMemberEncodedUid(slot);
    // A negative uid marks a slot nobody stands on; it is filled with a null member and still
    // shows its ability.
    fillSlot(slot, uid < 0 ? nullptr : FriendPart::getList(members_, uid));
  }
  drawPictures();
}

void GuildBoardUI::fillSlot(int slot, const Ref<UserProfileData>& member) {
  Slot& entry = slots_.at(static_cast<std::size_t>(slot));
  const auto button = item_->duplicateContainer<ContainerButton>("button");
  // selectedSlot() and removeGuildMember() read the slot back from this index.
  button->setIndex(slot);
  standAt(*button, slot);
  const Ref<GuildAbilityDef> def = GameSetting::def()->guildAbilityMap.get(slot);
  DisplayTreeUtil::get<ColorTextField>(*button, "friendname")->setText(member ? plainText(member->playerName) : "");
  DisplayTreeUtil::get<ColorTextField>(*button, "abilityname")->setText(VyxUtil::getGuildAbilityName(def));
  const auto icon = DisplayTreeUtil::get<Image>(*button, "icon");
  const Ref<Texture> texture = member ? scene_.getIconOf(member->leaderBookId) : nullptr;
  icon->setVisible(static_cast<bool>(texture));
  if (texture) icon->setTexture(texture);
  const Ref<BoardData> cell = member ? UserDataWrapper::guildPart().getGuildBoardData(member->encodedUid) : nullptr;
  const Ref<BoardData> cached = member ? cachedCell(member->encodedUid) : nullptr;
  // The mark shows when the level stored locally is behind the guild's: 2 stored and 3 now shows
  // it, 3 and 3 hides it. It stays hidden if either cell is missing.
  DisplayTreeUtil::get(*button, "lvup")->setVisible(cell && cached && cached->boardLevel < cell->boardLevel);
  askPicture(*button, slot);
  button->addEventListener(Event::TRIGGERED, bind([this, slot] { onSlotTap(slot); }));

  if (entry.button) {
    // The old button's child index is read before its removal, so the new one takes the same place
    // in the drawing order. A button that isn't a child gives a negative index, which becomes 0.
    const int place = std::max(icons_->getChildIndex(entry.button), 0);
    entry.button->removeFromParent(true);
    icons_->addChildAt(button, place);
  } else {
    icons_->addChild(button);
  }
  entry = {member, button};
  // True only for the last slot of a first fill. The flag drops at once, so refilling that slot
  // later doesn't set up scrolling again.
  if (setupPending_ && slot == boardSize_ - 1) {
    setupPending_ = false;
    setupScroll();
    // The callback is taken out before it is called, so it runs once and may itself call setup()
    // with a new one. It runs before build() gets to drawPictures().
    if (finished_) std::exchange(finished_, nullptr)();
  }
}

Ref<UserProfileData> GuildBoardUI::memberAt(int slot) const {
  // Covers the -1 that selectedSlot() gives without a selection, as well as the time before
  // setup(), when there are no slots.
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
  return slots_[static_cast<std::size_t>(slot)].member;
}

Ref<ContainerButton> GuildBoardUI::buttonAt(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
  return slots_[static_cast<std::size_t>(slot)].button;
}

void GuildBoardUI::clearSelection() {
  if (selected_) selected_->disable(false);
  selected_ = nullptr;
}

void GuildBoardUI::onSlotTap(int slot) {
  const Ref<ContainerButton> button = buttonAt(slot);
  if (!button) return;
  if (selected_) selected_->disable(false);
  selected_ = button;
  // During a scroll the tap just moves the selection; no centring and no member info follow.
  if (isScrolling()) return;
  moveToSlot(slot, bind([this, slot] { afterCentring(slot); }));
}

void GuildBoardUI::afterCentring(int slot) {
  const Ref<ContainerButton> button = buttonAt(slot);
  // The board may have changed while it moved. Another tap selects another button and a refill
  // replaces this one, and in both cases the outdated move ends here.
  if (!button || selected_ != button) return;
  const Ref<UserProfileData> member = memberAt(slot);
  if (isGuildLeader && !member) {
    scene_.visibleGuildMemberInfo(false);
    // The slot stays selected while the list is open; the callback clears it.
    GuildMemberListDialog::showQueuingGuildMember(scene_, UserDataWrapper::guildPart().getQueuingGuildMember(), slot,
                                                  bind([this] { clearSelection(); }));
    return;
  }
  scene_.changeGuildMemberInfo(member, slot);
  // The shown member's button can't be tapped again until the next tap elsewhere or
  // clearSelection() enables it.
  button->disable(true);
}

void GuildBoardUI::setGuildMemberItemScale(double scale) {
  applyScale(scale);
}

Ref<BoardData> GuildBoardUI::setGuildMemberInfo(const Ref<UserProfileData>& member, int slot) {
  if (slot < 0 || slot >= boardSize_) return nullptr;
  const Ref<BoardData> cell = UserDataWrapper::guildPart().setIndexMember(member->encodedUid, slot);
  // A member who left while the leader was choosing has no cell any more, and no place on the board.
  if (!cell) {
    clearSelection();
    return nullptr;
  }
  fillSlot(slot, member);
  drawPictures();
  scene_.changeGuildMemberInfo(member, slot, false);
  clearSelection();
  return cell;
}

bool GuildBoardUI::removeGuildMember(std::int32_t encodedUid) {
  int found = -1;
  // The selected slot is tried first; the scan below runs only while nothing has been found.
  if (selected_) {
    const Ref<UserProfileData> member = memberAt(selected_->index());
    if (member && member->encodedUid == encodedUid) found = selected_->index();
  }
  for (int slot = 0; found < 0 && slot < static_cast<int>(slots_.size()); ++slot) {
    const Ref<UserProfileData>& member = slots_[static_cast<std::size_t>(slot)].member;
    if (member && member->encodedUid == encodedUid) found = slot;
  }
  if (found < 0) return false;
  // Dropped before the refill, since fillSlot() replaces the button and selected_ would go on
  // pointing at the removed one.
  if (selected_ && selected_->index() == found) selected_ = nullptr;
  fillSlot(found, nullptr);
  drawPictures();
  return true;
}

}  // namespace vyx
