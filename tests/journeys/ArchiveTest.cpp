#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "platform/controls/list/List.h"
#include "platform/display/Button.h"
#include "platform/display/Display.h"
#include "platform/display/render/Painter.h"
#include "platform/host/Window.h"
#include "protocol/records/GameDef.h"
#include "scene/archive/ArchiveListScene.h"
#include "scene/archive/ItemListScene.h"
#include "server/Players.h"
#include "sorv/display/ToggleButton.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"
#include "ui/book/BookDetailDialog.h"
#include "ui/book/MaterialExchangeUI.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

std::vector<Pixel> pixelsIn(const Rect& bounds);

/// Logs in and waits for home.
void logIn(Game& game) {
  logInAtHome(game);
  game.waitFor("HomeScene/btn1");
}

TEST(Archive, KeepsThePlayersOrderAcrossARestart) {
  const World world;
  playEarlier(world, [](Game& game) {
    game.seed(savedAt(Progress::PROGRESS_MAX));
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
  // Without the materials of its offer, the trade button is grey.
  game.shot("book-detail-without-materials");
  // A socket that the offer leaves unused stays dark inside its ring, as the shelf around it, and is no pale box.
  Display::setPaintsFrames(true);
  Display::setSkipUnchangedFrames(false);
  game.step(2);
  int unused = 0;
  for (int slot = 0; slot < 3; ++slot) {
    const std::string socket = "requestMaterial" + std::to_string(slot);
    if (shown::at(socket + "/empty").empty()) continue;
    ++unused;
    const Rect frame = game.find(socket + "/mat_goods0")->getBounds(nullptr);
    for (const Pixel pixel : pixelsIn(Rect(frame.x + 8, frame.y + 36, 8, 16))) {
      const std::uint32_t argb = pixel.toArgb();
      ASSERT_LT(std::max({argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF}), 0x90U) << socket;
    }
  }
  EXPECT_GT(unused, 0);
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

/// The back buffer's pixels under a stage area, as the last frame left them.
std::vector<Pixel> pixelsIn(const Rect& bounds) {
  const double scale = Display::contentScaleFactor();
  const Rect stage = Window::stageArea();
  const Rect area(std::floor(stage.x + bounds.x * scale), std::floor(stage.y + bounds.y * scale),
                  std::ceil(bounds.width * scale), std::ceil(bounds.height * scale));
  const auto bitmap = Display::painter().readBackBuffer(area);
  return {bitmap->pixels().begin(), bitmap->pixels().end()};
}

// A tile at rest is drawn from its slot in the grid's shared sheet, and one held down as it is. The screen never keeps
// a look that the tile has left: a held tile shows its press, steady once its face stands still, and a released one
// shows exactly its resting picture again.
TEST(Archive, AHeldTileShowsItsPressAndNothingStale) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  logInAtHome(game);
  game.tap("HomeScene/btn1");
  const Ref<DisplayObject> book = game.waitFor("ArchiveListScene/list/book");
  const DisplayObject& face = *book.as<DisplayObjectContainer>()->getChildAt(0);
  // Every frame is drawn, and shows whatever differs from the last.
  Display::setPaintsFrames(true);
  Display::setSkipUnchangedFrames(false);
  game.step(2);
  // The tile and more than a press adds to its book.
  const Rect around = book->getBounds(nullptr).inflated(12, 12);
  const std::vector<Pixel> resting = pixelsIn(around);

  game.press(shown::reach(*book).value());
  std::vector<Matrix> faces;
  std::vector<std::vector<Pixel>> frames;
  for (int frame = 0; frame < 30; ++frame) {
    game.step();
    faces.push_back(face.transformationMatrix());
    frames.push_back(pixelsIn(around));
  }
  // From the first frame in which the face stands still on, every frame shows the held tile alike.
  const auto still = std::ranges::find(faces, faces.back()) - faces.begin();
  ASSERT_LT(still + 2, std::ssize(faces)) << "the press never settled";
  EXPECT_FALSE(frames.back() == resting) << "the held tile shows its resting picture";
  for (auto frame = still; frame < std::ssize(frames); ++frame) {
    EXPECT_TRUE(frames[frame] == frames.back()) << "frame " << frame << " of the held tile differs from the last";
  }

  // Away from the tile the press ends without a tap.
  const Point away = shown::reach(*book).value() + Point(200, 0);
  game.moveTo(away);
  game.lift(away);
  game.wait(0.5);
  game.step(2);
  EXPECT_TRUE(pixelsIn(around) == resting) << "a released tile keeps its pressed picture";
  EXPECT_FALSE(game.find("BookDetailDialog"));
  Display::setSkipUnchangedFrames(true);
  Display::setPaintsFrames(false);
}

// A grid that a finger scrolls brings rows in as it goes, each filled anew in a recycled tile and pictured in the
// sheet. Where it comes to rest, it shows what a grid opened afresh at that place shows: no strip left behind, no tile
// of an earlier book.
TEST(Archive, AScrolledGridShowsWhatOneOpenedThereShows) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  auto defs = game.server->staticArea.masterData().record<GameDef>()->bookMap.values();
  // The enemies are books too, but no player holds them.
  std::erase_if(defs, [](const auto& def) { return def->organizeDisabled; });
  std::ranges::sort(defs, {}, [](const auto& def) { return def->id; });
  for (int i = player->bookMap.size(); i < 96; ++i)
    server::giveBook(*game.server, *player, *defs[i % defs.size()])->level = 1 + i;
  game.server->accounts.save(player->uid, player);
  logInAtHome(game);
  Display::setPaintsFrames(true);
  const auto open = [&game] {
    game.tap("HomeScene/btn1");
    const auto list = game.waitFor("ArchiveListScene/list").as<List>();
    game.wait(1);
    return list;
  };
  const auto list = open();
  const Rect area = list->getBounds(nullptr);
  // Down by three views' worth of rows and back up by one, so that rows enter at both edges.
  Point finger = area.center() + Point(0, area.height / 3);
  game.press(finger);
  for (int frame = 0; frame < 80; ++frame) game.moveTo(finger = finger - Point(0, 8));
  for (int frame = 0; frame < 30; ++frame) game.moveTo(finger = finger + Point(0, 8));
  game.lift(finger);
  game.wait(2);
  const double position = list->verticalScrollPosition();
  ASSERT_GT(position, area.height / 3);
  const std::vector<Pixel> scrolled = pixelsIn(area);
  game.shot("archive-scrolled");

  game.tap("ArchiveListScene/btn_back");
  game.waitUntilGone("ArchiveListScene");
  const auto fresh = open();
  fresh->setVerticalScrollPosition(position);
  game.wait(1);
  EXPECT_TRUE(pixelsIn(area) == scrolled) << "the scrolled grid differs from one opened at its place";
  Display::setPaintsFrames(false);
}

// After a trade the job's rank points fill a gauge. A touch completes it at once; a touch while the rank panel or the
// next offer comes in does nothing; only the touch that the closing words ask for ends the presentation.
TEST(Archive, ATouchCompletesTheRankGaugeOfATradeAndNothingMore) {
  using Exchange = MaterialExchangeUI;
  constexpr Point ANYWHERE(320, 600);
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  player->materialItems = IntList(std::vector<std::int32_t>(40, 9));
  game.server->accounts.save(player->uid, player);
  logInAtHome(game);
  game.tap("HomeScene/btn1");
  game.tap("ArchiveListScene/list/book");
  game.tap("BookDetailDialog/btn_use");
  game.tap("MessageDialog/btn0");
  game.waitFor("MaterialExchangeUI/skit");
  game.tap(ANYWHERE);
  const auto exchange = Engine::getSceneFromStack<Exchange>();
  game.waitUntil("the rank panel", [&exchange] { return exchange->phase() == Exchange::PHASE_RANK_POINT; });
  game.tap(ANYWHERE);
  game.wait(0.3);
  // In place, and still filling: the gauge takes a second.
  EXPECT_EQ(exchange->phase(), Exchange::PHASE_RANK_POINT);
  game.tap(ANYWHERE);
  EXPECT_EQ(exchange->phase(), Exchange::PHASE_NEXT_GOODS);
  game.tap(ANYWHERE);
  game.wait(0.5);
  EXPECT_EQ(exchange->phase(), Exchange::PHASE_WAIT_CLOSE);
  ASSERT_TRUE(game.find("MaterialExchangeUI/closeText"));
  game.tap(ANYWHERE);
  game.waitUntilGone("MaterialExchangeUI");
  // The story tab tells the book's own story.
  game.tap("BookDetailDialog/tab_info");
  const auto detail = Engine::getSceneFromStack<BookDetailDialog>();
  const Ref<BookData> book = UserDataWrapper::wrapper().getBook(detail->shownKey());
  game.waitForText(GameSetting::getBook(book->bookId)->comment);
  game.shot("book-story");
}

// The lock of a book follows the server's answer to a tap; a book that the server locked shows locked, and cannot be
// unlocked by the player.
// A tile of a book that can trade now shows its notice, and a locked one its lock; neither hides the icon's rarity
// stars at its top right, nor its level at its foot.
TEST(Archive, ATilesMarksLeaveItsStarsAndLevelInSight) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  player->materialItems = IntList(std::vector<std::int32_t>(32, 99));
  for (const auto& [key, book] : player->bookMap) book->favorite = BookData::FAVORITE_ON;
  game.server->accounts.save(player->uid, player);
  logInAtHome(game);
  game.tap("HomeScene/btn1");
  const Ref<DisplayObject> notice = game.waitFor("ArchiveListScene/list/info_icon");
  const Ref<DisplayObject> book = game.find("ArchiveListScene/list/book");
  const Ref<DisplayObject> level = game.find("ArchiveListScene/list/level_num");
  const Ref<DisplayObject> lock = game.find("ArchiveListScene/list/lock");
  ASSERT_TRUE(book && level && lock);
  const Rect icon = book->getBounds(nullptr);
  const Rect rarity{icon.x + icon.width * 61 / 120, icon.y, icon.width * 59 / 120, icon.height * 24 / 120};
  for (const Ref<DisplayObject>& mark : {notice, lock}) {
    ASSERT_TRUE(mark->visible()) << mark->name();
    const Rect bounds = mark->getBounds(nullptr);
    EXPECT_TRUE(bounds.intersection(rarity).isEmpty()) << mark->name();
    EXPECT_TRUE(bounds.intersection(level->getBounds(nullptr)).isEmpty()) << mark->name();
  }
}

