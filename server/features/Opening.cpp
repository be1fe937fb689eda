/*
 * Walks a new player through the opening steps, one packet per step. Each handler fetches the
 * player through `playerAt`, which throws unless the stored progress equals the handler's own
 * step, then changes the record and ends in `completeStep`, which moves the progress on by one and
 * saves. A handler that returns early leaves the step open.
 */
#include <algorithm>

#include "base/Utf.h"
#include "protocol/CommonConstants.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxServletConstants.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

constexpr std::int32_t JOB_REFUSED = 1;

/// A step that is not the player's next is refused, so none can be skipped or done twice.
Ref<UserData> playerAt(Request& request, std::int32_t step) {
  const auto player = loadPlayer(request.server, request.uid);
  if (player->noticeFlagData->tutorialProgress != step) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  return player;
}

// Saves the whole record, so a handler has to make its changes before this call.
void completeStep(Request& request, const Ref<UserData>& player) {
  setTutorialStep(request, *player, player->noticeFlagData->tutorialProgress + 1);
  request.server.accounts.save(request.uid, player);
}

// The step is captured by value, since the handler runs long after this call has returned.
auto acknowledge(std::int32_t step) {
  return [step](Request& request) {
    completeStep(request, playerAt(request, step));
    return Value();
  };
}

/// "@[" would be read as markup wherever the name is shown.
bool isFitName(const std::string& name) {
  // Counts UTF-16 units, not bytes: a character beyond U+FFFF counts as two.
  const std::size_t length = utf::length16(name);
  return length >= Ids::PLAYERNAME_LENGTH_MIN && length <= Ids::PLAYERNAME_LENGTH_MAX &&
         !std::ranges::all_of(utf::decode(name), &utf::isSpace) && name.find("@[") == std::string::npos;
}

/// No record follows the job choice, so this one already holds every deck.
Value setFirstLoginInfo(Request& request) {
  const auto player = playerAt(request, NoticeFlagData::PROGRESS_GENDER_AND_NAME);
  const auto info = request.packet.payloadObj0.record<FirstLoginInfo>();
  // Answers null before anything is changed, so the player can send another name for the same
  // step.
  if (!isFitName(info->name)) return nullptr;
  player->playerName = info->name;
  player->gender = std::clamp(info->gender, CommonConstants::GENDER_MALE, CommonConstants::GENDER_FEMALE);
  player->locale = info->locale;
  giveStarterDecks(request.server, *player);
  completeStep(request, player);
  return Value::array({player});
}

Value selectJob(Request& request) {
  const auto player = playerAt(request, NoticeFlagData::PROGRESS_FIRST_LOGIN);
  const std::int32_t job = request.packet.payloadInt[0];
  // Valid jobs run from 0 to NUM_JOBS - 1, as the job becomes the deck index below.
  if (job < 0 || job >= VyxConstants::NUM_JOBS) return Value::ofInt(JOB_REFUSED);
  player->currentDeckIndex = job;
  player->doneFirstLogin = true;
  completeStep(request, player);
  return Value::ofInt(Ids::SUCCESS);
}

}  // namespace

// Changes the record in memory and adds the flags to the answer; saving is left to the caller.
void setTutorialStep(Request& request, UserData& player, std::int32_t step) {
  player.noticeFlagData->tutorialProgress = step;
  request.extras.emplace_back(player.noticeFlagData);
}

void addOpening(Server& server) {
  server.on(Ids::PACKET_CHECKED_TERMS_OF_SERVICE, acknowledge(NoticeFlagData::PROGRESS_CHECKED_TERMS_OF_SERVICE));
  server.on(Ids::PACKET_WATCHED_DEMO_MOVIE, acknowledge(NoticeFlagData::PROGRESS_WATCHED_DEMO_MOVIE));
  server.on(Ids::PACKET_SET_FIRSTLOGIN_INFO, &setFirstLoginInfo);
  server.on(Ids::PACKET_SELECT_JOB_AND_FIRSTLOGIN, &selectJob);
}

}  // namespace vyx::server
