#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "journeys/SoloBattle.h"
#include "platform/controls/dnd/DragDropManager.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/display/Image.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/GameDef.h"
#include "protocol/records/QuestRecords.h"
#include "scene/formation/FormationScene.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/model/PlayerModel.h"
#include "server/Players.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"
#include "ui/Navigator.h"
#include "ui/book/BookDetailDialog.h"
#include "ui/book/BookSortDialog.h"
#include "ui/menu/GuideCalloutUI.h"
#include "ui/menu/ResidentMenuUI.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

// The starter decks: keys 1 to 3 are the knight's books, 4 to 6 the healer's, 7 to 9 the mage's, 10 to 12 the rogue's.
constexpr std::int32_t HEALER_BOOK = 4;

/// Logs in and opens the deck editor by home's deck button.
void openEditor(Game& game) {
  logInAtHome(game);
  game.tap("HomeScene/btn0");
  game.waitFor("FormationScene/sel0");
}

/// Turns the guide's pages to its end; gives the texts of the pages read.
std::vector<std::string> readTheGuide(Game& game) {
  settle(game);
  std::vector<std::string> pages;
  for (int page = 0; page < 10 && game.find("GuideDialog/bg"); ++page) {
    if (const auto message = game.find("GuideDialog/message").as<ColorTextField>()) pages.push_back(message->text());
    game.tap(Point(320, 1090));
    settle(game);
  }
  return pages;
}

FormationScene& editor(Game& /*game*/) {
  return *Engine::getSceneFromStack<FormationScene>();
}

/// Presses on one element, moves onto another in steps, and lets go there; `hover` runs while the finger rests.
void dragOnto(Game& game, std::string_view from, std::string_view to, const std::function<void()>& hover = {}) {
  const Point start = shown::reach(*game.waitFor(from)).value();
  const Point end = shown::reach(*game.waitFor(to)).value();
  game.press(start);
  game.glide(start, end);
  if (hover) hover();
  game.lift(end);
  game.step(2);
}

/// The inventory entry that shows the book.
std::string entryOf(Game& /*game*/, std::int32_t key) {
  // The order is descending by level, then rarity, job and name: every starter book is at level 1 and rarity 0.
  std::vector<std::int32_t> keys;
  for (const auto& [each, book] : UserDataWrapper::wrapper().getBooks()) keys.push_back(each);
  std::vector<Ref<BookData>> books;
  for (std::int32_t each : keys) books.push_back(UserDataWrapper::wrapper().getBook(each));
  BookSortUtil::processSort(books, true, BookSortUtil::FILTER_ALL, BookSortUtil::SORTTYPE_LEVEL);
  for (std::size_t i = 0; i < books.size(); ++i) {
    if (books[i]->uniqueKey == key) return "FormationScene/sel" + std::to_string(i);
  }
  return {};
}

TEST(Deck, IsBuiltByDragAndDropAndSavedOnTheWayOut) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  openEditor(game);
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(1, 2, 3, -1, -1, -1, -1));
  game.shot("deck-editor");

  // A healer's book does not fit the knight's main slots: they darken while it is dragged, and take no drop.
  dragOnto(game, entryOf(game, HEALER_BOOK), "FormationScene/main0", [&game] {
    for (const char* slot : {"main0", "main1", "main2"}) EXPECT_TRUE(game.find(std::string(slot) + "/filter"));
  });
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(1, 2, 3, -1, -1, -1, -1));

  dragOnto(game, entryOf(game, HEALER_BOOK), "FormationScene/sub0");
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(1, 2, 3, HEALER_BOOK, -1, -1, -1));

  // The main book over the inventory previews the deck without it.
  const auto shownLevel = [&game] { return editor(game).shownStatus()[1]; };
  const std::int32_t allThree = shownLevel();
  dragOnto(game, "FormationScene/main0", "FormationScene/selection", [&] { EXPECT_LT(shownLevel(), allThree); });
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(-1, 2, 3, HEALER_BOOK, -1, -1, -1));

  // A main book dropped on a sub book of another job sends that book back and leaves the main slot empty.
  dragOnto(game, "FormationScene/main1", "FormationScene/sub0");
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(-1, -1, 3, 2, -1, -1, -1));
  EXPECT_TRUE(editor(game).isEditableMyBook(HEALER_BOOK));
  game.shot("deck-edited");

  game.tap("FormationScene/btn_close");
  game.waitFor("MessageDialog/btn2");
  game.tap("MessageDialog/btn0");
  game.waitFor("HomeScene");
  EXPECT_EQ(game.account()->jobDecks[0]->bookKeys, IntList({-1, -1, 3, 2, -1, -1, -1}));
  EXPECT_EQ(game.account()->jobDecks[0]->deckIconKey, 3);

  // A quest is played with the deck as it was saved.
  closeTheWelcome(game);
  const Ref<QuestMatchingResult> quest = game.server->battles.open(UserDataWrapper::data()->uid, 1);
  const Ref<QuestScene> scene = enterBattle(game, quest);
  const auto& mine = *scene->getMyPlayerModel()->getPlayerInfo();
  EXPECT_EQ(mine.leaderBookId, game.account()->bookMap.get(3)->bookId);
  EXPECT_TRUE(mine.skillBookIds.contains(game.account()->bookMap.get(3)->bookId));
  EXPECT_FALSE(mine.skillBookIds.contains(game.account()->bookMap.get(1)->bookId));
  game.shot("quest-with-deck");
}

