#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "base/Clock.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "journeys/MemoryUse.h"
#include "journeys/ResultWalk.h"
#include "journeys/SoloBattle.h"
#include "platform/display/Display.h"
#include "platform/host/System.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/gacha/GachaDialogs.h"
#include "scene/gacha/GachaScene.h"
#include "scene/gacha/GachaView.h"
#include "scene/matching/MatchingScene.h"
#include "scene/matching/RoomPanel.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/phase/CollaboQuizPhase.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "server/battle/Battle.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"
#include "ui/book/ArchiveGetSkitUI.h"

/// The sanitizers' allocator, where it takes the place of the C library's.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT

namespace vyx {
namespace {

constexpr std::int64_t MINUTE = 60'000;
#ifdef __SANITIZE_ADDRESS__
constexpr bool SANITIZED = true;
/// Under the sanitizers each frame costs many times more: the same play, for a quarter of the time, measured from its
/// fifth minute, still shows a screen or a cache that each round leaves behind.
constexpr std::int64_t PLAYED = 15 * MINUTE;
constexpr std::int64_t SETTLED = 5 * MINUTE;
#else
constexpr bool SANITIZED = false;
constexpr std::int64_t PLAYED = 60 * MINUTE;
constexpr std::int64_t SETTLED = 10 * MINUTE;
#endif
/// How far the memory and the textures may move once the first screens of each kind have been seen.
constexpr double DRIFT = 0.10;
constexpr std::size_t MOST_RESIDENT = 300 * MIB;
constexpr std::int32_t READERS_BOOKS_BELOW = 9001;
constexpr Point ANYWHERE(320, 600);
/// Few enough hit points that a battle ends in a few turns.
constexpr std::int32_t WEAKENED = 300;
/// In seconds: longer than any party quiz lasts.
constexpr int QUIZ_TIME = 180;
constexpr int QUESTION_FRAMES = 300;

/// Books and their detail, the items and the deck, from home and back.
void browseTheBooks(Game& game) {
  game.tap("HomeScene/btn1");
  game.waitFor("ArchiveListScene/list");
  game.tap("ArchiveListScene/list/book");
  game.waitFor("BookDetailDialog/btn_back");
  game.tap("BookDetailDialog/btn_back");
  game.tap("ArchiveListScene/btn_back");
  game.waitFor("HomeScene/btn4");
  settle(game);
  game.tap("HomeScene/btn4");
  game.waitFor("ItemListScene/list");
  game.tap("ItemListScene/btn_back");
  game.waitFor("HomeScene/btn0");
  settle(game);
  game.tap("HomeScene/btn0");
  game.waitFor("FormationScene/sel0");
  settle(game);
  game.tap("FormationScene/btn_close");
  game.waitFor("HomeScene");
  settle(game);
}

/// One draw of the shop's first gacha, through its reveal.
void drawOnce(Game& game) {
  game.tap("ResidentMenuUI/btn_shop");
  game.waitFor("GachaScene/btn_gacha0/button");
  settle(game);
  game.tap("GachaScene/btn_gacha0/button");
  game.waitFor("GachaConfirmDialog/btn_start");
  game.tap("GachaConfirmDialog/btn_start");
  game.waitUntil("the reveal", [] { return Engine::getSceneFromStack<GachaScene>()->reveal()->isVisible(); });
  while (!Engine::getSceneFromStack<GachaSingleResultDialog>()) {
    if (game.find("GachaScene/btn_skip")) game.tap("GachaScene/btn_skip");
    game.tap(ANYWHERE);
    game.wait(0.3);
  }
  game.tap("GachaSingleResultDialog/btn_close");
  game.waitUntilGone("GachaSingleResultDialog");
}

/// Friends and their search, the guilds and the chat's address book.
void visitTheSocialScreens(Game& game) {
  game.tap("ResidentMenuUI/btn_friend");
  game.waitFor("FriendScene/btn_friendsearch");
  settle(game);
  game.tap("btn_friendsearch");
  game.waitFor("FriendListDialog/list");
  game.tap("FriendListDialog/btn_back");
  game.waitUntilGone("FriendListDialog");
  game.tap("ResidentMenuUI/btn_guild");
  game.waitFor("GuildListDialog/btn_back");
  settle(game);
  game.tap("GuildListDialog/btn_back");
  game.waitUntilGone("GuildListDialog");
  game.tap("ResidentMenuUI/btn_chat");
  game.waitFor("ChatAddressListDialog/btn_close");
  settle(game);
  game.tap("ChatAddressListDialog/btn_close");
  game.waitUntilGone("ChatAddressListDialog");
}

/// A readers' book's skill whose party quiz is of that kind, or null.
Ref<SkillDef> cooperativeSkillOf(std::int32_t type) {
  for (const auto& [id, book] : GameSetting::def()->bookMap) {
    const Ref<SkillDef> skill = GameSetting::getSkill(book->skill);
    const Ref<CollaboQuizDef> quiz = skill ? GameSetting::getCollaboQuiz(skill->collaboQuiz) : nullptr;
    if (quiz && quiz->type == type && !skill->skipCollaboQuiz && !skill->chanceQuizSkill &&
        skill->conditionCorrectCount <= 0 && id < READERS_BOOKS_BELOW)
      return skill;
  }
  return nullptr;
}

/// The skill of the first skill book, aimed at the first target, and its party quiz played out unanswered.
void useTheSkill(Game& game, QuestScene& scene, server::Battle& battle) {
  QuestUILayer& layer = scene.getUILayer();
  layer.getStatusBarUI()->showSkillButton();
  game.wait(0.6);
  game.tap("skillButton/button");
  game.wait(0.6);
  layer.getSkillButtonUI()->onSkillTriggered(0);
  game.waitUntil("the aim", [&] { return scene.getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; });
  game.wait(1);
  game.tap("challenge");
  game.waitUntil("the quiz", [&] { return dynamic_cast<CollaboQuizPhase*>(scene.getCurrentPhase()) != nullptr; });
  // Unanswered, it ends when its time runs out, which for some kinds is longer than a wait's patience.
  for (int second = 0; second < QUIZ_TIME && !(battle.collabo() && battle.collabo()->isOver()); ++second) game.wait(1);
  game.waitUntil("the turns again", [&] { return scene.isInQuizChoicePhase() || battle.isOver(); });
}

/// Taps it where a finger can reach it now; false when it cannot.
bool tapIfWithin(Game& game, std::string_view path) {
  const auto element = game.find(path);
  const auto point = element ? shown::reach(*element) : std::nullopt;
  if (point) game.TestDisplay::tap(*point);
  return point.has_value();
}

/// The first card and then its question's right answer, when the battle asks. With a party about, the cast may end
/// the battle in the meantime: a card or an option that has gone is no fault.
void answerIfAsked(Game& game, QuestScene& scene, server::Battle& battle) {
  if (!scene.isInQuizChoicePhase() || !tapIfWithin(game, "choice0/choice")) return;
  for (int frame = 0; frame < QUESTION_FRAMES && scene.getCurrentPhaseIndex() != Phase::PHASE_QUIZ_ANSWER; ++frame)
    game.step();
  game.wait(0.3);
  const std::int32_t correct = battle.humanCorrectOption();
  if (scene.getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER && correct >= 0)
    tapIfWithin(game, "option" + std::to_string(correct) + "/option");
}

/// The most memory resident at any frame so far, and what it held then.
struct Peak {
  std::size_t resident = 0;
  std::optional<Footprint> footprint;
  std::string textures;
  /// The scenes on the stack, and whether one was being set up.
  std::string scenes;
  /// What the allocator kept free then, resident or not, and of that at the top of its heap.
  std::size_t heapFree = 0;
  std::size_t heapTop = 0;
};

std::string classOf(const BaseScene& scene) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(scene).name(), nullptr, nullptr, &status);
  std::string text = name ? name : typeid(scene).name();
  std::free(name);
  return text;
}

