/*
 * Checks how the device id, the settings and chat messages are stored and read back, including
 * when a file is damaged, blocked or half written. The id comes first: DataStorage::init takes it
 * from its store, from the kept copy or from the server, and the settings are then read and
 * written against it. Tests break the files directly between calls and compare what DataStorage
 * reports with what is really on disk. The last two tests pin the byte layout of both record
 * types, so that data written earlier stays readable.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "data/storage/DataStorage.h"
#include "data/storage/LocalMessageData.h"
#include "data/storage/StorageError.h"
#include "platform/host/Files.h"
#include "platform/host/LocalStore.h"
#include "support/data/OnlineData.h"
#include "support/protocol/Wire.h"

namespace vyx {
namespace {

using testing::ElementsAre;

const std::string DEVICE = "11111111-2222-3333-4444-555555555555";
const std::string OTHER_DEVICE = "aaaaaaaa-2222-3333-4444-555555555555";

Bytes storedForm(const LocalData& record) {
  ByteWriter output;
  record.writeExternal(output);
  return output.take();
}

LocalData readRecord(const Bytes& bytes) {
  ByteReader input(bytes);
  LocalData record;
  record.readExternal(input);
  return record;
}

// Gives the tests two ways to a store: put goes through LocalStore as the program does, while
// onDisk decodes the file itself and so shows what has really been written.
class Storage : public OnlineData {
protected:
  Storage() { useMasterData(); }

  static void put(const std::string& store, std::string_view field, const std::string& text) {
    const auto opened = LocalStore::open(store);
    opened->data().setText(field, text);
    opened->flush();
  }
  StoreRecord onDisk(const std::string& store) const {
    return StoreRecord::decode(dataDir.read("storage/" + store + ".store"));
  }
  /// A folder takes the place of its file.
  void block(const std::string& store) const {
    unblock(store);
    // Writing a file below the store's path turns that path into a directory, so the store can be
    // neither read nor replaced until unblock removes it.
    dataDir.write("storage/" + store + ".store/file", "");
  }
  void unblock(const std::string& store) const { Files::remove(dataDir / ("storage/" + store + ".store")); }

  /// Whether a device id could be had.
  bool init() {
    // The answer may come some steps later, so the loop runs until one of the callbacks has set
    // the outcome. An exception thrown by init itself passes straight to the test.
    std::optional<bool> outcome;
    DataStorage::init(bind([&] { outcome = true; }), bind([&] { outcome = false; }));
    stepUntil([&] { return outcome.has_value(); });
    return outcome.value_or(false);
  }

  // The known id is stored before init runs, so no server is needed, and the settings are loaded
  // after it because they are checked against the id.
  LocalData& start() {
    put("vyx_uiid", "uiid", DEVICE);
    init();
    DataStorage::loadLocalData();
    return *DataStorage::getLocalData();
  }

  /// An earlier run, in a process of its own, leaves the id and settings of its own behind.
  void playedBefore() {
    const pid_t earlier = fork();
    ASSERT_GE(earlier, 0);
    if (earlier == 0) {
      LocalData& settings = start();
      settings.musicOff = true;
      settings.playerName = "Ann";
      DataStorage::saveLocalData();
      // _exit ends the child at once, without destructors or exit handlers and without going on
      // into the rest of the test. What it held in memory is lost, and its files remain.
      _exit(EXIT_SUCCESS);
    }
    int status = -1;
    waitpid(earlier, &status, 0);
    ASSERT_EQ(status, 0);
  }
};

TEST_F(Storage, AStoredIdAndHostNeedNoServer) {
  put("vyx_lasthost", "lastConnectedServletHost", "http://last");
  EXPECT_EQ(start().getLocale(), "ja");
  EXPECT_EQ(ClientState::get().getUiid(), DEVICE);
  EXPECT_EQ(server.count("uiid"), 0);
  EXPECT_EQ(ApplicationSettings::getDefaultServletHost(), "http://last");
  // Setting an empty host removes the entry from the store instead of saving an empty text.
  ClientState::get().setLastConnectedServletHost({});
  EXPECT_TRUE(onDisk("vyx_lasthost").empty());
}

TEST_F(Storage, InitFailsWithoutAStoreOrAServerAndCanBeTriedAgain) {
  block("vyx_uiid");
  EXPECT_THROW(DataStorage::init({}), StorageError);
  // A store that can't be opened makes init throw before the server is asked, with or without
  // callbacks.
  EXPECT_THROW(init(), StorageError);
  EXPECT_EQ(server.count("uiid"), 0);

  unblock("vyx_uiid");
  put("vyx_uiid", "uiid", std::string(36, '0'));
  // Six cuts are laid and init gives up after five requests, so the next init meets the one left
  // over and must get past it by trying again.
  server.inject("uiid", Fault::cut(), 6);
  EXPECT_FALSE(init());
  EXPECT_EQ(server.count("uiid"), 5);
  EXPECT_EQ(DataStorage::getUiid(), "");

  EXPECT_TRUE(init());
  EXPECT_TRUE(DataStorage::isValidUiid());
  EXPECT_EQ(onDisk("vyx_uiid").getText("uiid"), DataStorage::getUiid());
  EXPECT_TRUE(log.has("uiid saved"));
  // The log may say that an id was saved but must not contain the id.
  EXPECT_FALSE(log.has(DataStorage::getUiid()));
}

TEST_F(Storage, ADamagedIdStoreTakesTheIdFromItsKeptCopy) {
  playedBefore();
  dataDir.write("storage/vyx_uiid.store", "VYXS1\x7f");
  EXPECT_TRUE(init());
  // The id must be the old one and not a new one from the server, since the settings loaded below
  // are bound to it.
  EXPECT_EQ(DataStorage::getUiid(), DEVICE);
  EXPECT_FALSE(DataStorage::wasUiidLost());
  EXPECT_EQ(server.count("uiid"), 0);
  DataStorage::loadLocalData();
  EXPECT_TRUE(DataStorage::getLocalData()->musicOff);
}

TEST_F(Storage, AnIdLostWithItsKeptCopyIsIssuedAnewAndTheSettingsStay) {
  playedBefore();
  // With the store and its kept copy both emptied, the old id can't be recovered, which is the
  // case wasUiidLost reports.
  for (const char* file : {"storage/vyx_uiid.store", "storage/vyx_uiid.store.kept"}) dataDir.write(file, "");
  EXPECT_TRUE(init());
  EXPECT_TRUE(DataStorage::isValidUiid() && DataStorage::getUiid() != DEVICE);
  EXPECT_TRUE(DataStorage::wasUiidLost());
  DataStorage::loadLocalData();
  // The settings were written under the lost id and would normally be refused under a new one, but
  // a known loss lets them through.
  EXPECT_TRUE(DataStorage::getLocalData()->musicOff);
  EXPECT_EQ(DataStorage::getLocalData()->playerName, "Ann");
  // Saved again under the new id, the record reads as this device's.
  EXPECT_NO_THROW(DataStorage::loadLocalData());
}

TEST_F(Storage, AnIdThatCannotBeWrittenServesForTheRunAndIsWrittenOnceItCanBe) {
  // The block falls while the server answers, after init has already opened the store, so it is
  // the writing of the new id that fails and not the reading.
  server.rewrite("uiid", [this](server::Answer& /*answer*/) { block("vyx_uiid"); });
  EXPECT_TRUE(init());
  EXPECT_TRUE(DataStorage::isValidUiid());
  EXPECT_FALSE(DataStorage::isUiidSaved());
  EXPECT_FALSE(log.has("uiid saved"));
  EXPECT_THAT(log.problems, testing::Contains(testing::HasSubstr("uiid could not be written")));
  EXPECT_FALSE(DataStorage::saveUiid());

  // The next save of the settings, which the id guards, stores the id first.
  unblock("vyx_uiid");
  const std::string issued = DataStorage::getUiid();
  DataStorage::loadLocalData();
  DataStorage::saveLocalData();
  EXPECT_TRUE(DataStorage::isUiidSaved());
  EXPECT_EQ(onDisk("vyx_uiid").getText("uiid"), issued);

  // A takeover's id, the account's only key on this device, is kept as well as the one it replaced.
  block("vyx_uiid");
  DataStorage::changeUiidByTakeover(OTHER_DEVICE);
  EXPECT_FALSE(DataStorage::isUiidSaved());
  unblock("vyx_uiid");
  EXPECT_TRUE(DataStorage::saveUiid());
  EXPECT_EQ(onDisk("vyx_uiid").getText("uiid"), OTHER_DEVICE);
  // The takeover happened while nothing could be written, so both the new id and the one before it
  // had to be held in memory until this save.
  EXPECT_EQ(onDisk("vyx_uiid").getText("lastUiid"), issued);
  EXPECT_NO_THROW(DataStorage::loadLocalData());
}