TEST(Archive, TheLockFollowsTheServerAndALockOfTheServerStays) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  logInAtHome(game);
  game.tap("HomeScene/btn1");
  game.tap("ArchiveListScene/list/book");
  const auto lock = game.waitFor("BookDetailDialog/btn_toggle_lock").as<ToggleButton>();
  const auto detail = Engine::getSceneFromStack<BookDetailDialog>();
  const std::int32_t key = detail->shownKey();
  EXPECT_FALSE(lock->isSelected());
  game.tap("BookDetailDialog/btn_toggle_lock");
  game.waitUntil("the lock's answer",
                 [key] { return UserDataWrapper::wrapper().getBook(key)->favorite == BookData::FAVORITE_ON; });
  EXPECT_TRUE(lock->isSelected());
  EXPECT_EQ(game.account()->bookMap.get(key)->favorite, BookData::FAVORITE_ON);

  // The next book, locked by the server.
  const auto& books = Engine::getSceneFromStack<ArchiveListScene>()->sortedBooks();
  const auto at = std::ranges::find(books, key, &BookData::uniqueKey) - books.begin();
  books[(at + 1) % books.size()]->favorite = BookData::FAVORITE_FORCE;
  const auto turn = [&game](std::string_view arrow) {
    game.tap(arrow);
    game.waitUntil("the page change", [] { return !Engine::isLoadingShown(); });
  };
  turn("BookDetailDialog/btn_arrowRight");
  EXPECT_TRUE(lock->isSelected());
  EXPECT_FALSE(lock->isEnabled());
  turn("BookDetailDialog/btn_arrowLeft");
  EXPECT_TRUE(lock->isSelected());
  EXPECT_TRUE(lock->isEnabled());
  // After two page changes the arrows still sway.
  const auto arrow = game.waitFor("BookDetailDialog/btn_arrowLeft");
  const double x = arrow->x();
  game.wait(0.3);
  EXPECT_NE(arrow->x(), x);
}

