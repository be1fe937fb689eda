/*
 * Drives the resource loader against real files in three places: a package folder, a cache folder
 * and a local test server. Loads answer through callbacks that append to one list, mostly while
 * frames are stepped, so a test asks, waits and then compares the answers with the server's
 * request counts and the files on disk. A load that cannot succeed ends in a dialog, which the
 * fake shell holds until the test presses a button. Several tests switch the platform, which moves
 * downloads from single cache files into archives.
 */
#include "resources/RsrcManager.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "base/ClientState.h"
#include "base/Compression.h"
#include "base/FileHash.h"
#include "base/SequentialCallbacks.h"
#include "net/ApplicationSettings.h"
#include "platform/host/FileWorker.h"
#include "platform/host/Files.h"
#include "platform/host/Png.h"
#include "runtime/Shell.h"
#include "support/base/LogCapture.h"
#include "support/platform/host/HostTest.h"
#include "support/resources/EngineFrames.h"
#include "support/server/TestServer.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the callback of each dialog instead of showing it, so a load stays undecided until a test
// presses a button. Any message other than the download error fails the test.
struct FakeShell : Shell {
  std::vector<Callback<void(int)>> dialogs;
  int recoveries = 0;

  void showMessage(int type, const std::string& message, Callback<void(int)> callback) override {
    EXPECT_EQ(type, 11);
    EXPECT_EQ(message, "?message.connection.error.download");
    dialogs.push_back(std::move(callback));
  }
  void recoverScene() override {
    ++recoveries;
    // The callbacks are destroyed without being called, so the loader gets no word from them that
    // its loads are over.
    dialogs.clear();
  }
  void press(int button) {
    // The callback is copied and its entry removed before the call, because the call may come back
    // into showMessage or recoverScene, which change the list. With no dialog open, at(0) throws.
    const Callback<void(int)> dialog = dialogs.at(0);
    dialogs.erase(dialogs.begin());
    dialog(button);
  }
};

struct English : ClientState {
  std::string getRuleLocale() const override { return "en"; }
};

RsrcManager& resources() {
  return RsrcManager::getInstance();
}

// Size and hash come from the same content. A check made of "new" expects 3 bytes, so "older" with
// 5 already fails by size, while "evil" against "good" has equal length and fails only by hash.
FileCheck checkOf(std::string_view content) {
  return {static_cast<std::int32_t>(content.size()), hashValueExt(asBytes(content))};
}

// All callbacks write to the one list of answers, whatever kind of load they serve, so a test can
// mix kinds and still compare a single list. A bitmap is noted by its width alone, which is why
// the test pictures differ in width.
struct RsrcManagerTest : HostTest {
  LogCapture log;
  EngineFrames engine;
  TestServer server;
  FakeShell shell;
  std::vector<std::string> answers;

  RsrcManager::BytesCallback noteBytes = bind([this](const Bytes& bytes) { answers.emplace_back(asText(bytes)); });
  RsrcManager::FileCallback noteFile = bind([this](const std::string& file) { answers.push_back(file); });
  RsrcManager::LayoutCallback noteLayout = bind([this](const Json& layout) { answers.push_back(layout.toString()); });
  RsrcManager::BitmapCallback noteWidth =
      bind([this](const Ref<Bitmap>& bitmap) { answers.push_back(textForm(bitmap->width())); });

  RsrcManagerTest() {
    Shell::install(&shell);
    ApplicationSettings::setHostPattern(server->url());
  }

  // Three further steps follow the last expected answer, so that a surplus one would land in the
  // returned list and fail the comparison. The list is left empty for the next wait.
  std::vector<std::string> await(std::size_t count) {
    stepUntil([&] { return answers.size() >= count; });
    step(3);
    return std::exchange(answers, {});
  }
  // The answers must be empty beforehand, or an older one would be taken for this load's. If
  // nothing arrives, at(0) throws rather than reading an empty list.
  std::string bytesOf(const std::string& path) {
    resources().loadByteArray(path, noteBytes);
    return await(1).at(0);
  }
  // Dialogs that are already open count as well, so a test has to press or drop earlier ones
  // before it waits for a new one.
  void awaitDialogs(std::size_t count = 1) {
    stepUntil([&] { return shell.dialogs.size() == count; });
  }
  // Reads the stored file from disk, past anything the loader holds in memory.
  std::string cached(const std::string& path) const { return std::string(asText(dataDir.read("cache/vyx/" + path))); }
};

