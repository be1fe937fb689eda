/*
 * Exercises named records that live in memory and in files under the storage folder. A test binds
 * a wrapper to a name, changes its data, writes or lets go of it, and then looks at the files
 * themselves. Beside each store lies a kept copy that serves when the store cannot be read, and
 * damaged files are set aside under names of their own. Outcomes come back as return values and
 * through a callback that collects them in reports.
 */
#include "runtime/SharedObjectWrapper.h"

#include <filesystem>
#include <tuple>

#include "support/base/LogCapture.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class SharedObjectWrapperTest : public HostTest {
protected:
  // No disk can offer this much space, so a flush that demands it fails and leaves its write
  // pending.
  static constexpr std::uint64_t MORE_THAN_ANY_DISK = UINT64_MAX;
  static constexpr const char* FILE_NAME = "storage/slot.store";
  static constexpr const char* KEPT_NAME = "storage/slot.store.kept";

  SharedObjectWrapper wrapper;
  std::vector<bool> reports;
  SharedObjectWrapper::Completion report = bind([this](bool written) { reports.push_back(written); });
};

TEST_F(SharedObjectWrapperTest, ARecordIsSharedWrittenReadBackAndErased) {
  SharedObjectWrapper other;
  ASSERT_TRUE(wrapper.bind("slot") && other.bind("slot"));
  other.data().setText("host", "a");
  other.data().setText("gone", "b");
  // This wrapper lets go without writing, but its changes stay in the shared record: the host it
  // set is stored by the other wrapper and read back below.
  other.destroy();
  wrapper.data().setText("gone", std::nullopt);
  wrapper.data().setObject("settings", "LocalData", Bytes{0, 255});
  EXPECT_TRUE(wrapper.close(0, report));
  // A closed wrapper refuses all of these calls and does not report them, so the list holds only
  // the result of close.
  EXPECT_FALSE(wrapper.isBound() || wrapper.flush(0, report) || wrapper.close(0, report) || wrapper.erase());
  EXPECT_THAT(reports, ElementsAre(true));

  ASSERT_TRUE(wrapper.bind("slot"));
  EXPECT_EQ(wrapper.data().getText("host"), "a");
  EXPECT_EQ(wrapper.data().getText("gone"), std::nullopt);
  EXPECT_EQ(wrapper.data().getObject("settings", "LocalData"), (Bytes{0, 255}));
  // An entry stored as an object is not given out as text.
  EXPECT_EQ(wrapper.data().getText("settings"), std::nullopt);
  EXPECT_TRUE(wrapper.flush() && wrapper.erase());
  EXPECT_TRUE(wrapper.data().empty());
  EXPECT_FALSE(dataDir.has(FILE_NAME));
}

TEST_F(SharedObjectWrapperTest, FailuresAreReportedAndOnlyAFailedBindIsLogged) {
  const LogCapture log;
  ASSERT_TRUE(wrapper.bind("slot"));
  // A directory in the file's place makes the write fail, and later the reading too.
  std::filesystem::create_directory(dataDir / FILE_NAME);
  EXPECT_FALSE(wrapper.close(0, report));
  EXPECT_THAT(reports, ElementsAre(false));
  EXPECT_FALSE(wrapper.isBound());

  // These two binds, one on the directory and one on a name that leaves the storage folder,
  // account for both logged problems; the failed close adds none.
  EXPECT_FALSE(wrapper.bind("slot"));
  EXPECT_FALSE(wrapper.bind("../slot"));
  EXPECT_THAT(log.problems, SizeIs(2));
}

TEST_F(SharedObjectWrapperTest, ADamagedFileIsSetAside) {
  const LogCapture log;
  dataDir.write(FILE_NAME, "VYXS1\x7f");
  // The kept copy is unusable as well, so nothing can be recovered: the record starts empty and
  // wasLost tells so.
  dataDir.write(KEPT_NAME, "VYXS1");
  ASSERT_TRUE(wrapper.bind("slot"));
  EXPECT_TRUE(wrapper.data().empty());
  EXPECT_TRUE(wrapper.wasLost());
  EXPECT_EQ(asText(dataDir.read("storage/slot.store.damaged")), "VYXS1\x7f");
  EXPECT_THAT(log.problems, SizeIs(1));
}

TEST_F(SharedObjectWrapperTest, EveryDamageIsSetAsideTheFirstAndTheLatestKept) {
  // Damaged anew at every start: the first copy and the three latest stay, and no more.
  for (char start = '0'; start <= '5'; ++start) {
    step();
    dataDir.write(FILE_NAME, std::string("VYXS1\x7f") + start);
    ASSERT_TRUE(wrapper.bind("slot"));
    wrapper.destroy();
  }
  // The literals are split because a hex escape takes in all hex digits that follow it, so the 0
  // would otherwise become part of \x7f.
  const std::pair<const char*, const char*> kept[] = {{"storage/slot.store.damaged",
                                                       "VYXS1\x7f"
                                                       "0"},
                                                      {"storage/slot.store.damaged.2",
                                                       "VYXS1\x7f"
                                                       "3"},
                                                      {"storage/slot.store.damaged.3",
                                                       "VYXS1\x7f"
                                                       "4"},
                                                      {"storage/slot.store.damaged.4",
                                                       "VYXS1\x7f"
                                                       "5"}};
  // Of the six files, 0 keeps the plain name for good, while 1 and 2 have made way for 3, 4 and 5.
  for (const auto& [name, content] : kept) EXPECT_EQ(asText(dataDir.read(name)), content) << name;
  EXPECT_FALSE(dataDir.has("storage/slot.store.damaged.5"));
}