TEST(Deck, ABookDroppedIntoAnEmptiedMainSlotShowsItsCard) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  openEditor(game);
  game.waitFor("FormationScene/main0/card");
  game.waitFor("FormationScene/main1/card");

  // Each card was drawn for this job already, so it comes back at once, while the emptied slot is still hidden.
  dragOnto(game, "FormationScene/main0", "FormationScene/sub0");
  EXPECT_FALSE(game.find("FormationScene/main0/card"));
  dragOnto(game, "FormationScene/sub0", "FormationScene/main0");
  dragOnto(game, "FormationScene/main1", "FormationScene/selection");
  dragOnto(game, entryOf(game, 2), "FormationScene/main1");
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(1, 2, 3, -1, -1, -1, -1));
  game.wait(0.5);
  EXPECT_TRUE(game.find("FormationScene/main0/card"));
  EXPECT_TRUE(game.find("FormationScene/main1/card"));
}

TEST(Deck, AnEditedDeckAsksOnTheWayOutWithThreeButtons) {
  using Requests = VyxServletConstants;
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const IntList starter({1, 2, 3, 0, 0, 0, 0});
  const auto askOnTheWayOut = [&game](int button) {
    game.tap("FormationScene/btn_close");
    game.waitFor("MessageDialog/btn2");
    game.tap("MessageDialog/btn" + std::to_string(button));
  };
  openEditor(game);
  dragOnto(game, "FormationScene/main2", "FormationScene/sub3");
  const FormationScene::Keys edited = editor(game).createTempDeckList();

  // Cancel stays with the edits.
  askOnTheWayOut(2);
  game.waitUntilGone("MessageDialog");
  EXPECT_EQ(editor(game).createTempDeckList(), edited);
  EXPECT_EQ(game.server.count(Requests::GENERAL_FINISH_EDIT_DECK), 0);

  // No leaves the deck as it was.
  askOnTheWayOut(1);
  game.waitFor("HomeScene");
  EXPECT_EQ(game.server.count(Requests::GENERAL_SAVE_DECK), 0);
  EXPECT_EQ(game.server.count(Requests::GENERAL_FINISH_EDIT_DECK), 1);
  EXPECT_EQ(game.account()->jobDecks[0]->bookKeys, starter);

  // Yes saves, then leaves.
  closeTheWelcome(game);
  game.tap("HomeScene/btn0");
  game.waitFor("FormationScene/sel0");
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(1, 2, 3, -1, -1, -1, -1));
  dragOnto(game, "FormationScene/main2", "FormationScene/sub3");
  askOnTheWayOut(0);
  game.waitFor("HomeScene");
  EXPECT_EQ(game.server.count(Requests::GENERAL_SAVE_DECK), 1);
  EXPECT_EQ(game.server.count(Requests::GENERAL_FINISH_EDIT_DECK), 2);
  EXPECT_EQ(game.account()->jobDecks[0]->bookKeys, IntList({1, 2, -1, -1, -1, -1, 3}));
}

// Where the books stand is the deck: moves and swaps that keep the same books are saved by the button that reads
// "Yes", as by a job tab's first button, and the deck comes back so in the editor and after a restart.
TEST(Deck, MovesAndSwapsWithinItAreSavedByYesAndOutlastARestart) {
  const World world;
  const IntList movedBeforeTheTab({3, -1, -1, 1, -1, HEALER_BOOK, 2});
  playEarlier(world, [&movedBeforeTheTab](Game& game) {
    game.seed(savedAt(Progress::PROGRESS_MAX));
    openEditor(game);
    struct Move {
      const char* from;
      const char* to;
      IntList saved;
    };
    // Each starts from the deck that the one before saved.
    const Move moves[] = {
        {nullptr, "sub0", IntList({1, 2, 3, HEALER_BOOK, -1, -1, -1})},
        {"sub0", "sub2", IntList({1, 2, 3, -1, -1, HEALER_BOOK, -1})},
        {"main0", "main1", IntList({2, 1, 3, -1, -1, HEALER_BOOK, -1})},
        {"main2", "sub3", IntList({2, 1, -1, -1, -1, HEALER_BOOK, 3})},
        {"sub3", "main0", IntList({3, 1, -1, -1, -1, HEALER_BOOK, 2})},
    };
    for (const Move& move : moves) {
      SCOPED_TRACE(move.from ? move.from : "the inventory");
      dragOnto(game, move.from ? "FormationScene/" + std::string(move.from) : entryOf(game, HEALER_BOOK),
               "FormationScene/" + std::string(move.to));
      game.tap("FormationScene/btn_close");
      game.waitFor("MessageDialog/btn2");
      game.tapText(GameSetting::getUIText("%dialog.button.yes"));
      game.waitFor("HomeScene");
      EXPECT_EQ(game.account()->jobDecks[0]->bookKeys, move.saved);
      EXPECT_EQ(game.account()->jobDecks[0]->deckIconKey, move.saved[0]);
      // The first deck of the player's own clears a mission, whose pages go on at a touch.
      for (int touch = 0; touch < 20 && game.find("MissionClearUI"); ++touch) {
        settle(game);
        game.tap(Point(320, 600));
      }
      closeTheWelcome(game);
      game.tap("HomeScene/btn0");
      game.waitFor("FormationScene/sel0");
      EXPECT_TRUE(std::ranges::equal(editor(game).createTempDeckList(), move.saved));
    }

    // A job tab's first button saves a move too, then shows the other job's deck.
    dragOnto(game, "FormationScene/main1", "FormationScene/sub0");
    game.tap("FormationScene/btn_1");
    game.waitFor("MessageDialog/btn1");
    game.tapText(GameSetting::getUIText("%dialog.button.decide"));
    game.waitUntil("the healer's deck", [&game] { return editor(game).createTempDeckList()[0] == 4; });
    EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(4, 5, 6, -1, -1, -1, -1));
    EXPECT_EQ(game.account()->jobDecks[0]->bookKeys, movedBeforeTheTab);
    EXPECT_EQ(game.account()->jobDecks[0]->deckIconKey, 3);
  });

  Game game{world};
  logInAtHome(game);
  EXPECT_EQ(UserDataWrapper::wrapper().getJobDeck(0)->bookKeys, movedBeforeTheTab);
  game.tap("HomeScene/btn0");
  game.waitFor("FormationScene/sel0");
  game.tap("FormationScene/btn_0");
  game.waitUntil("the knight's deck", [&game] { return editor(game).createTempDeckList()[3] == 1; });
  EXPECT_TRUE(std::ranges::equal(editor(game).createTempDeckList(), movedBeforeTheTab));
}

