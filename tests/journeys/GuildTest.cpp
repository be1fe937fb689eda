#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "journeys/BoardDrags.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/Packet.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/WireMap.h"
#include "protocol/records/SkillRecords.h"
#include "scene/guild/GuildBoardUI.h"
#include "scene/guild/GuildJoinDialog.h"
#include "scene/guild/GuildScene.h"
#include "server/Players.h"
#include "server/features/Features.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

/// Logs in and opens the guild hall by its route, as the lower bar does.
void enterGuild(Game& game) {
  game.logIn();
  Navigator::get().toGuild();
}

Ref<GuildScene> guildScene() {
  return Engine::getSceneFromStack<GuildScene>();
}

/// The slot left of the middle, which the window shows whole.
constexpr int SLOT = 2;

/// Founds a guild from the hall and lets a reader of the cast join it; gives the newcomer, who waits for a slot.
Ref<UserProfileData> foundAGuildThatAReaderJoins(Game& game) {
  enterGuild(game);
  game.waitFor("GuildListDialog/list");
  game.shot("guild-recommended");
  game.tap("GuildListDialog/btn_back");
  game.waitUntilGone("GuildListDialog");

  game.tap("btn_create");
  game.tap("nameInput");
  game.type("Lamplight");
  game.tap("commentInput");
  game.type("We read by night.");
  game.shot("guild-create");
  game.tap("GuildCreateDialog/create");
  game.waitUntilGone("GuildCreateDialog");
  game.waitFor("GuildScene/btn_dropout");
  EXPECT_TRUE(UserDataWrapper::guildPart().isGuildLeader(UserDataWrapper::data()->encodedUid));

  server::stirGuildOf(*game.server, game.account()->uid);
  game.waitUntil("the new member", [] { return UserDataWrapper::guildPart().getGuildMembers().size() == 2; });
  const Ref<GuildBoardUI> board = guildScene()->board();
  game.waitUntil("the new board", [&board] { return static_cast<bool>(board->buttonAt(SLOT)); });
  return UserDataWrapper::guildPart().getGuildMembers()[1];
}

TEST(Guild, FoundAGuildTakeInAReaderPlaceThemAndLeave) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.server.rewrite(VyxServletConstants::GENERAL_ENTER_HOME, [](server::Answer& answer) {
    answer.extras.emplace_back("m_balloon:shop:Book festival!\nTwo days only");
  });
  const Ref<UserProfileData> newcomer = foundAGuildThatAReaderJoins(game);
  const Ref<GuildBoardUI> board = guildScene()->board();
  game.tap(*board->buttonAt(SLOT));
  game.waitFor("GuildMemberListDialog/list");
  game.shot("guild-waiting");
  game.tapText(newcomer->playerName);
  game.tapText("Confirm");
  game.waitUntilGone("GuildMemberListDialog");
  ASSERT_TRUE(board->memberAt(SLOT));
  EXPECT_EQ(board->memberAt(SLOT)->encodedUid, newcomer->encodedUid);
  game.shot("guild-board");

  // The leader sees the member in the panel, and expels them; the slot empties at once.
  game.tap(*board->buttonAt(SLOT));
  game.waitFor("infoSprite/btn_guildmember_kick");
  EXPECT_EQ(guildScene()->selectedMember()->encodedUid, newcomer->encodedUid);
  game.shot("guild-panel");
  // Found by a player: the shop balloon stood over the panel's lower edge, and with two lines over its figures.
  EXPECT_FALSE(overlaps(game, "ResidentMenuUI/_LowerMenu/sprite/bg", "GuildScene/infoSprite"));
  game.tap("btn_guildmember_kick");
  game.tapText("Confirm");
  game.waitUntil("the empty slot", [&] { return !board->memberAt(SLOT); });
  game.waitUntil("the server's guild",
                 [&] { return !game.server->guilds.of(*server::uidOfPublicId(*game.server, newcomer->encodedUid)); });
  EXPECT_FALSE(UserDataWrapper::guildPart().isGuildMember(newcomer->encodedUid));

  game.tap("btn_dropout");
  game.tapText("Confirm");
  game.waitFor("GuildListDialog/list");
  EXPECT_FALSE(UserDataWrapper::guildPart().isAffiliationGuild());
  EXPECT_LE(UserDataWrapper::wrapper().getMyUserProfileData()->guildID, 0) << "the own profile names the guild left";
}

