#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "platform/controls/list/List.h"
#include "scene/archive/ArchiveListScene.h"
#include "scene/archive/ItemListScene.h"
#include "server/Players.h"
#include "support/app/Game.h"
#include "ui/book/BookDetailDialog.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

/// Logs in and waits for home.
void logIn(Game& game) {
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  closeTheWelcome(game);
  game.waitFor("HomeScene/btn1");
}

/// An account of a player who has finished the tutorial, for this device.
void seedAccount(Game& game) {
  const std::string deviceId = server::Accounts::newDeviceId();
  game.server.rewrite("uiid", [deviceId](server::Answer& answer) { answer.value = deviceId; });
  const auto player = server::loadPlayer(*game.server, game.server->accounts.findOrCreate(deviceId));
  player->noticeFlagData->tutorialProgress = Progress::PROGRESS_MAX;
  player->doneFirstLogin = true;
  player->playerName = "Robin";
  server::giveStarterDecks(*game.server, *player);
  game.server->accounts.save(player->uid, player);
}

TEST(Archive, KeepsThePlayersOrderAcrossARestart) {
  const World world;
  playEarlier(world, [](Game& game) {
    seedAccount(game);
    logIn(game);
    game.tap("HomeScene/btn1");
    game.waitFor("ArchiveListScene/list");
    game.shot("archive-list");
    game.tap("ArchiveListScene/btn_sort");
    game.tap("BookSortDialog/btn_name/toggle_btn");
    game.tap("BookSortDialog/order");
    game.tap("BookSortDialog/toggle_brave");
    game.tap("BookSortDialog/toggle_love");
    game.shot("book-sort");
    game.tap("BookSortDialog/btn_ok");
    game.waitUntilGone("BookSortDialog");
    // The mage's and the rogue's books, by name from the end.
    EXPECT_EQ(Engine::getSceneFromStack<ArchiveListScene>()->sortedBooks().size(), 6U);
  });
  Game game{world};
  logIn(game);
  EXPECT_FALSE(DataStorage::getLocalData()->isBookSortDescending());
  EXPECT_EQ(DataStorage::getLocalData()->getBookSortCategory(), BookSortUtil::SORTTYPE_NAME);
  game.tap("HomeScene/btn1");
  game.waitFor("ArchiveListScene/list");
  const auto& books = Engine::getSceneFromStack<ArchiveListScene>()->sortedBooks();
  ASSERT_EQ(books.size(), 6U);
  const auto nameOf = [](const Ref<BookData>& book) { return GameSetting::getBook(book->bookId)->name; };
  EXPECT_GT(nameOf(books.front()), nameOf(books.back()));

  // A tap opens the detail, which pages through the books as they are listed.
  game.tap("ArchiveListScene/list/book");
  game.waitFor("BookDetailDialog/btn_arrowRight");
  const auto detail = Engine::getSceneFromStack<BookDetailDialog>();
  const std::int32_t first = detail->shownKey();
  const auto at = std::ranges::find(books, first, &BookData::uniqueKey) - books.begin();
  game.tap("BookDetailDialog/btn_arrowRight");
  game.waitFor("BookDetailDialog/btn_back");
  EXPECT_EQ(detail->shownKey(), books[(at + 1) % books.size()]->uniqueKey);
  game.tap("BookDetailDialog/btn_arrowLeft");
  game.waitFor("BookDetailDialog/btn_back");
  EXPECT_EQ(detail->shownKey(), first);
  game.tap("BookDetailDialog/btn_back");
  game.waitUntilGone("BookDetailDialog");
  game.tap("ArchiveListScene/btn_back");
  game.waitUntilGone("ArchiveListScene");
}

TEST(Items, ShowsOneKindAtATime) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  player->materialItems = IntList({0, 3, 0, 5});
  player->triggerItems = ByteList({0, 0, 0, 2});
  game.server->accounts.save(player->uid, player);
  logIn(game);
  game.tap("HomeScene/btn4");
  game.waitFor("ItemListScene/list");
  const auto items = Engine::getSceneFromStack<ItemListScene>();
  EXPECT_EQ(items->numShown(), 2);
  game.shot("item-list");
  game.tap("ItemListScene/btn_tab2/toggle_btn");
  EXPECT_EQ(items->numShown(), 1);
  EXPECT_EQ(items->entries().back().id, 1003);
  game.tap("ItemListScene/btn_tab1/toggle_btn");
  EXPECT_EQ(items->numShown(), 0);
  game.tap("ItemListScene/btn_back");
  game.waitUntilGone("ItemListScene");
}

}  // namespace
}  // namespace vyx
