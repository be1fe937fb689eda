/*
 * Checks what the process asks of its machine: giving freed memory back, reading the languages,
 * opening URLs, and the phone services behind extensions and notifications. The memory tests
 * compare the private memory before and after a release, with limits of half the freed amount to
 * leave room for pages that are only partly free. The URL tests put a shell script named xdg-open
 * on a PATH of its own and wait for the mark file it leaves. Environment variables, platform and
 * memory settings belong to the whole process, so each test sets the ones it depends on.
 */
#include "platform/host/System.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "platform/host/FrameLoop.h"
#include "platform/host/PhoneServices.h"
#include "platform/host/RemoteNotifier.h"
#include "support/base/LogCapture.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using SystemTest = HostTest;

// What is tested is that whole free pages are given back from the middle of the heap, where blocks
// still in use lie above them.
TEST_F(SystemTest, FreedBlocksBetweenThoseThatStayLeaveMainMemoryWhenTheFreePagesAreReturned) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers' allocator keeps the pages of its own heap";
#endif
  constexpr std::size_t BLOCK = 4 << 10;
  constexpr std::size_t FREED = 64 << 20;
  constexpr std::size_t KEPT_EVERY = 16;
  // Runs of freed blocks lie between blocks that stay, so that the heap cannot shrink from its top.
  std::vector<std::unique_ptr<char[]>> blocks(FREED / BLOCK * KEPT_EVERY / (KEPT_EVERY - 1));
  for (auto& block : blocks) {
    block = std::make_unique<char[]>(BLOCK);
    // Writing the bytes makes sure that the pages are really in memory and counted.
    std::fill_n(block.get(), BLOCK, 1);
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (i % KEPT_EVERY != 0) blocks[i].reset();
  }
  const std::size_t before = System::privateMemory();
  System::returnFreePages();
  EXPECT_LT(System::privateMemory(), before - FREED / 2);
}

TEST_F(SystemTest, WhatAnotherThreadFreedLeavesMainMemoryWhenTheFreePagesAreReturnedThoughFreedMemoryIsKept) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers' allocator keeps the pages of its own heap";
#endif
  constexpr std::size_t KEPT = 32 << 20;
  constexpr std::size_t BLOCK = 4 << 10;
  // Less than is kept, as a thread that reads pictures frees it: none of it goes back at once.
  constexpr std::size_t FREED = 24 << 20;
  System::keepFreedMemory(KEPT);
  System::returnLargeBlocks();
  // The C library may serve another thread from a heap area of its own, which the call on the main
  // thread must reach as well. The vector dies inside the thread, so by the join all its blocks
  // are free.
  std::thread([] {
    std::vector<std::unique_ptr<char[]>> blocks(FREED / BLOCK);
    for (auto& block : blocks) {
      block = std::make_unique<char[]>(BLOCK);
      std::fill_n(block.get(), BLOCK, 1);
    }
  }).join();
  // Measured only after the join, so what the thread freed but the allocator still holds is part
  // of this figure.
  const std::size_t before = System::privateMemory();
  System::returnFreePages();
  EXPECT_LT(System::privateMemory(), before - FREED / 2);
}

TEST_F(SystemTest, MemoryFreedAtTheEndOfTheHeapIsKeptForTheNextFramesUnlessItIsToGoBackAtOnce) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers' allocator keeps the pages of its own heap";
#endif
  constexpr std::size_t KEPT = 32 << 20;
  constexpr std::size_t BLOCK = 4 << 10;
  // Less than is kept, as a frame of the software renderer frees it.
  constexpr std::size_t FREED = 24 << 20;
  constexpr std::size_t LARGE = 4 << 20;
  System::keepFreedMemory(KEPT);
  System::returnLargeBlocks();
  // The same 24 MiB are freed under both settings: first they must stay with the process, as they
  // are below the 32 MiB kept, then they must go back without a call to returnFreePages.
  for (const bool atOnce : {false, true}) {
    System::returnFreedAtOnce(atOnce);
    std::vector<std::unique_ptr<char[]>> blocks(FREED / BLOCK);
    for (auto& block : blocks) {
      block = std::make_unique<char[]>(BLOCK);
      std::fill_n(block.get(), BLOCK, 1);
    }
    const std::size_t before = System::privateMemory();
    // From the end of the heap backwards, so that each joins the free memory there.
    while (!blocks.empty()) blocks.pop_back();
    // The memory may also have grown meanwhile; taking the smaller value keeps the unsigned
    // difference from wrapping and makes it 0.
    const std::size_t returned = before - std::min(before, System::privateMemory());
    // A large block finds room in the memory kept, else it takes pages of its own, which go back when it is freed.
    const std::size_t ownPages = mallinfo2().hblkhd;
    const auto large = std::make_unique<char[]>(LARGE);
    EXPECT_EQ(returned > FREED / 2, atOnce) << returned;
    EXPECT_EQ(mallinfo2().hblkhd >= ownPages + LARGE, atOnce);
  }
  // The setting outlives the test, so it is put back for those that run after it in the same
  // process.
  System::returnFreedAtOnce(false);
}

TEST_F(SystemTest, LanguagesComeFromTheEnvironment) {
  struct Case {
    const char* variable;
    std::vector<std::string> languages;
    const char* code;
  };
  // Entries are parted by colons, and an encoding or a modifier after "@" is dropped. The code is
  // that of the first entry: "fil" gives "xu" and not itself, and the "C" locale counts as
  // English.
  for (const auto& [variable, languages, code] : std::initializer_list<Case>{
           {"ja_JP.UTF-8", {"ja-JP"}, "ja"},
           {"en_TH:de_DE@euro", {"en-TH", "de-DE"}, "en"},
           {"fil_PH", {"fil-PH"}, "xu"},
           {"C.UTF-8", {"en"}, "en"},
       }) {
    setenv("LANGUAGE", variable, 1);
    System::setLanguages({});
    EXPECT_EQ(System::languages(), languages);
    EXPECT_EQ(System::language(), code);
  }
}

