/*
 * Checks the archive format down to its bytes, then the queue of requests and the group that
 * spreads names over several archives. The file consists of 2048-byte blocks: block 0 is the
 * header, block 1 starts the block table and block 2 the directory. The table links the blocks of
 * a chain, with ffffff as its end and 000000 for a free block. Tests reach into these places
 * through tableEntry() and rootEntry(), damage them and reopen the archive. Asynchronous answers
 * arrive only while the test steps frames.
 */
#include "resources/archive/Arfs.h"

#include <sys/resource.h>

#include <csignal>

#include "base/Crypto.h"
#include "platform/host/Files.h"
#include "resources/archive/ArfsGroup.h"
#include "support/base/LogCapture.h"
#include "support/platform/host/HostTest.h"
#include "support/resources/EngineFrames.h"

namespace vyx {
namespace {

using testing::ElementsAre;

constexpr std::size_t BLOCK = 2048;

// Covers the first table block, which has room for 678 entries of three bytes after its 12-byte
// head. It therefore holds for blocks 0 to 677.
constexpr std::size_t tableEntry(std::size_t block) {
  return BLOCK + 12 + block * 3;
}

// An entry has a two-byte name length, 64 bytes for the name, the state at 66, the size at 67 and
// the first block at 71.
constexpr std::size_t rootEntry(std::size_t slot) {
  return 2 * BLOCK + 16 + slot * 82;
}

// Adding i / 251 makes one block differ from the next: byte 0 is 1 and byte 2048 is 9. Plain
// counting repeats after 256 bytes, and swapped blocks would look alike.
Bytes pattern(std::size_t size, int seed = 1) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i + i / 251) * seed + 1);
  return bytes;
}

void put(Bytes& bytes, std::size_t offset, std::string_view hex) {
  std::ranges::copy(crypto::fromHex(hex), &bytes.at(offset));
}

struct ArfsTest : HostTest {
  LogCapture log;
  EngineFrames engine;
  Ref<Arfs> archive = make<Arfs>("a.arfs", "others");

  Bytes stored() const { return dataDir.read("cache/a.arfs"); }
  std::string hexAt(std::size_t offset, std::size_t count) const {
    return crypto::toHex(ByteView(stored()).subspan(offset, count));
  }

  // The step lets the close finish before the file is replaced. It also has to work after an open
  // that threw, since the damage test calls it repeatedly.
  void reopen(const Bytes& content) {
    archive->close({}, true);
    step();
    dataDir.write("cache/a.arfs", content);
    archive->open();
  }

  // Serves an Arfs and an ArfsGroup alike. The flag tells a miss from an answer still to come, and
  // the wait keeps the captured locals alive until the callback has run.
  template <class Archive>
  std::optional<Bytes> load(Archive& from, const std::string& name) {
    std::optional<Bytes> result;
    bool answered = false;
    from.load(name, bind([&](std::optional<Bytes>& bytes) {
                result = std::move(bytes);
                answered = true;
              }));
    stepUntil([&] { return answered; });
    return result;
  }
};