// The tabs, the place of a deck and its job are one: a deck that names a job beyond the four is taken for its place.
TEST(Deck, OfAJobBeyondTheFourIsTheDeckOfItsPlace) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  player->jobDecks[0]->job = 40;
  game.server->accounts.save(player->uid, player);
  openEditor(game);
  EXPECT_EQ(editor(game).getCurrentDeckJob(), 0);
  // The knight's books fit its main slots.
  EXPECT_TRUE(editor(game).isMatchDeckJob(1));
  game.tap("FormationScene/btn_1");
  game.tap("FormationScene/btn_0");
  settle(game);
  EXPECT_EQ(editor(game).getCurrentDeckJob(), 0);
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(1, 2, 3, -1, -1, -1, -1));
}

// The model keeps no deck for the job, so it cannot take the new one: the error dialog, and nothing is sent.
TEST(Deck, OfAJobThatThePlayersRecordLacksEndsInTheErrorDialog) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  player->jobDecks.edit().resize(1);
  game.server->accounts.save(player->uid, player);
  openEditor(game);
  game.tap("FormationScene/btn_1");
  settle(game);
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(-1, -1, -1, -1, -1, -1, -1));
  // A deck without a main book takes its first book as the base of the panel, so no arrow shows; the next one rises.
  dragOnto(game, entryOf(game, HEALER_BOOK), "FormationScene/main0");
  EXPECT_FALSE(game.find("FormationScene/statusArrow0"));
  dragOnto(game, entryOf(game, HEALER_BOOK + 1), "FormationScene/main1");
  EXPECT_TRUE(game.find("FormationScene/statusArrow0"));
  EXPECT_FALSE(game.find("FormationScene/deckArrow"));
  const auto old = Engine::getSceneFromStack<FormationScene>();
  game.tap("FormationScene/btn_close");
  game.waitFor("MessageDialog/btn2");
  game.tap("MessageDialog/btn0");
  game.waitForText("could not be read");
  game.tap("MessageDialog/btn0");
  game.waitUntil("the editor's end", [&old] { return old->isDisposed(); });
  game.waitFor("TitleScene");
  EXPECT_EQ(game.server.count(VyxServletConstants::GENERAL_SAVE_DECK), 0);
}

/// The text of an element of the editor.
std::string textOf(Game& game, std::string_view path) {
  return game.waitFor(path).as<ColorTextField>()->text();
}

TEST(Deck, PagesOfTheInventorySlideInAndComeToRestWhereTheFirstStood) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  for (const auto& def : game.server->staticArea.masterData().record<GameDef>()->bookMap.values()) {
    if (!def->organizeDisabled) server::giveBook(*game.server, *player, *def);
  }
  game.server->accounts.save(player->uid, player);
  openEditor(game);
  ASSERT_GT(UserDataWrapper::wrapper().getBooks().size(), 30U);
  const auto area = game.waitFor("FormationScene/selection");
  const double x = area->x();
  for (const auto& [arrow, page] : {std::pair("btn_arrowR", "2"), {"btn_arrowR", "3"}, {"btn_arrowL", "2"}}) {
    SCOPED_TRACE(page);
    game.tap("FormationScene/" + std::string(arrow));
    settle(game);
    EXPECT_EQ(textOf(game, "FormationScene/pageSprite/number"), page);
    EXPECT_DOUBLE_EQ(area->x(), x);
    EXPECT_DOUBLE_EQ(area->alpha(), 1);
  }
  game.shot("deck-third-page");
}

// Seen in play: a star of the sky behind the page count stood just after its last figure and read as a dot of "1/1".
TEST(Deck, BetweenThePageCountAndTheBookCountLiesOnlyTheirGround) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  openEditor(game);
  settle(game);
  const auto denom = game.find("FormationScene/pageSprite/denom").as<TextField>();
  ASSERT_TRUE(denom);
  const Rect box = denom->getBounds(nullptr);
  const double from = box.x + denom->textBounds().right() + 2;
  const double to = game.find("FormationScene/bookNumSprite")->getBounds(nullptr).x - 2;
  ASSERT_GT(to - from, 40);
  const Ref<Bitmap> screen = game.screen();
  const double scale = Display::contentScaleFactor();
  const auto pixel = [&](double x, double y) {
    return screen->getPixel32(static_cast<int>(x * scale), static_cast<int>(y * scale)) & 0xFFFFFF;
  };
  for (double y = box.y + 4; y < box.bottom() - 4; ++y) {
    for (double x = from; x < to; ++x) {
      ASSERT_THAT(pixel(x, y), isColor(pixel(from, y), 12)) << "at " << x << ", " << y;
    }
  }
}

