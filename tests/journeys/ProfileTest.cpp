#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/display/Image.h"
#include "protocol/CommonConstants.h"
#include "protocol/VyxConstants.h"
#include "server/Players.h"
#include "server/world/Cast.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"
#include "ui/social/UserProfileDialog2.h"

namespace vyx {
namespace {

void logIn(Game& game) {
  game.logIn();
  game.waitUntil("the first screen to settle", [] { return !Engine::isSceneTransitioning(); });
  game.wait(1);
}

TEST(Profile, TheOwnProfileKeepsACommentThatTheServerTakes) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logIn(game);
  const auto dialog = Navigator::get().showUserProfile(UserDataWrapper::wrapper().getMyUserProfileData());
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog.as<UserProfileDialog2>()->profileType(), UserProfileDialog2::TYPE_OWN);
  game.waitFor("UserProfileDialog2/btn_comment");
  game.shot("profile-own");
  // Found by a player: the last row of ratings, the branches of the last genre, lay below the grid's
  // edge, where nothing told that the grid scrolls. It shows the sample game's genres at once.
  const auto grid = game.find("UserProfileDialog2/scrollContainer").as<ScrollContainer>();
  const Rect view = grid->getBounds(nullptr);
  for (const auto& field : grid->viewPort().children()) {
    const auto text = field.as<ColorTextField>();
    if (text->text().empty()) continue;
    EXPECT_LE(text->getBounds(nullptr).bottom(), view.bottom() + 0.5) << text->text();
  }
  // Found by a player: a genre alone on its row, in the face of its branches below, read as one of ten in the left
  // column, and the right column as holed every other row. It heads its branches, name and rating.
  std::set<std::string> headings;
  for (const std::int32_t id : GameSetting::def()->rule->parentQuizGenre)
    headings.insert(GameSetting::getQuizGenre(id)->name);
  const auto& fields = grid->viewPort().children();
  ASSERT_EQ(fields.size() % 2, 0U);
  int headed = 0;
  for (std::size_t i = 0; i < fields.size(); i += 2) {
    const auto key = fields[i].as<ColorTextField>();
    const bool heads = headings.contains(key->text());
    headed += heads ? 1 : 0;
    for (const auto& text : {key, fields[i + 1].as<ColorTextField>()})
      EXPECT_EQ(text->basefont(), heads ? "std" : "std_thin") << key->text();
  }
  EXPECT_EQ(headed, static_cast<int>(headings.size()));

  game.tap("btn_comment");
  game.tap("comment");
  game.pressKey(Key::END);
  for (int i = 0; i < 40; ++i) game.pressKey(Key::BACKSPACE);
  // A comment has 2 to 30 characters: one is too short, and thirty are still taken.
  constexpr const char* LENGTH = "A comment has 2 to 30 characters.";
  game.type("O");
  game.step();
  EXPECT_TRUE(game.sees(LENGTH));
  game.type("w");
  game.step();
  EXPECT_FALSE(game.sees(LENGTH));
  game.type(std::string(28, 's'));
  game.step();
  EXPECT_FALSE(game.sees(LENGTH));
  for (int i = 0; i < 30; ++i) game.pressKey(Key::BACKSPACE);
  game.type("you cheat");
  game.tap("btn0");
  game.waitForText("That comment cannot be used.");
  EXPECT_NE(UserDataWrapper::data()->profileComment, "you cheat");

  game.tap("comment");
  game.pressKey(Key::END);
  for (int i = 0; i < 9; ++i) game.pressKey(Key::BACKSPACE);
  game.type("Owls read at night");
  game.tap("btn0");
  game.waitForText("Owls read at night");
  EXPECT_EQ(UserDataWrapper::data()->profileComment, "Owls read at night");
  EXPECT_EQ(game.account()->profileComment, "Owls read at night");
  game.tap("btn_close");
  game.waitUntilGone("UserProfileDialog2");
}

