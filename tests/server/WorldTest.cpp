/*
 * Exercises the server's stores for follows, guilds, presents, messages and progress, then the
 * database file beneath them. Each test starts its own server, makes the accounts it needs and
 * calls the stores directly, with times passed in as plain numbers so that no result depends on
 * the clock. Where a store's data also shows in a player's profile, the test reads it back through
 * server::profileOf as well.
 */
#include <sys/stat.h>

#include "protocol/Records.h"
#include "server/Players.h"
#include "server/store/Schema.h"
#include "support/server/TestServer.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using UP = UserProfileData;

class World : public testing::Test {
protected:
  // The account key is the first letter of the name repeated 36 times, so two names in one test
  // must start with different letters or they share an account. The name is saved at once because
  // profiles are later read from the stored player.
  std::int32_t account(const std::string& name) {
    const std::int32_t uid = server->accounts.findOrCreate(std::string(36, name[0]));
    const auto player = server::loadPlayer(*server, uid);
    player->playerName = name;
    server::savePlayer(*server, player);
    return uid;
  }

  TestServer server;
};

TEST_F(World, FollowsMakeRequestsAndFriends) {
  const std::int32_t ann = account("ann"), bob = account("bob"), cy = account("cy");
  auto& follows = server->follows;
  follows.follow(ann, bob, 100);
  follows.follow(cy, ann, 200);
  // Following someone again changes nothing: since() below still gives 100, not 300.
  follows.follow(ann, bob, 300);
  EXPECT_EQ(follows.state(ann, bob), UP::FOLLOWSTATE_FOLLOW);
  EXPECT_EQ(follows.state(bob, ann), UP::FOLLOWSTATE_FOLLOWER);
  EXPECT_EQ(follows.since(ann, bob), 100);
  EXPECT_THAT(follows.requestsSent(ann), ElementsAre(bob));
  EXPECT_THAT(follows.requestsReceived(ann), ElementsAre(cy));
  // Each side of a request sees when it was made: the sent one by the viewer, the received one by the other.
  EXPECT_EQ(server::profileOf(*server, bob, ann)->followRequestSecs, 100);
  EXPECT_EQ(server::profileOf(*server, cy, ann)->followRequestSecs, 200);

  // Following back turns the pending request into a friendship, so it leaves the list of sent
  // requests.
  follows.follow(bob, ann, 400);
  EXPECT_EQ(follows.state(ann, bob), UP::FOLLOWSTATE_FOLLOW_MUTUAL);
  EXPECT_THAT(follows.friends(ann), ElementsAre(bob));
  EXPECT_THAT(follows.requestsSent(ann), IsEmpty());
  const auto profile = server::profileOf(*server, ann, bob);
  EXPECT_EQ(profile->playerName, "ann");
  EXPECT_EQ(profile->encodedUid, server::publicIdOf(ann));
  EXPECT_EQ(profile->followState, UP::FOLLOWSTATE_FOLLOW_MUTUAL);
  // A player who has left no guild has -1 here, which keeps that apart from a real time of 0.
  EXPECT_EQ(profile->guildDropoutSecs, -1);

  // A cut by one side removes both directions, including the follow that ann made herself.
  follows.cut(bob, ann);
  EXPECT_EQ(follows.state(ann, bob), UP::FOLLOWSTATE_NONE);
  EXPECT_EQ(server::uidOfPublicId(*server, server::publicIdOf(cy)), cy);
  // An id that belongs to no account gives an empty result rather than a wrong uid.
  EXPECT_EQ(server::uidOfPublicId(*server, server::publicIdOf(cy) + 50), std::nullopt);
}

TEST_F(World, AGuildHasOneLeaderAndAPlayerOneGuild) {
  const std::int32_t ann = account("ann"), bob = account("bob");
  auto& guilds = server->guilds;
  const auto guild = make<GuildData>();
  guild->guildName = "Owls";
  // This placeholder shows that members are kept apart from the guild's record: create leaves the
  // caller's list as it was, but the loaded guild comes back without it.
  guild->memberProfiles.push_back(make<UserProfileData>());
  const std::int32_t gid = guilds.create(guild, ann, 10);
  EXPECT_EQ(guild->memberProfiles.size(), 1);
  guilds.join(gid, {bob, GuildData::TYPE_GUILD_MEMBER_NORMAL, 5});
  const auto members = guilds.members(gid);
  ASSERT_EQ(members.size(), 2);
  // The founder stays first, although bob's entry carries 5 and the guild was created with 10.
  EXPECT_EQ(members[0].uid, ann);
  EXPECT_EQ(guilds.load(gid)->guildName, "Owls");
  EXPECT_TRUE(guilds.load(gid)->memberProfiles.empty());
  EXPECT_EQ(server::profileOf(*server, ann, bob)->guildPosition, GuildData::TYPE_GUILD_MEMBER_LEADER);

  // Founding a guild takes bob out of his old one, which is why gid is down to a single member.
  const std::int32_t other = guilds.create(make<GuildData>(), bob, 20);
  EXPECT_EQ(guilds.of(bob), other);
  EXPECT_EQ(guilds.members(gid).size(), 1);
  guilds.leave(ann);
  EXPECT_EQ(guilds.of(ann), std::nullopt);
  EXPECT_EQ(guilds.load(gid + 100), nullptr);
}

