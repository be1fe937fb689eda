#include <functional>
#include <string_view>

#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "protocol/records/GameDef.h"
#include "scene/gacha/GachaDialogs.h"
#include "scene/gacha/GachaScene.h"
#include "scene/gacha/GachaView.h"
#include "scene/talk/TalkScene.h"
#include "server/Players.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"
#include "ui/book/ArchiveGetSkitUI.h"
#include "ui/book/BookDetailDialog.h"
#include "ui/menu/GuideCalloutUI.h"
#include "ui/menu/ResidentMenuUI.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;
using Requests = VyxServletConstants;

constexpr std::int32_t STANDARD = 1;
constexpr std::int32_t PREMIUM = 2;
constexpr std::int32_t FESTIVAL = 3;

Ref<GachaScene> openShop(Game& game) {
  game.tap("ResidentMenuUI/btn_shop");
  game.waitFor("GachaScene/btn_gacha0/button");
  const auto shop = Engine::getSceneFromStack<GachaScene>();
  game.waitUntil("the shop at rest",
                 [&shop] { return shop && !Engine::isSceneTransitioning() && !Engine::isTouchInputLocked(); });
  return shop;
}

Ref<GachaScene> enterShop(Game& game) {
  logInAtHome(game);
  return openShop(game);
}

void pageTo(Game& game, const GachaScene& shop, std::int32_t id) {
  for (int turns = 0; shop.currentGachaId() != id && turns < 3; ++turns) {
    game.tap("GachaScene/arrowRightSprite/btn_arrow");
    game.waitUntil("the next page", [] { return !Engine::isTouchInputLocked(); });
  }
  ASSERT_EQ(shop.currentGachaId(), id);
}

/// The client and the server both hold this much premium currency, as after a purchase.
void giveVeltra(Game& game, std::int32_t client, std::int32_t server) {
  UserDataWrapper::wrapper().addFreeMetal(client);
  const auto account = game.account();
  account->freeMetal = server;
  game.server->accounts.save(account->uid, account);
}

/// Through the reveal to the result dialog of that type.
template <class Dialog>
Ref<Dialog> revealAll(Game& game) {
  game.waitUntil("the reveal", [] { return Engine::getSceneFromStack<GachaScene>()->reveal()->isVisible(); });
  game.shot("gacha-reveal");
  while (!Engine::getSceneFromStack<Dialog>()) {
    if (game.find("GachaScene/btn_skip")) game.tap("GachaScene/btn_skip");
    game.tap(Point(320, 600));
    game.wait(0.3);
  }
  game.waitFor(
      std::string(typeid(Dialog) == typeid(GachaResultDialog) ? "GachaResultDialog" : "GachaSingleResultDialog") +
      "/btn_close");
  return Engine::getSceneFromStack<Dialog>();
}

