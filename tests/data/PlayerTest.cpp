/*
 * Checks the player's record and the parts that read and change it: purse, items, decks, books,
 * friends, guild, missions and the login calendar. Many tests install a record written as JSON
 * with usePlayer, some after useMasterData has set the rules it is read against, then act through
 * the wrapper or a part and read the result back there or in UserDataWrapper::data(). The wrapper
 * and the parts it hands out are shared, so a reference taken before a second usePlayer sees the
 * new record. GuildPart, MissionPart and FriendPart are also built on their own where a test needs
 * them to start empty.
 */
#include "data/player/LoginPresentDefWrapper.h"
#include "support/base/LogCapture.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using Player = HostTest;

// The goal of 5 is what the mission tests count towards: a value of 4 leaves the mission open and
// 5 clears it.
Ref<MissionData> missionOf(int key) {
  auto mission = recordOf<MissionData>(R"({"param": {"goalValue": 5}})");
  mission->key = key;
  return mission;
}

TEST_F(Player, ALoginReplacesTheRecordAndLeavesWhatThePartsKeep) {
  UserDataWrapper& player = UserDataWrapper::wrapper();
  // With no record installed, the id and friend key answer with placeholders, while the money
  // getter throws instead of passing off a made-up balance.
  EXPECT_EQ(player.getUid(), -1);
  EXPECT_EQ(player.getFriendKey(), "---");
  EXPECT_THROW(player.getMoney(), Error);

  // The friend key pads the id with zeros to five digits, so 42 gives 00042, and a longer id such
  // as 123456 stays uncut.
  EXPECT_EQ(usePlayer(R"({"encodedUid": 42})").getFriendKey(), "00042");
  player.setNumPresents(3);
  player.pushDialogSystemMail(make<SystemMailData>());
  FriendPart& friends = UserDataWrapper::friendPart();
  // The second argument is the relation: 1 for someone followed, 2 for a follower, 3 for a friend.
  // The list thus gives one of each before the second login.
  friends.setupList({profileOf(1, 1), profileOf(2, 2), profileOf(3, 3)});
  friends.addFriendData(cellOf(3, 1));
  UserDataWrapper::missionPart().setPrimalMission(missionOf(7));
  UserDataWrapper::gachaPart().addTicket(1, 1);

  EXPECT_EQ(usePlayer(R"({"encodedUid": 123456})").getFriendKey(), "123456");
  EXPECT_FALSE(player.popDialogSystemMail());
  EXPECT_EQ(UserDataWrapper::gachaPart().getTicketNum(1), 0);
  EXPECT_EQ(friends.getNumFollows() + friends.getNumFollowers(), 0);
  // The present count, the friend's profile with its board cell and the primal mission outlive the
  // change of record, unlike the mail, tickets and follow counts checked above.
  EXPECT_EQ(player.getNumPresents(), 3);
  EXPECT_TRUE(friends.isFriend(3) && friends.getFriendData(3));
  EXPECT_TRUE(UserDataWrapper::missionPart().getPrimalMission());
}

