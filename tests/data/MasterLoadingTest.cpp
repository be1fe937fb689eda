/*
 * Runs the loading of master data end to end: from the application package, from the cached copy
 * of a download, and from a server with a newer version. GameSetting::setup prefers the cached
 * copy and falls back to the package, while setupForVersion downloads, caches and installs, and
 * then deletes the pictures that the new purge lists name. The tests write files into the package,
 * server and cache folders, wait for the callback, and look at the installed version and at the
 * files left over.
 */
#include "base/BuiltFolder.h"
#include "base/Compression.h"
#include "platform/host/Files.h"
#include "protocol/CompatibleDataIO.h"
#include "resources/RsrcManager.h"
#include "sorv/core/SorvGlobal.h"
#include "support/data/OnlineData.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string PACKAGED = "rsrc/setting/0.dat";
const std::string CACHED = "setting/setting.dat.0";

/// With the purge lists `first` to `last`, of which list N names the picture "stage N".
Ref<GameDef> version(int number, int first = 1, int last = 0) {
  auto data = masterDataOf(R"({"fileInfos": [{"path": "rsrc/a.png", "size": 3}]})");
  data->version = number;
  data->dict->uitext.set("title", "version " + textForm(number));
  for (int id = first; id <= last; ++id) {
    const auto list = make<RefreshCacheDef>();
    list->id = id;
    list->stage = {id};
    data->refreshCacheMap.set(id, list);
  }
  return data;
}

// Uncompressed; callers that want the packed form wrap it in compress().
Bytes fileOf(const Ref<GameDef>& data) {
  return CompatibleDataIO::encodeAsServer(data);
}

class MasterLoading : public OnlineData {
protected:
  static std::string cached(const std::string& path) { return *RsrcManager::getInstance().getCacheFile(path); }

  void reloadWith(const Ref<GameDef>& data) {
    // The server's file name carries the version, unlike the cached copy, which has one name for
    // all of them.
    server.staticDir.write("setting/setting.dat." + textForm(data->version) + ".0", compress(fileOf(data)));
    await([&](Action done) { GameSetting::setupForVersion(data->version, std::move(done)); });
  }

  /// The pictures "stage 38" to "stage 46" that outlast the step from the newest list `previous` to those lists.
  std::vector<int> survivors(int previous, int first, int last) {
    const auto stage = [](int id) { return cached("rsrc/stage/stage" + textForm(id) + ".png"); };
    for (int id = 38; id <= 46; ++id) Files::write(stage(id), asBytes("old"));
    // The old data holds just the list `previous`, or none when that is 0.
    GameSetting::install(version(1, std::max(previous, 1), previous));
    reloadWith(version(2, first, last));
    std::vector<int> left;
    for (int id = 38; id <= 46; ++id) {
      if (Files::exists(stage(id))) left.push_back(id);
    }
    return left;
  }
};

TEST_F(MasterLoading, StartsFromThePackageAndKeepsADownloadForTheNextStart) {
  // Before anything is loaded, a text is its key behind a question mark.
  EXPECT_EQ(GameSetting::getUIText("title"), "?title");
  packageDir.write(PACKAGED, compress(fileOf(version(1))));
  await(GameSetting::setup);
  EXPECT_EQ(SorvGlobal::getUIText("title"), "version 1");
  // A key made of a code that no text has falls back to the general text; one that has its own keeps it.
  EXPECT_EQ(GameSetting::getUITextOr("title", "none"), "version 1");
  EXPECT_EQ(GameSetting::getUITextOr("title.7", "title"), "version 1");
  // If the general key has no text either, the question mark goes with that key.
  EXPECT_EQ(GameSetting::getUITextOr("title.7", "none"), "?none");
  // The file list gives this picture 3 bytes.
  EXPECT_THROW(RsrcManager::getInstance().validateFile("rsrc/a.png", asBytes("too long")), Error);

  // A reload must replace the data as a whole: a screen that still holds the old dictionary goes
  // on reading the old texts.
  const Ref<DictDef> heldByAScreen = GameSetting::def()->dict;
  reloadWith(version(2));
  EXPECT_EQ(SorvGlobal::getUIText("title"), "version 2");
  EXPECT_EQ(heldByAScreen->uitext.get("title"), "version 1");

  // Installed so that the version 2 found afterwards can only come from setup reading the cached
  // copy; the package still has version 1.
  GameSetting::install(version(0));
  await(GameSetting::setup);
  EXPECT_EQ(GameSetting::getUIText("title"), "version 2");
}

TEST_F(MasterLoading, FallsBackFromABadCachedCopyButNotFromABadPackagedOne) {
  // Not compressed this time; both forms are accepted.
  packageDir.write(PACKAGED, fileOf(version(1)));
  Bytes cut = fileOf(version(2));
  cut.resize(cut.size() / 2);
  const Bytes withoutTexts = fileOf(make<GameDef>());
  // In order: nothing, a header cut short, a header with too little behind it, half a file, a
  // well-formed value that is not master data, and master data without texts. All of them must be
  // dropped from the cache in favour of the package.
  for (const Bytes& bad :
       {Bytes(), Bytes{0x78}, Bytes{0x78, 0xDA, 1}, cut, CompatibleDataIO::encodeAsServer("text"), withoutTexts}) {
    Files::write(cached(CACHED), bad);
    await(GameSetting::setup);
    EXPECT_EQ(GameSetting::def()->version, 1);
    EXPECT_FALSE(Files::exists(cached(CACHED)));
  }
  EXPECT_TRUE(log.has("setup failed: "));

  // A folder in its place cannot be read at all.
  GameSetting::install(version(0));
  // Writing a file beneath it turns the cached path into a folder.
  Files::write(cached(CACHED) + "/inside", asBytes("x"));
  await(GameSetting::setup);
  EXPECT_EQ(GameSetting::def()->version, 1);
  EXPECT_FALSE(Files::exists(cached(CACHED)));
  EXPECT_TRUE(log.has("cached master data cannot be read"));

  // The package is the last resort, so there is nothing to fall back to: the error comes out and
  // the callback is not run.
  packageDir.write(PACKAGED, cut);
  GameSetting::setup(bind([] { ADD_FAILURE(); }));
  step(10);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("master data of the application package cannot be read")));
}

