#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "journeys/ResultWalk.h"
#include "journeys/SoloBattle.h"
#include "platform/controls/button/ControlButton.h"
#include "platform/display/Button.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "protocol/records/QuestRecords.h"
#include "scene/gacha/GachaDialogs.h"
#include "scene/gacha/GachaScene.h"
#include "scene/gacha/GachaView.h"
#include "scene/matching/MatchingScene.h"
#include "scene/matching/StoryListPanel.h"
#include "scene/matching/StoryPanel.h"
#include "scene/quest/QuestScene.h"
#include "sorv/display/ContainerButton.h"
#include "support/app/Game.h"
#include "ui/book/ArchiveGetSkitUI.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

/// The sizes that the screens are seen at: the design's, a common phone's and a tall one's.
struct Screen {
  int width;
  int height;
};

std::string nameOf(const Screen& screen) {
  return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

/// Where a touch that may land anywhere lands.
constexpr Point ANYWHERE(320, 600);

/// A finger needs this much of a button on each side.
constexpr double LEAST_TARGET = 64;

bool takesTouches(const DisplayObject& object) {
  if (const auto* button = dynamic_cast<const ContainerButton*>(&object)) return button->enabled();
  if (const auto* button = dynamic_cast<const Button*>(&object)) return button->enabled();
  if (const auto* control = dynamic_cast<const ControlButton*>(&object)) return control->isEnabled();
  return false;
}

/// The buttons that can be seen and pressed on the stage, yet are smaller than a finger on a side.
void collectSmallTargets(const DisplayObject& object, std::vector<std::string>& found) {
  if (!object.visible() || object.alpha() <= 0 || !object.touchable()) return;
  if (takesTouches(object)) {
    const Rect box = object.getBounds(&Display::stage());
    if (box.width > 0 && box.height > 0 && (box.width < LEAST_TARGET || box.height < LEAST_TARGET))
      found.push_back(object.name() + " " + std::to_string(int(box.width)) + "x" + std::to_string(int(box.height)));
    return;
  }
  if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
    for (const auto& child : container->children()) collectSmallTargets(*child, found);
  }
}

/// Every screen of the game, each opened as a player would and pictured at each size. Any warning, text key or lock
/// left behind fails it, as in every journey.
class Tour : public testing::TestWithParam<Screen> {
protected:
  Device device() const { return {.width = GetParam().width, .height = GetParam().height}; }

  /// "tour-WIDTHxHEIGHT-NAME.png"
  void shot(Game& game, const std::string& name) const {
    game.shot("tour-" + nameOf(GetParam()) + "-" + name);
    std::vector<std::string> small;
    collectSmallTargets(Display::stage(), small);
    EXPECT_THAT(small, testing::IsEmpty()) << "buttons under a finger's size on " << name;
  }
};

TEST_P(Tour, TheFirstRunFromTheTitleToTheFirstStory) {
  Game game{device()};
  game.waitFor("TitleScene");
  game.wait(5.3);
  shot(game, "title-new");
  game.tap("quad");

  game.waitForText("agree to the terms");
  shot(game, "terms");
  game.tapText("Read the terms");
  game.waitFor("WebViewDialog");
  shot(game, "terms-page");
  game.tap("WebViewDialog/close");
  game.tapText("Agree");

  game.tap("woman/btn");
  game.tap("playerName");
  game.type("Robin");
  shot(game, "name");
  game.tap("btn_ok");
  game.waitForText("Name: Robin");
  shot(game, "name-confirmation");
  game.tapText("Confirm");

  game.waitFor("JobSelectPhase");
  game.tapText("Mage");
  game.waitForText("Mages strike");
  shot(game, "job-choice");
  game.tap("JobSelectPhase/btn_ok");
  game.tapText("Confirm");
  game.waitUntilGone("JobSelectPhase");
  shot(game, "opening");

  game.waitFor("TalkScene/btn_skip");
  // Once the figure has come in and its first line is written out.
  game.wait(4);
  shot(game, "first-story-talk");
}

/// The title's own dialogs and the comic, before the login.
void tourTheTitle(Game& game, const std::function<void(const std::string&)>& shot) {
  game.waitFor("TitleScene");
  game.wait(5.3);
  shot("title");
  game.tap("btn_info");
  game.waitFor("WebViewDialog");
  shot("title-news");
  game.tap("WebViewDialog/close");

  game.tap("btn_migration");
  game.waitFor("codeInput");
  shot("title-takeover");
  game.tap("btn_back");

  game.tap("btn_trial");
  game.waitFor("number");
  shot("title-trial");
  game.tap("TitleScene/btn1");

  game.tap("btn_manga");
  game.waitFor("ComicScene");
  shot("comic");
  while (!game.find("TitleScene")) game.tap(Point(320, 500));
  game.waitFor("TitleScene/quad");
}