TEST_F(Player, DecksTakeOnlyAllowedBooksAndTheProfileFollowsTheLeader) {
  useMasterData(R"({"bookMap": {"100": {}, "200": {"organizeDisabled": true}}})");
  UserDataWrapper& player = usePlayer(R"({
    "bookMap": {"12": {"bookId": 100, "uniqueKey": 12}, "13": {"bookId": 200}, "14": {"bookId": 300}},
    "jobDecks": [{"job": 0, "jobRank": 4}, {"job": 1, "jobRank": 6}], "quizGenreRatings": [9, 5, 7, 7]})");
  const auto profile = player.getMyUserProfileData();
  EXPECT_EQ(profile->leaderBookId, 0);
  // The rating of 9 at index 0 doesn't win, so the first entry is left out of the comparison. Of
  // the two 7s that follow, the earlier one at index 2 is taken.
  EXPECT_EQ(profile->highestRatingGenreIndex, 2);
  EXPECT_THAT(profile->playerRanks, ElementsAre(4, 6));

  EXPECT_TRUE(player.setDeck(0, {12, 0, -5}, 12));
  // Each key fails for its own reason: 13 is a book whose master entry disables organizing, 14 is
  // a book with no master entry, and 15 isn't owned.
  for (const int refused : {13, 14, 15}) EXPECT_FALSE(player.setDeck(0, {12, refused}, refused));
  EXPECT_FALSE(player.setDeck(2, {12}, 12));
  // The refused calls left the deck as the accepted one set it, with the keys 0 and -5 both stored
  // as the empty mark -1.
  EXPECT_THAT(player.getJobDeck(0)->bookKeys, ElementsAre(12, -1, -1));
  EXPECT_EQ(player.getMyUserProfileData()->leaderBookId, 100);

  // Rental data takes precedence over the player's own deck: its icon key 12 is looked up in the
  // rental list, giving book 900 although the player's own book under key 12 is 100.
  UserDataWrapper::data()->rentalData = recordOf<RentalData>(
      R"({"jobData": {"deckIconKey": 12}, "bookList": [{"uniqueKey": 1}, {"uniqueKey": 12, "bookId": 900}]})");
  EXPECT_EQ(player.getCurrentLeaderBook()->bookId, 900);
}

TEST_F(Player, StoredBooksGiveThoseTheyReplaceAndAreAcquiredOnce) {
  UserDataWrapper& player = usePlayer(R"({"acquiredBookIds": [100, 300], "numAcquiredBooks": 2})");
  const auto book = recordOf<BookData>(R"({"bookId": 200, "uniqueKey": 1})");
  // The null entry is passed over, and the single null in the result says that the new book
  // displaced nothing.
  EXPECT_THAT(player.updateBooks({nullptr, book}), ElementsAre(Ref<BookData>()));
  // The copy has the same unique key, so it takes the place of the first object, which comes back.
  // The acquired ids must not gain a second 200.
  EXPECT_EQ(player.addItem(ItemParam(ItemParam::KIND_BOOK), Value::array({make<BookData>(*book)})), book);
  // The new id goes between 100 and 300 rather than at the end, so the list stays in ascending
  // order.
  EXPECT_THAT(UserDataWrapper::data()->acquiredBookIds, ElementsAre(100, 200, 300));
  EXPECT_EQ(UserDataWrapper::data()->numAcquiredBooks, 3);
}

TEST_F(Player, ReadsZonesRatingsAndChatSlots) {
  UserDataWrapper& player =
      usePlayer(R"({"playableZones": [32, 64], "quizGenreRatings": [-1500], "joinedChatGuildIds": [7, -1, 0, -1]})");
  // The entry 32 makes zone 0 played without making it playable, 64 makes zone 1 playable, and
  // zone 2, past the end of the list, is not playable.
  EXPECT_TRUE(player.isPlayedZone(0) && player.isPlayableZone(1));
  EXPECT_FALSE(player.isPlayableZone(0) || player.isPlayableZone(2));
  EXPECT_THAT(player.updatePlayableZones({0}), ElementsAre(32, 64));
  EXPECT_EQ(player.getConvertedQuizGenreRating(0), 2998);
  EXPECT_EQ(player.getConvertedQuizGenreRating(1), 0);
  // An empty slot is marked by -1 alone, so the ids 7 and 0 both count as joined. The first empty
  // slot is index 1, where guild 9 then goes.
  EXPECT_EQ(player.getJoinedChatGuildNum(), 2);
  player.setJoinedGuildId(9, player.getEmptyChatGuidIndex());
  EXPECT_EQ(player.getChatGuildIndexAtId(9), 1);
}

