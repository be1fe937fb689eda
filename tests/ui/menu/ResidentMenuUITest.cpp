/*
 * Builds the resident menu and checks its badges, visibility, shop balloon and tutorial locks. The
 * fixture starts with fresh player data and installs the menu as the Hub; build then runs the
 * setup through a task queue. Tests change the shared player data or call the menu, ask for a
 * refresh where counts are concerned, and look at the parts by their layout names. Calls made
 * before build are kept and replayed in order, which one test relies on by building last.
 */
#include "ui/menu/ResidentMenuUI.h"

#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "platform/display/Button.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ImageUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/ui/UiTest.h"
#include "ui/ExtraResponses.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

class ResidentMenuUITest : public UiTest {
protected:
  // The body runs after the menu member is made, though that is declared further down. The Hub is
  // given a bare pointer, and the fixture's reference keeps the menu alive for the test.
  ResidentMenuUITest() {
    const auto player = make<UserData>();
    player->noticeFlagData = make<NoticeFlagData>();
    UserDataWrapper::init(player);
    Hub::install(menu.get());
  }

  void build(const Ref<ResidentMenuUI>& built) {
    const auto queue = make<TaskQueue>();
    // The queue is started before the menu adds its work, and has to outlive the stepping below.
    queue->startTask();
    built->createAndSetup(queue);
    // The guide callout is waited for as well, so a test never begins with half a menu.
    stepUntil([&built] { return built->isBuilt() && built->guideCallout(); });
  }

  /// Visible, and so are all its parents within the menu's root, which shows while the menu is on the stack.
  bool seen(const Ref<DisplayObject>& element) const {
    // The walk ends at the menu's direct child without asking whether that one is visible. This
    // lets the tests judge the parts of a menu that was built but never pushed as a scene.
    for (const DisplayObject* at = element.get(); at && at->parent() != menu.get(); at = at->parent()) {
      if (!at->visible()) return false;
    }
    return true;
  }
  Ref<DisplayObject> part(std::string_view name) const { return DisplayTreeUtil::get(*menu, name); }
  std::string badgeOf(std::string_view button, std::string_view badge) const {
    const auto shown = DisplayTreeUtil::get(*part(button), badge);
    // A hidden badge counts as empty whatever text it still holds.
    return shown->visible() ? DisplayTreeUtil::get<ColorTextField>(*shown, "num_text")->text() : "";
  }
  bool usable(std::string_view name) const {
    const auto element = part(name);
    // The menu mixes two kinds of button without a common enabled(), so both are tried. The name
    // has to belong to one of them.
    if (const auto button = element.as<ContainerButton>()) return button->enabled();
    return element.as<Button>()->enabled();
  }

  const Ref<ResidentMenuUI> menu = make<ResidentMenuUI>();
};

TEST_F(ResidentMenuUITest, BadgesCountUpTo99ButTheFriendsOneCountsOn) {
  build(menu);
  // For 100 the present badge reads "99+" and the friends badge "100". Zero and negative counts
  // hide both.
  for (const auto& [count, badge] : std::initializer_list<std::pair<int, std::string>>{
           {0, ""}, {-1, ""}, {1, "1"}, {99, "99"}, {100, "99+"}, {150, "99+"}}) {
    SCOPED_TRACE(count);
    UserDataWrapper::wrapper().setNumPresents(count);
    UserDataWrapper::friendPart().setNumFollowers(count);
    menu->refresh();
    EXPECT_EQ(badgeOf("btn_present", "num_container"), badge);
    EXPECT_EQ(badgeOf("btn_friend", "notice"), count > 0 ? std::to_string(count) : "");
  }
}

TEST_F(ResidentMenuUITest, AnExtraReachesTheBadgeAtTheNextRefresh) {
  build(menu);
  handleExtraResponse(*menu, Value("prs:150"));
  // The extra changes the stored count but not what is on screen; the badge follows at the
  // refresh.
  EXPECT_EQ(badgeOf("btn_present", "num_container"), "");
  menu->refresh();
  EXPECT_EQ(badgeOf("btn_present", "num_container"), "99+");
}

