/*
 * Drives the client as a player would, with taps, drags, text and keys, and reads the screen back.
 * Waiting comes down to `waitUntil`, which steps frames until its condition holds; a touch goes
 * through `waitForReach` first, so that its target is free and at rest. A wait that runs out
 * reports the caller's place together with the scenes, locks, texts and last log lines, and then
 * throws. `endStory` closes a run by looking for touch locks left behind and for unexpected
 * warnings.
 */
#include "support/engine/TestPlayer.h"

#include <regex>

#include "base/Clock.h"
#include "base/TypeName.h"
#include "engine/Engine.h"
#include "platform/display/render/Painter.h"
#include "platform/host/Folders.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/PhoneServices.h"
#include "platform/host/System.h"
#include "support/engine/Shown.h"

namespace vyx {
namespace {

constexpr std::size_t LOG_LINES_SHOWN = 15;
constexpr double SETTLING_TIME = 0.6;

bool holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool isFree() {
  return !Engine::isTouchInputLocked() && !Engine::isSceneTransitioning() && !Engine::isScreenCovered();
}

}  // namespace

TestPlayer::TestPlayer(const Device& device) : TestDisplay(device.width, device.height) {
  Folders::setUp(device.package ? device.package->path() : builtFolder("package"),
                 (device.data ? *device.data : dataDir).path());
  System::setPlatform(device.platform);
  installPhoneServices();
}

TestPlayer::~TestPlayer() {
  endStory();
}

void TestPlayer::endStory() {
  // Runs once: a derived class calls it while its own members still live, and the call from this
  // class's destructor then does nothing. After a failure it is skipped, as the checks would only
  // report what follows from it.
  if (std::exchange(ended_, true) || testing::Test::HasFailure() || std::uncaught_exceptions() > 0) return;
  // A lock may still be about to open, so it gets a limited number of frames to do so.
  for (int frame = 0; frame < DEFAULT_FRAME_LIMIT && !anyLock_ && Engine::isTouchInputLocked(); ++frame) step();
  EXPECT_TRUE(anyLock_ || !Engine::isTouchInputLocked()) << "A touch lock was left behind.\n" << describe();
  checkLog();
}

void TestPlayer::tap(std::string_view path, SourcePlace at) {
  tap(waitForReach(
      path, [path] { return shown::at(path); }, at));
}

void TestPlayer::tapText(std::string_view text, SourcePlace at) {
  const auto labels = [text] {
    std::vector<Ref<DisplayObject>> found;
    std::ranges::copy_if(shown::texts(), std::back_inserter(found),
                         [text](const auto& field) { return field->text() == text; });
    return found;
  };
  tap(waitForReach(text, labels, at));
}

void TestPlayer::drag(std::string_view path, Point by, SourcePlace at) {
  const Point from = waitForReach(
      path, [path] { return shown::at(path); }, at);
  drag(from, from + by);
}

void TestPlayer::type(const std::string& text) {
  Input::sendText({text});
  step();
}

void TestPlayer::pressKey(Key key) {
  Input::sendKey({key});
  step();
}

Ref<DisplayObject> TestPlayer::waitFor(std::string_view path, SourcePlace at) {
  waitUntil(
      path, [&] { return isFree() && find(path); }, at);
  return find(path);
}

void TestPlayer::waitForText(std::string_view part, SourcePlace at) {
  waitUntil(
      part, [&] { return !Engine::isTouchInputLocked() && sees(part); }, at);
}

void TestPlayer::waitUntilGone(std::string_view path, SourcePlace at) {
  waitUntil(
      "the end of " + std::string(path), [&] { return !find(path); }, at);
}

void TestPlayer::waitUntil(std::string_view what, const std::function<bool()>& condition, SourcePlace at) {
  // The condition is tested before the first step, so one that already holds costs no frame.
  // `continue` still steps.
  for (const auto end = Clock::millis() + std::llround(PATIENCE * 1000); !condition(); step()) {
    if (Clock::millis() < end) continue;
    ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line())) << "Waited in vain for " << what << ".\n" << describe();
    // Thrown as well as reported, because the steps after it count on what was waited for.
    throw Error("the story cannot go on");
  }
  checkTexts(at);
}

