#include <algorithm>
#include <filesystem>
#include <set>

#include "base/BuiltFolder.h"
#include "protocol/ValueJson.h"
#include "protocol/records/GameDef.h"
#include "server/Players.h"
#include "server/StaticArea.h"
#include "server/battle/Battle.h"
#include "server/battle/Battles.h"
#include "server/features/Features.h"
#include "server/world/WorldData.h"
#include "support/server/TestServer.h"

namespace vyx {
namespace {

/// What a battle loads by an enemy's resource number: its figure, its cut-in's figure and its skill movie, in the
/// package or, for the rarest looks, in the static area.
bool hasArt(const BookDef& enemy) {
  const std::string folder = "/rsrc/book/" + std::to_string(enemy.rsrc) + "/book-" + std::to_string(enemy.rsrc);
  const std::string movie = enemy.skillMovieType == 1 ? "-skillskit_movie_s.mp4" : "-skillskit_movie.mp4";
  return std::ranges::all_of(std::initializer_list<std::string>{"-enemy_skel.skel", "-skillskit_skel.skel", movie},
                             [&folder](const std::string& part) {
                               return std::filesystem::exists(builtFolder("package") + folder + part) ||
                                      std::filesystem::exists(builtFolder("static") + folder + part);
                             });
}

class SampleWorld : public testing::Test {
protected:
  server::StaticArea area{builtFolder("static")};
  server::WorldData world{area};
  Ref<GameDef> game = area.masterData().record<GameDef>();
};

TEST_F(SampleWorld, EveryQuestFightsKnownEnemiesAndOpensInAChain) {
  int mapZones = 0, storyZones = 0;
  for (const auto& [id, zone] : game->zoneMap) {
    (zone->isStory() ? storyZones : mapZones) += 1;
    const Json& quest = world.zone(id);
    ASSERT_FALSE(quest.items().empty() && quest["waves"].items().empty()) << zone->name;
    for (const Json& wave : quest["waves"].items()) {
      for (const Json& enemy : wave.items()) {
        const auto bookId = static_cast<std::int32_t>(enemy["bookId"].number());
        const Ref<BookDef> book = game->bookMap.get(bookId);
        ASSERT_TRUE(book && book->enemyParam && book->organizeDisabled) << zone->name << " " << bookId;
        EXPECT_TRUE(game->skillMap.contains(book->skill)) << book->name;
        EXPECT_TRUE(hasArt(*book)) << book->name << " has no art of its number " << book->rsrc;
        EXPECT_GT(enemy["attackInterval"].number(), 0);
      }
    }
    EXPECT_EQ(quest["timeAttackRewards"].items().size(), zone->timeAttackParams.size()) << zone->name;
    for (const Json& rewards : quest["timeAttackRewards"].items())
      for (const Json& item : rewards.items()) EXPECT_NO_THROW(recordFromJson<ItemParam>(item));
    if (!zone->condition.empty()) {
      const int after = std::stoi(zone->condition.substr(zone->condition.find('(') + 1));
      EXPECT_TRUE(game->zoneMap.contains(after)) << zone->condition;
    }
  }
  EXPECT_EQ(mapZones, 10);
  EXPECT_EQ(storyZones, 5);
  EXPECT_EQ(game->zoneGroupMap.size(), 3);
  EXPECT_EQ(game->storyMap.size(), 5);
}

/// A player who clears every zone as soon as it opens, rank after rank: each rank-up names exactly the map's zones that
/// ask for that rank, each of them new on the map, and a clear at a rank reached before names none, though it opens
/// the next zone.
TEST_F(SampleWorld, EachRankUpNamesTheZonesOfItsRankAndNoneThatTheMapShowedBefore) {
  UserData player;
  player.playableZones.edit().assign(32, 0);
  player.playableZones.edit()[1] = UserData::ZONE_PLAYABLE_MASK;
  const auto playable = [&player](std::int32_t id) {
    return (player.playableZones.getOr(id) & UserData::ZONE_PLAYABLE_MASK) != 0;
  };
  // Clears what the map offers until the rank opens nothing more; what those clears open is never named.
  const auto clearAll = [&](std::int32_t rank) {
    for (bool more = true; more;) {
      more = false;
      for (const auto& [id, zone] : game->zoneMap) {
        if (zone->isStory() || !playable(id) || (player.playableZones.getOr(id) & UserData::ZONE_CLEARED_MASK))
          continue;
        player.playableZones.edit()[id] |= UserData::ZONE_CLEARED_MASK;
        more = true;
        EXPECT_TRUE(server::openZones(*game, player, rank, rank).empty()) << zone->name << " at rank " << rank;
      }
    }
  };
  std::set<std::int32_t> named;
  std::int32_t top = 1;
  for (const auto& [id, zone] : game->zoneMap) top = std::max(top, zone->requiredRank);
  clearAll(1);
  for (std::int32_t rank = 2; rank <= top; ++rank) {
    std::set<std::int32_t> expected, before;
    for (const auto& [id, zone] : game->zoneMap) {
      if (!zone->isStory() && zone->requiredRank == rank) expected.insert(id);
      if (playable(id)) before.insert(id);
    }
    const IntList opened = server::openZones(*game, player, rank - 1, rank);
    const std::set<std::int32_t> announced(opened.begin(), opened.end());
    EXPECT_EQ(announced, expected) << "rank " << rank;
    for (const std::int32_t id : announced) {
      EXPECT_FALSE(before.contains(id)) << game->zoneMap.get(id)->name << " was on the map before rank " << rank;
      EXPECT_TRUE(playable(id));
      EXPECT_TRUE(named.insert(id).second) << game->zoneMap.get(id)->name << " named twice";
    }
    clearAll(rank);
  }
  for (const auto& [id, zone] : game->zoneMap) {
    if (!zone->isStory()) {
      EXPECT_TRUE(playable(id)) << zone->name << " never opens";
    }
  }
}

TEST_F(SampleWorld, EveryReadersBookHasAnAbilityAndUnlockStepsThatMaterialsBuy) {
  for (const auto& [id, book] : game->bookMap) {
    if (book->organizeDisabled) continue;
    const Json& data = world.book(id);
    ASSERT_TRUE(data.isObject()) << book->name;
    EXPECT_TRUE(data["ability"].isObject()) << book->name;
    const auto& steps = data["steps"].items();
    ASSERT_GE(steps.size(), 4) << book->name;
    // The records that the books' requests hand out are read from these, so a misspelt field would fail them there.
    EXPECT_NO_THROW(recordFromJson<AbilityParam>(data["ability"])) << book->name;
    // Each step is within reach of a growing book: below the cap that a new copy has, raised by the steps before.
    std::int32_t cap = server::startingCap(*book);
    for (const Json& step : steps) {
      EXPECT_NO_THROW(recordFromJson<UnlockParam>(step["unlock"])) << book->name;
      const auto unlock = recordFromJson<UnlockParam>(step["unlock"]);
      EXPECT_LT(unlock->conditionLevel, cap) << book->name;
      if (unlock->type == BookDef::UNLOCKTYPE_LEVEL) cap += unlock->intParam.getOr(0);
      const auto exchange = recordFromJson<UnlockPointMaterialData>(step["exchange"]);
      EXPECT_GT(exchange->rewardUnlockPoint, 0);
      for (const auto& material : exchange->materials) EXPECT_TRUE(game->materialMap.contains(material->materialId));
    }
  }
  std::set<std::int32_t> dropped;
  for (const auto& [id, material] : game->materialMap)
    for (const std::int32_t zone : material->dropZones) dropped.insert(zone);
  EXPECT_TRUE(dropped.contains(1));
}

// The genre and the difficulty of an ability name the questions that it works on; a number that names nothing would
// leave that part of its rows blank. Most of the sample's abilities name one or both.
TEST_F(SampleWorld, AbilitiesNameKnownGenresAndDifficulties) {
  std::vector<Ref<AbilityParam>> abilities;
  for (const auto& [id, book] : game->bookMap) {
    if (book->organizeDisabled) continue;
    const Json& data = world.book(id);
    abilities.push_back(recordFromJson<AbilityParam>(data["ability"]));
    for (const Json& step : data["steps"].items())
      if (const auto unlock = recordFromJson<UnlockParam>(step["unlock"]); unlock->objectParam)
        abilities.push_back(unlock->objectParam);
  }
  for (const auto& [cell, def] : game->friendAbilityMap)
    for (const auto& ability : def->abilityParam) abilities.push_back(ability);
  for (const auto& [cell, def] : game->guildAbilityMap)
    for (const auto& ability : def->abilityParam) abilities.push_back(ability);
  std::size_t named = 0;
  for (const auto& ability : abilities) {
    EXPECT_TRUE(ability->genre < 0 || game->quizGenreMap.contains(ability->genre)) << ability->type;
    const std::string difficulty = "quiz.difficulty" + std::to_string(ability->difficulty);
    EXPECT_TRUE(ability->difficulty < 0 || game->dict->uitext.contains(difficulty)) << ability->type;
    named += ability->genre >= 0 || ability->difficulty >= 0;
  }
  EXPECT_GT(named * 2, abilities.size());
}

// A boss is met only in a battle that its quest comes to: a story chapter is fought alone, so it never chains and its
// first battle is its last; a quest of the map reaches a later wave only by fighting on, as far as the rule allows.
TEST_F(SampleWorld, EveryBossIsFoughtInABattleThatItsQuestComesTo) {
  TestServer server{builtFolder("static")};
  const std::int32_t chains = game->rule ? game->rule->maxChainBattleCount : 0;
  int bosses = 0;
  for (const auto& [id, zone] : game->zoneMap) {
    std::set<std::int32_t> listed, fought;
    for (const Json& wave : world.zone(id)["waves"].items()) {
      for (const Json& enemy : wave.items()) {
        const Ref<BookDef> book = game->bookMap.get(static_cast<std::int32_t>(enemy["bookId"].number()));
        if (book && book->enemyParam && book->enemyParam->layerFrontest) listed.insert(book->id);
      }
    }
    const std::int32_t uid = server->accounts.findOrCreate(std::string(35, 'b') + std::to_string(id % 10));
    const Ref<server::Battle> battle = server->battles.find(server->battles.open(uid, id)->sessionId);
    ASSERT_TRUE(battle) << zone->name;
    for (std::int32_t chain = 0; chain <= (zone->isStory() ? 0 : chains); ++chain) {
      if (chain > 0) battle->restartChain(make<QuestData>());
      for (const auto& enemy : battle->setup()->enemies) fought.insert(enemy->bookId);
    }
    for (const std::int32_t boss : listed) {
      EXPECT_TRUE(fought.contains(boss)) << zone->name << " never fights " << game->bookMap.get(boss)->name;
      ++bosses;
    }
  }
  // The last chapter of the story and the last quest of each of the map's three groups.
  EXPECT_EQ(bosses, 4);
}

}  // namespace
}  // namespace vyx
