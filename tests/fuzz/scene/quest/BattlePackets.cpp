// Any stream of battle packets changes the battle models or is refused with an error; the next packet is handled as
// if nothing had happened, and nothing crashes.

#include <array>

#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/GameDef.h"
#include "protocol/records/QuizRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "support/data/TestData.h"

namespace vyx {
namespace {

/// Takes a 16-bit number to one that may lie anywhere in 32 bits.
constexpr std::uint32_t SPREAD_TO_ALL_COUNTS = 65537;

using P = VyxPacketConstants;

// The packets whose handlers change the models. Each input byte of a type picks one of them.
constexpr std::array TYPES = {P::QUEST_N_DUMMY,
                              P::QUEST_S_QUIZ_CHOSEN,
                              P::QUEST_S_QUIZ_SUPPLIED,
                              P::QUEST_S_QUIZ_ANSWERED,
                              P::QUEST_S_ENEMY_ATTACK,
                              P::QUEST_S_PLAYER_ATTACK,
                              P::QUEST_S_SELF_ATTACK,
                              P::QUEST_S_PLAYER_DEAD,
                              P::QUEST_S_PLAYER_REVIVAL,
                              P::QUEST_S_PLAYER_ADD_STATUS_EFFECT,
                              P::QUEST_S_PLAYER_REMOVE_STATUS_EFFECT,
                              P::QUEST_S_ENEMY_ADD_STATUS_EFFECT,
                              P::QUEST_S_ENEMY_REMOVE_STATUS_EFFECT,
                              P::QUEST_S_HURRYUP,
                              P::QUEST_S_ENEMY_ROTATION,
                              P::QUEST_S_PROXY,
                              P::QUEST_S_START_TIMEATTACK,
                              P::QUEST_S_CHANCEQUIZ_PERFORMED,
                              P::QUEST_S_DAMAGE_OVER_TIME,
                              P::QUEST_S_HEALING_OVER_TIME,
                              P::QUEST_S_ADD_SKILLPOINT,
                              P::QUEST_S_ADD_CORRECTCOUNT};

void installMasterData() {
  auto def = masterDataOf();
  def->rule->difficultySkillPoints = {2, 3, 4, 6, 1};
  def->rule->skillPointUpStatusRouse = {1, 1, 1, 1};
  for (std::int32_t id = 1; id <= 3; ++id) {
    auto book = make<BookDef>();
    book->id = book->skill = id;
    def->bookMap.set(id, book);
    auto skill = make<SkillDef>();
    skill->id = id;
    def->skillMap.set(id, skill);
  }
  GameSetting::install(def);
  usePlayer(R"({"uid": 1, "encodedUid": 10001})");
}

Ref<BattleSetupInfo> setupInfo() {
  auto info = make<BattleSetupInfo>();
  for (std::int32_t index = 0; index < 4; ++index) {
    auto player = make<BattlePlayerInfo>();
    player->index = index;
    player->encodedUid = index == 2 ? 10001 : -index;
    player->status = make<StatusParam>();
    player->status->maxHp = player->hp = 300;
    player->skillBookIds = {1, 2, 3};
    player->correctCountDifficulty = {0, 0, 0, 0, 0};
    info->players.push_back(player);
  }
  for (std::int32_t index = 0; index < 2; ++index) {
    auto enemy = make<BattleEnemyInfo>();
    enemy->bookId = index + 1;
    enemy->status = make<StatusParam>();
    enemy->status->maxHp = enemy->hp = 500;
    info->enemies.push_back(enemy);
  }
  return info;
}

/// [type][count][count 16-bit integers][what the object payload is] and so on.
Ref<Packet> nextPacket(const std::uint8_t*& at, const std::uint8_t* end) {
  if (end - at < 3) return nullptr;
  const auto packet = PacketUtil::create(TYPES[*at++ % TYPES.size()]);
  const int count = *at++ % 8;
  for (int i = 0; i < count && end - at >= 2; ++i, at += 2) {
    packet->payloadInt.push_back(static_cast<std::int16_t>(at[0] | at[1] << 8));
  }
  switch (at < end ? *at++ % 7 : 0) {
    case 1: packet->payloadObj0 = packet->payloadInt; break;
    case 2: {
      auto quiz = make<QuizData>();
      quiz->options = {"a", "b"};
      packet->payloadObj0 = quiz;
      break;
    }
    case 3: {
      auto paragraph = make<ProxyParagraphParam>();
      paragraph->type = packet->payloadInt.getOr(0);
      packet->payloadObj0 = paragraph;
      break;
    }
    case 4: packet->payloadObj0 = std::string("not a record"); break;
    case 5:
    case 6: {
      // A chance quiz's effect: on the party, by player index, or hits on the first two enemies, of as many targets
      // as the fourth integer claims, scaled up to absurd counts.
      auto param = make<ChanceQuizParam>();
      param->type = packet->payloadInt.getOr(1);
      param->fromIndex = packet->payloadInt.getOr(2);
      param->playerTarget = at[-1] % 7 == 6;
      packet->payloadObj0 = param;
      if (param->playerTarget) {
        packet->payloadObj1 = packet->payloadInt;
      } else {
        auto hits = make<SkillAttackResult>();
        hits->damage = IntList{packet->payloadInt.getOr(0), packet->payloadInt.getOr(1)};
        hits->heavyDamage = IntList{packet->payloadInt.getOr(2)};
        // In unsigned arithmetic, which wraps, so that the count spreads over the whole range without overflow.
        hits->elementLength =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(packet->payloadInt.getOr(3)) * SPREAD_TO_ALL_COUNTS);
        packet->payloadObj1 = hits;
      }
      break;
    }
    default: break;
  }
  return packet;
}

}  // namespace
}  // namespace vyx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vyx;
  Logger::setConsole(bindStatic([](Logger::Level, const std::string&) {}));
  static const bool installed = (installMasterData(), true);
  (void)installed;
  {
    auto result = make<QuestMatchingResult>();
    result->hostGlobal = "127.0.0.1:1";
    const auto scene = make<QuestScene>(result, false);
    scene->setupBattleSetupInfo(setupInfo());
    const std::uint8_t* at = data;
    while (const Ref<Packet> packet = nextPacket(at, data + size)) {
      try {
        scene->processPacket(packet);
      } catch (const std::exception& error) {
        Logger::trace("refused: {}", error.what());
      }
      scene->getSceneJuggler().advanceTime(0.1);
      // Whatever came, the models still answer.
      for (const auto& player : scene->getPlayerModels()) (void)player->getStatusEffectTypes();
      for (const auto& enemy : scene->getEnemyModels()) (void)enemy->isAlive();
    }
    scene->dispose();
  }
  Object::collect();
  return 0;
}