TEST_F(RsrcManagerTest, LooksInThePackageThenTheCacheThenOnTheServer) {
  // Each place holds its own word, so an answer names the place it came from: a lies in all three,
  // b in the cache and on the server, c on the server only.
  for (const char* path : {"rsrc/a", "rsrc/b", "rsrc/c"}) server.staticDir.write(path, "server");
  for (const char* path : {"cache/vyx/rsrc/a", "cache/vyx/rsrc/b"}) dataDir.write(path, "cache");
  packageDir.write("rsrc/a", "package");
  EXPECT_EQ(bytesOf("rsrc/a"), "package");
  EXPECT_EQ(bytesOf("rsrc/b"), "cache");
  EXPECT_EQ(bytesOf("rsrc/c"), "server");
  EXPECT_EQ(cached("rsrc/c"), "server");

  // A download answers with the path of a file instead of its content: a packaged file is named
  // where it lies, a fetched one in the cache folder.
  resources().download("rsrc/a", noteFile);
  resources().download("rsrc/c", noteFile);
  EXPECT_THAT(await(2), ElementsAre(packageDir / "rsrc/a", dataDir / "cache/vyx/rsrc/c"));

  // A full address means the server's copy, so the word cached for rsrc/b must not be answered
  // here.
  const std::string address = server->url() + "/vyx/static/rsrc/b";
  EXPECT_EQ(bytesOf(address), "server");
  RsrcManager::clearCache();
  EXPECT_EQ(bytesOf(address), "server");
  // The two requests are one for rsrc/c and one for the address. The second load of the address
  // came after memory was cleared and still caused no request, so it was served from a stored
  // copy.
  EXPECT_EQ(server.count("rsrc/a") + server.count("rsrc/b") + server.count("rsrc/c"), 2);
  EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(RsrcManagerTest, OnlyByteRequestsOfOneTypeShareAFetch) {
  server.staticDir.write("rsrc/a", "[1]");
  server.staticDir.write("rsrc/a.png", encodePng(Bitmap(3, 1)));
  // The first caller throws when it is answered. The second shares its fetch and must get the
  // bytes all the same, while the error is collected by takeErrors.
  resources().loadByteArray("rsrc/a", bind([] { throw Error("a faulty caller"); }));
  resources().loadByteArray("rsrc/a", noteBytes);
  resources().loadBitmapData("rsrc/a.png", noteWidth);
  resources().loadBitmapData("rsrc/a.png", noteWidth);
  EXPECT_TRUE(resources().isLoading());
  EXPECT_THAT(await(3), testing::UnorderedElementsAre("[1]", "3", "3"));
  EXPECT_THAT(takeErrors(), ElementsAre("a faulty caller"));
  EXPECT_EQ(server.count("rsrc/a"), 1);
  // Bitmap requests are not joined: two loads of one picture make two requests, where two loads of
  // the same bytes made one.
  EXPECT_EQ(server.count("rsrc/a.png"), 2);
  EXPECT_FALSE(resources().isLoading());

  // The bytes are still in memory, so the answer comes within the call and no frame has to be
  // stepped.
  resources().loadByteArray("rsrc/a", noteBytes);
  EXPECT_THAT(std::exchange(answers, {}), ElementsAre("[1]"));

  RsrcManager::clearCache();
  resources().download("rsrc/a", noteFile);
  resources().loadByteArray("rsrc/a", noteBytes);
  // Memory is cleared while both requests are under way, and neither may lose its answer through
  // that.
  RsrcManager::clearCache();
  EXPECT_THAT(await(2), ElementsAre(dataDir / "cache/vyx/rsrc/a", "[1]"));
}

TEST_F(RsrcManagerTest, ManyPackagePicturesAtOnceAreNeverAllDecodedTogether) {
  // Each caller keeps its picture for a further step, as a texture is made of it; the pictures waiting at once stay
  // far below all of them, and every one arrives within a few frames.
  constexpr int COUNT = 32;
  constexpr std::size_t PICTURE_BYTES = std::size_t{1024} * 512 * sizeof(Pixel);
  const Bytes file = encodePng(Bitmap(1024, 512));
  std::size_t held = 0;
  std::size_t mostHeld = 0;
  int arrived = 0;
  const auto keep = bind([&](const Ref<Bitmap>& bitmap) {
    ++arrived;
    held += bitmap->pixels().size_bytes();
    mostHeld = std::max(mostHeld, held);
    // The queued callback holds a reference to the bitmap, so the pixels stay alive until it runs,
    // and only then does held go down. Thus mostHeld is the peak of pictures that were answered
    // but not yet released.
    SequentialCallbacks::add(bind([&held, bitmap] { held -= bitmap->pixels().size_bytes(); }));
  });
  for (int i = 0; i < COUNT; ++i) packageDir.write(fmt::format("rsrc/p{}.png", i), file);
  for (int i = 0; i < COUNT; ++i) resources().loadBitmapData(fmt::format("rsrc/p{}.png", i), keep);
  EXPECT_TRUE(stepUntil([&] { return arrived == COUNT; }, 20));
  // The last pictures are released by callbacks that are still queued, so held reaches zero only
  // after further steps.
  step(2);
  EXPECT_EQ(held, 0U);
  // Of 32 pictures at most 8 may be held at once. The lower bound of 2 demands that pictures do
  // overlap, so loading them strictly one by one would fail as well.
  EXPECT_LE(mostHeld, COUNT / 4 * PICTURE_BYTES);
  EXPECT_GE(mostHeld, 2 * PICTURE_BYTES);
  EXPECT_FALSE(resources().isLoading());
  EXPECT_THAT(log.problems, IsEmpty());
}

/// Asks for every picture at once, each of `bytes` decoded, while each caller keeps its picture for a further step, as
/// a texture is made of it. None may be decoded on the frame's thread, and those held at once stay far below all of
/// them: every picture goes through the gate, wherever its file lies.
void expectDecodedApartAndGated(RsrcManagerTest& test, const std::vector<std::string>& paths, std::size_t bytes) {
  std::size_t held = 0;
  std::size_t mostHeld = 0;
  std::size_t arrived = 0;
  // The callbacks refer to locals of this function, so every picture must have arrived and been
  // released before it returns. The waits below see to that.
  const auto keep = bindStatic([&](const Ref<Bitmap>& bitmap) {
    ++arrived;
    held += bitmap->pixels().size_bytes();
    mostHeld = std::max(mostHeld, held);
    SequentialCallbacks::add(bindStatic([&held, bitmap] { held -= bitmap->pixels().size_bytes(); }));
  });
  // The count belongs to the calling thread, which is also the one that steps the frames. It is
  // taken before the loads because earlier work may have decoded here; an unchanged value
  // afterwards means the pictures were decoded on other threads.
  const std::size_t decodedHere = pngDecodesOnThisThread();
  for (const std::string& path : paths) resources().loadBitmapData(path, keep);
  EXPECT_TRUE(test.stepUntil([&] { return arrived == paths.size(); }, 40));
  test.step(2);
  EXPECT_EQ(pngDecodesOnThisThread(), decodedHere);
  EXPECT_EQ(held, 0U);
  // The division is integral, so fewer than 8 paths would give an upper bound below the lower one.
  // With 32 paths the peak has to lie between 2 and 8 pictures.
  EXPECT_LE(mostHeld, paths.size() / 4 * bytes);
  EXPECT_GE(mostHeld, 2 * bytes);
  EXPECT_FALSE(resources().isLoading());
}

// The prefix c with a count of 32 gives rsrc/c0.png to rsrc/c31.png. Groups within one test need
// prefixes of their own, or they would share files.
std::vector<std::string> picturePaths(std::string_view prefix, int count) {
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) paths.push_back(fmt::format("rsrc/{}{}.png", prefix, i));
  return paths;
}