// A level-cap step unlocked from the archive's detail: its result tells the cap before and after, and the list's count
// of unlocked steps rises by one, as it does for an ability.
TEST(Archive, ALevelCapUnlockShowsTheCapBeforeAndAfter) {
  constexpr Point ANYWHERE(320, 600);
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  player->money = 5000;
  for (const auto& [key, book] : player->bookMap) {
    book->level = 20;
    book->unlockPoint = 50;
  }
  game.server->accounts.save(player->uid, player);
  logInAtHome(game);
  game.tap("HomeScene/btn1");
  game.tap("ArchiveListScene/list/book");
  game.tap("BookDetailDialog/btn_unlocklist");
  const auto count = game.waitFor("UnlockDialog/number").as<ColorTextField>();
  const std::string before = count->text();
  const auto detail = Engine::getSceneFromStack<BookDetailDialog>();
  const Ref<BookData> book = UserDataWrapper::wrapper().getBook(detail->shownKey());
  const std::int32_t cap = book->levelCap;

  game.tap("UnlockDialog/btn_possible/toggle_btn");
  game.tapText("Level cap");
  game.tap("UnlockConfirmDialog/btn_unlock");
  game.waitFor("UnlockResultUI/skit");
  game.tap(ANYWHERE);
  game.waitFor("UnlockResultUI/dialog/modify");
  const auto text = [&game](std::string_view name) {
    return game.find("UnlockResultUI/dialog/modify/" + std::string(name)).as<ColorTextField>()->text();
  };
  EXPECT_EQ(text("before"), "Lv 20/" + std::to_string(cap));
  EXPECT_EQ(text("after"), "Lv 20/");
  EXPECT_EQ(text("modifiedNum"), std::to_string(book->levelCap));
  EXPECT_GT(book->levelCap, cap);
  game.shot("unlock-result-level-cap");
  // The list changes only once the result has gone.
  EXPECT_EQ(count->text(), before);
  game.tap(ANYWHERE);
  game.waitUntilGone("UnlockResultUI");
  EXPECT_EQ(count->text(), std::to_string(std::stoi(before) + 1));
  EXPECT_EQ(game.account()->bookMap.get(book->uniqueKey)->levelCap, book->levelCap);

  // Opened again, the list counts the level-cap step among the unlocked ones.
  game.tap("UnlockDialog/btn_back");
  game.waitUntilGone("UnlockDialog");
  game.tap("BookDetailDialog/btn_unlocklist");
  EXPECT_EQ(game.waitFor("UnlockDialog/number").as<ColorTextField>()->text(), std::to_string(std::stoi(before) + 1));
}

TEST(Items, ShowsOneKindAtATime) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  // Materials count from id 1; a count under an id that the master data lacks, of any kind, makes no tile.
  player->materialItems = IntList({7, 3, 0, 5});
  player->triggerItems = ByteList({0, 2, 0, 1});
  std::vector<std::uint8_t> battle(100, 0);
  battle.back() = 1;
  player->battleItems = ByteList(battle);
  game.server->accounts.save(player->uid, player);
  logIn(game);
  game.tap("HomeScene/btn4");
  game.waitFor("ItemListScene/list");
  const auto items = Engine::getSceneFromStack<ItemListScene>();
  EXPECT_EQ(items->numShown(), 2);
  game.shot("item-list");
  game.tap("ItemListScene/btn_tab2/toggle_btn");
  EXPECT_EQ(items->numShown(), 1);
  EXPECT_EQ(items->entries().back().id, 1001);
  game.tap("ItemListScene/btn_tab1/toggle_btn");
  EXPECT_EQ(items->numShown(), 0);
  game.tap("ItemListScene/btn_back");
  game.waitUntilGone("ItemListScene");
}

}  // namespace
}  // namespace vyx