// Seen in play: the deck level's arrow stood larger than the others and against the heart beside it, and the last
// arrow touched the panel's edge. The strongest main book leaves, so that every figure falls and all five arrows show.
TEST(Deck, TheTotalsArrowsShareOneSizeAndStandApartInsideTheirPanel) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  player->bookMap.get(1)->level = 9;
  game.server->accounts.save(player->uid, player);
  openEditor(game);
  settle(game);
  dragOnto(game, "FormationScene/main0", "FormationScene/selection");
  settle(game);
  game.shot("deck-totals-arrows");
  std::vector<Ref<DisplayObject>> arrows{game.find("FormationScene/deckArrow")};
  for (int i = 0; i < 4; ++i) arrows.push_back(game.find("FormationScene/statusArrow" + std::to_string(i)));
  const Rect panel = game.find("FormationScene/statusPanel")->getBounds(nullptr);
  constexpr double ROOM = 4;
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    ASSERT_TRUE(arrows[i] && arrows[i]->visible()) << i;
    const Rect arrow = arrows[i]->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(arrow.width, arrows.back()->getBounds(nullptr).width) << i;
    EXPECT_LE(arrow.right() + ROOM, panel.right()) << i;
    if (i + 1 == arrows.size()) continue;
    // The next cell's mark is the first child of its cell.
    const Rect mark = arrows[i + 1]->parent()->getChildAt(0)->getBounds(nullptr);
    EXPECT_LE(arrow.right() + ROOM, mark.x) << i;
  }
}

// A quick pull on a book that is already dragged turns the page: its entry is gone, so the drag ends there and no
// slot takes anything.
TEST(Deck, ABookPulledSoQuicklyThatThePageTurnsGoesNowhere) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  for (const auto& def : game.server->staticArea.masterData().record<GameDef>()->bookMap.values()) {
    if (def->job == 0 && !def->organizeDisabled) server::giveBook(*game.server, *player, *def);
  }
  game.server->accounts.save(player->uid, player);
  openEditor(game);
  ASSERT_GT(UserDataWrapper::wrapper().getBooks().size(), 15U);
  const auto& first = game.waitFor("FormationScene/sel0/icon");
  const Point start = shown::reach(*first).value();
  const Point end = shown::reach(*game.waitFor("FormationScene/main0")).value();
  game.press(start);
  game.moveTo(start + Point(-4, 0));
  game.step();
  ASSERT_TRUE(DragDropManager::isDragging());
  game.moveTo(start + Point(-90, 0));
  game.step();
  game.wait(0.5);
  EXPECT_FALSE(DragDropManager::isDragging());
  game.glide(start, end);
  game.lift(end);
  game.step(2);
  settle(game);
  EXPECT_EQ(textOf(game, "FormationScene/pageSprite/number"), "2");
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(1, 2, 3, -1, -1, -1, -1));
  EXPECT_FALSE(editor(game).isEditableMyBook(1));
}

TEST(Deck, SortsItsInventoryForItsOwnVisitAndStoresNothing) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  openEditor(game);
  const std::int32_t storedSort = DataStorage::getLocalData()->bookSortConfig;
  const std::int32_t storedFilter = DataStorage::getLocalData()->bookFilterBit;
  game.tap("FormationScene/btn_sort");
  game.waitFor("BookSortDialog/btn_ok");
  {
    const auto dialog = Engine::getSceneFromStack<BookSortDialog>();
    EXPECT_EQ(dialog->sortOrder(), BookSortUtil::ORDER_DESCENDING);
    EXPECT_EQ(dialog->sortFilter(), BookSortUtil::FILTER_ALL);
    EXPECT_EQ(dialog->sortCategory(), BookSortUtil::SORTTYPE_LEVEL);
  }
  // By name, the knight's books only.
  game.tap("BookSortDialog/btn_name/toggle_btn");
  for (const char* job : {"toggle_love", "toggle_logic", "toggle_strange"})
    game.tap("BookSortDialog/" + std::string(job));
  game.shot("deck-sort");
  game.tap("BookSortDialog/btn_ok");
  game.waitUntilGone("BookSortDialog");
  settle(game);
  game.shot("deck-sorted-by-name");
  EXPECT_TRUE(game.find("FormationScene/sel2/icon/name"));
  EXPECT_FALSE(game.find("FormationScene/sel2/icon/level_num"));
  EXPECT_FALSE(game.find("FormationScene/sel3/icon"));
  EXPECT_EQ(textOf(game, "FormationScene/pageSprite/denom"), "1");
  EXPECT_EQ(textOf(game, "FormationScene/bookNumSprite/number"), "12");
  // The device keeps the archive's choice only.
  EXPECT_EQ(DataStorage::getLocalData()->bookSortConfig, storedSort);
  EXPECT_EQ(DataStorage::getLocalData()->bookFilterBit, storedFilter);

  // The next visit starts again from every book by level.
  game.tap("FormationScene/btn_close");
  game.waitFor("HomeScene");
  closeTheWelcome(game);
  game.tap("HomeScene/btn0");
  game.waitFor("FormationScene/sel11/icon/level_num");
  game.tap("FormationScene/btn_sort");
  game.waitFor("BookSortDialog/btn_cancel");
  {
    const auto dialog = Engine::getSceneFromStack<BookSortDialog>();
    EXPECT_EQ(dialog->sortFilter(), BookSortUtil::FILTER_ALL);
    EXPECT_EQ(dialog->sortCategory(), BookSortUtil::SORTTYPE_LEVEL);
  }
  game.tap("BookSortDialog/btn_name/toggle_btn");
  game.tap("BookSortDialog/btn_cancel");
  game.waitUntilGone("BookSortDialog");
  EXPECT_TRUE(game.find("FormationScene/sel11/icon/level_num"));
}

/// Presses on the first point, moves over the others in turn, and lets go over the last.
void dragAlong(Game& game, const std::vector<Point>& path) {
  game.press(path.front());
  for (std::size_t next = 1; next < path.size(); ++next) game.glide(path[next - 1], path[next]);
  game.lift(path.back());
  game.step(2);
}

