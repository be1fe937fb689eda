#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "effects/skeleton/SkeletonModel.h"
#include "journeys/SoloBattle.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/GameDef.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/QuizRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/ui/SkillCutinUI.h"
#include "scene/quest/ui/SkillListUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "server/Players.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

/// A book of every job whose skill needs three right answers.
constexpr std::int32_t EMBER_CODEX = 1009;

/// From the title into a solo battle against the stand-in, up to its first quiz choice.
Ref<QuestScene> enterBattle(Game& game) {
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  result->questData->background = 1;
  return enterBattle(game, result);
}

TEST(SkillList, TheSkillButtonOpensTheOwnSkillsInTheQuizChoiceAndTheDimmingClosesThem) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  {
    // A main book whose skill needs right answers.
    const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
    const auto def = game.server->staticArea.masterData().record<GameDef>()->bookMap.get(EMBER_CODEX);
    ASSERT_TRUE(def);
    player->jobDecks[player->currentDeckIndex]->bookKeys.edit()[0] =
        server::giveBook(*game.server, *player, *def)->uniqueKey;
    game.server->accounts.save(player->uid, player);
  }
  const Ref<QuestScene> scene = enterBattle(game);
  QuestUILayer& layer = scene->getUILayer();

  // One row for each skill book of the own deck.
  const Ref<SkillListUI>& list = layer.getSkillListUI();
  ASSERT_TRUE(list);
  game.waitUntil("the rows", [&] {
    for (const Ref<SkillUI>& row : list->getRows()) {
      if (!row || !row->getDisplaySprite()->visible()) return false;
    }
    return !list->getRows().empty();
  });
  EXPECT_EQ(list->getRows().size(), scene->getMyPlayerModel()->getSkillBooks().size());
  // A skill's count of right answers stands against its mark, apart from the skill's name, so that it does not read
  // as the start of the name.
  int counts = 0;
  for (const Ref<SkillUI>& row : list->getRows()) {
    const Ref<Sprite> sprite = row->getDisplaySprite();
    const auto requirements = DisplayTreeUtil::get<Sprite>(*sprite, "Requirements");
    if (!requirements->visible()) continue;
    ++counts;
    const auto point = DisplayTreeUtil::get<ColorTextField>(*requirements, "point");
    const auto name = DisplayTreeUtil::get<ColorTextField>(*sprite, "skillName");
    auto mark = DisplayTreeUtil::get<DisplayObject>(*requirements, "mat_correctnum");
    if (!mark->visible()) mark = DisplayTreeUtil::get<DisplayObject>(*requirements, "mat_chaincorrectnum");
    const double pointStart = point->getBounds(sprite.get()).x + point->textBounds().x;
    const double pointEnd = pointStart + point->textBounds().width;
    const double nameStart = name->getBounds(sprite.get()).x + name->textBounds().x;
    EXPECT_LT(pointStart - mark->getBounds(sprite.get()).right(), nameStart - pointEnd) << name->text();
  }
  EXPECT_GT(counts, 0);

  layer.getStatusBarUI()->showSkillButton();
  game.wait(0.6);
  game.tap("skillButton/button");
  game.wait(0.6);
  EXPECT_TRUE(layer.isSkillListShown());
  game.shot("battle-skill-list");
  game.tap("skillOptionContainer");
  EXPECT_TRUE(layer.isSkillListShown());
  game.tap("skillButton/button");
  game.wait(0.5);
  EXPECT_FALSE(layer.isSkillListShown());
}

/// What a row tells the player of its skill: whether a tap reaches it, whether the dark cover lies over it, and the
/// colour of its cost.
struct RowLook {
  bool touchable;
  bool covered;
  std::uint32_t cost;
  bool operator==(const RowLook&) const = default;
  friend void PrintTo(const RowLook& look, std::ostream* out) {
    *out << (look.touchable ? "touchable" : "untouchable") << (look.covered ? " covered" : " bare") << " cost 0x"
         << std::hex << look.cost << std::dec;
  }
};

std::vector<RowLook> looksOf(const SkillListUI& list) {
  std::vector<RowLook> looks;
  for (const Ref<SkillUI>& row : list.getRows()) {
    const Sprite& sprite = *row->getDisplaySprite();
    looks.push_back({row->buttonSprite->touchable(), DisplayTreeUtil::get(sprite, "filterImage")->visible(),
                     DisplayTreeUtil::get<ColorTextField>(sprite, "skillpoint")->color()});
  }
  return looks;
}

