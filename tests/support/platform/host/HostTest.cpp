/*
 * Gives each test the same start: a stepped clock, a fixed random seed, one language and its own
 * folders. Errors that reach the frame loop are gathered rather than thrown, and the destructor
 * fails the test for those that `takeErrors` has not fetched.
 */
#include "support/platform/host/HostTest.h"

#include "base/Clock.h"
#include "platform/host/FileWorker.h"
#include "platform/host/Folders.h"
#include "platform/host/Random.h"
#include "platform/host/System.h"

namespace vyx {

TestHost::TestHost() {
  Clock::useStepped(START_DATE);
  Random::seed(1);
  System::setLanguages({"en-US"});
  System::setUrlOpener(bind([this](const std::string& url) {
    openedUrls.push_back(url);
    return opensUrls;
  }));
  Folders::setUp(packageDir.path(), dataDir.path());
  FrameLoop::setErrorHandler(bind([this](const std::exception& error) {
    errors_.emplace_back(error.what());
    errorTraces_ += stackTrace(error) + "\n";
  }));
}

TestHost::~TestHost() {
  if (!errors_.empty()) ADD_FAILURE() << "Errors reached the frame loop:\n" << errorTraces_;
  FileWorker::settle();
  Object::collect();
}

void TestHost::openWindow(int width, int height) {
  Window::open({.width = width, .height = height, .offscreen = true});
}

void TestHost::step(int frames) {
  for (int i = 0; i < frames; ++i) FrameLoop::runFrame();
}

void TestHost::stepMillis(std::int64_t millis) {
  // The end is fixed before the first frame. Whole frames run until the clock reaches it, so the
  // last may overshoot, and zero millis runs none.
  for (const std::int64_t end = Clock::millis() + millis; Clock::millis() < end;) step();
}

std::vector<std::string> TestHost::takeErrors() {
  // The traces go with the messages, so a later failure shows only errors that came after this
  // call.
  errorTraces_.clear();
  return std::exchange(errors_, {});
}

bool TestHost::giveUp(int frames, SourcePlace at) {
  ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line())) << "Still waiting after " << frames << " frames";
  return false;
}

}  // namespace vyx
