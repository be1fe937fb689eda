/*
 * Handles what the battle server reports about the party after a battle, and opens the profiles of
 * the room's members. The constructor registers the handlers through registerVotePackets; they
 * pass each choice on to the player panels and to the vote or check on the last page, and open the
 * chain-battle dialog when the party's decision is known. Since packets can arrive before start or
 * after disposal, the handlers rely on resultData or on the existence of the vote panel before
 * touching the screen.
 */
#include "data/player/UserDataWrapper.h"
#include "engine/BaseScene.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/result/ResultDialogs.h"
#include "scene/quest/result/ResultPhase.h"
#include "scene/quest/result/ResultPlayerUI.h"
#include "scene/quest/result/ResultRoomWatch.h"
#include "scene/quest/result/VotePanels.h"
#include "ui/FriendDataManager.h"
#include "ui/Navigator.h"
#include "ui/social/UserProfileDialog2.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

/// The wait before the party is moved to its room, in seconds.
constexpr double MOVE_MATCHING_DELAY = 1;

}  // namespace

// What the party decides after the battle, as the battle server tells it, and the profiles of its members.

void ResultPhase::registerVotePackets() {
  // The keys are packet types, and a handler stays registered for the phase's whole life, so each
  // one must check for itself whether the screen is ready.
  packetHandlers[P::QUEST_S_CHOOSE_CHAIN_BATTLE] = bind(&ResultPhase::onChooseChainBattle);
  packetHandlers[P::QUEST_S_CHAIN_BATTLE] = bind([](const Ref<Packet>&) {
    // The scene's own handler starts the next battle; the room is left here.
    HttpConnector::main().sendRequest(PacketUtil::createWithInt(VyxServletConstants::GENERAL_LEAVE_MATCHING_ROOM, 0),
                                      bindStatic([](const Value&) {}));
  });
  packetHandlers[P::QUEST_S_MOVE_MATCHING] = bind(&ResultPhase::onMoveMatching);
  packetHandlers[P::QUEST_S_LEAVE_RESULT] = bind(&ResultPhase::onLeaveResult);
}

// Searches only the last page, where buildPages puts both the vote and the check. Once dropPanels
// has run at most one of the two is found, so callers can use the result to see which kind of
// ending is on screen.
ConfirmationPanel* ResultPhase::confirmationPanel() const {
  if (pages.empty()) return nullptr;
  for (const Ref<PanelBase>& panel : pages.back().panels) {
    if (auto* found = dynamic_cast<ConfirmationPanel*>(panel.get())) return found;
  }
  return nullptr;
}

CheckPanel* ResultPhase::checkPanel() const {
  if (pages.empty()) return nullptr;
  for (const Ref<PanelBase>& panel : pages.back().panels) {
    if (auto* found = dynamic_cast<CheckPanel*>(panel.get())) return found;
  }
  return nullptr;
}

// Reads the chooser from position 0, the opinion from 1, the flag that all have chosen from 2, the
// flag that opens the dialog from 3, and a value for the player's own vote from 4.
void ResultPhase::onChooseChainBattle(const Ref<Packet>& packet) {
  if (!resultData) return;
  const IntList& ints = packet->payloadInt;
  // A packet without a chooser gives -1, so that it is not taken for player 0.
  const std::int32_t chooser = ints.getOr(0, -1);
  const std::int32_t opinion = ints.getOr(1);
  const bool chain = resultData->chainBattleEnabled;
  if (const Ref<ResultPlayerUI> panel = getPlayerPanel(chooser))
    panel->changeStatus(chain ? opinion : ResultPlayerUI::STATUS_STAYING);
  const bool own = chooser == control->getMyPlayerIndex();
  if (ConfirmationPanel* vote = confirmationPanel()) {
    // The player's own choice is processed first, and then entered in the vote like anyone else's.
    if (own) vote->processChoose(ints.getOr(4));
    vote->choose(chooser, opinion);
  }
  if (CheckPanel* check = checkPanel(); check && own) check->processChoose();
  if (ints.getOr(2) == 1) chosenAllPlayers = true;
  // Without a chain battle the flag at position 3 is ignored, so this dialog cannot open for a
  // result that shows the check.
  if (chain && ints.getOr(3) == 1) showChainBattleDialog(ChainBattleDialog::TYPE_OK);
}