/// Home, its bars and the dialogs that its menus open.
void tourHome(Game& game, const std::function<void(const std::string&)>& shot) {
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  settle(game);
  // The gift's words are typed out: the picture waits for the whole of them.
  if (game.find("DailyBonusDialog/btn_close")) {
    game.wait(3);
    shot("daily-bonus");
  }
  closeTheWelcome(game);
  game.waitFor("ResidentMenuUI/btn_home");
  shot("home");
  // The tutorial mission's guide, closed by a touch beside its page.
  game.tap("ResidentMenuUI/btn_info");
  game.waitForText("Touch outside the page to go on");
  game.wait(1);
  shot("mission-guide");
  for (int page = 0; page < 10 && game.find("GuideDialog/bg"); ++page) {
    game.tap(Point(320, 1090));
    settle(game);
  }
  game.waitUntilGone("GuideDialog");

  game.tap("ResidentMenuUI/btn_menu");
  game.waitFor("MenuDialog");
  shot("menu");
  game.tapText("Starstones");
  game.waitForText("Free starstones");
  shot("menu-starstones");
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog");
  game.tapText("Credits");
  game.waitForText("CC BY 3.0");
  shot("menu-credits");
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog");
  game.tapText("Clear downloads");
  game.waitFor("MessageDialog/btn1");
  shot("menu-clear-downloads");
  game.tap("MessageDialog/btn1");
  game.waitUntilGone("MessageDialog");
  game.tapText("Help");
  game.waitFor("WebViewDialog");
  shot("menu-help");
  game.tap("WebViewDialog/close");
  game.waitUntilGone("WebViewDialog");
  game.tapText("Transfer account");
  game.waitFor("TakeOverPasswordDialog/btn_back");
  shot("menu-transfer");
  game.tap("TakeOverPasswordDialog/btn_back");
  game.waitUntilGone("TakeOverPasswordDialog");
  game.tapText("My profile");
  game.waitFor("UserProfileDialog2/btn_close");
  settle(game);
  shot("menu-profile");
  game.tap("UserProfileDialog2/btn_close");
  game.waitUntilGone("UserProfileDialog2");
  game.tap("MenuDialog/btn_back");
  game.waitUntilGone("MenuDialog");

  game.tap("ResidentMenuUI/btn_present");
  game.waitFor("PresentBoxDialog/btn_back");
  shot("present-box");
  game.tap("PresentBoxDialog/btn_back");
  game.waitUntilGone("PresentBoxDialog");

  game.tap("ResidentMenuUI/btn_change");
  game.waitFor("MissionListDialog/btn_close");
  shot("mission-list");
  // A row's info button previews that mission's rewards until the next touch.
  game.tap("MissionListDialog/btn_info");
  game.waitFor("MissionConfirmRewardDialog");
  settle(game);
  shot("mission-rewards");
  game.tap(Point(320, 1000));
  game.waitUntilGone("MissionConfirmRewardDialog");
  game.tap("MissionListDialog/btn_close");
  game.waitUntilGone("MissionListDialog");
}

/// The screens that home's buttons open: books, items and the deck.
void tourTheBooks(Game& game, const std::function<void(const std::string&)>& shot) {
  game.tap("HomeScene/btn1");
  game.waitFor("ArchiveListScene/list");
  shot("archive");
  game.tap("ArchiveListScene/btn_sort");
  game.waitFor("BookSortDialog/btn_ok");
  shot("book-sort");
  game.tap("BookSortDialog/btn_ok");
  game.tap("ArchiveListScene/list/book");
  game.waitFor("BookDetailDialog/btn_back");
  shot("book-detail");
  game.tap("BookDetailDialog/btn_unlocklist");
  game.waitFor("UnlockDialog/number");
  shot("unlock-list");
  // The first step, a higher level cap, and its presentation.
  game.tap("UnlockDialog/btn_possible/toggle_btn");
  game.tapText("Level cap");
  game.waitFor("UnlockConfirmDialog/btn_unlock");
  shot("unlock-confirm");
  game.tap("UnlockConfirmDialog/btn_unlock");
  game.waitFor("UnlockResultUI/skit");
  shot("unlock-skit");
  game.tap(ANYWHERE);
  game.waitFor("UnlockResultUI/dialog/modify");
  shot("unlock-result");
  game.tap(ANYWHERE);
  game.waitUntilGone("UnlockResultUI");
  game.tap("UnlockDialog/btn_back");
  game.waitUntilGone("UnlockDialog");
  // Materials traded for unlock points: the skit, then the points, the job's rank and the next offer.
  game.tap("BookDetailDialog/btn_use");
  game.tap("MessageDialog/btn0");
  game.waitFor("MaterialExchangeUI/skit");
  shot("exchange-skit");
  game.tap(ANYWHERE);
  game.waitFor("MaterialExchangeUI/getRankPoint");
  game.tap(ANYWHERE);
  game.waitFor("MaterialExchangeUI/closeText");
  shot("exchange-result");
  game.tap(ANYWHERE);
  game.waitUntilGone("MaterialExchangeUI");
  game.tap("BookDetailDialog/btn_back");
  game.tap("ArchiveListScene/btn_back");
  game.waitFor("HomeScene/btn4");
  settle(game);

  game.tap("HomeScene/btn4");
  game.waitFor("ItemListScene/list");
  shot("items");
  game.tap("ItemListScene/btn_back");
  game.waitFor("HomeScene/btn0");
  settle(game);

  game.tap("HomeScene/btn0");
  game.waitFor("FormationScene/sel0");
  settle(game);
  // A deck editor that opens on a tutorial's guide is closed by a touch on its guide.
  shot("deck");
  game.tap("FormationScene/btn_check");
  game.waitFor("AbilitySkillConfirmDialog/title_text");
  shot("deck-skills");
  // The deck's abilities, and where one of them comes from.
  game.drag("AbilitySkillConfirmDialog/list", Point(-300, 0));
  game.tap("AbilitySkillConfirmDialog/page1/button");
  game.waitFor("Callout/name");
  shot("deck-abilities");
  game.tap("AbilitySkillConfirmDialog/title_text");
  game.waitUntilGone("Callout");
  game.tap("AbilitySkillConfirmDialog/btn_back");
  game.waitUntilGone("AbilitySkillConfirmDialog");
  game.tap("FormationScene/btn_close");
  game.waitFor("HomeScene");
  settle(game);
}

