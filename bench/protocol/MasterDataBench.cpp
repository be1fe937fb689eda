/*
 * Compares the cost of decoding a large master data set from the game's own binary format with
 * that of parsing the same data as JSON. One builder fills a GameDef with matching books and
 * skills, and each benchmark encodes it once before its loop, so the timing covers decoding alone.
 * Both report throughput over the bytes of their own encoding.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "protocol/CompatibleDataIO.h"
#include "protocol/ValueJson.h"
#include "protocol/records/GameDef.h"

namespace vyx {
namespace {

constexpr int BOOK_COUNT = 5000;
constexpr int FIRST_BOOK_ID = 1000;

Ref<BookDef> makeBook(int id) {
  auto book = make<BookDef>();
  // The fields derived from the id vary from book to book: id 1003 gives job 3, jobBits 8 and
  // rarity 3.
  book->id = book->rsrc = book->skill = id;
  book->name = fmt::format("The Atlas of Night, vol. {}", id);
  book->comment =
      "Bound in starlight by a keeper who never slept. Its pages turn by themselves when a question is near.";
  book->job = id % 4;
  book->jobBits = 1 << book->job;
  book->rarity = id % 5;
  book->enemyParam = make<BookEnemyParam>();
  for (int situation = 0; situation <= BookDef::BATTLE_SITUATION_APPRECIATION; ++situation) {
    book->battleVoices.push_back({100 + situation, 200 + situation});
  }
  book->uiVoices = {{1, 2, 3}, {4}};
  return book;
}

Ref<SkillDef> makeSkill(int id) {
  auto skill = make<SkillDef>();
  skill->id = id;
  skill->name = fmt::format("Falling Star {}", id);
  skill->comment = "Strikes the front enemy.";
  skill->detailedComment = "Strikes the front enemy three times and leaves it too afraid to use its own skill.";
  skill->type = SkillDef::TYPE_ATTACK_SEVERALLY;
  skill->target = SkillDef::TARGET_OPPONENT_FRONT;
  skill->power = 100 + id % 200;
  skill->typeParam = {1};
  skill->statusEffects = {make<StatusEffectParam>()};
  skill->appendixes = {make<AppendixParam>()};
  return skill;
}

Value makeMasterData() {
  auto def = make<GameDef>();
  // Ids run from 1000 to 5999, and a book and its skill share one id, as makeBook sets in `skill`.
  for (int id = FIRST_BOOK_ID; id < FIRST_BOOK_ID + BOOK_COUNT; ++id) {
    def->bookMap.set(id, makeBook(id));
    def->skillMap.set(id, makeSkill(id));
  }
  return def;
}

void MasterDataDecode(benchmark::State& state) {
  const Bytes bytes = CompatibleDataIO::encodeAsServer(makeMasterData());
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(CompatibleDataIO::decode(bytes));
  // The two encodings differ in length, so compare the time per iteration; bytes per second are
  // relative to each format's own size.
  state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
}
BENCHMARK(MasterDataDecode)->Unit(benchmark::kMillisecond);

/// The yardstick: the same data as compact JSON.
void MasterDataJson(benchmark::State& state) {
  const std::string text = valueToJson(makeMasterData()).toString();
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(MasterDataJson)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