TEST_F(MasterLoading, BeforeAnyMasterDataTheDialogsHaveThePackagesOwnWords) {
  // Takes the real file from the built package, so the test also fails when one of these texts is
  // missing there.
  packageDir.write(GameSetting::BUILT_IN_TEXTS,
                   Files::read(builtFolder("package") + "/" + std::string(GameSetting::BUILT_IN_TEXTS)));
  for (const char* key : {"message.connection.error.download", "%dialog.button.retry", "%dialog.button.totitle"}) {
    EXPECT_THAT(GameSetting::getUIText(key), testing::Not(testing::StartsWith("?"))) << key;
  }
  EXPECT_EQ(GameSetting::getUIText("%dialog.button.none"), "?%dialog.button.none");
  packageDir.write(PACKAGED, fileOf(version(1)));
  await(GameSetting::setup);
  // Once master data is installed, the built-in texts no longer step in for a missing key.
  EXPECT_EQ(GameSetting::getUIText("%dialog.button.retry"), "?%dialog.button.retry");
}

TEST_F(MasterLoading, ADownloadThatDoesNotParseLeavesTheOldDataAndAsksThePlayer) {
  GameSetting::install(version(1));
  server.staticDir.write("setting/setting.dat.2.0", "no master data");
  int completions = 0;
  // The negative button comes first and leads to recovery without completing; the positive one
  // then tries again.
  for (const int button : {DialogTypes::RESULT_NEGATIVE, DialogTypes::RESULT_POSITIVE}) {
    GameSetting::setupForVersion(2, bind([&] { ++completions; }));
    ASSERT_TRUE(stepUntil([&] { return shell.isAsking(); }));
    EXPECT_EQ(GameSetting::def()->version, 1);
    EXPECT_FALSE(Files::exists(cached(CACHED)));
    // Has to be repaired before the button is pressed, because the press starts the new download.
    if (button == DialogTypes::RESULT_POSITIVE) server.staticDir.write("setting/setting.dat.2.0", fileOf(version(2)));
    shell.press(button);
  }
  stepUntil([&] { return completions == 1; });
  EXPECT_EQ(GameSetting::def()->version, 2);
  // The installed data has no such text, so the dialog shows the key.
  const std::string dialog = "dialog 11 ?message.connection.error.download";
  EXPECT_THAT(shell.events, ElementsAre(dialog, "recover", dialog));
}

TEST_F(MasterLoading, PurgesTheNewerListsOrEverythingAfterAGap) {
  // List 40 was the newest known, so lists 41 to 45 are carried out and 46 is named by none.
  EXPECT_THAT(survivors(40, 38, 45), ElementsAre(38, 39, 40, 46));
  // No list is newer than 40: all nine pictures stay.
  EXPECT_THAT(survivors(40, 38, 40), testing::SizeIs(9));
  // List 41 is missing, so nobody knows what it named, and everything goes.
  EXPECT_THAT(survivors(40, 42, 45), ElementsAre());
  // Without any earlier list there is nothing to continue from. Lists 1 to 3 name none of these
  // pictures, so their absence shows a full purge.
  EXPECT_THAT(survivors(0, 1, 3), ElementsAre());
  // The full purge spares the master data just downloaded.
  EXPECT_TRUE(Files::exists(cached(CACHED)));
}

TEST_F(MasterLoading, ADeletionThatFailsPurgesEverything) {
  GameSetting::install(version(1, 1, 1));
  // No list names this picture, so only a full purge can remove it.
  Files::write(cached("rsrc/ui/unlisted.png"), asBytes("old"));
  const auto next = version(2, 1, 2);
  next->refreshCacheMap.get(2)->ui = {std::string(300, 'x')};  // too long for a file name
  reloadWith(next);
  EXPECT_FALSE(Files::exists(cached("rsrc")));
  EXPECT_THAT(log.problems, ElementsAre(HasSubstr("delete cache failed ... ")));
}

TEST_F(MasterLoading, APurgeEntryCannotLeaveTheResourceFolder) {
  GameSetting::install(version(1, 1, 1));
  for (const char* path : {"outside.png", "rsrc/ui/stale.png"}) Files::write(cached(path), asBytes("old"));
  const auto next = version(2, 1, 2);
  // From rsrc/ui the first entry would reach outside.png. It is reported and skipped, and the
  // entry after it is still carried out.
  next->refreshCacheMap.get(2)->ui = {"../../outside", "stale"};
  reloadWith(next);
  EXPECT_TRUE(Files::exists(cached("outside.png")));
  EXPECT_FALSE(Files::exists(cached("rsrc/ui/stale.png")));
  EXPECT_THAT(log.problems, ElementsAre(HasSubstr("../../outside")));
}

}  // namespace
}  // namespace vyx