TEST_F(SharedObjectWrapperTest, ADamagedOrUnreadableFileServesFromItsKeptCopy) {
  ASSERT_TRUE(wrapper.bind("slot"));
  wrapper.data().setText("uiid", "the id");
  ASSERT_TRUE(wrapper.close());
  const Bytes good = dataDir.read(FILE_NAME);
  // A successful write leaves the same bytes in the store and in its kept copy.
  EXPECT_EQ(dataDir.read(KEPT_NAME), good);

  // The order matters: damaged copies pile up from round to round, so each harm expects the next
  // free name.
  const std::tuple<const char*, Bytes, const char*> harms[] = {
      {"cut short", Bytes(good.begin(), good.end() - 3), "storage/slot.store.damaged"},
      {"random bytes", Bytes{0x3d, 0x91, 0x07}, "storage/slot.store.damaged.2"},
      {"empty", {}, "storage/slot.store.damaged.3"}};
  for (const auto& [harm, file, setAside] : harms) {
    step();
    dataDir.write(FILE_NAME, file);
    ASSERT_TRUE(wrapper.bind("slot")) << harm;
    EXPECT_EQ(wrapper.data().getText("uiid"), "the id") << harm;
    EXPECT_FALSE(wrapper.wasLost()) << harm;
    // Binding also restores the store from the kept copy, so every round starts from a good file.
    EXPECT_EQ(dataDir.read(FILE_NAME), good) << harm;
    EXPECT_EQ(dataDir.read(setAside), file) << harm;
    wrapper.destroy();
  }

  step();
  std::filesystem::remove(dataDir / FILE_NAME);
  // A directory can be neither read as a store nor replaced by one, so the data comes from the
  // kept copy while the write on close fails.
  std::filesystem::create_directory(dataDir / FILE_NAME);
  ASSERT_TRUE(wrapper.bind("slot"));
  EXPECT_EQ(wrapper.data().getText("uiid"), "the id");
  EXPECT_FALSE(wrapper.close());

  step();
  ASSERT_TRUE(wrapper.bind("slot") && wrapper.erase());
  // If the kept copy outlived the erasure, the next bind would bring the erased data back.
  EXPECT_FALSE(dataDir.has(KEPT_NAME));
}

TEST_F(SharedObjectWrapperTest, DraftsOfEndedProcessesGoWhenTheStoreOpens) {
  // The number in a draft's name is a process id. No process runs under 999999999, while 1 is
  // always in use on Unix systems. A draft without a number, or of another store, is left alone.
  const std::string ended = std::string(FILE_NAME) + ".999999999.part";
  const std::string running = std::string(FILE_NAME) + ".1.part";
  for (const std::string& draft :
       {ended, running, std::string(FILE_NAME) + ".x.part", std::string("storage/other.store.999999999.part")}) {
    dataDir.write(draft, "device id");
  }
  ASSERT_TRUE(wrapper.bind("slot"));
  EXPECT_FALSE(dataDir.has(ended));
  EXPECT_TRUE(dataDir.has(running) && dataDir.has(std::string(FILE_NAME) + ".x.part") &&
              dataDir.has("storage/other.store.999999999.part"));
}

TEST_F(SharedObjectWrapperTest, APendingWriteIsReportedAgainUnlessTheWrapperClosed) {
  ASSERT_TRUE(wrapper.bind("slot"));
  EXPECT_FALSE(wrapper.flush(MORE_THAN_ANY_DISK, report));
  // The failed write stays pending and is reported once more within these six seconds, hence two
  // reports.
  stepMillis(6000);
  EXPECT_THAT(std::exchange(reports, {}), ElementsAre(false, false));

  SharedObjectWrapper closing;
  ASSERT_TRUE(closing.bind("slot"));
  wrapper.flush(MORE_THAN_ANY_DISK, report);
  closing.close(MORE_THAN_ANY_DISK, report);
  // Both wrappers have reported false by now. This flush demands no extra space and writes the
  // shared record, and only the wrapper that is still open hears of it, as the final true.
  EXPECT_EQ(LocalStore::open("slot")->flush(), LocalStore::Flush::WRITTEN);
  step(2);
  EXPECT_THAT(reports, ElementsAre(false, false, true));
}

}  // namespace
}  // namespace vyx