TEST_F(RsrcManagerTest, PicturesFromTheCacheAndTheServerDecodeOffTheFrameThreadThroughTheGate) {
  constexpr std::size_t PICTURE_BYTES = std::size_t{1024} * 512 * sizeof(Pixel);
  const Bytes file = encodePng(Bitmap(1024, 512));
  // Within this test the list hides the fixture's method of the same name, so the stored file is
  // read through dataDir at the end.
  const std::vector<std::string> cached = picturePaths("c", 32);
  const std::vector<std::string> served = picturePaths("s", 32);
  for (const std::string& path : cached) dataDir.write("cache/vyx/" + path, file);
  for (const std::string& path : served) server.staticDir.write(path, file);
  // These pictures lie in the cache alone and the next group on the server alone, so each round
  // takes a single known route.
  expectDecodedApartAndGated(*this, cached, PICTURE_BYTES);
  expectDecodedApartAndGated(*this, served, PICTURE_BYTES);

  // A damaged copy in the cache is deleted and fetched again, and only the sound one is answered.
  dataDir.write("cache/vyx/rsrc/damaged.png", "no picture");
  server.staticDir.write("rsrc/damaged.png", encodePng(Bitmap(7, 1)));
  resources().loadBitmapData("rsrc/damaged.png", noteWidth);
  EXPECT_THAT(await(1), ElementsAre("7"));
  EXPECT_TRUE(log.has("cache file corruption rsrc/damaged.png"));
  EXPECT_EQ(dataDir.read("cache/vyx/rsrc/damaged.png"), encodePng(Bitmap(7, 1)));
}