TEST(SkillList, TheOwnFallCoversEveryRowAndReddensItsCostUntilARevivalAndPointsBringThemBack) {
  using P = VyxPacketConstants;
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  result->questData->background = 1;
  const Ref<QuestScene> scene = enterBattle(game, result);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  // No blow or question of the cast comes between the notices below.
  battle->holdTurns(true);
  QuestUILayer& layer = scene->getUILayer();
  const Ref<SkillListUI>& list = layer.getSkillListUI();
  game.waitUntil("the rows", [&] {
    for (const Ref<SkillUI>& row : list->getRows()) {
      if (!row || !row->getDisplaySprite()->visible()) return false;
    }
    return !list->getRows().empty();
  });
  const std::int32_t own = battle->humanIndex();
  const Ref<PlayerModel> model = scene->getMyPlayerModel();
  const std::int32_t maxHp = model->getPlayerInfo()->status->maxHp;

  // With no points yet, every row is covered and out of reach, and its cost is red: the look of a player who cannot
  // pay for anything.
  const std::vector<RowLook> unpaid = looksOf(*list);
  for (std::size_t i = 0; i < unpaid.size(); ++i) {
    ASSERT_GT(list->getBooks()[i]->getSkillDef()->skillPoint, 0);
    EXPECT_FALSE(unpaid[i].touchable) << i;
    EXPECT_TRUE(unpaid[i].covered) << i;
  }
  const auto charge = [&] {
    constexpr std::int32_t PLENTY = 99;
    battle->sendToPlayer(PacketUtil::createWithInt(P::QUEST_S_ADD_SKILLPOINT, {PLENTY}));
    game.waitUntil("the points", [&] { return model->getSkillPoint() >= PLENTY; });
    game.wait(0.1);
  };
  charge();
  const std::vector<RowLook> paid = looksOf(*list);
  for (std::size_t i = 0; i < paid.size(); ++i) {
    EXPECT_NE(paid[i].cost, unpaid[i].cost) << i;
    const bool charged = list->getBooks()[i]->isCharged();
    EXPECT_EQ(paid[i].touchable, charged) << i;
    EXPECT_NE(paid[i].covered, charged) << i;
  }
  ASSERT_NE(paid, unpaid);

  // As the stand-in fells the player: the killing blow, then the notice of the fall.
  const auto fall = [&] {
    battle->setup()->players[own]->hp = 0;
    battle->sendToPlayer(PacketUtil::createWithInt(P::QUEST_S_ENEMY_ATTACK, {0, own, maxHp, 0, -1}));
    battle->sendToPlayer(PacketUtil::createWithInt(P::QUEST_S_PLAYER_DEAD, {own, 3}));
    game.waitUntil("the fall", [&] { return !model->isAlive() && model->getSkillPoint() == 0; });
    game.wait(0.1);
  };
  const auto openList = [&] {
    game.waitUntil("the quiz choice", [&] { return scene->isInQuizChoicePhase() && !scene->isDecidedMyPlayerDie(); });
    layer.getStatusBarUI()->showSkillButton();
    game.wait(0.6);
    game.tap("skillButton/button");
    game.wait(0.6);
    ASSERT_TRUE(layer.isSkillListShown());
  };

  // The fall lands while the list is open.
  openList();
  ASSERT_EQ(looksOf(*list), paid);
  fall();
  ASSERT_TRUE(layer.isSkillListShown());
  EXPECT_EQ(looksOf(*list), unpaid);

  // Back on its feet and paid again, the player has its skills back.
  game.waitUntil("the quiz choice", [&] { return scene->isInQuizChoicePhase() && !scene->isDecidedMyPlayerDie(); });
  battle->setup()->players[own]->hp = maxHp;
  battle->sendToPlayer(PacketUtil::createWithInt(P::QUEST_S_PLAYER_REVIVAL, {own, maxHp}));
  game.waitUntil("the revival", [&] { return model->isAlive(); });
  charge();
  EXPECT_EQ(looksOf(*list), paid);

  // The fall lands just before the list opens: it opens on rows that nobody can use.
  if (layer.isSkillListShown()) {
    game.tap("skillButton/button");
    game.wait(0.5);
  }
  fall();
  openList();
  EXPECT_EQ(looksOf(*list), unpaid);
}

TEST(SkillList, APartySkillsCutInCoversTheBattleWithItsOwnerNameAndBookUntilTheQuizBegins) {
  using P = VyxPacketConstants;
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestScene> scene = enterBattle(game);
  QuestUILayer& layer = scene->getUILayer();

  const std::int32_t own = scene->getMyPlayerIndex();
  const Ref<SkillDef> skill = scene->getMyPlayerModel()->getSkillBook(0)->getSkillDef();
  const Ref<CollaboQuizDef> quiz = GameSetting::getCollaboQuiz(skill->collaboQuiz);
  ASSERT_TRUE(quiz);
  scene->getMyPlayerModel()->addSkillPoint(skill->skillPoint);
  // A name that the player typed: the cut-in names its owner with its markup as text.
  std::string& name = scene->getMyPlayerModel()->getPlayerInfo()->playerName;
  const std::string typed = name;
  name = "@[00ff00]" + typed;
  // The notices of a skill of this player, as the battle server sends them.
  scene->processPacket(PacketUtil::createWithInt(P::QUEST_S_COLLABO_COUNTDOWN, {0, own, 0, 1}));
  scene->processPacket(PacketUtil::createWithInt(P::QUEST_S_COLLABO_PLAYER_SKILL, {own, 0}));
  game.wait(1);
  const auto start = PacketUtil::createWithInt(P::QUEST_S_COLLABO_START, {own, quiz->id, skill->id});
  start->payloadObj0 = collaboStartData(*quiz);
  scene->processPacket(start);
  // The picture is taken 0.6 s later, as the book ends its slide and before the passage into the quiz 0.8 s after the
  // start.
  const Ref<SkillCutinUI>& cutin = layer.getSkillCutinUI();
  ASSERT_TRUE(cutin);
  const std::string owner = DisplayTreeUtil::get<ColorTextField>(*cutin->getDisplaySprite(), "ownerInfo")->text();
  EXPECT_NE(owner.find("@ [00ff00]" + typed), std::string::npos) << owner;
  EXPECT_EQ(owner.find("@[00ff00]"), std::string::npos) << owner;
  EXPECT_TRUE(cutin->getDisplaySprite()->visible());
  EXPECT_TRUE(cutin->getDisplaySprite()->stage());
  ASSERT_TRUE(cutin->getSkillModel());
  EXPECT_TRUE(cutin->getSkillModel()->parent());
  EXPECT_FALSE(layer.getPhaseContainer()->visible());
  game.shot("battle-skill-cutin");
  // Still the cut-in's light backdrop, not yet the dimmer one of the quiz.
  EXPECT_NEAR(DisplayTreeUtil::get<DisplayObject>(*cutin->getDisplaySprite(), "fill0")->alpha(), 0.7, 1e-6);
}

}  // namespace
}  // namespace vyx