TEST_F(Storage, ATakeoverResetsTheSettingsAndRefusesTheOldRecord) {
  LocalData& settings = start();
  settings.playerName = "Ann";
  settings.setBookSortConfig(false, 35);
  // The category reads back as 3 and not as the 35 passed in.
  EXPECT_EQ(std::pair(settings.isBookSortDescending(), settings.getBookSortCategory()), std::pair(false, 3));
  DataStorage::saveLocalData();
  // These bytes were written under the first id and are put back further down, after the id has
  // changed.
  const Bytes oldFile = dataDir.read("storage/vyx_storage.store");

  EXPECT_THROW(DataStorage::changeUiidByTakeover("short"), Error);
  DataStorage::changeUiidByTakeover(OTHER_DEVICE);
  EXPECT_EQ(onDisk("vyx_uiid").getText("uiid"), OTHER_DEVICE);
  EXPECT_EQ(onDisk("vyx_uiid").getText("lastUiid"), DEVICE);
  DataStorage::loadLocalData();
  // The takeover carries the player's name over but sets the sorting back to 0.
  EXPECT_EQ(DataStorage::getLocalData()->playerName, "Ann");
  EXPECT_EQ(DataStorage::getLocalData()->bookSortConfig, 0);

  dataDir.write("storage/vyx_storage.store", oldFile);
  // A record starts with a hash of the id it was saved under, so the file put back no longer
  // matches and is refused. Resetting is the way on from there, and it loses the name.
  EXPECT_THAT(DataStorage::loadLocalData, testing::ThrowsMessage<Error>("broken data"));
  DataStorage::resetLocalData();
  DataStorage::loadLocalData();
  EXPECT_EQ(DataStorage::getLocalData()->playerName, "");
}