/// The lower bar's screens: the map and its rooms, the shop, friends, guilds and the chat.
void tourTheBars(Game& game, const std::function<void(const std::string&)>& shot) {
  goToTheWorld(game);
  shot("world");
  game.tap("WorldScene/rankingButton");
  game.waitForText("You: #");
  shot("ranking");
  game.tap("RankingDialog/closeButton");
  game.waitUntilGone("RankingDialog");
  // The small talk, heard to its end.
  game.tap("WorldScene/btn_smalltalk");
  game.waitFor("TalkScene/arrow");
  shot("small-talk");
  hearTalk(game);
  game.waitFor("WorldScene/btn_story");
  settle(game);
  openTheFirstZonesRooms(game);
  shot("rooms");
  game.tap("MatchingScene/btn_makeParty");
  game.waitFor("MatchingScene/btn_make");
  settle(game);
  shot("rooms-create");
  game.tap("MatchingScene/btn_back");
  game.waitFor("MatchingScene/btn_makeParty");
  settle(game);
  game.tap("MatchingScene/btn_back");
  game.waitFor("WorldScene/btn_story");
  settle(game);
  game.tap("WorldScene/btn_story");
  game.waitFor("MatchingScene/btn_storyselect");
  settle(game);
  shot("rooms-story");
  const auto rooms = Engine::getSceneFromStack<MatchingScene>();
  game.tap("MatchingScene/btn_storyselect");
  game.waitUntil("the chapters", [&] { return rooms->displayPanel() == rooms->panel<StoryListPanel>(); });
  settle(game);
  shot("rooms-story-chapters");
  game.tap("MatchingScene/BG");
  game.waitUntil("the story's rooms", [&] { return rooms->displayPanel() == rooms->panel<StoryPanel>(); });
  settle(game);
  game.tap("MatchingScene/btn_back");
  game.waitFor("WorldScene/btn_story");
  settle(game);

  game.tap("ResidentMenuUI/btn_shop");
  game.waitFor("GachaScene/btn_gacha0/button");
  settle(game);
  shot("gacha");
  game.tap("GachaScene/btn_list");
  game.waitFor("GachaListDialog/btn_close");
  shot("gacha-list");
  game.tap("GachaListDialog/btn_close");
  game.waitUntilGone("GachaListDialog");
  game.tap("GachaScene/btn_gacha0/button");
  game.waitFor("GachaConfirmDialog/btn_start");
  shot("gacha-confirm");
  game.tap("GachaConfirmDialog/btn_start");
  game.waitUntil("the reveal", [] { return Engine::getSceneFromStack<GachaScene>()->reveal()->isVisible(); });
  shot("gacha-reveal");
  while (!Engine::getSceneFromStack<GachaSingleResultDialog>()) {
    if (game.find("GachaScene/btn_skip")) game.tap("GachaScene/btn_skip");
    game.tap(Point(320, 600));
    game.wait(0.3);
  }
  game.waitFor("GachaSingleResultDialog/btn_close");
  shot("gacha-result");
  game.tap("GachaSingleResultDialog/btn_close");
  game.waitUntilGone("GachaSingleResultDialog");

  game.tap("ResidentMenuUI/btn_friend");
  game.waitFor("FriendScene/btn_friendsearch");
  settle(game);
  shot("friends");
  game.tap("btn_friendsearch");
  game.waitFor("FriendListDialog/list");
  shot("friend-search");
  game.tap("FriendListDialog/btn_back");
  game.waitUntilGone("FriendListDialog");
  game.tap("btn_pending");
  game.waitFor("FriendListDialog/btn_back");
  settle(game);
  shot("friends-received");
  game.tap("FriendListDialog/btn_back");
  game.waitUntilGone("FriendListDialog");

  game.tap("ResidentMenuUI/btn_guild");
  game.waitFor("GuildListDialog/btn_back");
  settle(game);
  shot("guilds");
  game.tap("GuildListDialog/btn_back");
  game.waitUntilGone("GuildListDialog");
  game.tap("btn_create");
  game.waitFor("GuildCreateDialog/create");
  shot("guild-create");
  game.tap("GuildCreateDialog/btn_back");
  game.waitUntilGone("GuildCreateDialog");

  game.tap("ResidentMenuUI/btn_chat");
  game.waitFor("ChatAddressListDialog/btn_close");
  settle(game);
  shot("chat");
  game.tap("ChatAddressListDialog/btn_close");
  game.waitUntilGone("ChatAddressListDialog");
}

