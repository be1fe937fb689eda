/*
 * Checks reading, writing, listing and removing files, their asynchronous forms, streams that stay
 * open, and the choice of the storage and cache folders. Asynchronous calls only queue their work;
 * their callbacks run during a later step, in the order asked. The fixture's callbacks turn each
 * outcome into a word in one shared list, so a single comparison proves both the results and their
 * order. Everything is written below the fixture's data folder.
 */
#include <cstdlib>
#include <filesystem>

#include "platform/host/Bitmap.h"
#include "platform/host/FileStream.h"
#include "platform/host/Folders.h"
#include "platform/host/Png.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class FilesTest : public HostTest {
protected:
  std::vector<std::string> heard;

  // A missing result is heard as "none", which keeps a failed read apart from an empty file.
  Callback<void(std::optional<Bytes>&)> hearBytes() {
    return bind([this](const std::optional<Bytes>& bytes) { heard.emplace_back(bytes ? asText(*bytes) : "none"); });
  }
  Callback<void(bool)> hearOutcome() {
    return bind([this](bool written) { heard.emplace_back(written ? "written" : "failed"); });
  }
};

TEST_F(FilesTest, WritesReplaceWholeFilesForTheirOwnerOnly) {
  const std::string path = dataDir / "a/b/file";
  Files::write(path, asBytes("a long first text"));
  // The second text is shorter, so any rest of the first would show if the file were overwritten
  // without being cut.
  Files::write(path, asBytes("short"));
  Files::copy(path, dataDir / "a/b/copy");

  EXPECT_EQ(asText(Files::read(dataDir / "a/b/copy")), "short");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THROW(Files::write(dataDir / "a/b", asBytes("over a folder")), IOError);
  EXPECT_THROW(Files::read(dataDir / "a/b"), IOError);
  EXPECT_THAT(Files::list(dataDir / "a"), ElementsAre("b"));
  EXPECT_THAT(Files::list(dataDir / "a/b"), ElementsAre("copy", "file"));
  // A folder counts as readable here although reading it as a file throws, while a device does not
  // count.
  for (const auto& [where, readable] : {std::pair(path, true),
                                        {dataDir / "a/b", true},
                                        {path + "/inside", false},
                                        {dataDir / "missing", false},
                                        {std::string("/dev/null"), false}}) {
    EXPECT_EQ(Files::canRead(where), readable) << where;
  }

  EXPECT_TRUE(Files::remove(dataDir / "a"));
  // The return value tells whether there was anything to remove; a missing path is no error.
  EXPECT_FALSE(Files::remove(dataDir / "a"));
  EXPECT_THROW(Files::read(path), IOError);
}

TEST_F(FilesTest, AsynchronousWorkCompletesInOrderInTheNextFrame) {
  // The first read is asked for before the file exists and must not see the write queued behind
  // it, while the third request must.
  Files::readAsync(dataDir / "file", hearBytes());
  Files::writeAsync(dataDir / "file", toBytes("text"), hearOutcome());
  Files::readAsync(dataDir / "file", hearBytes());
  // The parent named here is a plain file, so the folder for this write cannot be made.
  Files::writeAsync(dataDir / "file/below", toBytes("text"), hearOutcome());
  EXPECT_TRUE(heard.empty());
  step();
  EXPECT_THAT(heard, ElementsAre("none", "written", "text", "failed"));
}

TEST_F(FilesTest, PicturesDecodeAwayFromTheFrameAndCompleteInTheOrderAsked) {
  // Large enough for the decodings to overlap, and of sizes told apart.
  for (const int side : {900, 40, 600}) {
    Files::write(dataDir / std::to_string(side), encodePng(Bitmap(side, side / 2, 0x80FF0000)));
  }
  Files::write(dataDir / "broken", asBytes("not a picture"));
  const auto hearPicture = [this] {
    return bind([this](const Ref<Bitmap>& picture) {
      heard.push_back(picture ? std::to_string(picture->width()) + "x" + std::to_string(picture->height()) : "none");
    });
  };
  // The largest picture comes first and the failures lie between the others, so callbacks run in
  // the order of finishing would be likely to show up as a different list.
  for (const std::string name : {"900", "broken", "40", "missing", "600"}) {
    Files::readPictureAsync(dataDir / name, hearPicture());
  }
  step();
  EXPECT_THAT(heard, ElementsAre("900x450", "none", "40x20", "none", "600x300"));
}