TEST(Gacha, TheTutorialsFirstDrawIsFreeAndMovesTheTutorialOn) {
  Game game{savedAt(Progress::PROGRESS_FIRST_GACHA_PLAY)};
  game.tap("TitleScene/quad");
  // This step of the tutorial starts on the world map.
  game.waitFor("WorldScene");
  game.waitFor("ResidentMenuUI/btn_shop");
  const auto shop = openShop(game);
  EXPECT_EQ(game.server.count(Requests::GENERAL_ENTER_SHOP), 1);
  const auto callout = ResidentMenuUI::instance().guideCallout();
  game.waitUntil("the callout", [&] { return callout->isShowing(); });
  EXPECT_EQ(callout->control(), shop->view()->playButton(0)->button());
  EXPECT_EQ(shop->currentGachaId(), STANDARD);
  EXPECT_FALSE(shop->view()->listButton()->enabled());
  game.shot("gacha-tutorial");
  // The pointer and its balloon leave the shelf's words readable.
  const Rect words = game.find("GachaScene/infoPanel")->getBounds(nullptr);
  EXPECT_TRUE(callout->background()->getBounds(nullptr).intersection(words).isEmpty());
  EXPECT_TRUE(callout->arrow()->getBounds(nullptr).intersection(words).isEmpty());
  EXPECT_TRUE(game.sees("Your first book here is free."));

  game.tap("GachaScene/btn_gacha0/button");
  game.waitFor("GachaConfirmDialog/btn_start");
  EXPECT_TRUE(game.sees("Draw one book?"));
  game.shot("gacha-confirm");
  game.tap("GachaConfirmDialog/btn_start");
  const auto result = revealAll<GachaSingleResultDialog>(game);
  game.shot("gacha-single-result");
  EXPECT_EQ(UserDataWrapper::wrapper().getTutorialProgress(), Progress::PROGRESS_THIRD_STORY);
  EXPECT_EQ(UserDataWrapper::wrapper().getMoney(), 1000);
  EXPECT_EQ(UserDataWrapper::gachaPart().getPlayCount(STANDARD), 1);
  EXPECT_EQ(game.account()->gachaMap.get(STANDARD)->playCount, 1);
  // The book is the player's on both sides.
  const std::int32_t key = result->uniqueKeys().at(0);
  EXPECT_TRUE(UserDataWrapper::wrapper().getBooks().get(key));
  EXPECT_TRUE(game.account()->bookMap.get(key));

  game.tap("GachaSingleResultDialog/btn_close");
  game.waitUntilGone("GachaSingleResultDialog");
  // The next single draw costs coins; the page shows it.
  game.waitUntil("the refreshed price", [&] { return shop->view()->playButton(0)->num()->text() == "300"; });
  EXPECT_TRUE(game.sees("Books of every shelf, for coins."));
  EXPECT_FALSE(game.sees("Your first book here is free."));
}

// The tutorial leads a new player to the shop while the menu keeps the festival's balloon out of sight; that visit
// did not count as the player's own, or the news would be gone before it was ever seen.
TEST(Gacha, AfterTheTutorialsDrawHomeTellsOfTheFestivalUntilThePlayerOpensTheShop) {
  Game game{savedAt(Progress::PROGRESS_FIRST_GACHA_PLAY)};
  game.tap("TitleScene/quad");
  game.waitFor("ResidentMenuUI/btn_shop");
  openShop(game);
  game.tap("GachaScene/btn_gacha0/button");
  game.tap("GachaConfirmDialog/btn_start");
  revealAll<GachaSingleResultDialog>(game);
  game.tap("GachaSingleResultDialog/btn_close");
  game.waitUntilGone("GachaSingleResultDialog");
  settle(game);
  game.tap("ResidentMenuUI/btn_home");
  game.waitFor("HomeScene");
  settle(game);
  EXPECT_TRUE(game.sees("Lantern festival!"));
  openShop(game);
  game.tap("ResidentMenuUI/btn_home");
  game.waitFor("HomeScene");
  settle(game);
  EXPECT_FALSE(game.sees("Lantern festival!"));
}

// After the tutorial's first draw the pointer shows the way home, over the lower bar's first button; a shelf with two
// prices keeps both, the left one's price too, clear of it.
TEST(Gacha, ThePointerAtHomeLeavesBothPricesOfAShelfInSight) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto shop = enterShop(game);
  pageTo(game, *shop, PREMIUM);
  const auto callout = ResidentMenuUI::instance().guideCallout();
  GuideCalloutUI::showForTutorial(callout, game.find("ResidentMenuUI/btn_home"), "top", "Here!");
  settle(game);
  game.shot("gacha-pointer-home");
  // Over a whole bob of the balloon, up and down again.
  for (int frame = 0; frame < 70; ++frame) {
    for (const char* button : {"GachaScene/btn_gacha0/button", "GachaScene/btn_gacha1/button"}) {
      ASSERT_FALSE(overlaps(game, "GuideCalloutUI/sprite", button)) << button << " at frame " << frame;
    }
    game.wait(1);
  }
  // The room above the left button, which the first draw's pointer takes, stays clear of the shelf's words.
  EXPECT_LT(game.find("GachaScene/infoPanel")->getBounds(nullptr).bottom(),
            game.find("GachaScene/btn_gacha0/button")->getBounds(nullptr).y);
}