TEST_F(ArfsTest, IsWrittenByteForByte) {
  archive->open();
  Bytes expected(3 * BLOCK);
  put(expected, 0,
      "00000000 00000000 0000001f 7c62eab3 0015 000002 000002 000002 000001 000000 0006 6f7468657273 0000");
  put(expected, BLOCK, "00000001 00000000 000007f2 ffffff ffffff ffffff");
  put(expected, 2 * BLOCK, "00000002 00000000 000007f4 0000 0000");
  EXPECT_EQ(stored(), expected);

  // The new "a" is placed while the old one still holds its blocks, which "c" then takes.
  archive->create("a", Bytes(2049, 0x11));
  archive->create("b", {});
  archive->create("a", Bytes(2048, 0x22));
  archive->create("c", Bytes(1, 0x33));
  expected.resize(7 * BLOCK);
  // The first "a" needs blocks 3 and 4 for its 2049 bytes, the empty "b" still takes 5, and the
  // new "a" fits in 6. Then "c" reuses 3, and 4 is left free.
  put(expected, tableEntry(3), "ffffff 000000 ffffff ffffff");
  put(expected, 2 * BLOCK + 14, "0004");
  // The removed "a" stays in slot 0 with state 02 and is still among the four entries counted.
  const char* const entries[][2] = {{"000161", "02 00000801 000003"},
                                    {"000162", "00 00000000 000005"},
                                    {"000161", "00 00000800 000006"},
                                    {"000163", "00 00000001 000003"}};
  for (std::size_t slot = 0; slot < 4; ++slot) {
    put(expected, rootEntry(slot), entries[slot][0]);
    put(expected, rootEntry(slot) + 66, entries[slot][1]);
  }
  expected[3 * BLOCK] = 0x33;
  // Freeing a block does not wipe it, so the old content remains in block 4; in block 3 the write
  // of "c" filled the rest with zeros.
  expected[4 * BLOCK] = 0x11;
  std::fill_n(&expected[6 * BLOCK], BLOCK, 0x22);
  EXPECT_EQ(stored(), expected);
}

TEST_F(ArfsTest, GrowsItsDirectoryAndItsTable) {
  archive->open();
  for (int i = 0; i < 24; ++i) archive->create(std::to_string(i), pattern(10, i));
  // The first directory block is full with 23 entries (0017), so the 24th file brings a second
  // one, block 26 (1a), linked both in the block head and in the table.
  EXPECT_EQ(hexAt(2 * BLOCK, 16), "000000020000001a000007f400000017");
  EXPECT_EQ(hexAt(26 * BLOCK, 16), "0000001a00000000000007f400010001");
  EXPECT_EQ(hexAt(tableEntry(2), 3) + hexAt(tableEntry(26), 3), "00001affffff");

  // This one fills a hole and a removed slot, and then runs across two more table blocks.
  const Bytes large = pattern(1400 * BLOCK + 5);
  archive->unlink("4");
  archive->create("large", large);
  EXPECT_EQ(hexAt(rootEntry(4), 7), "00056c61726765");
  // The first table block covers blocks up to 677, and that last one becomes the second table
  // block. The file's chain therefore jumps from 676 to 678 (2a6). The second covers up to 1355
  // (54b), which becomes the third in the same way.
  EXPECT_EQ(hexAt(tableEntry(1), 3) + hexAt(tableEntry(676), 6), "0002a50002a600054b");
  EXPECT_EQ(hexAt(677 * BLOCK, 12) + hexAt(678 * BLOCK - 5, 3), "000002a50000054b000007f2ffffff");

  reopen(stored());
  EXPECT_EQ(load(*archive, "large"), large);
  EXPECT_EQ(load(*archive, "23"), pattern(10, 23));
  EXPECT_FALSE(archive->exists("4"));
}

TEST_F(ArfsTest, ServesRequestsInOrderAndCancelsThemOnClose) {
  std::vector<std::string> events;
  const auto note = [&](const std::string& what) {
    return bind([&, what](bool ok) { events.push_back(what + (ok ? "" : " failed")); });
  };
  const auto noteLoad =
      bind([&](const std::optional<Bytes>& bytes) { events.emplace_back(bytes ? asText(*bytes) : "none"); });
  EXPECT_THROW(archive->load("a", {}), IOError);

  archive->openAsync(note("open"));
  EXPECT_THAT([&] { archive->openAsync(); }, testing::ThrowsMessage<IOError>("already opened as async mode"));
  EXPECT_THROW(archive->dispose(), IOError);
  // The inner create is queued only when the first has been answered, behind the load and the long
  // name. That is why the load still gets "one".
  archive->create("a", toBytes("one"), bind([&] { archive->create("a", toBytes("two"), note("inner")); }));
  archive->load("a", noteLoad);
  archive->create(std::string(65, 'x'), {}, note("long name"));
  EXPECT_FALSE(archive->exists("a"));
  step(3);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("open", "one", "long name failed", "inner"));

  archive->load("absent", noteLoad);
  archive->unlink("absent", note("unlink"));
  archive->load("a", noteLoad);
  // No step was needed: misses are answered at once, while the load of "a" is still under way and
  // reports "two" later.
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("none", "unlink failed"));

  const Bytes before = stored();
  archive->load("a", noteLoad);
  archive->create("b", {}, note("create"));
  archive->unlink("a", note("unlink"));
  archive->close(bind([&] { events.emplace_back("closed"); }));
  // Closing waits for its turn in the queue. The load under way completes, and the three requests
  // after it are answered without touching the file.
  EXPECT_TRUE(archive->isOpened());
  step(2);
  EXPECT_THAT(events, ElementsAre("two", "none", "create failed", "unlink", "closed"));
  EXPECT_EQ(stored(), before);
}

