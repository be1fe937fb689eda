/*
 * Removes the cached resource files that the master data lists as changed. Lists newer than the
 * previous id are turned into file names, confined to the resource folder and deleted one by one;
 * when that cannot be complete, the whole folder is deleted instead. A failed deletion is passed
 * up as false, not thrown, so that one decision at the end covers them all.
 */
#include "data/master/CachePurge.h"

#include <algorithm>

#include "base/Logger.h"
#include "base/Path.h"
#include "platform/host/Files.h"
#include "protocol/records/GameDef.h"
#include "resources/RsrcManager.h"

namespace vyx {
namespace {

/// The files that the list names, relative to the resource folder.
std::vector<std::string> staleFiles(const RefreshCacheDef& list) {
  std::vector<std::string> files;
  const auto add = [&files](const auto& family, std::initializer_list<const char*> prefixes, const char* extension) {
    for (const auto& entry : family) {
      // One entry can stand for several files: a boost entry 3 gives "boost/boost3.png" and
      // "boost/boost_big3.png".
      for (const char* prefix : prefixes) files.push_back(prefix + textForm(entry) + extension);
    }
  };
  add(list.ability, {"ability/ability"}, ".png");
  add(list.battleitem, {"battleitem/battleitem", "battleitem/r_battleitem", "battleitem/s_battleitem"}, ".png");
  add(list.boost, {"boost/boost", "boost/boost_big"}, ".png");
  add(list.effect, {"effect/"}, ".png");
  add(list.emo, {"emo/"}, ".png");
  add(list.field, {"field/bg"}, ".png");
  add(list.gacha, {"gacha/picture"}, ".png");
  add(list.image, {"image/"}, ".png");
  add(list.music, {"music/"}, ".mp3");
  add(list.other, {"other/"}, ".png");
  add(list.planet, {"planet/planet", "planet/planetname"}, ".png");
  add(list.stage, {"stage/stage"}, ".png");
  add(list.test, {"test/"}, ".png");
  add(list.ui, {"ui/"}, ".png");
  add(list.upgrade, {"upgrade/upgrade"}, ".png");
  add(list.voice, {"voice/"}, ".mp3");
  add(list.robo, {"robo/_", "robo/cutin", "robo/face", "robo/rob"}, ".png");
  add(list.dialog, {"dialog/"}, ".png");
  return files;
}

bool tryRemove(const std::string& path) {
  try {
    Files::remove(path);
    return true;
  } catch (const std::exception& error) {
    Logger::warn("delete cache failed ... {}", error);
    return false;
  }
}

bool removeListed(const std::string& folder, const RefreshCacheDef& list) {
  for (const std::string& file : staleFiles(list)) {
    // A name that leads out of the folder does not count as a failure, so one bad entry does not
    // cost the whole cache.
    const std::optional<std::string> path = confinePath(folder, file);
    if (!path) {
      Logger::warn("Skipped a purge entry that leaves the resource folder: {}", file);
    } else if (!tryRemove(*path)) {
      // The rest of the list can be left, since a failure makes the caller delete the whole
      // folder.
      return false;
    }
  }
  return true;
}

/// A list that fails does not stop the others, since deleting the whole folder may then fail as well.
bool removeNewer(const std::string& folder, const GameDef& data, std::int32_t previousId) {
  bool complete = true;
  for (const auto& [id, list] : data.refreshCacheMap) {
    if (list && list->id > previousId) complete &= removeListed(folder, *list);
  }
  return complete;
}

}  // namespace

std::int32_t newestRefreshId(const GameDef& data) {
  std::int32_t newest = 0;
  for (const auto& [id, list] : data.refreshCacheMap) newest = std::max(newest, id);
  return newest;
}

void purgeChangedResources(const GameDef& data, std::int32_t previousId) {
  if (newestRefreshId(data) <= previousId) return;
  const std::string folder = RsrcManager::getInstance().getCacheDirectory() + "/rsrc";
  const auto isKnown = [previousId](const auto& entry) { return entry.first <= previousId; };
  // Without a list at or below `previousId`, the lists may not reach back far enough: with 5
  // before and only 8 and 9 here, 6 and 7 may be missing. If 5 is here as well, deleting what 8
  // and 9 name is enough.
  const bool hasGap = std::ranges::none_of(data.refreshCacheMap, isKnown);
  if (hasGap || !removeNewer(folder, data, previousId)) tryRemove(folder);
}

}  // namespace vyx