TEST(Gacha, APremiumDrawOfElevenFillsTenSlotsAndTheDetailPagesThroughAll) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto shop = enterShop(game);
  giveVeltra(game, 300, 300);
  pageTo(game, *shop, PREMIUM);
  game.wait(0.2);
  game.waitUntil("the bought price", [&] { return shop->view()->playButton(1)->state() == PlayButton::STATE_ENABLED; });
  // The shelf names its currency as the rest of the game does.
  EXPECT_TRUE(game.sees("Rare books for starstones."));
  game.shot("gacha-premium");
  game.tap("GachaScene/btn_gacha1/button");
  game.waitFor("GachaConfirmDialog/btn_start");
  EXPECT_TRUE(game.sees("Draw 11 books at once?"));
  game.tap("GachaConfirmDialog/btn_start");
  const auto result = revealAll<GachaResultDialog>(game);
  game.shot("gacha-multi-result");
  EXPECT_EQ(result->visibleSlots(), GachaResultDialog::SLOTS);
  EXPECT_EQ(result->uniqueKeys().size(), 11u);
  EXPECT_EQ(UserDataWrapper::wrapper().getMetal(), 0);
  EXPECT_EQ(game.account()->freeMetal, 0);
  EXPECT_EQ(shop->currentGachaId(), PREMIUM);

  game.tap("GachaResultDialog/book9/bookSprite");
  game.waitFor("BookDetailDialog");
  // The skill's line names the quiz that it calls in the battle's own word.
  EXPECT_TRUE(game.sees("Party quiz: "));
  EXPECT_FALSE(shop->view()->isVisible() && Engine::getSceneFromStack<GachaScene>()->gachaList().empty());
  const auto detail = result->detail();
  for (int page = 10; page < 11; ++page) {
    game.tap("BookDetailDialog/btn_arrowRight");
    game.waitUntil("the next book", [&] { return detail->shownKey() == result->uniqueKeys().at(page); });
  }
}

// A book drawn again turns into unlock points, which the reveal shows at its foot: the skip button, there all along,
// leaves them and the book's name in sight.
TEST(Gacha, TheRevealsSkipButtonLeavesTheUnlockPointsOfABookDrawnAgainInSight) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  for (const auto& [id, def] : game.server->staticArea.masterData().record<GameDef>()->bookMap)
    if (def && !def->organizeDisabled && !player->acquiredBookIds.contains(id))
      server::giveBook(*game.server, *player, *def);
  game.server->accounts.save(player->uid, player);
  enterShop(game);
  game.tap("GachaScene/btn_gacha0/button");
  game.tap("GachaConfirmDialog/btn_start");
  game.waitUntil("the reveal", [] { return Engine::getSceneFromStack<GachaScene>()->reveal()->isVisible(); });
  const Ref<DisplayObject> points = game.waitFor("GachaScene/getPP");
  game.waitUntil("the unlock points", [&points] { return points->alpha() == 1; });
  const Ref<DisplayObject> skip = game.find("GachaScene/btn_skip");
  ASSERT_TRUE(skip && skip->visible());
  const Rect button = skip->getBounds(nullptr);
  EXPECT_TRUE(button.intersection(points->getBounds(nullptr)).isEmpty());
  EXPECT_TRUE(button.intersection(game.find("GachaScene/nameSprite")->getBounds(nullptr)).isEmpty());
}

// The pointer that shows the way home stands over the menu's button; while a draw hides the menu, from the cover
// before the reveal to the cover after it, the pointer goes with it and comes back with the menu.
TEST(Gacha, ThePointerAtHomeStaysHiddenWithTheMenuThroughADrawsReveal) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  enterShop(game);
  const auto callout = ResidentMenuUI::instance().guideCallout();
  GuideCalloutUI::showForTutorial(callout, game.find("ResidentMenuUI/btn_home"), "top", "Here!");
  settle(game);
  ASSERT_TRUE(game.sees("Here!"));
  game.tap("GachaScene/btn_gacha0/button");
  game.tap("GachaConfirmDialog/btn_start");
  int revealFrames = 0;
  while (!Engine::getSceneFromStack<GachaSingleResultDialog>()) {
    const Ref<DisplayObject> home = game.find("ResidentMenuUI/btn_home");
    if (!home && Engine::getSceneFromStack<GachaScene>()->reveal()->isVisible()) {
      ++revealFrames;
      ASSERT_FALSE(game.sees("Here!")) << "over the reveal, frame " << revealFrames;
    }
    if (revealFrames % 40 == 39 && game.find("GachaScene/btn_skip")) game.tap("GachaScene/btn_skip");
    if (revealFrames % 40 == 20) game.tap(Point(320, 600));
    game.step();
  }
  EXPECT_GT(revealFrames, 0);
  game.waitFor("GachaSingleResultDialog/btn_close");
  game.tap("GachaSingleResultDialog/btn_close");
  game.waitUntilGone("GachaSingleResultDialog");
  settle(game);
  EXPECT_TRUE(game.sees("Here!"));
}