TEST_F(Player, MetalIsSpentFromTheFreePartFirstOrNotAtAll) {
  constexpr const char* PURSE = R"({"freeMetal": 20, "chargeMetal": 50, "money": 5})";
  // Each row starts from 20 free and 50 paid. A price of 30 takes the 20 free and then 10 paid,
  // leaving 0 and 40, and 70 empties both.
  for (const auto& [amount, free, paid] : {std::tuple(10, 10, 50), {20, 0, 50}, {30, 0, 40}, {70, 0, 0}}) {
    UserDataWrapper& player = usePlayer(PURSE);
    player.useItem(ItemParam(ItemParam::KIND_FREE_METAL, amount));
    EXPECT_EQ(std::pair(player.getFreeMetal(), player.getChargeMetal()), std::pair(free, paid)) << amount;
  }
  UserDataWrapper& player = usePlayer(PURSE);
  // Each price is just out of reach: 71 is one more than both kinds of metal together, 51 one more
  // than the paid part, which free metal can't make up, and 6 one more than the money. No ticket
  // or trigger is held.
  for (const ItemParam& price : {ItemParam(ItemParam::KIND_FREE_METAL, 71), ItemParam(ItemParam::KIND_CHARGE_METAL, 51),
                                 ItemParam(ItemParam::KIND_MONEY, 6), ItemParam(ItemParam::KIND_GACHA_TICKET, 1, 1),
                                 ItemParam(ItemParam::KIND_TRIGGER, 1001, 1)}) {
    EXPECT_FALSE(player.hasItem(price));
    EXPECT_THROW(player.useItem(price), Error) << price.kind;
  }
  EXPECT_THROW(player.consumeMetal(0), Error);
  EXPECT_THROW(player.consumeMoney(0), Error);
  EXPECT_TRUE(player.hasItem(ItemParam(ItemParam::KIND_FREE_METAL, 70)));
  // A refused price must take nothing, not even the part that could have been paid, so the purse
  // still has its starting amounts.
  EXPECT_EQ(std::tuple(player.getFreeMetal(), player.getChargeMetal(), player.getMoney()), std::tuple(20, 50, 5));
}

TEST_F(Player, GainsGrowTheirListsUpToTheLimitsThatPresentsAreTestedAgainst) {
  UserDataWrapper& player = usePlayer();
  // An id below zero marks a kind that has no id, which needs the shorter constructor of kind and
  // amount.
  const auto ofAmount = [](int kind, int id, int amount) {
    return id < 0 ? make<ItemParam>(kind, amount) : make<ItemParam>(kind, id, amount);
  };
  // Each kind is filled to 5 below its limit, so 5 more just fits and 6 is too many. Testing
  // INT32_MAX as well catches a sum that would overflow a 32-bit int and look small again.
  for (const auto& [kind, id, limit] : {std::tuple(ItemParam::KIND_MONEY, -1, 999999999),
                                        {ItemParam::KIND_CHARGE_METAL, -1, 999999999},
                                        {ItemParam::KIND_BATTLE, 3, 15},
                                        {ItemParam::KIND_MATERIAL, 2, 999},
                                        {ItemParam::KIND_GACHA_TICKET, 8, 999999999},
                                        {ItemParam::KIND_TRIGGER, 1002, 99}}) {
    player.addItem(ItemParam(kind), ofAmount(kind, id, limit - 5));
    EXPECT_FALSE(player.isItemLimit(ofAmount(kind, id, 5))) << kind;
    EXPECT_TRUE(player.isItemLimit(ofAmount(kind, id, 6))) << kind;
    EXPECT_TRUE(player.isItemLimit(ofAmount(kind, id, INT32_MAX))) << kind;
  }
  // Gaining material 2 grew the list to three places with zeros below it, and 999 - 5 leaves 994.
  // Trigger 1002 likewise lands at index 2.
  EXPECT_THAT(player.getMaterials(), ElementsAre(0, 0, 994));
  EXPECT_THAT(UserDataWrapper::data()->triggerItems, ElementsAre(0, 0, 94));
  // With two arguments the 2 is an amount and not an id, so this names no material and the 994
  // held of material 2 don't count.
  EXPECT_FALSE(player.hasItem(ItemParam(ItemParam::KIND_MATERIAL, 2)));
  player.addMoney(INT32_MAX);
  EXPECT_EQ(player.getMoney(), 999999999);

  // This leaves room for 60000 more, which one ticket fits into and two exceed.
  player.addItem(ItemParam(ItemParam::KIND_BOOST_TICKET), Value::ofInt(UserData::BOOST_MAX - 60000));
  EXPECT_TRUE(player.addBoostTicketEnabled(0, 1));
  EXPECT_FALSE(player.addBoostTicketEnabled(0, 2));

  EXPECT_FALSE(player.addItem(ItemParam(ItemParam::KIND_BOOK), nullptr));
  EXPECT_THROW(player.addItem(ItemParam(ItemParam::KIND_JACKET), make<ItemParam>()), Error);
  // An id is also a list index, so a huge or negative one has to be refused before the list is
  // grown to reach it.
  EXPECT_THROW(player.addMaterial(INT32_MAX, 1), Error);
  EXPECT_THROW(player.addBattleItem(-1, 1), Error);
  EXPECT_THROW(player.getTrigger(1000), Error);
}