std::string scenesNow() {
  std::string names;
  for (const auto& scene : Engine::getScenes()) names += classOf(*scene) + " ";
  return names + (Engine::isSceneTransitioning() ? "(setting up)" : "(settled)");
}

/// Frames that a disposed scene may still be referenced: it is disposed inside a frame, whose draw may still come
/// upon it, and its memory goes at that frame's end. One held longer is kept by a callback, a tween, a screen or a
/// cache, and keeps its pictures for as long as that does.
constexpr int LINGERING_FRAMES = 1;

/// Every scene that has been on the stack, and how many frames it has lived disposed. One that is still held after
/// its dispose keeps its whole display tree, and so its pictures, through the next scene's set-up.
struct LeftScenes {
  std::vector<std::pair<Weak<BaseScene>, int>> watched;
  std::set<const BaseScene*> known;
  std::string outlived;
  /// The most frames that any disposed scene has been held, for the record.
  int longest = 0;
};

LeftScenes& leftScenes() {
  static LeftScenes left;
  return left;
}

void watchLeftScenes() {
  LeftScenes& left = leftScenes();
  for (const auto& scene : Engine::getScenes())
    if (left.known.insert(scene.get()).second) left.watched.emplace_back(scene, 0);
  std::erase_if(left.watched, [&left](auto& entry) {
    BaseScene* scene = entry.first.get();
    if (!scene) return true;
    if (!scene->isDisposed()) return false;
    left.longest = std::max(left.longest, ++entry.second);
    if (entry.second > LINGERING_FRAMES && left.outlived.empty())
      left.outlived = classOf(*scene) + " after " + scenesNow();
    return false;
  });
  // Only the living are known, so that a new scene at a freed address is watched too.
  std::erase_if(left.known, [&left](const BaseScene* scene) {
    return std::ranges::none_of(left.watched, [scene](const auto& entry) { return entry.first.get() == scene; });
  });
}