// Between two books the reveal hides the name of the one before: the next one's character comes without it, and its
// own name shows only with its name stage.
TEST(Gacha, TheNextBookOfADrawComesWithoutTheNameOfTheOneBefore) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto shop = enterShop(game);
  giveVeltra(game, 300, 300);
  pageTo(game, *shop, PREMIUM);
  game.waitUntil("the bought price", [&] { return shop->view()->playButton(1)->state() == PlayButton::STATE_ENABLED; });
  game.tap("GachaScene/btn_gacha1/button");
  game.tap("GachaConfirmDialog/btn_start");
  const auto reveal = [] { return Engine::getSceneFromStack<GachaScene>()->reveal(); };
  game.waitUntil("the first book's end", [&] { return reveal()->isVisible() && reveal()->isWaitingNext(); });
  const Ref<DisplayObject> name = game.find("GachaScene/nameSprite");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->alpha(), 1);
  game.tap(Point(320, 600));
  game.waitUntil("the second book", [&] { return reveal()->currentIndex() == 1; });
  const Ref<DisplayObject> character = game.find("GachaScene/sprite");
  game.waitUntil("its character", [&] { return character->alpha() == 1; });
  EXPECT_EQ(name->alpha(), 0);
}

TEST(Gacha, ADrawThatTheServerRefusesReturnsToAFreshShop) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto shop = enterShop(game);
  // The client believes in currency that the server has not got.
  giveVeltra(game, 30, 0);
  pageTo(game, *shop, PREMIUM);
  game.waitUntil("the price", [&] { return shop->view()->playButton(0)->state() == PlayButton::STATE_ENABLED; });
  const int lists = game.server.count(Requests::PACKET_GET_GACHALIST);
  game.tap("GachaScene/btn_gacha0/button");
  game.tap("GachaConfirmDialog/btn_start");
  game.waitForText("This draw is not available.");
  game.shot("gacha-refused");
  EXPECT_EQ(UserDataWrapper::wrapper().getMetal(), 30);
  game.tap("MessageDialog/btn0");
  game.waitUntil("a new shop", [&] {
    const auto fresh = Engine::getSceneFromStack<GachaScene>();
    return fresh && fresh != shop && !Engine::isSceneTransitioning() && !Engine::isTouchInputLocked();
  });
  EXPECT_EQ(game.server.count(Requests::PACKET_GET_GACHALIST), lists + 1);
}

TEST(Gacha, ATicketIsSpentBeforeVeltraAndAtTheLimitTheButtonIsGreyButAnswers) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto shop = enterShop(game);
  giveVeltra(game, 50, 50);
  pageTo(game, *shop, FESTIVAL);
  // The welcome tickets are held, and a ticket is chosen over the veltra listed before it, on both sides.
  EXPECT_EQ(UserDataWrapper::gachaPart().getTicketNum(FESTIVAL), 3);
  EXPECT_EQ(shop->view()->playButton(0)->state(), PlayButton::STATE_ENABLED);
  game.shot("gacha-festival");
  game.tap("GachaScene/btn_gacha0/button");
  game.tap("GachaConfirmDialog/btn_start");
  revealAll<GachaSingleResultDialog>(game);
  game.tap("GachaSingleResultDialog/btn_close");
  game.waitUntilGone("GachaSingleResultDialog");
  EXPECT_EQ(UserDataWrapper::gachaPart().getTicketNum(FESTIVAL), 2);
  EXPECT_EQ(UserDataWrapper::wrapper().getMetal(), 50);
  EXPECT_EQ(game.account()->gachaMap.get(FESTIVAL)->numTicket, 2);
  EXPECT_EQ(game.account()->freeMetal, 50);
  EXPECT_EQ(shop->currentGachaId(), FESTIVAL);

  for (int i = 0; i < 4; ++i) UserDataWrapper::gachaPart().increasePlayCount(FESTIVAL);
  game.tap("GachaScene/btn_list");
  game.waitFor("GachaListDialog/btn_close");
  game.shot("gacha-list");
  game.tap("GachaListDialog/btn_close");
  game.waitUntilGone("GachaListDialog");
  const auto button = shop->view()->playButton(0)->button();
  EXPECT_TRUE(button->enabled());
  game.tap("GachaScene/btn_gacha0/button");
  game.waitForText("that this shelf allows.");
  EXPECT_FALSE(Engine::getSceneFromStack<GachaConfirmDialog>());
  game.tap("MessageDialog/btn0");
}