// Found in play: one drag emptied the hall's window of its turned board, and nothing brought it back.
TEST(Guild, TheBoardStaysInSightWhereverItIsDraggedAtBothScales) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<GuildData> guild = game.server->guilds.load(game.server->cast.guild().value());
  enterGuild(game);
  game.waitFor("GuildListDialog/list");
  game.tapText(guild->guildName);
  game.tap("dialogSprite/btn0");
  game.waitFor("GuildScene/btn_dropout");
  const Ref<GuildBoardUI> board = guildScene()->board();
  game.waitUntil("the board", [&board] { return board->memberAt(SLOT) && board->buttonAt(SLOT); });
  settle(game);
  dragTheBoardEveryWay(game, *board, "GuildScene", "first scale");
  game.tap("GuildScene/btn_change");
  game.wait(0.5);
  dragTheBoardEveryWay(game, *board, "GuildScene", "zoomed out");
}

// The sheet names its limits; an entry that took more only told the player so once they had founded.
TEST(Guild, TheFoundingSheetTakesNoMoreThanItsCaptionsAllow) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  enterGuild(game);
  game.waitFor("GuildListDialog/list");
  game.tap("GuildListDialog/btn_back");
  game.waitUntilGone("GuildListDialog");
  game.tap("btn_create");
  // Eight Japanese letters and the start of a tag: ten units.
  const std::string name =
      "\xE5\xA4\x9C\xE6\x9B\xB4\xE3\x81\x8B\xE3\x81\x97\xE3\x81\xAE\xE8\xAA\xAD\xE6\x9B\xB8\xE4\xBC\x9A<b";
  const struct {
    const char* input;
    std::string typed, kept;
  } entries[] = {
      {"nameInput", name + ">x", name},
      {"commentInput", std::string(40, 'c'), std::string(30, 'c')},
      {"passInput", "abcdefghijkl", "abcdefghij"},
  };
  for (const auto& entry : entries) {
    game.tap(entry.input);
    game.type(entry.typed);
    EXPECT_EQ(game.find(entry.input).as<TextInput>()->text(), entry.kept) << entry.input;
  }
  game.tap("GuildCreateDialog/create");
  game.waitFor("GuildScene/btn_dropout");
  EXPECT_EQ(UserDataWrapper::guildPart().guildData()->guildName, name);
}

TEST(Guild, APushedBoardKeepsNewLevelsQuietlyAndRebuildsAfterTellingOfAMove) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<UserProfileData> newcomer = foundAGuildThatAReaderJoins(game);
  const Ref<GuildBoardUI> board = guildScene()->board();
  game.tap(*board->buttonAt(SLOT));
  game.waitFor("GuildMemberListDialog/list");
  game.tapText(newcomer->playerName);
  game.tapText("Confirm");
  game.waitUntilGone("GuildMemberListDialog");
  // The guild's own report of the placing comes first.
  game.wait(1);
  const auto pushCell = [&](std::int32_t slot, std::int32_t level) {
    auto cell = make<BoardData>(*UserDataWrapper::guildPart().getGuildBoardData(newcomer->encodedUid));
    cell->boardIndex = slot;
    cell->boardLevel = level;
    IntMap<Value> cells = IntMap<Value>::makeEmpty();
    cells.set(newcomer->encodedUid, Value(cell));
    const auto packet = make<Packet>();
    packet->type = VyxServletConstants::GENERAL_PUSH_PACKET;
    packet->payloadInt = IntList{VyxServletConstants::PACKET_SEND_GUILD_BOARDINFO};
    packet->payloadObj0 = Value(std::move(cells));
    game.server->channels.push(game.account()->uid, "ws/guild", Value(packet));
    game.waitUntil("the pushed cell", [&] {
      const auto now = UserDataWrapper::guildPart().getGuildBoardData(newcomer->encodedUid);
      return now->boardIndex == slot && now->boardLevel == level;
    });
  };
  // A new level on the same slot is taken in silence.
  pushCell(SLOT, 7);
  game.wait(0.5);
  EXPECT_FALSE(game.find("MessageDialog"));
  ASSERT_TRUE(board->memberAt(SLOT));
  // A member moved to another slot is told of, and the board is built again once the player has read it. The rebuilt
  // slot marks a level above the one that the board had when the guild hall was last left, and only such a level.
  const auto leftWith = [&](std::int32_t level) {
    auto cell = make<BoardData>(*UserDataWrapper::guildPart().getGuildBoardData(newcomer->encodedUid));
    cell->boardLevel = level;
    auto cells = RecordList<BoardData>::makeEmpty();
    cells.push_back(cell);
    DataStorage::getLocalData()->guildBoardData = cells;
  };
  const auto levelMarked = [&](std::int32_t slot) {
    return DisplayTreeUtil::get<DisplayObject>(*board->buttonAt(slot), "lvup")->visible();
  };
  EXPECT_FALSE(levelMarked(SLOT));
  leftWith(6);
  pushCell(SLOT + 1, 7);
  game.waitForText("The guild board has changed.");
  EXPECT_TRUE(board->memberAt(SLOT)) << "not before the dialog is closed";
  game.tap("MessageDialog/btn0");
  game.waitUntil("the rebuilt board", [&] { return board->memberAt(SLOT + 1) != nullptr; });
  EXPECT_EQ(board->memberAt(SLOT + 1)->encodedUid, newcomer->encodedUid);
  EXPECT_FALSE(board->memberAt(SLOT));
  EXPECT_TRUE(levelMarked(SLOT + 1));
  leftWith(7);
  pushCell(SLOT, 7);
  game.waitForText("The guild board has changed.");
  game.tap("MessageDialog/btn0");
  game.waitUntil("the board rebuilt again", [&] { return board->memberAt(SLOT) != nullptr; });
  EXPECT_FALSE(levelMarked(SLOT));
}