TEST(Deck, EveryDragEndsWithItsSoundWhereverItEnds) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  openEditor(game);
  const auto at = [&game](std::string_view path) { return shown::reach(*game.waitFor(path)).value(); };
  struct Case {
    std::vector<Point> path;
    std::vector<std::int32_t> deck;
  };
  const Point healer = at(entryOf(game, HEALER_BOOK));
  const Point main0 = at("FormationScene/main0");
  // Between the status panel and the inventory, where nothing takes a book.
  const Point nowhere(320, 745);
  const std::vector<std::int32_t> starter{1, 2, 3, -1, -1, -1, -1};
  const std::vector<Case> cases{
      // Back to its own slot, onto a slot closed to its job, onto nothing, onto the inventory, and a drop.
      {{main0, at("FormationScene/main1"), main0}, starter},
      {{healer, at("FormationScene/main1")}, starter},
      {{main0, nowhere}, starter},
      {{healer, at("FormationScene/selection")}, starter},
      {{healer, at("FormationScene/sub0")}, {1, 2, 3, HEALER_BOOK, -1, -1, -1}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const std::uint64_t sounds = SoundManager::effectPlayCount();
    dragAlong(game, cases[i].path);
    EXPECT_EQ(SoundManager::effectPlayCount(), sounds + 1);
    const FormationScene::Keys keys = editor(game).createTempDeckList();
    EXPECT_EQ(std::vector<std::int32_t>(keys.begin(), keys.end()), cases[i].deck);
  }
}

// A sub book that the main slots refuse, or that goes back to its own slot, stays as bright as it was.
TEST(Deck, ASubBookWhoseDragEndsNowhereComesBackUndimmed) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  openEditor(game);
  const auto at = [&game](std::string_view path) { return shown::reach(*game.waitFor(path)).value(); };
  dragOnto(game, entryOf(game, HEALER_BOOK), "FormationScene/sub0");
  const Ref<DisplayObject> view = game.waitFor("FormationScene/sub0/icon");
  const auto* icon = dynamic_cast<const Image*>(game.find("FormationScene/sub0/icon/book").get());
  ASSERT_TRUE(icon);
  const Point sub0 = at("FormationScene/sub0");
  // Onto a main slot that is closed to the healer, and back to its own slot by way of another.
  for (const std::vector<Point>& path : {std::vector<Point>{sub0, at("FormationScene/main1")},
                                         std::vector<Point>{sub0, at("FormationScene/sub1"), sub0}}) {
    dragAlong(game, path);
    const FormationScene::Keys keys = editor(game).createTempDeckList();
    EXPECT_EQ(keys[3], HEALER_BOOK);
    EXPECT_EQ(icon->color(), 0xFFFFFFU);
    EXPECT_EQ(view->alpha(), 1);
  }
}

