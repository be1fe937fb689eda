#pragma once

#include "protocol/records/HubRecords.h"
#include "protocol/records/ScriptRecords.h"

namespace vyx {

/// The player's missions: the primal one, which the hub shows, and the inactive ones to which the player may switch.
class MissionPart {
public:
  /// Null does nothing.
  void setPrimalMission(const Ref<MissionData>& mission);
  Ref<MissionData> getPrimalMission() const { return missionTable_.get(primalKey_); }
  bool isClearedPrimalMission() const;
  /// Of the primal mission; null without one.
  Ref<GuideDef> getGuideDef() const;

  /// Takes a mission, or an array of missions and pairs [key, value], of which a negative value ends the mission.
  /// True when the primal mission was touched.
  bool updateMission(const Value& data);
  /// An inactive entry of that key stays.
  void removeMission(std::int32_t key) { missionTable_.erase(key); }
  bool isEmpty() const { return missionTable_.empty(); }

  /// Adds to those that are there.
  void setInactiveMissions(const RecordList<MissionData>& missions);
  RecordList<MissionData> getInactiveMission() const { return inactiveMissionTable_.values(); }
  bool isExistInactiveMission() const { return !inactiveMissionTable_.empty(); }

  /// In server seconds. True when it names a time.
  bool setNextDailyMissionSupplySecs(std::int32_t secs);
  std::int32_t getNextDailyMissionSupplySecs() const { return nextDailyMissionSupplySecs_; }

private:
  bool store(const Ref<MissionData>& mission, const Value& data);
  bool advance(std::int32_t key, std::int32_t value, const Value& data);

  RecordMap<MissionData> missionTable_;
  RecordMap<MissionData> inactiveMissionTable_;
  std::int32_t primalKey_ = -1;
  std::int32_t nextDailyMissionSupplySecs_ = -1;
};

}  // namespace vyx