TEST(Guild, AMemberWhoLeavesWhileTheLeaderChoosesTakesNoSlot) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<UserProfileData> newcomer = foundAGuildThatAReaderJoins(game);
  const Ref<GuildBoardUI> board = guildScene()->board();
  game.tap(*board->buttonAt(SLOT));
  game.waitFor("GuildMemberListDialog/list");

  const auto removal = make<Packet>();
  removal->type = VyxServletConstants::GENERAL_PUSH_PACKET;
  removal->payloadInt = IntList{VyxServletConstants::PACKET_SEND_REMOVE_GUILDMEMBER, newcomer->encodedUid};
  game.server->channels.push(game.account()->uid, "ws/guild", Value(removal));
  game.waitUntil("the departure", [&] { return !UserDataWrapper::guildPart().isGuildMember(newcomer->encodedUid); });

  game.tapText(newcomer->playerName);
  game.tapText("Confirm");
  game.waitUntilGone("GuildMemberListDialog");
  EXPECT_FALSE(board->memberAt(SLOT));
  EXPECT_EQ(board->selectedSlot(), -1);
  EXPECT_EQ(UserDataWrapper::guildPart().getBoardMemberEncodedUid(SLOT), -1);
}

TEST(Guild, AGuildWithoutAKeywordShowsNoFieldForOne) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<GuildData> guild = game.server->guilds.load(game.server->cast.guild().value());
  guild->keyWord = "";
  game.server->guilds.save(guild);
  enterGuild(game);
  game.waitFor("GuildListDialog/list");
  game.tapText(guild->guildName);
  game.waitFor("dialogSprite/btn0");
  game.wait(1);
  game.shot("guild-join-open");
  // Neither the field nor its box shows, and the buttons close up under the question.
  const auto sheet = game.find("dialogSprite/btn0")->parent();
  const auto buttons = DisplayTreeUtil::get(*sheet, "btn0");
  double above = 0;
  for (int i = 0; i < sheet->numChildren(); ++i) {
    const Ref<DisplayObject> child = sheet->getChildAt(i);
    if (!child->visible() || child->name() == "mat" || child->name().starts_with("btn")) continue;
    above = std::max(above, child->getBounds(sheet).bottom());
  }
  EXPECT_LE(above, buttons->y());
  EXPECT_LT(buttons->y() - above, 40);
  game.tap("dialogSprite/btn0");
  game.waitFor("GuildScene/btn_dropout");
}

/// A join sheet opened a second time comes back whole, and puts its yes where the platform's dialogs have it.
class GuildJoinSheet : public testing::TestWithParam<std::string> {};

