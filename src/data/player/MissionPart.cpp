/*
 * Keeps the known missions in `missionTable_` and those open for switching in
 * `inactiveMissionTable_`, with `primalKey_` marking the one in focus. Server data enters through
 * `updateMission`, which hands whole missions to `store` and progress pairs to `advance`. Both
 * report whether the primal mission was concerned, and a mission present in both tables must show
 * the same progress in each.
 */
#include "data/player/MissionPart.h"

#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {
namespace {

void logState(const MissionData& mission, const Value& data) {
  Logger::debug("key:{}, title:{}, value:{}, data:{}", mission.key, mission.title(), mission.currentValue, data);
}

}  // namespace

void MissionPart::setPrimalMission(const Ref<MissionData>& mission) {
  if (!mission) return;
  // Stored before the key changes, so a mission that `store` refuses by throwing leaves the former
  // primal one in place. As the key is still the old one, `store` may list the mission as
  // inactive, which the erase below undoes. The former primal mission is not put on the inactive
  // list here.
  updateMission(mission);
  primalKey_ = mission->key;
  inactiveMissionTable_.erase(primalKey_);
}

bool MissionPart::isClearedPrimalMission() const {
  const Ref<MissionData> mission = getPrimalMission();
  return mission && mission->goal() <= mission->currentValue;
}

Ref<GuideDef> MissionPart::getGuideDef() const {
  const Ref<MissionData> mission = getPrimalMission();
  return primalKey_ >= 0 && mission && mission->guide() >= 0 ? GameSetting::getGuide(mission->guide()) : nullptr;
}

bool MissionPart::updateMission(const Value& data) {
  if (data.is<MissionData>()) return store(data.record<MissionData>(), data);
  if (!data.isObjectArray()) return false;
  bool touched = false;
  // Declared outside the `try` so that the handler can log the pair last read.
  std::int32_t key = 0;
  std::int32_t value = 0;
  try {
    for (const Value& element : data.items()) {
      if (element.is<MissionData>()) {
        // `|=` runs the call even when `touched` is already true; `||` would skip the remaining
        // updates.
        touched |= store(element.record<MissionData>(), data);
      } else if (element.isArray()) {
        key = element[0].integer();
        value = element[1].integer();
        touched |= advance(key, value, data);
      }
    }
  } catch (const std::exception&) {
    // Elements before the failing one stay applied, those after it are dropped, and `touched`
    // still counts the former.
    Logger::error("missionTable[key] is null.key:{}, value:{}, data:{}, missionTable keys:{}, inactiveTable keys:{}",
                  key, value, data, DisplayTreeUtil::toObjectKeyString(missionTable_),
                  DisplayTreeUtil::toObjectKeyString(inactiveMissionTable_));
  }
  return touched;
}

void MissionPart::setInactiveMissions(const RecordList<MissionData>& missions) {
  for (const Ref<MissionData>& mission : missions) inactiveMissionTable_.set(mission->key, mission);
}

bool MissionPart::setNextDailyMissionSupplySecs(std::int32_t secs) {
  nextDailyMissionSupplySecs_ = secs;
  return secs > 0;
}

bool MissionPart::store(const Ref<MissionData>& mission, const Value& data) {
  // First, so that a mission without parameters is refused before it is kept.
  logState(*mission, data);
  missionTable_.set(mission->key, mission);
  if (mission->key != primalKey_) inactiveMissionTable_.set(mission->key, mission);
  return mission->key == primalKey_;
}

bool MissionPart::advance(std::int32_t key, std::int32_t value, const Value& data) {
  // Zero is ordinary progress; only a negative value ends the mission. `primalKey_` is kept, so
  // ending the primal mission returns true and leaves `getPrimalMission` without a result.
  if (value < 0) {
    Logger::debug("finished mission key:{}", key);
    missionTable_.erase(key);
    inactiveMissionTable_.erase(key);
  } else if (const Ref<MissionData> mission = missionTable_.get(key)) {
    mission->currentValue = value;
    // The list of inactive missions may hold its own copy of this mission, sent apart from it: it counts alike.
    if (const Ref<MissionData> inactive = inactiveMissionTable_.get(key)) inactive->currentValue = value;
    logState(*mission, data);
  } else {
    Logger::info("missionTable[key] is null.key:{}, value:{}, data:{}, missionTable keys:{}", key, value, data,
                 DisplayTreeUtil::toObjectKeyString(missionTable_));
  }
  return key == primalKey_;
}

}  // namespace vyx