Peak& residentPeak() {
  static Peak peak;
  return peak;
}

/// The first named texture seen twice at once: a sheet or a picture loaded again while its first copy is
/// still held costs its whole size once more.
std::string& heldTwice() {
  static std::string twice;
  return twice;
}

void noteTwice() {
  if (!heldTwice().empty()) return;
  std::set<std::string_view> names;
  for (const Texture* texture : TextureRegistry::all()) {
    if (texture->name().empty() || names.insert(texture->name()).second) continue;
    heldTwice() = texture->name();
    return;
  }
}

void notePeakResident() {
  const std::size_t resident = System::privateMemory();
  if (resident <= residentPeak().resident) return;
  residentPeak() = {resident, Footprint(), largestTextures(12), scenesNow(), System::heapFree(), mallinfo2().keepcost};
}

void notePeak() {
  noteTwice();
  notePeakResident();
}

/// What sampling every frame has cost.
struct Sampling {
  std::int64_t frames = 0;
  std::chrono::steady_clock::duration spent{};
};

Sampling& sampling() {
  static Sampling counted;
  return counted;
}

/// The peak comes while one scene is set up and the last one's pictures may still be held: it is sampled before every
/// frame, painted or dry. Under the sanitizers resident memory grows with their shadows at every frame, so that each
/// would be a new peak, and its bound is not held there; the scenes are watched all the same.
void sampleEveryFrame() {
  Display::onBeforeDraw().add(bindStatic([] {
    const auto begun = std::chrono::steady_clock::now();
    if (!SANITIZED) notePeakResident();
    watchLeftScenes();
    sampling().frames += 1;
    sampling().spent += std::chrono::steady_clock::now() - begun;
  }));
}

/// Answers rightly until the enemies, left with little strength, fall; then the result's pages.
ResultPhase& fightToTheResult(Game& game, QuestScene& scene, server::Battle& battle) {
  for (const auto& enemy : battle.setup()->enemies) enemy->hp = std::min(enemy->hp, WEAKENED);
  for (int turn = 0; turn < 400 && !battle.isOver(); ++turn) {
    answerIfAsked(game, scene, battle);
    game.wait(0.5);
    notePeak();
  }
  EXPECT_TRUE(battle.isOver());
  ResultPhase& phase = waitForResult(game, scene);
  tapThroughPages(game, phase, "long-play-result");
  return phase;
}

/// A battle of the zone that the stand-in opens, whose first skill book starts a party quiz of the kind.
void playASoloBattle(Game& game, std::int32_t zone, std::int32_t quizKind) {
  const auto matching = game.server->battles.open(UserDataWrapper::data()->uid, zone);
  matching->questData->background = 1 + zone % 2;
  const auto battle = game.server->battles.find(matching->sessionId);
  const Ref<SkillDef> skill = cooperativeSkillOf(quizKind);
  BattlePlayerInfo& me = *battle->setup()->players[battle->humanIndex()];
  if (skill) {
    me.skillBookIds[0] = skill->id;
    me.skillPoint = skill->skillPoint;
  }
  // Held only while it is played: a reference kept through the switch that follows would keep its pictures too.
  {
    const auto scene = enterBattle(game, matching);
    if (skill) useTheSkill(game, *scene, *battle);
    fightToTheResult(game, *scene, *battle);
  }
  leaveResult(game);
  settle(game);
}