TEST_F(Player, RanksLevelsAndPaymentsAreCounted) {
  useMasterData(R"({"playerRank": {"maxRank": 3, "points": [100, 200, 300]},
                    "bookMap": {"100": {"expTableType": 2}}, "expTableMap": {"2": {"points": [0, 40]}}})");
  usePlayer(R"({"jobDecks": [{"rankPoint": 50, "bookKeys": [7, -1, 9, 10]}],
                "bookMap": {"7": {"level": 10}, "9": {"level": 13}, "10": {"level": 99}}})");
  JobPart& jobs = UserDataWrapper::jobPart();
  // The empty -1 is skipped and the fourth book, at level 99, is left out. That leaves (10 + 13) /
  // 2, cut down to 11.
  EXPECT_EQ(jobs.getAverageDeckLevel(0), 11);
  jobs.addRankPoint(0, 325);
  // The 50 points become 375. Paying 100 and then 200 for two ranks leaves 75 of the 300 for the
  // next, a rate of 0.25 with 225 to go.
  EXPECT_EQ(std::tuple(jobs.getRank(0), jobs.getRankPointRate(0), jobs.getRestRankPoint(0)), std::tuple(2, 0.25, 225));
  jobs.addRankPoint(0, 600);
  // Reaching the top rank of 3 drops the points left over, so the rate reads as full and nothing
  // remains to be earned.
  EXPECT_EQ(std::tuple(jobs.getRank(0), jobs.getRankPointRate(0), jobs.getRestRankPoint(0)), std::tuple(3, 1.0, 0));
  EXPECT_EQ(UserDataWrapper::wrapper().getJobDeck(0)->rankPoint, 0);
  // Going from level 1 to 2 costs 40 in the table, and 10 of those are earned.
  EXPECT_EQ(BookPart::getExpRate(*recordOf<BookData>(R"({"bookId": 100, "level": 1, "levelCap": 2, "exp": 10})")),
            0.25);

  GachaPart& gacha = UserDataWrapper::gachaPart();
  gacha.increasePayCount(5, -1, 0);
  gacha.increasePayCount(5, 2, 1);
  // The negative index adds no entry. Counting at 2 and 1 fills the lower places with empty lists
  // and a zero.
  EXPECT_THAT(UserDataWrapper::data()->gachaMap.get(5)->payCounts,
              ElementsAre(ElementsAre(), ElementsAre(), ElementsAre(0, 1)));
  EXPECT_EQ(gacha.getPayCount(5, 2, 1), 1);
  EXPECT_EQ(gacha.getPayCount(5, 3, 0), 0);
}

