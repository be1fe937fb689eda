/*
 * Lets the player choose the type and play style of a room, either for a new room or for the one
 * they are in. Both cases share the same buttons, and setup() tells them apart by whether the
 * arguments carry a room. The panel sends no create or change request itself: leaveFor() passes
 * the request id and the choices to the room panel. While an existing room is edited, a repeating
 * call keeps polling it.
 */
#include "scene/matching/CreatePanel.h"

#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxServletConstants.h"
#include "scene/matching/MatchingScene.h"
#include "scene/matching/RoomPanel.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;
using C = VyxConstants;
// One tick in this many asks for the room's detail; the others ping.
constexpr int DETAIL_TICKS = 10;

// Skips the call when the state already fits, so the button's draw cache is not touched for
// nothing.
void setEnabled(ContainerButton& button, bool enabled) {
  if (button.enabled() != enabled) button.setEnableWithDrawCache(enabled);
}

}  // namespace

void CreatePanel::load(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, "_MatchingCreateLayout", bind(&CreatePanel::bindLayout));
}

void CreatePanel::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  pageSprite = layout->get<Sprite>("page");
  const auto button = [this](std::string_view name) {
    return DisplayTreeUtil::get<ContainerButton>(*pageSprite, name);
  };
  createButton_ = button("btn_make");
  okButton_ = button("btn_ok");
  backButton_ = button("btn_back");
  recommendPermitButton_ = button("btn_yes");
  recommendRefuseButton_ = button("btn_no");
  rentalButton_ = button("btn_rental");
  createButton_->addEventListener(Event::TRIGGERED, bind([this] { leaveFor(Servlet::GENERAL_CREATE_MATCHING_ROOM); }));
  okButton_->addEventListener(Event::TRIGGERED, bind([this] { leaveFor(Servlet::GENERAL_CHANGE_PARTY_INFO); }));
  backButton_->addEventListener(Event::TRIGGERED, bind(&CreatePanel::back));
  recommendPermitButton_->addEventListener(Event::TRIGGERED, bind([this] { chooseType(C::TYPE_ROOM_PUBLIC); }));
  recommendRefuseButton_->addEventListener(Event::TRIGGERED, bind([this] { chooseType(C::TYPE_ROOM_PRIVATE); }));
  rentalButton_->addEventListener(Event::TRIGGERED, bind([this] { chooseType(C::TYPE_ROOM_RENTAL); }));
  const Ref<RuleDef>& rule = GameSetting::rule();
  // Hidden as well when no rule is loaded.
  rentalButton_->setVisible(rule && rule->rentalDeckModeEnabled);
  for (int i = 0; i < PLAYSTYLE_NUM; ++i) {
    auto& style = playStyleButtonList_[static_cast<std::size_t>(i)];
    style = button("btn_playStyle" + std::to_string(i));
    style->addEventListener(Event::TRIGGERED, bind([this, i] { choosePlayStyle(i); }));
  }
}

// Runs for each use of the panel, so it sets the visibility, enabled state and choice of the
// buttons anew in both modes.
void CreatePanel::setup(const Ref<TaskQueue>& queue, const std::optional<PanelArgs>& args) {
  PanelBase::setup(queue, args);
  const Ref<MatchingRoomInfo> room = args ? args->info : nullptr;
  editMode_ = static_cast<bool>(room);
  okButton_->setVisible(editMode_);
  createButton_->setVisible(!editMode_);
  backButton_->setVisible(!editMode_);
  if (!editMode_) {
    // An earlier edit may have left some of these disabled, so a new room starts with all three
    // kinds open.
    for (const auto& kind : {recommendPermitButton_, recommendRefuseButton_, rentalButton_}) setEnabled(*kind, true);
    chooseType(C::TYPE_ROOM_PUBLIC);
    choosePlayStyle(C::TYPE_PLAYSTYLE_NONE);
    return;
  }
  // A rental room cannot be turned into another kind, nor another kind into a rental room; only
  // public and private can be exchanged.
  const bool rental = room->roomType == C::TYPE_ROOM_RENTAL;
  setEnabled(*recommendPermitButton_, !rental);
  setEnabled(*recommendRefuseButton_, !rental);
  setEnabled(*rentalButton_, rental);
  // A room type that is neither rental nor public is treated as private.
  chooseType(rental                                  ? C::TYPE_ROOM_RENTAL
             : room->roomType == C::TYPE_ROOM_PUBLIC ? C::TYPE_ROOM_PUBLIC
                                                     : C::TYPE_ROOM_PRIVATE);
  choosePlayStyle(room->playStyle);
  // Only an existing room needs the repeating call; the branch for a new room has returned before
  // this.
  startDelayedCall();
}

void CreatePanel::onDelayedCall() {
  // While the player changes the room, it still counts as in it: its detail and the connection stay watched.
  if (delayCallCount_ % DETAIL_TICKS == 0) {
    HttpConnector::main().sendRequest(PacketUtil::create(Servlet::GENERAL_DETAIL_MATCHING_ROOM), {});
  } else {
    scene.ping();
  }
  scene.checkWebSocket(delayCallCount_);
  ++delayCallCount_;
}

// Records the choice for leaveFor() and starts a tween on all three buttons, so exactly one is
// shown as active. It is used for taps and for the preset in setup() alike.
void CreatePanel::chooseType(std::int32_t type) {
  type_ = type;
  const std::pair<Ref<ContainerButton>, std::int32_t> kinds[] = {{recommendPermitButton_, C::TYPE_ROOM_PUBLIC},
                                                                 {recommendRefuseButton_, C::TYPE_ROOM_PRIVATE},
                                                                 {rentalButton_, C::TYPE_ROOM_RENTAL}};
  for (const auto& [button, kind] : kinds) TweenAnimator::startItself(button, kind == type ? "activate" : "deactivate");
}

// A style that matches no button index deactivates them all, yet is still stored and sent on.
void CreatePanel::choosePlayStyle(std::int32_t style) {
  playStyle_ = style;
  for (int i = 0; i < PLAYSTYLE_NUM; ++i) {
    TweenAnimator::startItself(playStyleButtonList_[static_cast<std::size_t>(i)],
                               i == style ? "activate" : "deactivate");
  }
}

void CreatePanel::leaveFor(std::int32_t requestId) {
  // Turned off before the move, so a second tap during it cannot ask for the same room again.
  setTouchable(false);
  // The list's order is fixed: type first, then play style. The room slot stays null because the
  // room panel gets a request to make, not a room already known.
  scene.movePanel(this, scene.panel<RoomPanel>(), PanelArgs{requestId, IntList{type_, playStyle_}, nullptr});
}

// Moves without arguments, so the choices made here are dropped.
void CreatePanel::back() {
  scene.movePanel(this, scene.listPanel());
}

void CreatePanel::onDispose() {
  for (const auto& button : {createButton_, okButton_, backButton_}) {
    // The buttons are null if the panel is disposed before bindLayout() has run.
    if (button) button->removeEventListeners(Event::TRIGGERED);
  }
  PanelBase::onDispose();
}

}  // namespace vyx