TEST_F(ResidentMenuUITest, EachFlagShowsItsParts) {
  struct Case {
    int flags;
    bool chat, present, banner, upper, lower;
  };
  build(menu);
  // The last row sets the banner's flag without the upper menu's, and the banner stays unseen: its
  // own flag is not enough.
  for (const Case& it :
       {Case{Hub::VISIBLE_NONE, false, false, false, false, false},
        {Hub::VISIBLE_ON_FRIEND_GUILD, true, false, false, true, true},
        {Hub::VISIBLE_ON_WITHOUT_MISSIONBANNER, true, true, false, true, true},
        {Hub::VISIBLE_ON_ALL, true, true, true, true, true},
        {Hub::VISIBLE_ON_MISSIONBANNER | Hub::VISIBLE_ON_LOWER_SPRITE, false, false, false, false, true}}) {
    SCOPED_TRACE(it.flags);
    menu->setVisibleState(it.flags);
    EXPECT_EQ(seen(part("btn_chat")), it.chat);
    EXPECT_EQ(seen(part("btn_present")), it.present);
    EXPECT_EQ(seen(part("_MissionListItem")), it.banner);
    EXPECT_EQ(seen(part("_UpperMenu")), it.upper);
    EXPECT_EQ(seen(part("_LowerMenu")), it.lower);
  }

  // Pushing the menu with no flags puts it on top of the stack and still leaves both bars hidden.
  menu->show(Hub::VISIBLE_NONE);
  stepUntil([this] { return Engine::getTopScene() == menu && !Engine::isSceneTransitioning(); });
  EXPECT_FALSE(seen(part("_UpperMenu")) || seen(part("_LowerMenu")));
}

TEST_F(ResidentMenuUITest, WhatComesBeforeTheLayoutWaitsAndKeepsItsOrder) {
  menu->setVisibleState(Hub::VISIBLE_ON_FRIEND_GUILD);
  // Carries a text for the shop and one for home. Home has no balloon text of its own here, and
  // its entry must not replace "Sale".
  handleExtraResponse(*menu, Value("m_balloon:shop:Sale,home:x"));
  menu->show(Hub::VISIBLE_ON_ALL);
  menu->hideMenuBalloon(Hub::BTN_SHOP);
  // The earlier calls take effect now. In their order the later flags win, giving VISIBLE_ON_ALL,
  // and the hide comes after the text, so the balloon holds "Sale" unseen. Replayed backwards, the
  // flags would end as VISIBLE_ON_FRIEND_GUILD.
  build(menu);
  stepUntil([this] { return Engine::getTopScene() == menu && !Engine::isSceneTransitioning(); });
  EXPECT_EQ(menu->visibleFlags(), Hub::VISIBLE_ON_ALL);
  EXPECT_TRUE(seen(part("btn_present")));
  const auto balloon = DisplayTreeUtil::get<ColorTextField>(*part("_LowerMenu"), "text");
  EXPECT_EQ(balloon->text(), "Sale");
  EXPECT_FALSE(seen(balloon));
}

TEST_F(ResidentMenuUITest, TheShopBalloonKeepsItsTextUntilHiddenAndStaysHidden) {
  build(menu);
  const auto balloon = DisplayTreeUtil::get<ColorTextField>(*part("_LowerMenu"), "text");
  EXPECT_FALSE(seen(balloon));
  menu->updateMenuBalloon(Hub::BTN_SHOP, "A new shelf!");
  EXPECT_TRUE(seen(balloon));
  const double wide = DisplayTreeUtil::get(*part("_LowerMenu"), "bg")->width();
  // An empty text neither clears nor hides the balloon; hiding takes hideMenuBalloon.
  menu->updateMenuBalloon(Hub::BTN_SHOP, "");
  EXPECT_EQ(balloon->text(), "A new shelf!");
  EXPECT_TRUE(seen(balloon));

  menu->hideMenuBalloon(Hub::BTN_SHOP);
  // After an explicit hide, a new text is stored and the background fitted to it, but the balloon
  // stays away until showMenuBalloon.
  menu->updateMenuBalloon(Hub::BTN_SHOP, "Sale");
  EXPECT_FALSE(seen(balloon));
  EXPECT_LT(DisplayTreeUtil::get(*part("_LowerMenu"), "bg")->width(), wide);
  menu->showMenuBalloon(Hub::BTN_SHOP);
  EXPECT_TRUE(seen(balloon));
  menu->updateMenuBalloon(Hub::BTN_HOME, "Not here");
  EXPECT_EQ(balloon->text(), "Sale");
}