TEST_F(ArfsTest, TakesRequestsUntilItsCloseIsReported) {
  // As when a group rebuilds an archive: the miss of one load leads to the next load.
  std::vector<std::string> events;
  archive->open();
  archive->close(bind([&] { events.emplace_back("closed"); }));
  archive->load("a", bind([&] { archive->load("b", bind([&] { events.emplace_back("missed"); })); }));
  step(2);
  EXPECT_THAT(events, ElementsAre("missed", "closed"));
}

TEST_F(ArfsTest, RefusesDamageThatItCannotWriteAround) {
  archive->open();
  // "a" lies in blocks 3 to 5 and "b" in block 6, which the offsets below rely on. Entry 5 set to
  // 3 closes a loop, and entry 4 set to 6 leads into the other file.
  archive->create("a", pattern(3 * BLOCK));
  archive->create("b", pattern(1));
  const Bytes whole = stored();

  const std::tuple<const char*, std::size_t, const char*> damages[] = {
      {"magic", 12, "00"},
      {"old version", 16, "0014"},
      {"no root", 21, "000000"},
      {"no table", 27, "000000"},
      {"pending chain in use", 41, "0001 000004"},
      {"looping tables", BLOCK + 4, "00000001"},
      {"wild table length", BLOCK + 8, "7fffffff"},
      {"looping file", tableEntry(5), "000003"},
      {"shared block", tableEntry(4), "000006"},
      {"free block in a file", tableEntry(5), "000000"},
      {"wild size", rootEntry(0) + 67, "7fffffff"},
      {"negative size", rootEntry(0) + 67, "80000000"},
      {"file on the table", rootEntry(1) + 71, "000001"},
  };
  for (const auto& [what, offset, hex] : damages) {
    Bytes damaged = whole;
    put(damaged, offset, hex);
    EXPECT_THROW(reopen(damaged), Error) << what;
  }
  for (const std::size_t size : {0UL, 1000UL, BLOCK, 6 * BLOCK})
    EXPECT_THROW(reopen(toBytes(ByteView(whole).first(size))), Error) << size;

  // Block head and table agree that block 2 follows itself, so comparing the two is not enough to
  // find this loop.
  Bytes loopingDirectory = whole;
  put(loopingDirectory, 2 * BLOCK + 4, "00000002");
  put(loopingDirectory, tableEntry(2), "000002");
  EXPECT_THROW(reopen(loopingDirectory), Error);
}

TEST_F(ArfsTest, OpensWhatCanBeMended) {
  archive->open();
  archive->create("a", pattern(10));
  archive->create("b", pattern(20));
  Bytes content = stored();

  // A newer version, with the chain of "a" still waiting to be freed.
  put(content, 16, "0016");
  put(content, 41, "0001 000003");
  put(content, rootEntry(0) + 66, "02");
  reopen(content);
  EXPECT_EQ(load(*archive, "b"), pattern(20));
  archive->unlink("b");
  // The newer version number is kept, the count of waiting chains is back to 0, and blocks 3 and 4
  // are both free.
  EXPECT_EQ(hexAt(16, 2) + hexAt(41, 2) + hexAt(tableEntry(3), 6), "00160000000000000000");

  // An unreadable directory block loses its names only.
  put(content, 2 * BLOCK, "00000009");
  reopen(content);
  EXPECT_FALSE(archive->exists("b"));
  archive->create("c", pattern(30));
  reopen(stored());
  EXPECT_EQ(load(*archive, "c"), pattern(30));
}