TEST_P(GuildJoinSheet, ComesBackWholeWithItsButtonsInThePlatformsOrder) {
  const std::string& platform = GetParam();
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX), Device{platform}};
  const Ref<GuildData> guild = game.server->guilds.load(game.server->cast.guild().value());
  enterGuild(game);
  game.waitFor("GuildListDialog/list");
  game.tapText(guild->guildName);
  game.waitFor("dialogSprite/btn1");
  game.wait(1);
  game.tap("dialogSprite/btn1");
  game.waitUntil("the sheet's close", [] { return !GuildJoinDialog::isShowing(); });
  game.tapText(guild->guildName);
  game.waitFor("dialogSprite/btn0");
  game.wait(1);
  const Ref<DisplayObject> yes = game.find("dialogSprite/btn0");
  const DisplayObject& sheet = *yes->parent();
  EXPECT_EQ(sheet.alpha(), 1);
  EXPECT_EQ(sheet.scaleX(), 1);
  EXPECT_EQ(yes->x() > game.find("dialogSprite/btn1")->x(), platform == "ios");
  game.tap("dialogSprite/btn1");
}

INSTANTIATE_TEST_SUITE_P(Platforms, GuildJoinSheet, testing::Values("ios", "android"));

TEST(Guild, JoiningAGuildWithAKeywordNeedsTheRightOne) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const std::int32_t gid = game.server->cast.guild().value();
  const Ref<GuildData> guild = game.server->guilds.load(gid);
  guild->keyWord = "quill";
  game.server->guilds.save(guild);
  enterGuild(game);
  game.waitFor("GuildListDialog/list");
  game.tapText(guild->guildName);
  game.waitFor("passwdInput");
  game.tap("passwdInput");
  game.type("quil");
  game.shot("guild-join");
  game.tap("dialogSprite/btn0");
  game.waitForText("That keyword is not right.");
  game.tap("MessageDialog/btn0");
  EXPECT_FALSE(UserDataWrapper::guildPart().isAffiliationGuild());

  // The list closed with the answer to the join; a search by a part of the name finds the guild again, and its row
  // opens the same confirmation as a suggested one.
  game.tap("btn_guildsearch");
  game.tap("button_search");
  game.tap("GuildSearchDialog/textInput");
  game.type("Owl");
  game.tap("GuildSearchDialog/btn_search");
  game.waitFor("GuildListDialog/list");
  game.tapText(guild->guildName);
  game.waitFor("passwdInput");
  game.tap("passwdInput");
  game.pressKey(Key::END);
  game.type("l");
  game.tap("dialogSprite/btn0");
  game.waitFor("GuildScene/btn_dropout");
  EXPECT_FALSE(game.find("GuildSearchSelectDialog")) << "the new hall has none of the old one's dialogs";
  const GuildPart& part = UserDataWrapper::guildPart();
  ASSERT_TRUE(part.isAffiliationGuild());
  EXPECT_EQ(part.getGuildID(), gid);
  EXPECT_TRUE(part.guildData()->useKeyWord);
  EXPECT_EQ(part.guildData()->keyWord, "");
  // The newcomer waits for a slot; the guild's regulars stand on the board.
  EXPECT_EQ(part.getGuildBoardData(UserDataWrapper::data()->encodedUid)->boardIndex, -1);
  EXPECT_TRUE(guildScene()->board()->memberAt(0));
  game.shot("guild-member");
  // Found in play: the own profile still said "-" for the guild just joined.
  Navigator::get().showUserProfile(UserDataWrapper::wrapper().getMyUserProfileData());
  game.waitFor("UserProfileDialog2/union");
  EXPECT_EQ(game.find("UserProfileDialog2/union").as<ColorTextField>()->text(), std::to_string(gid));
}