TEST_F(FilesTest, AWriteInPartsReportsWhatIsLeftAndReplacesTheFileOnlyWhenWhole) {
  const auto hearPending = [this] {
    return bind([this](std::size_t pending) { heard.push_back(std::to_string(pending)); });
  };
  Bytes content(2 * Files::WRITE_PART + 10);
  // A last byte that is not zero shows that the short third part arrives in its place too.
  content.back() = 7;
  Files::write(dataDir / "notes", toBytes("old"));
  Files::write(dataDir / "blocker", toBytes("a file"));
  // Three parts leave WRITE_PART + 10, then 10, then 0 bytes, and only after that comes the
  // outcome.
  Files::writeAsync(dataDir / "notes", content, hearOutcome(), hearPending());
  step();
  // This write fails before any part is done, so no pending count is heard from it. The empty one
  // below still reports 0 once.
  Files::writeAsync(dataDir / "blocker/below", content, hearOutcome(), hearPending());
  step();
  Files::writeAsync(dataDir / "empty", Bytes(), hearOutcome(), hearPending());
  step();
  const auto left = std::to_string(Files::WRITE_PART + 10);
  EXPECT_THAT(heard, ElementsAre(left, "10", "0", "written", "failed", "0", "written"));
  // No draft is left behind.
  for (const std::string& name : Files::list(dataDir.path())) EXPECT_FALSE(name.ends_with(".part")) << name;
  EXPECT_EQ(Files::read(dataDir / "notes"), content);
  EXPECT_TRUE(Files::read(dataDir / "empty").empty());
}

TEST_F(FilesTest, DeletingAFolderIsNotUndoneByWritesAskedForEarlier) {
  for (int i = 0; i < 20; ++i) Files::writeAsync(dataDir / ("downloads/" + std::to_string(i)), Bytes(200'000));
  // Within this test the folder comes from the queued writes alone. One that landed after the
  // removal would create it anew, which the check after the step would find.
  EXPECT_TRUE(Files::remove(dataDir / "downloads"));
  step();
  EXPECT_FALSE(dataDir.has("downloads"));
}

TEST_F(FilesTest, AStreamUpdatesInPlaceAndFailsOnceClosed) {
  // The write starts past the beginning of a new file, so the two bytes before it read as zeros,
  // and the missing folder is made on the way. The temporary stream is gone before the next one
  // opens the file.
  FileStream(dataDir / "new/archive").write(2, asBytes("abcd"));

  FileStream stream(dataDir / "new/archive");
  EXPECT_EQ(stream.read(0, 3), (Bytes{0, 0, 'a'}));
  // An offset this large would wrap around if the length were simply added to it; the read must
  // find nothing instead.
  EXPECT_TRUE(stream.read(UINT64_MAX, 3).empty());
  stream.writeAsync(5, toBytes("XY"), hearOutcome());
  // The size already counts the queued write: 5 + 2 = 7. Its X replaces the "d" at offset 5, so
  // the read from 3 gives "bcXY".
  EXPECT_EQ(stream.size(), 7U);
  stream.readAsync(3, SIZE_MAX, hearBytes());
  stream.close(bind([this] { heard.emplace_back("closed"); }));
  // After close a queued read still answers, with nothing and in its turn, whereas the direct
  // write throws at once.
  stream.readAsync(0, 1, hearBytes());
  EXPECT_THROW(stream.write(0, asBytes("late")), IOError);
  step();
  EXPECT_THAT(heard, ElementsAre("written", "bcXY", "closed", "none"));
}

TEST_F(FilesTest, FoldersFollowTheEnvironmentAndSayWhatIsWrong) {
  setenv("HOME", (dataDir / "home").c_str(), 1);
  setenv("XDG_DATA_HOME", (dataDir / "data").c_str(), 1);
  // An empty variable counts as unset, so the cache falls back to .cache below HOME.
  setenv("XDG_CACHE_HOME", "", 1);
  Folders::setUp(packageDir.path());
  EXPECT_TRUE(fs::equivalent(Folders::storage(), dataDir / "data/vyx"));
  EXPECT_TRUE(fs::equivalent(Folders::cache(), dataDir / "home/.cache/vyx"));

  dataDir.write("file", "");
  EXPECT_THAT([&] { Folders::setUp(dataDir / "absent"); }, ThrowsMessage<Error>(HasSubstr("no package folder")));
  // The second argument names the data folder, here a plain file in which nothing can be created.
  EXPECT_THAT([&] { Folders::setUp(packageDir.path(), dataDir / "file"); },
              ThrowsMessage<Error>(HasSubstr("cannot write to the data folder")));
}

}  // namespace
}  // namespace vyx