TEST_F(Storage, AFailedSaveChangesNothingAndSaysSo) {
  LocalData& settings = start();
  std::vector<bool> reports;
  const Callback<void(bool)> report = bind([&](bool written) { reports.push_back(written); });
  EXPECT_TRUE(DataStorage::saveLocalData(report));
  const Bytes saved = dataDir.read("storage/vyx_storage.store");

  settings.bookFilterBit = 1;
  // A text is stored behind a 16-bit length, which reaches 65535, so this name is one character
  // too long and the save fails before the file is touched.
  settings.playerName.assign(65536, 'x');
  EXPECT_FALSE(DataStorage::saveLocalData(report));
  EXPECT_EQ(dataDir.read("storage/vyx_storage.store"), saved);

  settings.playerName = "Ann";
  block("vyx_storage");
  DataStorage::saveLocalData(report);
  EXPECT_THAT(reports, ElementsAre(true, false, false));
  // The failed saves leave the change in memory, so a later save can still write it.
  EXPECT_EQ(DataStorage::getLocalData()->bookFilterBit, 1);
}

TEST_F(Storage, AProcessKilledWhileSavingLeavesAWholeRecordAndTheId) {
  // The name is long enough to make a save take time yet fits the 16-bit length. Its letter
  // alternates by turn, so a record mixed from two saves would match neither name.
  const auto nameOf = [](int turn) { return std::string(60000, turn % 2 == 0 ? 'a' : 'b'); };
  start().playerName = nameOf(0);
  DataStorage::saveLocalData();
  for (int round = 0; round < 12; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // Should the parent fail before its kill, the alarm ends the child after ten seconds, as the
    // loop below has no end in the child. In the parent its condition is false from the start.
    if (saver == 0) alarm(10);
    for (int turn = 1; saver == 0; ++turn) {
      DataStorage::getLocalData()->playerName = nameOf(turn);
      DataStorage::saveLocalData();
    }
    // The wait grows from 2 ms to 20.7 ms over the rounds, so the kills land at different points
    // of a save.
    usleep(2000 + round * 1700);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    DataStorage::loadLocalData();
    EXPECT_THAT(DataStorage::getLocalData()->playerName, testing::AnyOf(nameOf(0), nameOf(1)));
    EXPECT_EQ(onDisk("vyx_uiid").getText("uiid"), DEVICE);
  }
}