/// A solo battle of the first zone, won, and its result to the map.
void tourABattle(Game& game, const std::function<void(const std::string&)>& shot, const std::string& prefix) {
  const auto matching = game.server->battles.open(UserDataWrapper::data()->uid, 1);
  matching->questData->background = 1;
  const auto scene = enterBattle(game, matching);
  const auto battle = game.server->battles.find(matching->sessionId);
  shot("battle-choice");

  bool answered = false;
  for (int turn = 0; turn < 2000 && !battle->isOver(); ++turn) {
    answerATurnRightly(game, *scene, *battle, [&] {
      if (!answered) shot("battle-answer");
      answered = true;
    });
    game.wait(0.5);
  }
  ASSERT_TRUE(battle->isOver());
  ResultPhase& phase = waitForResult(game, *scene);
  tapThroughPages(game, phase, prefix + "result");
  ASSERT_TRUE(phase.isFreeScroll());
  shot("result-last");
  game.tap("btn_detail");
  game.waitFor("btn_close");
  settle(game);
  shot("result-score-details");
  game.tap("btn_close");
  game.waitUntil("the details closed", [&] { return !phase.isShownDialog(); });
  leaveResult(game);
  settle(game);
}

TEST_P(Tour, EveryScreenOfAPlayer) {
  Game game{savedAt(Progress::PROGRESS_MAX), device()};
  game.waitFor("TitleScene");
  // The first zone is open, so that its rooms can be seen.
  const auto player = game.account();
  Bytes& zones = player->playableZones.edit();
  if (zones.size() < 2) zones.resize(2);
  zones[1] |= UserData::ZONE_PLAYABLE_MASK;
  // The tutorial's two story chapters are behind the player, so that the chapters' list offers them again.
  if (zones.size() < 13) zones.resize(13);
  for (const int chapter : {11, 12}) zones[chapter] |= UserData::ZONE_CLEARED_MASK | UserData::ZONE_PLAYED_MASK;
  // A few materials and battle items, so that the item list shows its tiles.
  auto& materials = player->materialItems.edit();
  if (materials.size() < 13) materials.resize(13);
  for (const int id : {1, 2, 5, 9, 11, 12}) materials[id] = id * 3;
  // Each book's offer can be traded once, and its first step unlocked.
  player->money = std::max(player->money, 50000);
  for (const auto& [key, book] : player->bookMap) {
    book->level = std::max(book->level, 20);
    book->unlockPoint = std::max(book->unlockPoint, 100);
    if (!book->currentUnlockMaterial) continue;
    for (const auto& need : book->currentUnlockMaterial->materials) {
      if (!need || need->materialId < 0) continue;
      if (materials.size() <= static_cast<std::size_t>(need->materialId)) materials.resize(need->materialId + 1);
      materials[need->materialId] = std::max(materials[need->materialId], need->amount);
    }
  }
  auto& items = player->battleItems.edit();
  if (items.size() < 5) items.resize(5);
  for (int id = 0; id < 5; ++id) items[id] = static_cast<std::uint8_t>(id + 1);
  game.server->accounts.save(player->uid, player);
  const auto take = [&](const std::string& name) { shot(game, name); };
  tourTheTitle(game, take);
  tourHome(game, take);
  tourTheBooks(game, take);
  tourTheBars(game, take);
  tourABattle(game, take, "tour-" + nameOf(GetParam()) + "-");
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::Values(Screen{640, 1136}, Screen{720, 1280}, Screen{1080, 2400}),
                         [](const auto& it) { return "At" + nameOf(it.param); });

}  // namespace
}  // namespace vyx