/// The party's vote at the end of a result from a room: to fight on, and so the chain's next battle, or to stay
/// together, back in the room. The scene is not held: a player's game lets the first battle go once the next one has
/// taken its place, and so does this one.
void voteAfterTheResult(Game& game, const Weak<QuestScene>& scene, ResultPhase& phase, bool fightOn) {
  game.tap(fightOn ? "confirmation/btn_ok" : "confirmation/btn_no");
  game.waitUntil("everybody's vote", [&] { return phase.chosenAllPlayers; });
  if (!fightOn) return;
  game.waitUntil("the next battle", [&] {
    const Ref<QuestScene> next = game.find("QuestScene").as<QuestScene>();
    return next && next.get() != scene.get() && next->isInQuizChoicePhase();
  });
  const Weak<QuestScene> next = game.find("QuestScene").as<QuestScene>();
  const auto battle = game.server->battles.latestOf(UserDataWrapper::data()->uid);
  ResultPhase& result = fightToTheResult(game, *next.lock(), *battle);
  voteAfterTheResult(game, next, result, false);
}

/// A room of the player's in the first zone that the cast fills and readies, the party's battle, a chain battle after
/// it when asked, and back out of the room to the map.
void playAPartyBattle(Game& game, bool chain) {
  openTheFirstZonesRooms(game);
  const Weak<MatchingScene> rooms = Engine::getSceneFromStack<MatchingScene>();
  game.tap("MatchingScene/btn_makeParty");
  game.waitFor("MatchingScene/btn_make");
  settle(game);
  game.tap("MatchingScene/btn_make");
  game.waitFor("MatchingScene/btn_ready");
  game.waitUntil("a party of four", [&] {
    const auto& seats = rooms->panel<RoomPanel>()->seats();
    return std::ranges::count_if(seats, [](const auto& seat) { return seat && seat->profile; }) == RoomPanel::SEATS;
  });
  game.wait(2);
  game.tap("MatchingScene/btn_ready");
  Weak<QuestScene> scene = waitForTheFirstChoice(game);
  const auto battle = game.server->battles.latestOf(UserDataWrapper::data()->uid);
  ResultPhase& result = fightToTheResult(game, *scene.lock(), *battle);
  voteAfterTheResult(game, scene, result, chain);
  game.waitUntil("the room again", [] {
    const auto again = Engine::getSceneFromStack<MatchingScene>();
    const RoomPanel* panel = again ? again->panel<RoomPanel>() : nullptr;
    return panel && panel->currentInfo() && !Engine::isSceneTransitioning();
  });
  settle(game);
  game.tap("MatchingScene/btn_back");
  game.waitFor("MatchingScene/btn_makeParty");
  settle(game);
  game.tap("MatchingScene/btn_back");
  game.waitFor("WorldScene/btn_story");
  settle(game);
}

/// What a player does in a sitting, varied by its number: home's books, a draw, the social screens, the map's small
/// talk and a battle of another kind each time, alone or in a party.
void playRound(Game& game, int round) {
  browseTheBooks(game);
  drawOnce(game);
  visitTheSocialScreens(game);
  goToTheWorld(game);
  if (round % 3 == 0) {
    game.tap("WorldScene/btn_smalltalk");
    hearTalk(game);
    game.waitFor("WorldScene/btn_story");
    settle(game);
  }
  if (round % 2 == 0) {
    playAPartyBattle(game, round % 4 == 0);
  } else {
    game.tap("ResidentMenuUI/btn_home");
    game.waitFor("HomeScene");
    settle(game);
    playASoloBattle(game, 1, (round / 2) % (CollaboQuizDef::TYPE_SPEED_ANSWER + 1));
  }
  game.tap("ResidentMenuUI/btn_home");
  game.waitFor("HomeScene");
  settle(game);
  game.log.lines.clear();
  game.server.forgetRequests();
}

