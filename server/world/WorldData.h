#pragma once

#include "base/Json.h"

namespace vyx::server {

class StaticArea;

/// The sample game's data that only the server reads, from the static folder's "world/": the quests of each zone
/// (their waves of enemies, rewards and time-attack rewards) and each book's innate ability and unlock steps. Their
/// fields are those of the records they become: `StatusParam`, `BattleEnemyInfo`, `UnlockParam`, `ItemParam`.
class WorldData {
public:
  static constexpr const char* ZONES = "world/zones.json";
  static constexpr const char* BOOKS = "world/books.json";

  /// Empty where the folder lacks a file.
  explicit WorldData(const StaticArea& area);

  /// `{"waves": [[enemy...]...], "rewards": {...}, "timeAttackRewards": [[item...]...]}`; null for an unknown zone.
  const Json& zone(std::int32_t zoneId) const { return zones_[std::to_string(zoneId)]; }
  /// `{"ability": ability, "steps": [{"unlock": step, "exchange": materials}...]}`; null for an unknown book.
  const Json& book(std::int32_t bookId) const { return books_[std::to_string(bookId)]; }

private:
  Json zones_;
  Json books_;
};

}  // namespace vyx::server