/// Expects the ticket counter found at `counter` to read as one line: the count level with its label, after its text.
void expectCountBesideItsLabel(const Game& game, const std::string& counter) {
  SCOPED_TRACE(counter);
  const auto caption = game.find(counter + "/caption").as<TextField>();
  const auto count = game.find(counter + "/num").as<TextField>();
  ASSERT_TRUE(caption && count);
  const Rect label = caption->getBounds(nullptr), number = count->getBounds(nullptr);
  EXPECT_NEAR(label.y + label.height / 2, number.y + number.height / 2, 2);
  const double labelTextRight = label.x + caption->textBounds().right() * label.width / caption->width();
  const double numberTextLeft = number.x + count->textBounds().x * number.width / count->width();
  EXPECT_GT(numberTextLeft, labelTextRight);
}

// Seen in play: the count stood under its label at the counter's foot, on the shelf and in the list's row alike.
TEST(Gacha, ATicketCountStandsBesideItsLabelOnTheShelfAndInTheList) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto shop = enterShop(game);
  pageTo(game, *shop, FESTIVAL);
  expectCountBesideItsLabel(game, "GachaScene/gachaTicketNum");
  game.tap("GachaScene/btn_list");
  game.waitFor("GachaListDialog/btn_close");
  game.wait(0.5);
  expectCountBesideItsLabel(game, "GachaListDialog/gachaTicketNum");
}

/// Calls `visit` with every object named `name` under `root`.
void forEachNamed(const DisplayObject& root, std::string_view name,
                  const std::function<void(const DisplayObject&)>& visit) {
  if (root.name() == name) visit(root);
  if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&root)) {
    for (const auto& child : container->children()) forEachNamed(*child, name, visit);
  }
}

// Seen in play: the chosen row's mark stood on the period's line, alone on the rows of the lasting shelves, where it
// read as the bullet of a text that failed to load. It stands beside its banner, clear of that line.
TEST(Gacha, EachRowsChoiceMarkStandsBesideItsBannerAndOffThePeriodsLine) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  enterShop(game);
  game.tap("GachaScene/btn_list");
  game.waitFor("GachaListDialog/btn_close");
  game.wait(0.5);
  int rows = 0;
  forEachNamed(*Engine::getSceneFromStack<GachaListDialog>(), "select", [&](const DisplayObject& mark) {
    ++rows;
    SCOPED_TRACE(rows);
    const auto banner = DisplayTreeUtil::get(*mark.parent(), "banner");
    const auto limit = DisplayTreeUtil::get(*mark.parent(), "limit");
    const Rect at = mark.getBounds(nullptr), beside = banner->getBounds(nullptr), line = limit->getBounds(nullptr);
    EXPECT_TRUE(at.intersection(beside).isEmpty());
    EXPECT_TRUE(at.intersection(line).isEmpty());
    EXPECT_LT(at.right(), beside.x);
    EXPECT_GT(at.center().y, beside.y);
    EXPECT_LT(at.center().y, beside.bottom());
  });
  EXPECT_EQ(rows, 3);
}