// Shows the fitting dialog, and after MOVE_MATCHING_DELAY asks the server for the party's room. A
// null answer or an empty array means there is no room, and the result is finished from here.
void ResultPhase::onMoveMatching(const Ref<Packet>& /*packet*/) {
  if (!resultData) return;
  showChainBattleDialog(resultData->chainBattleEnabled ? ChainBattleDialog::TYPE_NO : ChainBattleDialog::TYPE_CHECK);
  control->getSceneJuggler().delayCall(bind([this] {
                                         HttpConnector::main().sendRequest(
                                             PacketUtil::create(VyxServletConstants::QUEST_MOVE_MATCHING_ROOM_REQUEST),
                                             bind([this](const Value& answer) {
                                               // With a room, the server moves the party on the push channel.
                                               if (answer.isNull() || (answer.isArray() && answer.size() == 0))
                                                 control->sendFinishResult();
                                             }));
                                       }),
                                       MOVE_MATCHING_DELAY);
}

// Applies only while a vote panel exists, so a result with the check ignores it. That test also
// covers the loop below: onLayout fills playerPanels before it builds the pages, so a vote found
// means the panels are there.
void ResultPhase::onLeaveResult(const Ref<Packet>& /*packet*/) {
  ConfirmationPanel* vote = confirmationPanel();
  if (!vote) return;
  vote->notice();
  for (const Ref<ResultPlayerUI>& panel : playerPanels) panel->changeStatusToSelectedPlayer(P::CHAIN_BATTLE_OPPOSE);
}

// Opens a profile only for a member of the room last seen by roomWatch; without a room or a
// matching member nothing happens.
void ResultPhase::showUserProfileDialog(std::int32_t encodedUid) {
  const Ref<MatchingRoomInfo> room = roomWatch ? roomWatch->lastMatchingInfo : nullptr;
  if (!room) return;
  Ref<UserProfileData> member;
  for (const Ref<UserProfileData>& profile : room->memberProfiles) {
    if (profile && profile->encodedUid == encodedUid) {
      member = profile;
      break;
    }
  }
  if (!member) return;
  Ref<UserProfileData> shown;
  if (encodedUid == UserDataWrapper::data()->encodedUid) {
    // The player's own profile is taken from the room once and then kept, so opening it again
    // shows the same object even if the room's data has been replaced since.
    if (!myUserProfileData) myUserProfileData = member;
    shown = myUserProfileData;
  } else {
    // For others, the profile held in the friend data comes first, and the room's copy serves only
    // when there is none.
    shown = UserDataWrapper::friendPart().getProfile(encodedUid);
    if (!shown) shown = member;
  }
  // The dialog before it is disposed first, as the assignment would otherwise drop the only
  // reference kept here.
  if (profileDialog) profileDialog->dispose();
  profileDialog = Navigator::get().showUserProfile(
      shown, bind([this](const std::string& action, const Ref<UserProfileData>& chosen) {
        FriendDataManager::processItemEventHandler(
            action, chosen, bind([this](const Ref<UserProfileData>& confirmed, bool apply) {
              // The open profile follows the change once it is applied.
              FriendDataManager::processFriendRequest(confirmed, apply, bind([this] {
                                                        // profileDialog is read when the request completes,
                                                        // so the refresh reaches the dialog held at that
                                                        // time; a null or a dialog of another type is
                                                        // skipped.
                                                        if (const auto dialog = profileDialog.as<UserProfileDialog2>())
                                                          dialog->refresh();
                                                      }));
            }),
            bind([this] {
              if (const auto dialog = profileDialog.as<UserProfileDialog2>()) dialog->refresh();
            }));
      }));
}

}  // namespace vyx
