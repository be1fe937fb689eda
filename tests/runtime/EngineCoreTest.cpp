/*
 * Covers how the platform code is derived from two strings, and which errors and texts the engine
 * passes on as reports.
 */
#include "runtime/EngineCore.h"

#include <gmock/gmock.h>

#include "support/base/LogCapture.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(EngineCore, TakesAPhoneSimulatedOnWindowsForWindows) {
  // The system string overrules the version: "IOS 1" gives 0 on an iPhone but 2 on Windows 10.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"IOS 1", "iPhone", 0}, {"AND 1", "Linux", 1}, {"IOS 1", "Windows 10", 2}, {"LNX 1", "Linux", 3}};
  for (const auto& [version, system, code] : cases) {
    EngineCore::detectPlatform(version, system);
    EXPECT_EQ(EngineCore::platform, code);
  }
}

TEST(EngineCore, ReportsEachHeadOnceAndOnlyThreeErrors) {
  LogCapture log;
  std::vector<std::string> posted;
  Logger::setReportSink(log.bind([&](const std::string& text) { posted.push_back(text); }));

  // The failed assertion is the first of the three errors, so "four" reaches the log alone.
  EngineCore::assertWithTraceLog(false, "t", 3);
  for (const char* message : {"two", "three", "four"}) EngineCore::traceLog(Error(message));
  // Both texts share their first 100 characters and count as one, so the second is not posted.
  // Plain texts still pass after the errors are used up.
  const std::string head(100, 'x');
  EngineCore::traceLog(head + "a");
  EngineCore::traceLog(head + "b");

  EXPECT_THAT(posted, ElementsAre(testing::AllOf(StartsWith("Assertion failed"), testing::EndsWith("\nt 3 ")),
                                  StartsWith("two"), StartsWith("three"), head + "a"));
  EXPECT_TRUE(log.has("four"));
}

}  // namespace
}  // namespace vyx