// A balloon of two lines grew downwards over the lower bar, and a long one to the right beyond the canvas.
TEST_F(ResidentMenuUITest, TheShopBalloonStandsCentredOverTheShopButtonAndStaysBetweenTheBarsWhateverItsText) {
  build(menu);
  const auto bar = part("_LowerMenu");
  const Rect shop = menu->getButton(Hub::BTN_SHOP)->getBounds(bar.get());
  const double upper = part("_UpperMenu")->getBounds(bar.get()).bottom();
  // All boxes are measured in the lower bar's coordinates. There the canvas begins at minus the
  // bar's x: with a bar at 10 its left edge is at -10. The height runs from the upper bar's lower
  // edge to the shop button's top.
  const Rect canvas(-bar->x(), upper, Engine::sceneWidth, shop.y - upper);
  // Measured anew at each call, since the background changes with the text.
  const auto box = [&bar] { return DisplayTreeUtil::get(*bar, "bg")->getBounds(bar.get()); };
  menu->updateMenuBalloon(Hub::BTN_SHOP, "Sale");
  // The one-line balloon is the measure for the longer ones: they must share its bottom edge and
  // be at least as high.
  const Rect line = box();
  EXPECT_NEAR(line.center().x, shop.center().x, 1);
  // A line leaves the button's top edge in sight.
  EXPECT_LT(line.bottom(), shop.y);
  EXPECT_GT(line.bottom(), shop.y - 20);
  // The last text has no line break, so the menu has to wrap it by itself to stay within the
  // canvas. Long balloons may shift sideways; being centred is asked of the short one alone.
  for (const char* text : {"A much longer sale\nof the week", "Three lines\nof books\nfor the festival",
                           "A festival of books so long that no balloon of one line beside the shop could hold it"}) {
    SCOPED_TRACE(text);
    menu->updateMenuBalloon(Hub::BTN_SHOP, text);
    const Rect lines = box();
    EXPECT_GE(lines.height, line.height);
    EXPECT_NEAR(lines.bottom(), line.bottom(), 1) << "more lines grow upwards";
    EXPECT_GE(lines.x, canvas.x - 1);
    EXPECT_LE(lines.right(), canvas.right() + 1);
    EXPECT_GE(lines.y, canvas.y);
    for (const char* button : {"btn_home", "btn_world", "btn_shop", "btn_guild", "btn_friend"}) {
      EXPECT_TRUE(lines.intersection(part(button)->getBounds(bar.get())).isEmpty()) << button;
    }
  }
}