TEST_F(Player, ACalendarDayWithoutRewardsIsStillADay) {
  const LoginPresentDefWrapper calendar(
      recordOf<LoginPresentDef>(R"({"loginpresent": [{"presents": [{"kind": 1}]}, {}]})"));
  EXPECT_EQ(calendar.getLoginPresentsForIndex(0).size(), 1);
  // A day that exists without presents gives an empty list, so callers can tell it from null,
  // which means the calendar has no such day.
  EXPECT_FALSE(calendar.getLoginPresentsForIndex(1).isNull());
  EXPECT_TRUE(calendar.getLoginPresentsForIndex(2).isNull());
  EXPECT_TRUE(LoginPresentDefWrapper().getLoginPresentsForIndex(0).isNull());
}

TEST_F(Player, GuildMembersWaitForASlotAndSwapTheirs) {
  GuildPart guild;
  // Without guild data there is nowhere to keep a member, so the call is ignored and the later
  // lookups say no.
  guild.addGuildMember(profileOf(9));
  EXPECT_FALSE(guild.isGuildMember(9) || guild.changeMemberIndex(9, cellOf(9, 1)));

  guild.setGuildData(make<GuildData>());
  for (const int uid : {1, 2, 3}) guild.addGuildMember(profileOf(uid));
  guild.setIndexMember(1, 3);
  EXPECT_TRUE(guild.changeMemberIndex(2, cellOf(2, 5)));
  EXPECT_FALSE(guild.changeMemberIndex(2, cellOf(2, 5)));
  // The calls above gave 1 and 2 their places, which leaves 3 as the one still waiting.
  EXPECT_THAT(uidsOf(guild.getQueuingGuildMember()), ElementsAre(3));
  EXPECT_THAT(uidsOf(guild.replaceableMembersIndex(3, 5)), ElementsAre(1, 2));
  EXPECT_THAT(uidsOf(guild.replaceableMembersIndex(3, 4)), ElementsAre(2));
  EXPECT_TRUE(guild.replaceableMembersIndex(3, 6).isNull());
  EXPECT_EQ(guild.getBoardMemberEncodedUid(5), 1);

  guild.removeGuildMember(3);
  EXPECT_FALSE(guild.isGuildMember(3) || guild.getGuildBoardData(3));
  // When nobody waits the answer is null and not an empty list.
  EXPECT_TRUE(guild.getQueuingGuildMember().isNull());
}

TEST_F(Player, MissionsAdvanceAndEndUntilAMalformedPair) {
  const LogCapture log;
  MissionPart missions;
  missions.setPrimalMission(missionOf(7));
  EXPECT_FALSE(missions.isExistInactiveMission());
  // One answer may mix whole missions, pairs of key and value, and other entries. Mission 8 joins
  // the inactive ones, the text is passed over, and the pair for the unknown key 9 is logged.
  EXPECT_FALSE(missions.updateMission(Value::array({missionOf(8), "skipped", Value::ofInts({9, 2})})));
  EXPECT_EQ(missions.getInactiveMission()[0]->key, 8);
  EXPECT_TRUE(log.has("key:9, value:2"));

  // The bare 7 is no pair, so reading stops there: the 4 before it counts, the 5 after it doesn't,
  // and the mission stays uncleared.
  EXPECT_TRUE(missions.updateMission(Value::array({Value::ofInts({7, 4}), Value::ofInt(7), Value::ofInts({7, 5})})));
  EXPECT_EQ(log.problems.size(), 1U);
  EXPECT_FALSE(missions.isClearedPrimalMission());
  missions.updateMission(Value::array({Value::ofInts({7, 5})}));
  EXPECT_TRUE(missions.isClearedPrimalMission());

  // A value of -1 ends a mission and removes it, whether it is the primal one or an inactive one.
  EXPECT_TRUE(missions.updateMission(Value::array({Value::ofInts({7, -1}), Value::ofInts({8, -1})})));
  EXPECT_TRUE(missions.isEmpty() && !missions.isExistInactiveMission());
  EXPECT_FALSE(missions.getGuideDef());
}