TEST(Deck, WithoutAMainBookIsNeverSavedAndAJobTabAsksWithTwoButtons) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  openEditor(game);
  dragOnto(game, "FormationScene/main2", "FormationScene/sub3");
  game.tap("FormationScene/btn_1");
  game.waitFor("MessageDialog/btn1");
  EXPECT_FALSE(game.find("MessageDialog/btn2"));
  // The second button drops the edits and switches.
  game.tap("MessageDialog/btn1");
  game.waitUntilGone("MessageDialog");
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(4, 5, 6, -1, -1, -1, -1));

  for (const char* slot : {"main0", "main1", "main2"}) {
    dragOnto(game, std::string("FormationScene/") + slot, "FormationScene/selection");
  }
  game.tap("FormationScene/btn_close");
  game.waitFor("MessageDialog/btn1");
  game.shot("deck-without-main-book");
  game.tap("MessageDialog/btn0");
  game.waitFor("HomeScene");
  EXPECT_EQ(game.server.count(VyxServletConstants::GENERAL_SAVE_DECK), 0);
  EXPECT_EQ(game.account()->currentDeckIndex, 1);
  EXPECT_EQ(game.account()->jobDecks[1]->bookKeys, IntList({4, 5, 6, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vyx

namespace vyx {
namespace {

/// The presentations of a grant go on at a touch anywhere.
constexpr Point ANYWHERE(320, 600);

/// Holds a finger on the element until its book opens.
void longPress(Game& game, std::string_view path, Point drift = {}) {
  const Point at = shown::reach(*game.waitFor(path)).value();
  game.press(at);
  // A finger that drifts a little, as a real one does, has already started a drag of the book.
  if (drift != Point()) {
    game.moveTo(at + drift);
    game.step();
  }
  game.wait(1.5);
  game.lift(at + drift);
}

/// The tiles of the unlock list in the space of its content, in the order of their entries.
std::vector<Rect> unlockTiles(Game& game) {
  const auto list = game.waitFor("UnlockDialog/list").as<ScrollContainer>();
  LayoutGroup& content = list->viewPort();
  std::vector<Rect> tiles;
  for (int i = 0; i < content.numChildren(); ++i) tiles.push_back(content.getChildAt(i)->getBounds(&content));
  return tiles;
}

TEST(BookDetail, OpensOnALongPressAndUnlocksAnAbilityAfterAnExchange) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  player->money = 5000;
  player->materialItems = IntList(std::vector<std::int32_t>(40, 9));
  // Old enough for its first ability, and a trade away from affording it.
  player->bookMap.get(1)->level = 30;
  player->bookMap.get(1)->unlockPoint = 15;
  game.server->accounts.save(player->uid, player);
  openEditor(game);

  longPress(game, "FormationScene/main0", Point(6, 4));
  game.waitFor("BookDetailDialog/btn_use");
  game.shot("book-detail");
  const Ref<BookData> book = UserDataWrapper::wrapper().getBook(1);
  const std::int32_t before = book->unlockPoint;
  const std::int32_t material = book->currentUnlockMaterial->materials[0]->materialId;
  const std::int32_t held = UserDataWrapper::wrapper().getMaterial(material);

  game.tap("BookDetailDialog/btn_use");
  game.tap("MessageDialog/btn0");
  game.waitFor("MaterialExchangeUI/skit");
  game.shot("material-exchange");
  game.tap(ANYWHERE);
  game.waitFor("MaterialExchangeUI/closeText");
  game.shot("material-exchange-result");
  game.tap(ANYWHERE);
  game.waitUntilGone("MaterialExchangeUI");
  EXPECT_GT(book->unlockPoint, before);
  EXPECT_LT(UserDataWrapper::wrapper().getMaterial(material), held);
  EXPECT_EQ(game.account()->bookMap.get(1)->unlockPoint, book->unlockPoint);

  game.tap("BookDetailDialog/btn_unlocklist");
  game.waitFor("UnlockDialog/list");
  game.shot("unlock-list");
  {
    // Three tiles to a row under the top inset, from the left inset, side by side, the next row 12 lower.
    const double listWidth = game.find("UnlockDialog/list")->width();
    const std::vector<Rect> tiles = unlockTiles(game);
    ASSERT_EQ(tiles.size(), 4U);
    EXPECT_EQ(tiles[0].x, 7);
    EXPECT_EQ(tiles[0].y, 14);
    for (std::size_t i = 1; i < 3; ++i) {
      EXPECT_EQ(tiles[i].y, tiles[0].y);
      EXPECT_LT(tiles[i - 1].right(), tiles[i].x);
    }
    EXPECT_LE(tiles[2].right(), listWidth);
    EXPECT_EQ(tiles[3].x, tiles[0].x);
    EXPECT_EQ(tiles[3].y, tiles[0].bottom() + 12);
  }
  // A genre badge stands after its name, or on the line under it where the narrow tile leaves no room; the name and
  // the genre keep their size, and the description starts below the badge.
  const auto badges = shown::at("UnlockDialog/list/genreSprite");
  ASSERT_FALSE(badges.empty());
  int below = 0;
  for (const Ref<DisplayObject>& badge : badges) {
    const auto name = DisplayTreeUtil::get<ColorTextField>(*badge->parent(), "name");
    const auto info = DisplayTreeUtil::get<ColorTextField>(*badge->parent(), "info");
    EXPECT_EQ(name->fittedSize(), name->fontSize()) << name->text();
    const auto genre = DisplayTreeUtil::get<ColorTextField>(*badge, "text");
    EXPECT_EQ(genre->fittedSize(), genre->fontSize()) << genre->text();
    const bool beside = badge->y() < name->y() + name->height();
    if (beside) {
      EXPECT_GE(badge->x(), name->x() + name->textBounds().right());
    }
    below += beside ? 0 : 1;
    EXPECT_LE(badge->x() + badge->width(), badge->parent()->width());
    EXPECT_GE(info->y(), badge->y() + badge->height()) << name->text();
  }
  EXPECT_GT(below, 0);
  // Under the filter of what is ready: the first ability, then the first level-cap step.
  game.tap("UnlockDialog/btn_possible/toggle_btn");
  const auto rows = shown::at("UnlockDialog/list/button");
  ASSERT_EQ(rows.size(), 2U);
  game.tap(shown::reach(*rows.back()).value());
  game.waitFor("UnlockConfirmDialog/btn_unlock");
  game.shot("unlock-confirm");
  game.tap("UnlockConfirmDialog/btn_unlock");
  game.waitFor("UnlockResultUI/skit");
  game.tap(ANYWHERE);
  game.waitFor("UnlockResultUI/dialog/UnlockListItem");
  EXPECT_FALSE(game.find("UnlockResultUI/dialog/modify"));
  {
    // No band is left where the cap's values would stand: the touch text follows the step within a line, the sheet
    // ends within a line below it, and the shortened sheet is still centred on its pivot.
    const auto sheet = game.find("UnlockResultUI/dialog/inner").as<Sprite>();
    const auto mat = sheet->getChildByName("mat");
    const Rect step = game.find("UnlockResultUI/dialog/UnlockListItem")->getBounds(sheet.get());
    const Rect touch = game.find("UnlockResultUI/dialog/touch")->getBounds(sheet.get());
    EXPECT_GT(touch.y, step.bottom());
    EXPECT_LT(touch.y - step.bottom(), touch.height);
    EXPECT_LT(mat->height() - touch.bottom(), touch.height);
    EXPECT_DOUBLE_EQ(sheet->pivotY(), mat->height() / 2);
    // The wide tile has room for the genre beside the name.
    const auto badge = game.find("UnlockResultUI/dialog/UnlockListItem/genreSprite");
    const auto name = game.find("UnlockResultUI/dialog/UnlockListItem/name").as<ColorTextField>();
    ASSERT_TRUE(badge && badge->visible() && name);
    EXPECT_LT(badge->y(), name->y() + name->height());
    EXPECT_GE(badge->x(), name->x() + name->textBounds().right());
  }
  game.shot("unlock-result");
  game.tap(ANYWHERE);
  game.waitUntilGone("UnlockResultUI");
  EXPECT_EQ(book->unlockedIndicesBits & 1, 1);
  // Its innate ability, and the one unlocked.
  EXPECT_EQ(book->abilities.size(), 2);
  EXPECT_EQ(game.account()->bookMap.get(1)->abilities.size(), 2);

  game.tap("UnlockDialog/btn_back");
  game.waitUntilGone("UnlockDialog");
  game.tap("BookDetailDialog/tab_ability");
  game.shot("book-abilities");
  {
    // Found in play: the rows stood flush at the page's corner, over its rounded edge. They keep the margin of the
    // story's text, two to a row.
    const auto detail = Engine::getSceneFromStack<BookDetailDialog>();
    const Rect page = DisplayTreeUtil::get<DisplayObject>(*detail, "scrollContainer")->getBounds(nullptr);
    const auto rows = shown::at("BookDetailDialog/abilityTab/button");
    ASSERT_EQ(rows.size(), 2u);
    for (const Ref<DisplayObject>& row : rows) {
      const Rect at = row->getBounds(nullptr);
      EXPECT_GE(at.x, page.x);
      EXPECT_LE(at.right(), page.right());
      EXPECT_GE(at.y, page.y);
      EXPECT_DOUBLE_EQ(at.y, rows.front()->getBounds(nullptr).y) << "one row of two";
    }
  }
  // The detail of a main book pages over the main books, in their order.
  const auto detail = Engine::getSceneFromStack<BookDetailDialog>();
  for (const std::int32_t next : {2, 3}) {
    game.tap("BookDetailDialog/btn_arrowRight");
    game.waitUntil("the next main book", [&] { return detail->shownKey() == next; });
  }
  game.tap("BookDetailDialog/btn_back");
  game.waitUntilGone("BookDetailDialog");
  game.waitFor("FormationScene/main0");
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(1, 2, 3, -1, -1, -1, -1));
}

}  // namespace
}  // namespace vyx

namespace vyx {
namespace {

// Every book of the editor opens its detail on a long press, wherever it stands: an inventory entry and a sub slot
// hold their pictures deeper than a main slot does.
TEST(BookDetail, OpensOnALongPressFromEveryPlaceOfTheEditor) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  openEditor(game);
  dragOnto(game, entryOf(game, HEALER_BOOK), "FormationScene/sub0");
  const std::int32_t inventoryBook = HEALER_BOOK + 1;
  const std::pair<std::string, std::int32_t> places[] = {
      {"FormationScene/main1", 2}, {"FormationScene/sub0", HEALER_BOOK}, {entryOf(game, inventoryBook), inventoryBook}};
  for (const auto& [place, key] : places) {
    SCOPED_TRACE(place);
    longPress(game, place);
    game.waitFor("BookDetailDialog/btn_back");
    EXPECT_EQ(Engine::getSceneFromStack<BookDetailDialog>()->shownKey(), key);
    game.tap("BookDetailDialog/btn_back");
    game.waitUntilGone("BookDetailDialog");
    settle(game);
  }
}

TEST(Deck, TheFirstEditsGuideTurnsToAnotherPageAtEveryTouchUntilItCloses) {
  Game game{savedAt(NoticeFlagData::PROGRESS_FIRST_DECK_EDIT)};
  openEditor(game);
  game.waitFor("GuideDialog/message");
  settle(game);
  std::vector<std::string> pages;
  for (int touch = 0; touch < 10 && game.find("GuideDialog/bg"); ++touch) {
    const std::string page = game.find("GuideDialog/message").as<ColorTextField>()->text();
    // A touch that turns to a page past the guide's last leaves the page as it was, and seems to do nothing.
    EXPECT_TRUE(pages.empty() || pages.back() != page) << "touch " << touch << " left the page on: " << page;
    pages.push_back(page);
    game.tap(Point(320, 1090));
    settle(game);
  }
  EXPECT_EQ(pages.size(), 2U);
  game.waitFor("GuideCalloutUI");
}

TEST(Deck, TheFirstEditsPointerAtTheFirstSubSlotLeavesTheMainBooksFiguresInSight) {
  Game game{savedAt(NoticeFlagData::PROGRESS_FIRST_DECK_EDIT)};
  openEditor(game);
  readTheGuide(game);
  game.waitFor("GuideCalloutUI/sprite");
  // Over a whole bob of the balloon, up and down again.
  for (int frame = 0; frame < 70; ++frame) {
    for (const char* under : {"FormationScene/main0/icon/status", "FormationScene/sub0"}) {
      ASSERT_FALSE(overlaps(game, "GuideCalloutUI/sprite", under)) << under << " at frame " << frame;
    }
    game.wait(1);
  }
}

TEST(Deck, TheFirstEditsPointerAtTheBackButtonLeavesTheTitleAndTheJobTabsInSight) {
  Game game{savedAt(NoticeFlagData::PROGRESS_FIRST_DECK_EDIT)};
  openEditor(game);
  readTheGuide(game);
  dragOnto(game, entryOf(game, HEALER_BOOK), "FormationScene/sub0");
  const auto callout = ResidentMenuUI::instance().guideCallout();
  game.waitUntil("the pointer at the back button",
                 [&] { return callout->isShowing() && callout->control() == game.find("FormationScene/btn_close"); });
  game.shot("deck-tutorial-back");
  // Over a whole bob of the balloon, up and down again.
  for (int frame = 0; frame < 70; ++frame) {
    for (const char* under : {"FormationScene/title", "FormationScene/btn_0"}) {
      ASSERT_FALSE(overlaps(game, "GuideCalloutUI/sprite", under)) << under << " at frame " << frame;
    }
    game.wait(1);
  }
}

TEST(Deck, TheFirstEditTakesOneSubBookAndThenTheWayBack) {
  Game game{savedAt(NoticeFlagData::PROGRESS_FIRST_DECK_EDIT)};
  openEditor(game);
  const std::vector<std::string> editorsPages = readTheGuide(game);
  ASSERT_FALSE(editorsPages.empty());
  // The main slots neither give nor take, and of the sub slots only the first takes a book.
  dragOnto(game, "FormationScene/main0", "FormationScene/sub1");
  dragOnto(game, entryOf(game, HEALER_BOOK), "FormationScene/sub1");
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(1, 2, 3, -1, -1, -1, -1));

  dragOnto(game, entryOf(game, HEALER_BOOK), "FormationScene/sub0");
  EXPECT_THAT(editor(game).createTempDeckList(), testing::ElementsAre(1, 2, 3, HEALER_BOOK, -1, -1, -1));
  game.tap("FormationScene/btn_close");
  game.tap("MessageDialog/btn0");
  game.waitFor("HomeScene");
  EXPECT_EQ(game.account()->jobDecks[0]->bookKeys, IntList({1, 2, 3, HEALER_BOOK, -1, -1, -1}));

  // The mission's clear, its guide, and then the pointer at the world button, which the shop's balloon above the next
  // button once reached under.
  // The clear's closing pages praise what was done, and repeat none of the steps that the editor's guide asked for.
  std::vector<std::string> closingPages;
  for (int touch = 0; touch < 10 && !game.find("GuideCalloutUI/sprite"); ++touch) {
    settle(game);
    const auto message = game.find("MissionClearUI/GuideDialogLayout/message").as<ColorTextField>();
    if (message && game.sees(message->text()) && !message->text().empty()) {
      closingPages.push_back(message->text());
      // Like every guide's page, it tells how to turn it.
      EXPECT_TRUE(game.sees("Touch outside the page to go on")) << message->text();
    }
    game.tap(Point(320, 600));
  }
  ASSERT_FALSE(closingPages.empty());
  for (const std::string& page : closingPages) {
    EXPECT_THAT(editorsPages, testing::Not(testing::Contains(page)));
  }
  game.waitFor("GuideCalloutUI/sprite");
  game.wait(1);
  if (game.find("ResidentMenuUI/_LowerMenu/sprite/bg")) {
    EXPECT_FALSE(overlaps(game, "ResidentMenuUI/_LowerMenu/sprite/bg", "GuideCalloutUI/sprite"));
  }
}

}  // namespace
}  // namespace vyx