TEST_F(RsrcManagerTest, ArchivedPicturesDecodeOffTheFrameThreadThroughTheGate) {
  // On this platform downloaded pictures go into archives, so none of them may appear as a file
  // under cache/vyx.
  EngineFrames::usePlatform("ios");
  constexpr std::size_t PICTURE_BYTES = std::size_t{1024} * 512 * sizeof(Pixel);
  const Bytes file = encodePng(Bitmap(1024, 512));
  const std::vector<std::string> paths = picturePaths("a", 32);
  for (const std::string& path : paths) server.staticDir.write(path, file);
  expectDecodedApartAndGated(*this, paths, PICTURE_BYTES);
  EXPECT_FALSE(dataDir.has("cache/vyx/" + paths[0]));

  // With memory empty, the second round reads the archives. One request per picture over both
  // rounds shows that the server was not asked again.
  RsrcManager::clearCache();
  expectDecodedApartAndGated(*this, paths, PICTURE_BYTES);
  for (const std::string& path : paths) EXPECT_EQ(server.count(path), 1) << path;

  // A copy damaged in its archive after it was stored is dropped there, and the server is asked again.
  const Bytes sound = encodePng(Bitmap(7, 1, 0xFF204060));
  server.staticDir.write("rsrc/d.png", sound);
  resources().loadBitmapData("rsrc/d.png", noteWidth);
  EXPECT_THAT(await(1), ElementsAre("7"));
  // The archive is searched and changed on disk next, so the storing of the picture has to be
  // finished first.
  FileWorker::settle();
  bool damaged = false;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir / "cache/vyx_ar_cache")) {
    const Bytes archive = Files::read(entry.path().string());
    // The archive holds the picture's bytes unchanged, so a plain search finds them. Archives
    // without the picture are skipped.
    const auto found = std::ranges::search(archive, sound);
    if (found.empty()) continue;
    // The rows' chunk, past its length and its type, is overwritten in place, where the open archive reads it.
    constexpr std::ptrdiff_t ROWS = 8 + 25 + 8;
    // Opening for reading as well as writing keeps the existing content; writing alone would
    // truncate the archive.
    std::fstream file(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(found.begin() - archive.begin() + ROWS);
    // ROWS is 41: the 8 bytes of the PNG signature, the 25 of the header chunk and 8 for the
    // length and type of the rows' chunk. The 12 bytes left at the end are the closing chunk. The
    // picture thus keeps its size, its header and its end, and fails only when its rows are
    // decoded.
    const std::string zeros(static_cast<std::size_t>(found.end() - found.begin() - ROWS - 12), '\0');
    file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    damaged = file.good();
  }
  // Without a damaged archive the checks below would prove nothing, so the test stops here.
  ASSERT_TRUE(damaged);
  // Memory was not cleared, yet this load reads the archive again, finds the damage and makes the
  // second request.
  resources().loadBitmapData("rsrc/d.png", noteWidth);
  EXPECT_THAT(await(1), ElementsAre("7"));
  EXPECT_EQ(server.count("rsrc/d.png"), 2);
}

