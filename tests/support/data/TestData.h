#pragma once

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "protocol/ValueJson.h"

namespace vyx {

/// A record from the JSON of its fields.
template <class T>
Ref<T> recordOf(std::string_view json) {
  return recordFromJson<T>(Json::parse(json));
}

/// Master data of these fields, with empty texts and rules unless they are among them.
inline Ref<GameDef> masterDataOf(std::string_view json = "{}") {
  auto data = recordOf<GameDef>(json);
  if (!data->dict) data->dict = make<DictDef>();
  if (!data->rule) data->rule = make<RuleDef>();
  return data;
}

/// Needs a `TestHost`.
inline void useMasterData(std::string_view json = "{}") {
  GameSetting::install(masterDataOf(json));
}

/// As a login does.
inline UserDataWrapper& usePlayer(std::string_view json = "{}") {
  UserDataWrapper::init(recordOf<UserData>(json));
  return UserDataWrapper::wrapper();
}

inline Ref<UserProfileData> profileOf(std::int32_t encodedUid, std::int32_t followState = 0) {
  auto profile = make<UserProfileData>();
  profile->encodedUid = encodedUid;
  profile->followState = followState;
  profile->guildDropoutSecs = -1;
  return profile;
}

inline Ref<BoardData> cellOf(std::int32_t encodedUid, std::int32_t slot) {
  auto cell = make<BoardData>();
  cell->encodedUid = encodedUid;
  cell->boardIndex = slot;
  return cell;
}

/// Of profiles or cells.
template <class T>
std::vector<std::int32_t> uidsOf(const RecordList<T>& list) {
  std::vector<std::int32_t> uids;
  for (const Ref<T>& entry : list) uids.push_back(entry->encodedUid);
  return uids;
}

}  // namespace vyx