/// A player who has every screen open and means to stay: enough starstones for a draw each round, and money.
void equipForAnHour(Game& game) {
  game.waitFor("TitleScene");
  const auto player = game.account();
  Bytes& zones = player->playableZones.edit();
  if (zones.size() < 2) zones.resize(2);
  zones[1] |= UserData::ZONE_PLAYABLE_MASK;
  player->freeMetal = 1'000'000;
  player->money = 1'000'000;
  game.server->accounts.save(player->uid, player);
}

/// What the allocator has handed out: the sanitizers' own where it takes the place of the C library's.
std::size_t heapNow() {
  return __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : System::heapInUse();
}

/// Frames are dry runs in a journey; with VYX_LONG_PLAY_PAINTS=N one in N is painted. One in ten shows what every
/// frame would, in a quarter of the time.
int paintedFrameEvery() {
  const char* chosen = std::getenv("VYX_LONG_PLAY_PAINTS");
  return chosen ? std::max(1, std::atoi(chosen)) : 0;
}

void paintSomeFrames(int every) {
  if (every == 0) return;
  static int frames = 0;
  Display::onBeforeDraw().add(bindStatic([every] { Display::setPaintsFrames(++frames % every == 0); }));
}

/// An hour of play on the stepped clock: once every kind of screen has been seen, memory and textures stay where they
/// were, and the whole, in battles too, stays under what a phone can spare. The figures of each round at home are
/// printed for the record. Under the sanitizers resident memory holds their shadows and quarantine, so the heap stands
/// for it there.
TEST(LongPlay, AnHourOfVariedPlayEndsWhereItsTenthMinuteLeftIt) {
  // Dry, the frames leave the renderer nothing to hold but the textures. Painted, it runs as in the player's window,
  // with the software renderer's threads, and each present waits for its frame as the window's does; the same bounds
  // hold then, the renderer's own memory included.
  const int paintEvery = paintedFrameEvery();
  if (paintEvery == 0) setenv("LP_NUM_THREADS", "0", 0);
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  paintSomeFrames(paintEvery);
  sampleEveryFrame();
  equipForAnHour(game);
  logInAtHome(game);
  const std::int64_t start = Clock::millis();
  const auto wallStart = std::chrono::steady_clock::now();
  std::optional<Footprint> settled;
  std::size_t settledHeap = 0;
  for (int round = 0; Clock::millis() - start < PLAYED; ++round) {
    playRound(game, round);
    const Footprint now;
    notePeak();
    std::printf("round %2d at %5.1f min (%.0f s): ", round, static_cast<double>(Clock::millis() - start) / MINUTE,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
    report("home", now);
    // Under the sanitizers their allocator serves the program and the C library's has nothing to tell.
    if (!SANITIZED) report(Arenas());
    std::fflush(stdout);
    if (settled || Clock::millis() - start < SETTLED) continue;
    settled = now;
    settledHeap = heapNow();
  }
  const Footprint last;
  const Peak& peak = residentPeak();
  report("at most", *peak.footprint);
  std::printf("           free in the heap %6.1f MiB, at its top %6.1f\n", static_cast<double>(peak.heapFree) / MIB,
              static_cast<double>(peak.heapTop) / MIB);
  std::printf("sampled %lld frames in %.2f s; a disposed scene held for at most %d\n",
              static_cast<long long>(sampling().frames), std::chrono::duration<double>(sampling().spent).count(),
              leftScenes().longest);
  std::printf("in %s\n%s\nat the end\n%s", peak.scenes.c_str(), peak.textures.c_str(), largestTextures(20).c_str());
  ASSERT_TRUE(settled);
  EXPECT_EQ(heldTwice(), "");
  EXPECT_EQ(leftScenes().outlived, "") << "a disposed scene held beyond its frame";
  EXPECT_LE(last.textures, settled->textures * (1 + DRIFT));
  EXPECT_LE(last.textureCount, settled->textureCount * (1 + DRIFT));
  RecordProperty("residentMiB", static_cast<int>(last.resident / MIB));
  RecordProperty("textureMiB", static_cast<int>(last.textures / MIB));
  EXPECT_LE(heapNow(), settledHeap * (1 + DRIFT));
  if (!SANITIZED) {
    EXPECT_LE(last.resident, settled->resident * (1 + DRIFT));
    EXPECT_LE(peak.resident, MOST_RESIDENT);
  }
}

}  // namespace
}  // namespace vyx