TEST_F(RsrcManagerTest, AMissingFileIsFetchedFiveTimesAndThenThePlayerChooses) {
  resources().loadByteArray("rsrc/a", noteBytes);
  awaitDialogs();
  EXPECT_EQ(server.count("rsrc/a"), 5);

  server.staticDir.write("rsrc/a", "whole");
  // Four cut answers use up all but one of the five tries, so the whole file arrives on the last
  // try before another dialog would open.
  server.inject("rsrc/a", Fault::cut(), 4);
  // Button 0 starts the load over with a fresh set of tries, while button 1, pressed further down,
  // gives up and goes to the title.
  shell.press(0);
  EXPECT_THAT(await(1), ElementsAre("whole"));
  EXPECT_EQ(cached("rsrc/a"), "whole");

  // Going to the title drops the second dialog unanswered: its load must not linger either.
  for (const char* path : {"rsrc/b", "rsrc/c"}) resources().loadByteArray(path, noteBytes);
  awaitDialogs(2);
  EXPECT_TRUE(resources().isLoading());
  shell.press(1);
  EXPECT_EQ(shell.recoveries, 1);
  EXPECT_FALSE(resources().isLoading());
  for (const char* path : {"rsrc/b", "rsrc/c"}) {
    // Both files now exist in the package, each holding its own path. A remnant of the abandoned
    // loads could swallow the new requests or answer them twice.
    packageDir.write(path, path);
    resources().loadByteArray(path, noteBytes);
  }
  EXPECT_THAT(await(2), ElementsAre("rsrc/b", "rsrc/c"));
}