TEST(Guild, ARefusedJoinSaysWhyAndACodeWithoutATextSaysItPlainly) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<GuildData> guild = game.server->guilds.load(game.server->cast.guild().value());
  guild->keyWord = "quill";
  game.server->guilds.save(guild);
  Value refusal;
  game.server.rewrite(VyxServletConstants::PACKET_JOIN_GUILD,
                      [&refusal](server::Answer& answer) { answer.value = refusal; });
  enterGuild(game);
  game.waitFor("GuildListDialog/list");
  const Ref<GuildScene> hall = guildScene();
  constexpr std::string_view GENERAL = "That guild could not be joined.";
  const std::pair<Value, std::string_view> cases[] = {
      {Value::array({Value::ofInt(1)}), "That guild is full."},
      {Value::array({Value::ofInt(4)}), "You already belong to a guild."},
      // A code that no text names, and an answer without a code, as a spoilt answer brings.
      {Value::array({Value::ofInt(7)}), GENERAL},
      {Value::array({Value("seven")}), GENERAL},
  };
  for (const auto& [answer, reason] : cases) {
    SCOPED_TRACE(reason);
    refusal = answer;
    // The first join starts from the list laid over the hall at entry, the others from the search's choice.
    const bool fromSearch = !game.find("GuildListDialog");
    if (fromSearch) {
      if (!game.find("GuildSearchSelectDialog")) game.tap("btn_guildsearch");
      game.tap("button_recommend");
      game.waitFor("GuildListDialog/list");
    }
    game.tapText(guild->guildName);
    game.tap("passwdInput");
    // A wrong keyword, so that the server keeps the player out whatever the answer says.
    game.type("quil");
    game.tap("dialogSprite/btn0");
    game.waitForText(reason);
    game.tap("MessageDialog/btn0");
    game.waitUntilGone("MessageDialog");
    EXPECT_FALSE(UserDataWrapper::guildPart().isAffiliationGuild());
    // The list is gone; the hall stays, and so does the search's choice under the list it opened.
    EXPECT_FALSE(game.find("GuildListDialog"));
    EXPECT_EQ(static_cast<bool>(game.find("GuildSearchSelectDialog/button_recommend")), fromSearch);
    EXPECT_EQ(guildScene(), hall);
  }
  // Back from the choice, the player stands in the hall, free to search again.
  game.tap("GuildSearchSelectDialog/btn_back");
  game.waitUntilGone("GuildSearchSelectDialog");
  game.waitFor("GuildScene/btn_guildsearch");
}

/// The member panel stays up once a slot was tapped; the drop-out and scale buttons stay within reach beside it.
TEST(Guild, AMemberWhoLookedAtSomeoneCanStillScaleTheBoardAndLeave) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<GuildData> guild = game.server->guilds.load(game.server->cast.guild().value());
  guild->keyWord = "";
  game.server->guilds.save(guild);
  enterGuild(game);
  game.waitFor("GuildListDialog/list");
  game.tapText(guild->guildName);
  game.tap("dialogSprite/btn0");
  game.waitFor("GuildScene/btn_dropout");
  const Ref<GuildBoardUI> board = guildScene()->board();
  game.waitUntil("the board", [&board] { return board->memberAt(SLOT) && board->buttonAt(SLOT); });

  game.tap(*board->buttonAt(SLOT));
  game.waitUntil("the member's panel", [] { return static_cast<bool>(guildScene()->selectedMember()); });
  game.wait(1);
  ASSERT_TRUE(game.find("GuildScene/infoSprite")->visible());
  game.shot("guild-member-panel");
  game.tap("GuildScene/btn_change");
  EXPECT_EQ(board->currentViewScale(), 0.5);
  game.tap("GuildScene/btn_dropout");
  game.tapText("Confirm");
  game.waitFor("GuildListDialog/list");
  EXPECT_FALSE(UserDataWrapper::guildPart().isAffiliationGuild());
}

TEST(Guild, PushesThatComeWithoutAGuildChangeNothing) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  enterGuild(game);
  game.waitFor("GuildListDialog/list");
  const std::int32_t uid = game.account()->uid;
  game.waitUntil("the guild's channel", [&] { return !game.server->channels.peers(uid, "ws/guild").empty(); });
  const auto push = [&](const Value& record, IntList numbers) {
    const auto packet = make<Packet>();
    packet->type = VyxServletConstants::GENERAL_PUSH_PACKET;
    packet->payloadInt = std::move(numbers);
    packet->payloadObj0 = record;
    game.server->channels.push(uid, "ws/guild", Value(packet));
  };
  const std::int32_t member = game.server->cast.members().front();
  push(Value(server::profileOf(*game.server, member, uid)), {VyxServletConstants::PACKET_SEND_JOIN_MEMBER});
  push(nullptr, {VyxServletConstants::PACKET_SEND_REMOVE_GUILDMEMBER, server::publicIdOf(uid)});
  push(Value("not a map"), {VyxServletConstants::PACKET_SEND_GUILD_BOARDINFO});
  game.wait(1);
  EXPECT_FALSE(UserDataWrapper::guildPart().isAffiliationGuild());
  EXPECT_FALSE(game.find("MessageDialog"));
  game.tap("GuildListDialog/btn_back");
  game.waitFor("GuildScene/btn_create");
}

}  // namespace
}  // namespace vyx
