/*
 * Sorts a piece of extra news by its shape and writes it to the player's data, the hub or the
 * chat. Texts begin with a key and carry their values right behind it, arrays of objects hold a
 * mission key in their first element, and two record types are taken as they are. Whatever matches
 * none of these is dropped without an error.
 */
#include "ui/ExtraResponses.h"

#include "base/Logger.h"
#include "base/Number.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "ui/Chat.h"
#include "ui/Hub.h"

namespace vyx {
namespace {

using Keys = VyxServletConstants;

constexpr std::string_view SHOP_BALLOON = "shop:";

// Text that is no number counts as 0.
std::int32_t numberOf(std::string_view text) {
  return toInt32(parseNumber(text).value_or(0));
}

/// What follows the key, if the text begins with it.
std::optional<std::string> after(std::string_view key, const std::string& text) {
  return text.starts_with(key) ? std::optional(text.substr(key.size())) : std::nullopt;
}

template <class T>
Ref<T> recordOrNull(const Value& value) {
  return value.isNull() ? nullptr : value.record<T>();
}

// Touch input stays locked until `setupForVersion` calls back, and the unlock must name the same
// key as the lock.
void reloadSetting(std::int32_t version, const std::string& lockKey) {
  Engine::lockTouchInput(lockKey);
  GameSetting::setupForVersion(version, bindStatic([lockKey] { Engine::unlockTouchInput(lockKey); }));
}

// "5,2" means 5 followers and 2 friends; a lone "5" sets the friends to 0.
void setFollowerCounts(const std::vector<std::string>& counts) {
  UserDataWrapper::friendPart().setNumFollowers(numberOf(counts.front()));
  UserDataWrapper::friendPart().setNumFriends(counts.size() > 1 ? numberOf(counts[1]) : 0);
}

void setBalloons(Hub& hub, const std::vector<std::string>& items) {
  for (const std::string& item : items) {
    // From "shop:3,x:1" the shop's balloon gets "3" and the other item is skipped.
    if (const auto text = after(SHOP_BALLOON, item)) hub.updateMenuBalloon(Hub::BTN_SHOP, *text);
  }
}

void handleExtraResponseString(Hub& hub, const std::string& extra) {
  if (const auto version = after(Keys::RESPONSE_EXTRA_RELOAD_SETTING, extra)) {
    // The whole text, key and version together, serves as the lock key.
    reloadSetting(numberOf(*version), extra);
  } else if (const auto count = after(Keys::RESPONSE_EXTRA_NUM_PRESENTS, extra)) {
    UserDataWrapper::wrapper().setNumPresents(numberOf(*count));
  } else if (const auto counts = after(Keys::RESPONSE_EXTRA_NUM_FOLLOWERS, extra)) {
    setFollowerCounts(StringUtil::split(*counts, ","));
  } else if (extra.starts_with(Keys::RESPONSE_EXTRA_RECENT_MET_DIRTY)) {
    Chat::get().notifyRecentMetUpdate();
  } else if (const auto items = after(Keys::RESPONSE_EXTRA_MENU_BALLOON, extra)) {
    setBalloons(hub, StringUtil::split(*items, ","));
  }
}

void handleMissions(Hub& hub, const Value& extra) {
  MissionPart& missions = UserDataWrapper::missionPart();
  const std::string key = extra.getOr(0).textOr();
  if (key == Keys::RESPONSE_EXTRA_PRIMAL_MISSION) {
    missions.setPrimalMission(recordOrNull<MissionData>(extra.getOr(1)));
    hub.updateRecommendMission();
    // The talk is touched only when a third element came along; a null there is passed on as a
    // null talk.
    if (extra.size() == 3) hub.setTutorialTalkDef(recordOrNull<TalkDef>(extra[2]));
  } else if (key == Keys::RESPONSE_EXTRA_MODIFIED_MISSION) {
    const bool primalChanged = missions.updateMission(extra[1]);
    const bool supplyDue = missions.setNextDailyMissionSupplySecs(extra[2].integer());
    // Both calls above run before this test, because `||` would skip the supply time whenever the
    // primal mission had changed.
    if (primalChanged || supplyDue) hub.updateRecommendMission();
  } else if (key == Keys::RESPONSE_EXTRA_INACTIVE_MISSION) {
    missions.setInactiveMissions(extra[1].records<MissionData>());
  }
}

}  // namespace

void handleExtraResponse(Hub& hub, const Value& extra) {
  Logger::debug("___handleExtraResponse {}", extra);
  if (extra.isText()) {
    handleExtraResponseString(hub, extra.text());
  } else if (const auto mail = extra.as<SystemMailData>()) {
    UserDataWrapper::wrapper().pushDialogSystemMail(mail);
  } else if (const auto flags = extra.as<NoticeFlagData>()) {
    UserDataWrapper::data()->noticeFlagData = flags;
  } else if (extra.isObjectArray()) {
    handleMissions(hub, extra);
  }
}

}  // namespace vyx