TEST_F(RsrcManagerTest, ContentThatFailsItsCheckIsDeletedAndFetchedFourTimes) {
  // The check for rsrc/own expects an empty file, yet the packaged "unchecked" is answered below:
  // files of the package are not held against the map.
  resources().setupFileCheckMap(
      {{"rsrc/stale", checkOf("new")}, {"rsrc/bad", checkOf("good")}, {"rsrc/own", checkOf("")}});
  dataDir.write("cache/vyx/rsrc/stale", "older");
  server.staticDir.write("rsrc/stale", "new");
  packageDir.write("rsrc/own", "unchecked");
  EXPECT_EQ(bytesOf("rsrc/stale"), "new");
  EXPECT_TRUE(log.has("file size of rsrc/stale was invalid") && log.has("cache file corruption rsrc/stale"));
  EXPECT_EQ(bytesOf("rsrc/own"), "unchecked");

  // The content has the expected length, so the size passes and the hash alone refuses it.
  server.staticDir.write("rsrc/bad", "evil");
  resources().loadByteArray("rsrc/bad", noteBytes);
  awaitDialogs();
  EXPECT_EQ(server.count("rsrc/bad"), 4);
  EXPECT_TRUE(log.has("hash value of rsrc/bad was invalid"));
  // Refused content must not stay in the cache, where a later load would find it, nor may it reach
  // the caller.
  EXPECT_FALSE(dataDir.has("cache/vyx/rsrc/bad"));
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(RsrcManagerTest, AtlasesAndParticlesRecoverFromCopiesThatDoNotDecode) {
  // The description is damaged in the cache and the picture in the package, so each half has to be
  // replaced from the server by itself before the pair is answered.
  dataDir.write("cache/vyx/rsrc/atlas/a.xml", "<cut");
  packageDir.write("rsrc/atlas/a.png", "no picture");
  server.staticDir.write("rsrc/atlas/a.xml", "<atlas/>");
  server.staticDir.write("rsrc/atlas/a.png", encodePng(Bitmap(5, 1)));
  resources().loadTextureAtlas("rsrc/atlas/a.xml", bind([&](const Xml& description, const Ref<Bitmap>& pixels) {
                                 // The answer joins the name of the root element and the picture's
                                 // width, here "atlas" and 5, so it shows that both sound halves
                                 // arrived.
                                 answers.push_back(description.name + textForm(pixels->width()));
                               }));
  EXPECT_THAT(await(1), ElementsAre("atlas5"));

  // The particle is asked for by its bare file name and found under rsrc/particle, and its texture
  // is answered without the suffix.
  packageDir.write("rsrc/particle/p.pex", R"(<emitter><texture name="efx-spark.png"/></emitter>)");
  resources().loadParticle("p.pex", bind([&](const Xml&, const std::string& texture) { answers.push_back(texture); }));
  EXPECT_THAT(await(1), ElementsAre("efx-spark"));

  // A packaged layout that does not parse leads to the dialog without a request to the server,
  // unlike the packaged picture above.
  packageDir.write("rsrc/json/broken.json", "{");
  resources().loadLayoutData("rsrc/json/broken.json", noteLayout);
  awaitDialogs();
  EXPECT_EQ(server.count("broken.json"), 0);
}

TEST_F(RsrcManagerTest, ASheetItsReaderRefusesIsFetchedAgainAndEndsInTheDialog) {
  // The reader refuses sheets four pixels wide, as it would a file whose rows fail past a header that reads.
  const Bytes damaged = encodePng(Bitmap(4, 1));
  const Bytes sound = encodePng(Bitmap(5, 1));
  // The reader is called anew for every copy the loader tries, and a refusal through the verdict
  // sends the loader for another. The counter is held by reference, so it must outlive the load.
  const auto refusing = [&](int& answered) {
    return bind([&answered](const Xml&, const Bytes& picture, const FileVerdict& verdict) {
      ++answered;
      if (PngBands(picture).width() == 4) verdict.refuse("a band of rows does not decode");
    });
  };
  dataDir.write("cache/vyx/rsrc/atlas/c.xml", "<atlas/>");
  dataDir.write("cache/vyx/rsrc/atlas/c.png", damaged);
  server.staticDir.write("rsrc/atlas/c.png", sound);
  int cachedAnswers = 0;
  resources().loadTextureAtlasFile("rsrc/atlas/c.xml", refusing(cachedAnswers));
  // The first answer is the damaged cache copy, the second the sound one from the server. The
  // steps after it would bring out a third.
  EXPECT_TRUE(stepUntil([&] { return cachedAnswers == 2; }));
  step(3);
  EXPECT_EQ(cachedAnswers, 2);
  EXPECT_EQ(dataDir.read("cache/vyx/rsrc/atlas/c.png"), sound);
  EXPECT_TRUE(log.has("cache file corruption rsrc/atlas/c.png"));
  EXPECT_FALSE(resources().isLoading());

  packageDir.write("rsrc/atlas/p.xml", "<atlas/>");
  packageDir.write("rsrc/atlas/p.png", damaged);
  int packagedAnswers = 0;
  resources().loadTextureAtlasFile("rsrc/atlas/p.xml", refusing(packagedAnswers));
  awaitDialogs();
  // The packaged copy stays damaged, so the reader sees it four times before the dialog opens.
  EXPECT_EQ(packagedAnswers, 4);
  EXPECT_TRUE(log.has("load error: rsrc/atlas/p.png, 0"));
  // The sound sheet has to be in place before the button is pressed, so that the fifth answer is
  // accepted and ends the load.
  packageDir.write("rsrc/atlas/p.png", sound);
  shell.press(0);
  EXPECT_TRUE(stepUntil([&] { return packagedAnswers == 5 && !resources().isLoading(); }));
  EXPECT_THAT(shell.dialogs, IsEmpty());
}

TEST_F(RsrcManagerTest, AnArchivedSheetItsReaderRefusesIsDroppedAndFetchedAgain) {
  EngineFrames::usePlatform("ios");
  server.staticDir.write("rsrc/atlas/a.xml", "<atlas/>");
  server.staticDir.write("rsrc/atlas/a.png", encodePng(Bitmap(4, 1)));
  std::vector<int> widths;
  // The first load must accept the narrow sheet, or it would not stay in the archive. Only the
  // second load refuses it.
  bool refuses = false;
  const auto reader = bind([&](const Xml&, const Bytes& picture, const FileVerdict& verdict) {
    widths.push_back(PngBands(picture).width());
    if (refuses && widths.back() == 4) verdict.refuse("a band of rows does not decode");
  });
  resources().loadTextureAtlasFile("rsrc/atlas/a.xml", reader);
  EXPECT_TRUE(stepUntil([&] { return widths.size() == 1; }));

  // The archived copy is now the damaged one.
  server.staticDir.write("rsrc/atlas/a.png", encodePng(Bitmap(5, 1)));
  // Otherwise the second load could be served from memory and never touch the archived copy.
  RsrcManager::clearCache();
  refuses = true;
  resources().loadTextureAtlasFile("rsrc/atlas/a.xml", reader);
  EXPECT_TRUE(stepUntil([&] { return widths.size() == 3; }));
  step(3);
  // The widths tell the route: 4 from the first fetch, 4 from the archive and refused, then 5 from
  // the second fetch.
  EXPECT_THAT(widths, ElementsAre(4, 4, 5));
  EXPECT_EQ(server.count("rsrc/atlas/a.png"), 2);
  EXPECT_FALSE(resources().isLoading());
}

TEST_F(RsrcManagerTest, LocaleVariantsComeFirstAndAreStoredUnderThePlainPath) {
  ClientState::install(&runLong<English>());
  EngineCore::setLocale("en");
  // The variant's path has rsrc_en in place of the leading rsrc only: rsrc/rsrc/a becomes
  // rsrc_en/rsrc/a, and rsrc/c becomes rsrc_en/c.
  server.staticDir.write("rsrc_en/rsrc/a", "variant");
  server.staticDir.write("rsrc/b", "plain");
  packageDir.write("rsrc/c", "plain");
  packageDir.write("rsrc_en/c", "packaged variant");
  EXPECT_EQ(bytesOf("rsrc/rsrc/a"), "variant");
  EXPECT_EQ(bytesOf("rsrc/b"), "plain");
  EXPECT_EQ(bytesOf("rsrc/c"), "packaged variant");

  RsrcManager::clearCache();
  EXPECT_EQ(bytesOf("rsrc/rsrc/a"), "variant");
  EXPECT_EQ(cached("rsrc/rsrc/a"), "variant");
  // An absent variant is asked for once, without the repeated tries of a plain file, and then the
  // plain path is fetched. It is no problem for the log either.
  for (const char* path : {"rsrc_en/rsrc/a", "rsrc_en/b", "rsrc/b"}) EXPECT_EQ(server.count(path), 1) << path;
  EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(RsrcManagerTest, PathsThatLeaveTheirFolderAreMissingFiles) {
  // The file lies one level above cache/vyx, which is where rsrc/../../secret leads from there.
  // Since it exists, a path that was followed would show up as an answer.
  dataDir.write("cache/secret", "secret");
  for (const std::string& path :
       {std::string("rsrc/../../secret"), dataDir / "cache/secret", "file://" + dataDir / "cache/secret"}) {
    // Every path has to log exactly one problem, so those of the round before are removed.
    log.problems.clear();
    resources().loadByteArray(path, noteBytes);
    awaitDialogs();
    shell.press(1);
    EXPECT_EQ(log.problems.size(), 1) << path;
  }
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(server.count("secret"), 0);
  EXPECT_FALSE(resources().getCacheFile("../secret"));
}

TEST_F(RsrcManagerTest, AnUnwritableCacheFailsOnlyDownloads) {
  // A plain file at this path keeps the cache folder from being created, so nothing can be stored
  // below it.
  dataDir.write("cache/vyx", "a file in the folder's place");
  server.staticDir.write("rsrc/a", "content");
  EXPECT_EQ(bytesOf("rsrc/a"), "content");
  // Bytes can be answered without being stored, but a download has to name a stored file and so
  // ends in the dialog.
  resources().download("rsrc/a", noteFile);
  awaitDialogs();
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(RsrcManagerTest, DownloadedMasterDataIsInflatedKeptAndNeverCancelled) {
  packageDir.write("rsrc/setting/0.dat", "packaged");
  server.staticDir.write("setting/setting.dat.7.0", compress(asBytes("seventh")));
  // The injected body does not inflate, so the download has to go on to another answer before it
  // can succeed.
  server.inject("setting.dat.7.0", Fault::body({0x78, 0xDA, 0xFF}));
  ApplicationSettings::setResourceUrlBase(server->url() + "/elsewhere/");

  resources().downloadGameSetting(7, noteBytes);
  EXPECT_FALSE(resources().isLoading());
  resources().loadByteArray("rsrc/setting/0.dat", noteBytes);
  // This ends the load of the packaged file unanswered, while the master data, which isLoading
  // does not count, still arrives. Hence "seventh" is the only answer.
  resources().finishLoading();
  EXPECT_FALSE(resources().isLoading());
  EXPECT_THAT(await(1), ElementsAre("seventh"));

  // The inflated download is kept and preferred. Once that copy is cleared, the packaged
  // rsrc/setting/0.dat serves again.
  resources().loadLocalGameSetting(noteBytes);
  EXPECT_THAT(await(1), ElementsAre("seventh"));
  resources().clearGameSettingCache();
  resources().loadLocalGameSetting(noteBytes);
  EXPECT_THAT(await(1), ElementsAre("packaged"));
}

TEST_F(RsrcManagerTest, PhonesKeepDownloadsInArchivesExceptForMedia) {
  EngineFrames::usePlatform("ios");
  const std::string path = "rsrc/json/a.json";
  // The archive of a folder is named after its path with underscores for slashes, so this one
  // stands for rsrc/json/. Its garbled content must not keep the download from being stored.
  dataDir.write("cache/vyx_ar_cache/rsrc_json_.arfs", "garbled");
  // The content is no valid JSON, but a load of bytes does not parse it, so it is answered and
  // archived. Only the layout load below finds out.
  server.staticDir.write(path, "{");
  server.staticDir.write("rsrc/a.mp3", "music");
  EXPECT_EQ(bytesOf(path), "{");
  EXPECT_EQ(bytesOf("rsrc/a.mp3"), "music");
  EXPECT_EQ(cached("rsrc/a.mp3"), "music");
  EXPECT_FALSE(dataDir.has("cache/vyx/" + path));

  RsrcManager::clearCache();
  EXPECT_EQ(bytesOf(path), "{");
  EXPECT_EQ(server.count(path), 1);

  // An entry is renewed when it does not parse, and when the master data lists another file.
  server.staticDir.write(path, "[1]");
  resources().loadLayoutData(path, noteLayout);
  EXPECT_THAT(await(1), ElementsAre("[1]"));
  server.staticDir.write(path, "[2]");
  // The archived "[1]" is as long as "[2]", so it is the hash that marks it as outdated.
  resources().setupFileCheckMap({{path, checkOf("[2]")}});
  RsrcManager::clearCache();
  EXPECT_EQ(bytesOf(path), "[2]");

  RsrcManager::clearCache();
  RsrcManager::clearFileCache();
  // A second call right after the first must do no harm. The archive file remains, but its entry
  // is gone, so the next load has to fetch.
  RsrcManager::clearFileCache();
  step(5);
  EXPECT_FALSE(dataDir.has("cache/vyx"));
  EXPECT_EQ(dataDir.read("cache/vyx_ar_cache/rsrc_json_.arfs").size(), 6144);
  EXPECT_EQ(bytesOf(path), "[2]");
  // The four requests are the first load, the renewal after the failed parse, the renewal after
  // the failed check and the load after the files were cleared.
  EXPECT_EQ(server.count(path), 4);
  EXPECT_THAT(log.problems, IsEmpty());
}

}  // namespace
}  // namespace vyx