TEST_F(World, APresentIsTakenOnceAndExpires) {
  const std::int32_t ann = account("ann"), bob = account("bob");
  auto& presents = server->presents;
  const auto mail = make<SystemMailData>();
  mail->message = "for you";
  const std::int32_t old = presents.give(ann, mail, 1000);
  const std::int32_t fresh = presents.give(ann, make<SystemMailData>(), 5000);
  // The old present is now exactly as old as the limit allows and still counts; one second more
  // would drop it.
  const std::int32_t now = 1000 + UserData::MAX_KEEP_PRESENT_SECS;
  EXPECT_EQ(presents.count(ann, now), 2);
  // A present can be taken only by its owner, and bob's failed attempt leaves it there for ann.
  EXPECT_EQ(presents.take(bob, old, now), nullptr);
  EXPECT_EQ(presents.take(ann, old, now)->message, "for you");
  EXPECT_EQ(presents.take(ann, old, now), nullptr);
  EXPECT_EQ(presents.waiting(ann, now).at(0)->uniqueKey, fresh);
  // The fresh present was given at 5000, so at 5001 plus the limit it is one second too old.
  EXPECT_EQ(presents.count(ann, 5001 + UserData::MAX_KEEP_PRESENT_SECS), 0);
}

TEST_F(World, MessagesKeepTheirOrderAndWhatWasRead) {
  const std::int32_t ann = account("ann");
  auto& messages = server->messages;
  // Builds a line without its receiver, which is passed to post separately.
  const auto line = [](std::int32_t sender, const std::string& text) {
    const auto message = make<MessageData>();
    message->type = MessageData::TYPE_SOMEONE;
    message->sender = sender;
    message->message = text;
    return message;
  };
  const auto texts = [](const std::vector<Ref<MessageData>>& lines) {
    std::vector<std::string> found;
    for (const auto& message : lines) found.push_back(message->message);
    return found;
  };
  messages.post(line(1, "hi"), 2);
  const std::int32_t second = messages.post(line(2, "hello"), 1);
  messages.post(line(3, "elsewhere"), 2);
  messages.post(line(1, "bye"), 2);
  // Both directions of the conversation come back in posting order, and the line from 3 stays out
  // although it also went to 2.
  EXPECT_THAT(texts(messages.between(MessageData::TYPE_SOMEONE, 2, 1, 0)), ElementsAre("hi", "hello", "bye"));
  // The order of the two players does not matter, and the line whose id is given is itself left
  // out.
  EXPECT_THAT(texts(messages.between(MessageData::TYPE_SOMEONE, 1, 2, second)), ElementsAre("bye"));
  // Three lines went to 2, but only the newest two are returned, still oldest first.
  EXPECT_THAT(texts(messages.after(MessageData::TYPE_SOMEONE, 2, 0, 2)), ElementsAre("elsewhere", "bye"));
  messages.markRead(ann, MessageData::TYPE_SOMEONE, 2, second);
  EXPECT_EQ(messages.lastRead(ann, MessageData::TYPE_SOMEONE, 2), second);
  EXPECT_EQ(messages.lastRead(ann, MessageData::TYPE_SOMEONE, 3), 0);
  // The word of an earlier line that comes late leaves the mark where it stands.
  messages.markRead(ann, MessageData::TYPE_SOMEONE, 2, second - 1);
  EXPECT_EQ(messages.lastRead(ann, MessageData::TYPE_SOMEONE, 2), second);
}

TEST_F(World, ProgressCountsEachDayAndStoryOnce) {
  const std::int32_t ann = account("ann");
  auto& progress = server->progress;
  EXPECT_TRUE(progress.addLoginDay(ann, 7));
  // A second login on the same day reports false and adds nothing, so days 7, 7 and 9 count as
  // two.
  EXPECT_FALSE(progress.addLoginDay(ann, 7));
  EXPECT_TRUE(progress.addLoginDay(ann, 9));
  EXPECT_EQ(progress.loginDays(ann), 2);
  EXPECT_EQ(progress.lastLoginDay(ann), 9);
  // 2026-01-01 23:30 UTC is already the second in Tokyo; a moment before 1970 counts back.
  constexpr std::int64_t LATE = 1'767'310'200'000;
  EXPECT_EQ(server::Progress::dayOf(LATE, 9 * 3'600'000) - server::Progress::dayOf(LATE, 0), 1);
  // One millisecond before the epoch belongs to day -1; plain integer division would round it to
  // day 0.
  EXPECT_EQ(server::Progress::dayOf(-1, 0), -1);
  progress.clearStory(ann, 3, 1);
  // Clearing story 3 again adds no second entry, and the list is ordered by story number, not by
  // when each was cleared.
  progress.clearStory(ann, 3, 2);
  progress.clearStory(ann, 1, 2);
  EXPECT_THAT(progress.clearedStories(ann), ElementsAre(1, 3));
  EXPECT_EQ(progress.mission(ann, 5).progress, 0);
  progress.setMission(ann, {5, 3, 1});
  EXPECT_EQ(progress.mission(ann, 5).progress, 3);
  EXPECT_EQ(progress.missions(ann).size(), 1);
}

TEST_F(World, TheFileIsPrivateVersionedAndSurvivesARestart) {
  const std::int32_t ann = account("ann");
  server->progress.clearStory(ann, 3, 1);
  server.stop();
  struct stat file {};
  ASSERT_EQ(::stat((server.dataDir / "server.sqlite").c_str(), &file), 0);
  // The mask drops the file type bits, leaving the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(file.st_mode & 0777, 0600);
  server.start();
  EXPECT_EQ(server::loadPlayer(*server, ann)->playerName, "ann");
  EXPECT_TRUE(server->progress.hasCleared(ann, 3));
  EXPECT_EQ(server->database.run("PRAGMA user_version").at(0).integer(0), server::SCHEMA_VERSION);

  // The version is stored in the file itself, so 99 is still there at the next start, which must
  // refuse the file with an error that names it.
  server->database.run("PRAGMA user_version = 99");
  server.stop();
  try {
    server.start();
    ADD_FAILURE() << "a newer file was opened";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("version 99"));
  }
}

}  // namespace
}  // namespace vyx