// Found by a storm: a book tapped as its result dialog left opened a detail that the dialog's end then took away, and
// what was left on show led nowhere.
TEST(Gacha, ABookTappedAsTheResultLeavesOpensNothing) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto shop = enterShop(game);
  pageTo(game, *shop, FESTIVAL);
  game.tap("GachaScene/btn_gacha0/button");
  game.tap("GachaConfirmDialog/btn_start");
  revealAll<GachaSingleResultDialog>(game);
  const auto book = shown::reach(*game.find("GachaSingleResultDialog/bookSprite"));
  ASSERT_TRUE(book);
  game.tap("GachaSingleResultDialog/btn_close");
  game.tap(*book);
  game.waitUntilGone("GachaSingleResultDialog");
  game.wait(1);
  EXPECT_FALSE(Engine::getSceneFromStack<BookDetailDialog>());
  game.waitFor("GachaScene/btn_gacha0/button");
}

TEST(Gacha, TheListPicksAnotherShelfAndSwipesWrapAround) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto shop = enterShop(game);
  ASSERT_EQ(shop->gachaList().size(), 3u);
  game.tap("GachaScene/arrowLeftSprite/btn_arrow");
  game.waitUntil("the last page", [&] { return !Engine::isTouchInputLocked() && shop->currentGachaId() == FESTIVAL; });
  game.tap("GachaScene/btn_list");
  game.waitFor("GachaListDialog/btn_close");
  const auto list = Engine::getSceneFromStack<GachaListDialog>();
  EXPECT_EQ(list->selectedGachaId(), FESTIVAL);
  // The second row, whose tap picks it.
  game.tap(Point(320, 470));
  EXPECT_EQ(list->selectedGachaId(), PREMIUM);
  EXPECT_EQ(shop->currentGachaId(), FESTIVAL);
  game.tap("GachaListDialog/btn_close");
  game.waitUntilGone("GachaListDialog");
  EXPECT_EQ(shop->currentGachaId(), PREMIUM);
  EXPECT_EQ(shop->currentGachaIndex(), 1);

  // A quick flick to the left, a frame between moves, turns to the next shelf.
  // On the banner, which no button covers.
  const Point start(500, 450);
  game.press(start);
  for (int step = 1; step <= 6; ++step) {
    game.step();
    game.moveTo(start - Point(50 * step, 0));
  }
  game.lift(start - Point(300, 0));
  game.waitUntil("the next shelf", [&] { return !Engine::isTouchInputLocked() && shop->currentGachaId() == FESTIVAL; });
  game.tap("GachaScene/arrowLeftSprite/btn_arrow");
  game.waitUntil("the shelf before",
                 [&] { return !Engine::isTouchInputLocked() && shop->currentGachaId() == PREMIUM; });

  // The odds are those of the shelf on the page.
  game.tap("GachaScene/btn_proportion");
  game.waitForText("25% have four or five stars.");
  game.shot("gacha-odds");
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog");
}

}  // namespace
}  // namespace vyx

namespace vyx {
namespace {

TEST(Gacha, ADrawOfAnUnknownBookEndsInTheErrorDialogAndChangesNothing) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const auto shop = enterShop(game);
  const std::int32_t money = UserDataWrapper::wrapper().getMoney();
  game.server.rewrite(VyxServletConstants::PACKET_PLAY_GACHA, [](server::Answer& answer) {
    auto result = make<GachaResult>();
    result->payItem = make<ItemParam>(ItemParam::KIND_MONEY, 300);
    result->items.push_back(make<ItemParam>(ItemParam::KIND_BOOK, 424242));
    auto book = make<BookData>();
    book->uniqueKey = 999;
    book->bookId = 424242;
    result->param.push_back(Value::array({Value(book), Value()}));
    answer.value = Value::array({Value(result), Value()});
  });
  game.expectWarning("no known book");
  game.tap("GachaScene/btn_gacha0/button");
  game.tap("GachaConfirmDialog/btn_start");
  game.waitForText("could not be read");
  EXPECT_EQ(UserDataWrapper::wrapper().getMoney(), money);
  EXPECT_EQ(UserDataWrapper::gachaPart().getPlayCount(1), 0);
  EXPECT_FALSE(UserDataWrapper::wrapper().getBooks().get(999));
  game.tap("MessageDialog/btn0");
  game.waitFor("TitleScene/quad");
}

}  // namespace
}  // namespace vyx