TEST_F(ResidentMenuUITest, TheTutorialLocksTheButtonsThatItsProgressDoesNotAllowYet) {
  struct Case {
    int progress;
    int option;
    std::vector<std::string_view> usable;
  };
  const std::vector<std::string_view> all = {"btn_present", "btn_chat", "btn_menu",  "btn_home",
                                             "btn_world",   "btn_shop", "btn_guild", "btn_friend"};
  build(menu);
  // The option narrows or moves what a step allows: at PROGRESS_THIRD_STORY, option 1 takes away
  // the world and shop buttons that option 0 leaves usable. The menu button is usable in each row.
  for (const Case& it : {Case{Progress::PROGRESS_FIRST_DECK_EDIT, 0, {"btn_menu"}},
                         {Progress::PROGRESS_SECOND_STORY, 0, {"btn_menu", "btn_world"}},
                         {Progress::PROGRESS_FIRST_GACHA_PLAY, 1, {"btn_menu", "btn_shop"}},
                         {Progress::PROGRESS_THIRD_STORY,
                          0,
                          {"btn_present", "btn_chat", "btn_menu", "btn_home", "btn_world", "btn_shop"}},
                         {Progress::PROGRESS_THIRD_STORY, 1, {"btn_present", "btn_chat", "btn_menu", "btn_home"}},
                         {Progress::PROGRESS_RANK_UP4, 0, all},
                         {Progress::PROGRESS_FIRST_STORY, 0, all}}) {
    SCOPED_TRACE(testing::Message() << it.progress << " " << it.option);
    UserDataWrapper::data()->noticeFlagData->tutorialProgress = it.progress;
    menu->setDisableButtonsForTutorial(it.option);
    for (const std::string_view name : all) {
      // Checks both ways, so a button that is wrongly left usable fails as well as one wrongly
      // locked.
      EXPECT_EQ(usable(name), std::ranges::find(it.usable, name) != it.usable.end()) << name;
    }
  }
  menu->setDisableButtonsForTutorial();
  UserDataWrapper::data()->noticeFlagData->tutorialProgress = Progress::PROGRESS_FIRST_DECK_EDIT;
  // The locks are set twice in a row, with a change of progress between, and a single reset has to
  // free every button.
  menu->setDisableButtonsForTutorial();
  menu->resetDisableButtonsForTutorial();
  for (const std::string_view name : all) EXPECT_TRUE(usable(name)) << name;
}

// Found in play: during the tutorial the present button is locked and drawn from a picture, and a cleared mission's
// rewards did not show on its badge until the next start; the friends button's badge stood still the same way.
TEST_F(ResidentMenuUITest, ALockedButtonsBadgeShowsTheNewCount) {
  build(menu);
  UserDataWrapper::data()->noticeFlagData->tutorialProgress = Progress::PROGRESS_FIRST_DECK_EDIT;
  menu->setDisableButtonsForTutorial();
  // The bar's picture, as 0xAARRGGBB words.
  const auto drawn = [&](std::string_view bar) {
    const Ref<Bitmap> picture = ImageUtil::copyAsBitmapData(*part(bar));
    std::vector<std::uint32_t> words;
    for (const Pixel pixel : picture->pixels()) words.push_back(pixel.toArgb());
    return words;
  };
  for (const auto& [button, bar] : {std::pair{"btn_present", "_UpperMenu"}, std::pair{"btn_friend", "_LowerMenu"}}) {
    SCOPED_TRACE(button);
    // Without the lock the rest would prove nothing about a locked button.
    ASSERT_FALSE(usable(button));
    UserDataWrapper::wrapper().setNumPresents(0);
    UserDataWrapper::friendPart().setNumFollowers(0);
    menu->refresh();
    const auto without = drawn(bar);
    UserDataWrapper::wrapper().setNumPresents(2);
    UserDataWrapper::friendPart().setNumFollowers(2);
    menu->refresh();
    const auto with = drawn(bar);
    EXPECT_NE(with, without);
    UserDataWrapper::wrapper().setNumPresents(0);
    UserDataWrapper::friendPart().setNumFollowers(0);
    menu->refresh();
    // Back at zero the picture must equal the first one, which shows that the badge goes again and
    // that nothing else on the bar made the difference.
    EXPECT_EQ(drawn(bar), without);
  }
}

TEST_F(ResidentMenuUITest, ASecondSetupChangesNothing) {
  build(menu);
  const auto bar = part("_UpperMenu");
  build(menu);
  // The same object, not merely an equal one: a second layout would have brought a new bar.
  EXPECT_EQ(part("_UpperMenu"), bar);
}

}  // namespace
}  // namespace vyx