TEST_F(SystemTest, OnlyWebAndMailUrlsAreOpenedAndNoShellSeesThem) {
  const LogCapture log;
  for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", ""}) EXPECT_FALSE(System::openUrl(url));
  EXPECT_TRUE(System::openUrl("mailto:?subject=a"));
  EXPECT_THAT(openedUrls, ElementsAre("mailto:?subject=a"));

  const std::string url = "https://127.0.0.1/a b;$(exit)&'\"";
  // Without the fixture's opener, the program is looked up on the PATH. That holds only the data
  // folder, so the first attempt finds nothing and no browser can start.
  System::setUrlOpener({});
  setenv("PATH", dataDir.path().c_str(), 1);
  EXPECT_FALSE(System::openUrl(url));
  // The script writes the number of its arguments and then the first one, so "1" before the
  // unchanged URL proves that spaces, quotes and "$(exit)" reached it as a single argument. The
  // mark comes last, so the text is complete when it appears.
  dataDir.write("xdg-open", "#!/bin/sh\nprintf %s \"$#$1\" > \"$PATH/got\"; : > \"$PATH/done\"\n");
  std::filesystem::permissions(dataDir / "xdg-open", std::filesystem::perms::owner_all);
  ASSERT_TRUE(System::openUrl(url));
  while (!dataDir.has("done")) std::this_thread::yield();
  EXPECT_EQ(asText(dataDir.read("got")), "1" + url);
}

// Found by a player: with no browser on the machine the opener's complaints, the URL among them, spilled onto the
// game's output, and the game never learnt that nothing had opened.
TEST_F(SystemTest, AnOpenerThatFindsNoProgramIsHeardOnceAndQuietly) {
  System::setUrlOpener({});
  setenv("PATH", dataDir.path().c_str(), 1);
  const std::string output = dataDir / "output";
  // A child process inherits the error stream by its descriptor, so the descriptor itself is
  // pointed at a file, and a duplicate is kept to restore it.
  const int kept = dup(STDERR_FILENO);
  const int caught = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(caught, STDERR_FILENO);
  for (const int status : {0, 3}) {
    const LogCapture log;
    dataDir.write("xdg-open", "#!/bin/sh\necho \"no method for $1\"; echo oops >&2; : > \"$PATH/done\"; exit " +
                                  std::to_string(status) + "\n");
    std::filesystem::permissions(dataDir / "xdg-open", std::filesystem::perms::owner_all);
    int failures = 0;
    ASSERT_TRUE(System::openUrl("mailto:?body=secret", bindStatic([&failures] { ++failures; })));
    while (!dataDir.has("done")) std::this_thread::yield();
    // The opener ends just after its mark; a frame takes its end when it comes.
    for (int frame = 0; frame < 200 && failures == 0; ++frame) {
      FrameLoop::runFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The next round would otherwise take this mark for its own and not wait for its script.
    std::filesystem::remove(dataDir / "done");
    EXPECT_EQ(failures, status == 0 ? 0 : 1) << status;
    EXPECT_THAT(log.problems, SizeIs(status == 0 ? 0 : 1)) << status;
  }
  dup2(kept, STDERR_FILENO);
  close(kept);
  close(caught);
  EXPECT_EQ(asText(dataDir.read("output")), "");
}

TEST_F(SystemTest, AnExtensionAnswersFromTheFrameLoopUntilItsContextIsDisposed) {
  System::setPlatform("android");
  installPhoneServices();
  // An unknown extension gives an empty context, whereas an unknown function of a known one
  // throws.
  EXPECT_FALSE(ExtensionContext::create("vyxnative"));
  const auto context = ExtensionContext::create("PushNotificationExtension", "type");
  std::vector<std::string> codes;
  context->onStatus().add(bind([&](const std::string& code, const std::string&) { codes.push_back(code); }));

  EXPECT_THROW(context->call("unknown"), Error);
  context->call("getPushToken");
  // The answer never comes inside the call itself, so a caller has time to finish its own work
  // before the status arrives.
  EXPECT_TRUE(codes.empty());
  step();
  context->call("getAdvertisingId");
  // The second answer is still outstanding at this point and must be dropped: the step that
  // follows adds no code.
  context->dispose();
  step();
  EXPECT_THAT(codes, ElementsAre("TOKEN_SUCCESS"));
  EXPECT_THROW(context->call("getPushToken"), Error);
}

TEST_F(SystemTest, OnlyIosAnswersASubscriptionAndItKeepsItsToken) {
  std::vector<std::string> tokens;
  // Windows stays silent, and the two rounds on iOS each use a new notifier, so equal tokens show
  // that the token does not hang on the object that subscribed.
  for (const char* platform : {"windows", "ios", "ios"}) {
    System::setPlatform(platform);
    installPhoneServices();
    const auto notifier = make<RemoteNotifier>();
    notifier->addEventListener(RemoteNotifier::TOKEN,
                               bind([&](const Event& event) { tokens.push_back(*event.data<std::string>()); }));
    notifier->subscribe({"alert"});
    step();
  }
  ASSERT_THAT(tokens, ElementsAre(SizeIs(64), SizeIs(64)));
  EXPECT_EQ(tokens[0], tokens[1]);
  EXPECT_THROW(System::setPlatform("toaster"), Error);
}

}  // namespace
}  // namespace vyx