// Found with the chat's field: a panel fading out with its shade took the next tap. Here the profile's Close, tapped as
// the cancelled comment editor fades, closes the profile.
TEST(Profile, CloseTappedAsTheCommentEditorFadesClosesTheProfile) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logIn(game);
  Navigator::get().showUserProfile(UserDataWrapper::wrapper().getMyUserProfileData());
  game.waitFor("UserProfileDialog2/btn_comment");
  game.tap("btn_comment");
  game.waitFor("comment");
  const Point close = game.find("UserProfileDialog2/btn_close")->getBounds(nullptr).center();
  game.tap("btn1");
  ASSERT_TRUE(game.find("comment")) << "the editor has gone before the tap";
  game.tap(close);
  game.waitUntilGone("UserProfileDialog2");
}

TEST(Profile, OnlyTheOwnProfileShowsAGenderTheChosenOne) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logIn(game);
  for (const std::int32_t gender : {CommonConstants::GENDER_FEMALE, CommonConstants::GENDER_MALE}) {
    UserDataWrapper::data()->gender = gender;
    Ref<Texture> expected;
    TextureCollector::loadTexture("dialog0@gender" + std::to_string(gender),
                                  bindStatic([&expected](const Ref<Texture>& texture) { expected = texture; }));
    Navigator::get().showUserProfile(UserDataWrapper::wrapper().getMyUserProfileData());
    const Ref<DisplayObject> shown = game.waitFor("UserProfileDialog2/gender");
    game.waitFor("UserProfileDialog2/btn_comment");
    ASSERT_TRUE(expected);
    EXPECT_EQ(shown.as<Image>()->texture(), expected) << "gender " << gender;
    game.tap("btn_close");
    game.waitUntilGone("UserProfileDialog2");
  }
  // Found by a player: another reader's profile wore the viewer's own mark, a girl shown as a boy. Nothing that comes
  // with another's profile tells the gender, so no mark stands there.
  const std::int32_t other = game.server->cast.members().at(0);
  Navigator::get().showUserProfile(server::profileOf(*game.server, other, game.account()->uid));
  game.waitFor("UserProfileDialog2/btn_close");
  game.wait(1);
  EXPECT_FALSE(game.find("UserProfileDialog2/gender"));
}

// Found by a player: another reader's profile opened on an empty picture box when its book's picture came after the
// dialog's layout, which the first profile of a run has already built. Each profile shows its leader's picture.
TEST(Profile, AnotherReadersProfileShowsItsLeadersPictureOnItsFirstOpening) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logIn(game);
  std::set<std::int32_t> books;
  for (const std::int32_t other : game.server->cast.members()) {
    const auto profile = server::profileOf(*game.server, other, game.account()->uid);
    if (!books.insert(profile->leaderBookId).second) continue;
    Navigator::get().showUserProfile(profile);
    game.waitFor("UserProfileDialog2/btn_close");
    game.wait(1);
    const auto icon = game.find("UserProfileDialog2/icon").as<Image>();
    ASSERT_TRUE(icon) << profile->playerName;
    EXPECT_TRUE(icon->texture()) << profile->playerName;
    game.tap("btn_close");
    game.waitUntilGone("UserProfileDialog2");
  }
  EXPECT_GE(books.size(), 2U);
}

/// The best genre's rating is grouped by thousands, like every number the player reads; the ratings grid under it keeps
/// plain digits.
TEST(Profile, TheBestGenresRatingIsGroupedByThousands) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logIn(game);
  // The first genre rated 15 points above the start, which shows as 3015.
  UserDataWrapper::data()->quizGenreRatings = IntList{0, 15 * VyxConstants::QUIZ_RATING_DECIMAL_DIGIT};
  const Ref<UserProfileData> own = UserDataWrapper::wrapper().getMyUserProfileData();
  const std::int32_t rating = UserDataWrapper::wrapper().getConvertedQuizGenreRating(own->highestRatingGenreIndex);
  ASSERT_EQ(rating, 3015);
  Navigator::get().showUserProfile(own);
  game.waitFor("UserProfileDialog2/btn_comment");
  EXPECT_EQ(game.find("UserProfileDialog2/quizRate").as<ColorTextField>()->text(), "3,015");
  EXPECT_TRUE(game.sees(std::to_string(rating)));
}

}  // namespace
}  // namespace vyx