Point TestPlayer::waitForReach(std::string_view what, const Finder& candidates, SourcePlace at) {
  std::optional<Point> point;
  const auto isAtRest = [&] {
    // Forgets the old point even when touches are locked, so the count of restful frames starts
    // afresh after a lock.
    const std::optional<Point> before = std::exchange(point, std::nullopt);
    if (Engine::isTouchInputLocked()) return false;
    // The first element within reach wins, and the candidates come topmost first.
    for (const auto& element : candidates()) point = point ? point : shown::reach(*element);
    // Two looks in a row must find nearly the same point. The first look has none to compare with,
    // so at least one frame passes. A button that slides in by 10 units a frame is not touched
    // until it moves by less than 0.5.
    return point && before && (*point - *before).length() < 0.5;
  };
  waitUntil("a way to touch " + std::string(what), isAtRest, at);
  return *point;
}

Ref<DisplayObject> TestPlayer::find(std::string_view path) const {
  const auto found = shown::at(path);
  return found.empty() ? nullptr : found.front();
}

bool TestPlayer::sees(std::string_view part) const {
  return std::ranges::any_of(shown::texts(), [part](const auto& field) { return holds(field->text(), part); });
}

void TestPlayer::shot(const std::string& name) {
  wait(SETTLING_TIME);
  checkTexts(SourcePlace::current());
  saveShot(name);
}

void TestPlayer::expectStill(SourcePlace at) {
  wait(SETTLING_TIME);
  Display::setPaintsFrames(true);
  // Paints what had gathered before, so that it does not count as drawing on a still screen.
  step();
  int draws = 0;
  double area = 0;
  for (int frame = 0; frame < FrameLoop::FRAME_RATE; ++frame) {
    const std::int64_t before = Display::framesDrawn();
    step();
    // A frame with nothing to draw leaves the painter's figures as they were.
    if (Display::framesDrawn() == before) continue;
    draws += Display::painter().drawCount();
    area += Display::painter().redrawnArea();
  }
  Display::setPaintsFrames(false);
  if (draws == 0) return;
  ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
      << "A still screen went on drawing: " << draws << " draw calls, " << std::llround(area / FrameLoop::FRAME_RATE)
      << " pixels a frame.\n"
      << describe();
}

std::string TestPlayer::describe() const {
  std::string text = "Scenes:";
  for (const auto& scene : Engine::getScenes()) {
    const DisplayObject& shown = *scene;
    text += " " + typeName(typeid(shown));
  }
  text += Engine::isSceneTransitioning() ? " (setting up)" : "";
  text += Engine::isScreenCovered() ? " (covered)\nOn the stage:" : "\nOn the stage:";
  for (const auto& child : stage().children()) {
    const DisplayObject& shown = *child;
    text += " " + typeName(typeid(shown));
  }
  text += "\nTouch locks:";
  for (const auto& key : Engine::touchLockKeys()) text += " " + key.toString();
  text += "\nTexts:";
  for (const auto& field : shown::texts()) text += " [" + field->text() + "]";
  text += "\nLog:";
  // The index is unsigned, so the smaller number is subtracted: 40 lines start at 25, and 4 lines
  // start at 0 instead of wrapping round.
  for (auto i = log.lines.size() - std::min(log.lines.size(), LOG_LINES_SHOWN); i < log.lines.size(); ++i) {
    text += "\n  " + log.lines[i];
  }
  return text;
}

void TestPlayer::checkTexts(SourcePlace at) const {
  // Finds a key shown in place of its text, such as "%Menu.title" or "?Menu.title". An ordinary
  // "50%" or "Really?" does not match, as the mark must come first and a dotted name follow it.
  static const std::regex key(R"(^(\?%?|%)[A-Za-z]\w*\.\w)");
  for (const auto& field : shown::texts()) {
    if (anyWarning_ || !std::regex_search(field->text(), key)) continue;
    ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line())) << "A text is missing: " << field->text();
  }
}

void TestPlayer::checkLog() const {
  for (const std::string& problem : log.problems) {
    const bool expected = std::ranges::any_of(expected_, [&](const auto& part) { return holds(problem, part); });
    if (!expected && !anyWarning_) ADD_FAILURE() << "An unexpected warning: " << problem;
  }
  // The check goes both ways: an expected warning that never came is a failure too, even where any
  // warning is allowed.
  for (const std::string& part : expected_) EXPECT_TRUE(log.has(part)) << "No warning held: " << part;
}

}  // namespace vyx