TEST_F(Storage, TheSettingsKeepTheirStoredForm) {
  // The multiplier starts at 63689 and is multiplied by 378551 after each character, and the sum
  // wraps at 32 bits. The accented letter adds 0xE9 as a single character, not as two UTF-8 bytes.
  EXPECT_EQ(DataStorage::RSHash("aé"), 97U * 63689U * 378551U + 0xE9U);
  const std::string head = fmt::format("00 {:08x}", DataStorage::getHashId());
  EXPECT_THAT(storedForm({}),
              IsHex(head + "0000 00000000 0000000f 00000000 00000018 00 00000000 00000000 00000001 000000"
                           "0000 0000 0000 00000000 0002 5b5d 00000000 0002 5b5d 00000000 0000"));

  const std::string cells = R"([{"encodedUid":1,"playCount":2,"lastPlaySecs":3,"boardIndex":4,"boardLevel":5}])";
  const std::string before = head + "0001 4b 80000003 00000002 00000001 00000007 00000008 00000005";
  const std::string after = fmt::format(
      "00000001 00 00000001 00000002 0001 61 0001 62 3ff0000000000000 01"
      "00000001 00 00000003 0001 63 0001 64 4000000000000000 00000001"
      "00000000 01 00 01 0001 74 0002 656e 0001 4e 00000001 {:04x} {} 00000006 0004 6e756c6c 00000009 0001 55",
      cells.size(), crypto::toHex(asBytes(cells)));
  // The bytes between the two halves are read past but not kept, so writing the record again puts
  // a single 00 in their place. The rest must come back unchanged.
  const LocalData record = readRecord(crypto::fromHex(before + "02 00000001 01 0001 78 00000002 ff" + after));
  EXPECT_THAT(storedForm(record), IsHex(before + "00" + after));
  EXPECT_TRUE(record.musicOff && record.voiceOff && record.pushEventOff && !record.highQuality);
  EXPECT_EQ(record.friendData[0]->boardIndex, 4);
  EXPECT_TRUE(record.guildBoardData.isNull());

  // Each shorter form, down to no bytes, has to throw instead of giving a half-filled record.
  for (Bytes cut = storedForm(record); !cut.empty();) {
    cut.pop_back();
    EXPECT_THROW(readRecord(cut), Error);
  }
}

TEST_F(Storage, ChatMessagesOfAllVersionsAreReadAndWrittenAsTheNewest) {
  const auto rewritten = [](std::string_view hex) {
    const Bytes bytes = crypto::fromHex(hex);
    ByteReader input(bytes);
    LocalMessageData message;
    message.groupId = 9;
    message.read(input);
    // The byte c8 must be read as unsigned, or it would give -56.
    EXPECT_EQ(message.type, 200);
    ByteWriter output;
    message.write(output);
    return output.take();
  };
  const char* newest =
      "0002 0003 0001 9c40 00000005 0001 41 00000064 c8 0001 6d 00000007 00000003 0002 0001 00000006 0001 0001 0006 "
      "0001 42";
  EXPECT_THAT(rewritten(newest), IsHex(newest));
  // The first two bytes are the version. Version 1 ends sooner, and the fields it lacks are
  // written as zeros. Version 0 also lacks the four bytes before c8, which become zero too.
  EXPECT_THAT(rewritten("0001 0000 00000005 0001 41 00000064 c8 0001 6d 00000007"),
              IsHex("0002 0000 00000005 0001 41 00000064 c8 0001 6d 00000007 00000000 0000 0000"));
  EXPECT_THAT(rewritten("0000 0000 00000005 0001 41 c8 0001 6d 00000007"),
              IsHex("0002 0000 00000005 0001 41 00000000 c8 0001 6d 00000007 00000000 0000 0000"));
}

}  // namespace
}  // namespace vyx