TEST_F(Player, ARelationStandsInOneListAndACellKeepsItsSlot) {
  FriendPart friends;
  friends.setupList({profileOf(10, 0), profileOf(1, 1), profileOf(2, 2), profileOf(3, 2), profileOf(4, 3),
                     profileOf(5, 3), profileOf(6, 3)});
  // Following 2, the first of the followers, moves it from that list to the other, so it is never
  // in both and the follower count drops to 1.
  friends.addFollow(friends.getFollowerList()[0]);
  EXPECT_THAT(uidsOf(friends.getFollowList()), ElementsAre(1, 2));
  EXPECT_THAT(uidsOf(friends.getFollowerList()), ElementsAre(3));
  EXPECT_EQ(friends.getNumFollowers(), 1);
  EXPECT_FALSE(friends.getProfile(10));

  friends.setBoardData({cellOf(5, 0), cellOf(6, 3), cellOf(10, 1)});
  // Friend 6 already has slot 3, and the 7 sent now doesn't move it.
  friends.setBoardData({cellOf(6, 7)});
  EXPECT_EQ(friends.getFriendData(6)->boardIndex, 3);
  EXPECT_THAT(uidsOf(friends.getNewFriendList()), ElementsAre(4, 5));

  // The answer replaces the friends, so 4 and 5 are gone. As 1 is now a friend, it leaves the
  // follow list.
  friends.setFollowerList({profileOf(6, 3), profileOf(1, 3)});
  EXPECT_THAT(uidsOf(friends.getFriendList()), ElementsAre(6, 1));
  EXPECT_THAT(uidsOf(friends.getFollowList()), ElementsAre(2));
  EXPECT_THAT(uidsOf(friends.getBoardData()), ElementsAre(6));
  EXPECT_EQ(friends.getNumFollowers(), 0);
}

TEST_F(Player, EmptyPlacesInAnAnswersPlayersArePassedOver) {
  FriendPart friends;
  friends.setFollowerList({nullptr, profileOf(1, 3), nullptr, profileOf(2, 2)});
  EXPECT_THAT(uidsOf(friends.getFriendList()), ElementsAre(1));
  EXPECT_THAT(uidsOf(friends.getFollowerList()), ElementsAre(2));
  EXPECT_EQ(friends.getNumFollowers(), 1);
}

TEST_F(Player, FollowersFallDueAndTheBoardGrowsByTheRules) {
  useMasterData(
      R"({"rule": {"reloadFollowerTime": 1000, "friendBoardLvupSpace": 2, "friendsBoardElementNumMap": [3, 5, 7]}})");
  FriendPart friends;
  // Asking uses up the due state, so a true answer must be followed by a false one.
  const auto isDueOnce = [&] { return friends.needsUpdateFollowerList() && !friends.needsUpdateFollowerList(); };
  friends.init();
  EXPECT_TRUE(isDueOnce());
  friends.setNumFollowers(0);
  friends.setNumFriends(0);
  stepMillis(900);
  // 900 ms is still short of the reload time of 1000. The next step brings it to 1100.
  EXPECT_FALSE(isDueOnce());
  stepMillis(200);
  EXPECT_TRUE(isDueOnce());
  // A changed count makes the list due at once, with no wait for the timer.
  friends.setNumFollowers(1);
  EXPECT_TRUE(isDueOnce());
  friends.setNumFriends(1);
  EXPECT_TRUE(isDueOnce());

  // The steps match the side squared, less one, less the space of 2: 9 - 3 = 6 and 25 - 3 = 22. At
  // 49 - 3 = 46 the last size is outgrown and the level is 0. Counts must ascend, since the loop
  // below can only add friends.
  for (const auto& [count, level] : {std::pair(5, 0), {6, 1}, {22, 2}, {46, 0}}) {
    while (friends.getFriendNum() < count) friends.addFriend(profileOf(friends.getFriendNum()));
    EXPECT_EQ(friends.calcFriendBoardLevel(), level) << count;
  }
}

}  // namespace
}  // namespace vyx