namespace vyx {
namespace {

/// A talk in which the book that came with it steps into the centre and speaks.
Ref<TalkDef> talkOfTheDrawnBook() {
  auto talk = make<TalkDef>();
  talk->paragraph = make<TalkParagraphParam>();
  auto arrives = make<TalkSentenceParam>();
  arrives->speaker = TalkDef::CENTER;
  arrives->voiceId = -1;
  arrives->event = TalkDef::EVENT_CHANGE;
  arrives->paramInt = TalkDef::EXTRA;
  auto speaks = make<TalkSentenceParam>();
  speaks->speaker = TalkDef::CENTER;
  speaks->voiceId = -1;
  speaks->event = TalkDef::EVENT_NONE;
  speaks->words = "A new reader! I am yours.";
  auto reveals = make<TalkSentenceParam>();
  reveals->voiceId = -1;
  reveals->event = TalkDef::EVENT_EXTRA;
  reveals->paramInt = 1;
  reveals->words = "Here is my page.";
  talk->paragraph->sentences.push_back(arrives);
  talk->paragraph->sentences.push_back(speaks);
  talk->paragraph->sentences.push_back(reveals);
  return talk;
}

// Not the present book of the player's job, which the talk would show without one.
constexpr std::int32_t DRAWN = 2090;
constexpr std::int32_t DRAWN_KEY = 777001;

TEST(Gacha, TheShopsNoticeTalkShowsAndRevealsTheBookThatCameWithItsAnswer) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  logInAtHome(game);
  // The shop's notice is pending on both sides.
  const auto account = game.account();
  for (NoticeFlagData* flags : {account->noticeFlagData.get(), UserDataWrapper::data()->noticeFlagData.get()}) {
    ASSERT_TRUE(flags->noticeFlags.hasIndex(NoticeFlagData::NOTICE_FIRST_GACHA_PLAY));
    flags->noticeFlags[NoticeFlagData::NOTICE_FIRST_GACHA_PLAY] = NoticeFlagData::FLAG_SET;
  }
  game.server->accounts.save(account->uid, account);
  game.server.rewrite(Requests::GENERAL_GET_NOTICETALK, [](server::Answer& answer) {
    // Two books; the talk reveals the first.
    auto result = make<GachaResult>();
    for (const std::int32_t id : {DRAWN, TalkDef::TUTORIAL_PRESENT_ARCHIVE[0]}) {
      result->items.push_back(make<ItemParam>(ItemParam::KIND_BOOK, id));
      auto book = make<BookData>();
      book->uniqueKey = id == DRAWN ? DRAWN_KEY : DRAWN_KEY + 1;
      book->bookId = id;
      result->param.push_back(Value::array({Value(book), Value()}));
    }
    answer.value = Value::array({Value(talkOfTheDrawnBook()), Value(result)});
  });
  game.tap("ResidentMenuUI/btn_shop");
  game.waitUntil("the book in the centre", [] {
    const auto talk = Engine::getSceneFromStack<TalkScene>();
    return talk && talk->currentId(TalkDef::CENTER) != 0;
  });
  EXPECT_EQ(Engine::getSceneFromStack<TalkScene>()->currentId(TalkDef::CENTER), DRAWN);
  EXPECT_TRUE(UserDataWrapper::wrapper().getBooks().get(DRAWN_KEY));
  game.waitForText("A new reader! I am yours.");
  while (!game.find("ArchiveGetSkit/btn_skip")) {
    game.tap(Point(320, 1000));
    game.wait(0.3);
  }
  game.waitForText("The Unicorn Atlas");
  EXPECT_FALSE(game.sees("The Lion Herald"));
  while (!Engine::getSceneFromStack<GachaScene>()) {
    if (const auto skip = game.find("ArchiveGetSkit/btn_skip"); skip && skip->visible()) game.tap(*skip);
    game.tap(Point(320, 1000));
    game.wait(0.3);
  }
  game.waitFor("GachaScene/btn_gacha0/button");
}

}  // namespace
}  // namespace vyx