TEST_F(ArfsTest, AFullDiskLeavesTheOldFileWhole) {
  archive->open();
  archive->create("a", pattern(100));
  // Exceeding the size limit raises SIGXFSZ, which would end the process; when it is ignored, the
  // write fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Six blocks leave room for blocks 4 and 5 only. The new "a" needs four and fails, and "b" then
  // fits in those two only if the failed attempt gave them back.
  const rlimit full{6 * BLOCK, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  bool written = true;
  archive->create("a", pattern(4 * BLOCK, 2), bind([&](bool ok) { written = ok; }));
  archive->create("b", pattern(2 * BLOCK, 3));
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_FALSE(written);
  reopen(stored());
  EXPECT_EQ(load(*archive, "a"), pattern(100));
  EXPECT_EQ(load(*archive, "b"), pattern(2 * BLOCK, 3));
}

TEST_F(ArfsTest, AGroupRoutesByLongestPrefixAndRebuildsADamagedArchive) {
  dataDir.write("cache/ar/others.arfs", "garbled");
  const auto group =
      make<ArfsGroup>("ar", std::vector<std::string>{"rsrc", "rsrc/bg/"}, std::vector<std::string>{".mp3"});
  bool open = false;
  group->openAsync(bind([&] { open = true; }));
  stepUntil([&] { return open; });
  EXPECT_TRUE(log.has("retrying openAsync: 1"));
  EXPECT_FALSE(log.has("retrying openAsync: 2"));

  // The ending is matched by case, and the limit of 64 applies to the name left after the prefix
  // is taken off.
  EXPECT_FALSE(group->canHandle("a.mp3"));
  EXPECT_TRUE(group->canHandle("a.MP3"));
  EXPECT_TRUE(group->canHandle("rsrc/bg/" + std::string(64, 'x')));
  EXPECT_FALSE(group->canHandle(std::string(65, 'x')));

  // The longest matching prefix picks the file, and its slashes become underscores there. A name
  // without a matching prefix goes whole into "others".
  const char* const routes[][3] = {
      {"rsrc/bg/a", "rsrc_bg_", "a"}, {"rsrc/x/b", "rsrc_", "x/b"}, {"y/c", "others", "y/c"}};
  for (const auto& [path, file, name] : routes) {
    group->create(path, toBytes(path));
    EXPECT_EQ(load(*group, path), toBytes(path));
    archive = make<Arfs>(std::string("ar/") + file + ".arfs", "");
    archive->open();
    EXPECT_TRUE(archive->exists(name)) << path;
  }
}

TEST_F(ArfsTest, AGroupThatCannotOpenAnswersItsRequestsAndStaysOff) {
  dataDir.write("cache/ar", "a file in the folder's place");
  const auto group = make<ArfsGroup>("ar", std::vector<std::string>{});
  // Requests made during the retries must be answered with nothing rather than left waiting. The
  // loop ends when the group gives up after its third retry, and clearing the cache later does not
  // turn it on again.
  group->openAsync();
  while (group->canHandle("a")) ASSERT_FALSE(load(*group, "a"));
  EXPECT_TRUE(log.has("retrying openAsync: 3"));
  EXPECT_FALSE(log.has("retrying openAsync: 4"));

  bool cleared = false;
  group->clearCache(bind([&] { cleared = true; }));
  stepUntil([&] { return cleared; });
  EXPECT_FALSE(group->canHandle("a") || group->exists("a"));
}

}  // namespace
}  // namespace vyx