namespace vyx {
namespace {

TEST(Deck, LevelIsTheTruncatedMeanOfTheMainBooks) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  for (const auto& [key, level] : {std::pair(1, 10), std::pair(2, 10), std::pair(3, 11)}) {
    player->bookMap.get(key)->level = level;
  }
  game.server->accounts.save(player->uid, player);
  openEditor(game);
  EXPECT_EQ(editor(game).shownStatus()[0], 10);
  // A sub book below the deck's level is marked as short of it.
  dragOnto(game, entryOf(game, HEALER_BOOK), "FormationScene/sub0");
  EXPECT_TRUE(game.find("FormationScene/sub0/mismatch/0"));
  // A healer's book in a knight's deck is marked for its job as well. The marks leave the icon's rarity stars at its
  // top right and its level at its foot in sight, and each other too.
  const Ref<DisplayObject> shortMark = game.find("FormationScene/sub0/mismatch/0");
  const Ref<DisplayObject> jobMark = game.find("FormationScene/sub0/mismatch/1");
  ASSERT_TRUE(shortMark && jobMark);
  const Ref<DisplayObject> book = game.find("FormationScene/sub0/icon/book");
  ASSERT_TRUE(book);
  const Rect icon = book->getBounds(nullptr);
  const Rect rarity{icon.x + icon.width * 61 / 120, icon.y, icon.width * 59 / 120, icon.height * 24 / 120};
  const Rect level = game.find("FormationScene/sub0/icon/level_num")->getBounds(nullptr);
  for (const Ref<DisplayObject>& mark : {shortMark, jobMark}) {
    const Rect bounds = mark->getBounds(nullptr);
    EXPECT_TRUE(bounds.intersection(rarity).isEmpty()) << mark->name();
    EXPECT_TRUE(bounds.intersection(level).isEmpty()) << mark->name();
  }
  EXPECT_TRUE(shortMark->getBounds(nullptr).intersection(jobMark->getBounds(nullptr)).isEmpty());
  for (const char* slot : {"main0", "main1", "main2"}) {
    dragOnto(game, std::string("FormationScene/") + slot, "FormationScene/selection");
  }
  EXPECT_EQ(editor(game).shownStatus()[0], 0);
}

TEST(Deck, TheOwnSeatOfAPartyTellsTheEditedDecksLevelOnTheWayBack) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  // The knight's three books at level 4, and a new book of the highest rarity at level 1, which lowers the deck's
  // level to 3 on a main slot.
  const auto player = game.account();
  for (const std::int32_t key : {1, 2, 3}) player->bookMap.get(key)->level = 4;
  const auto master = game.server->staticArea.masterData().as<GameDef>();
  Ref<BookDef> rare;
  for (const auto& [id, def] : master->bookMap) {
    const bool fits = (def->jobBits & 1) != 0 && !def->organizeDisabled;
    if (fits && (!rare || def->rarity > rare->rarity)) rare = def;
  }
  ASSERT_TRUE(rare);
  const std::int32_t newKey = server::giveBook(*game.server, *player, *rare)->uniqueKey;
  Bytes& zones = player->playableZones.edit();
  if (zones.size() < 2) zones.resize(2);
  zones[1] |= UserData::ZONE_PLAYABLE_MASK;
  game.server->accounts.save(player->uid, player);

  logInAtHome(game);
  goToTheFirstZonesRooms(game);
  game.server->scheduler.enabled = false;
  game.tap("MatchingScene/btn_makeParty");
  game.waitFor("MatchingScene/btn_make");
  settle(game);
  game.tap("MatchingScene/btn_make");
  game.waitFor("MatchingScene/btn_ready");
  settle(game);
  const auto ownLevel = [&game] { return game.find("player0/playerInfo/level").as<ColorTextField>()->text(); };
  ASSERT_EQ(ownLevel(), "4");

  game.tap("player0/playerInfo/btn_organize");
  game.waitFor("FormationScene/sel0");
  settle(game);
  dragOnto(game, entryOf(game, newKey), "FormationScene/main0");
  ASSERT_EQ(editor(game).createTempDeckList()[0], newKey);
  game.tap("FormationScene/btn_close");
  game.waitFor("MessageDialog/btn2");
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("FormationScene");
  // Back in the room, the own seat tells the saved deck before the next poll is due.
  game.wait(2);
  EXPECT_EQ(ownLevel(), "3");
  game.shot("room-after-deck-edit");
}

}  // namespace
}  // namespace vyx
