#pragma once

#include <functional>

#include "base/BuiltFolder.h"
#include "support/base/LogCapture.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {

/// What the client runs on.
struct Device {
  std::string platform = "other";
  int width = 640;
  int height = 1136;
  /// The data folder, when it is to outlast this run.
  const TempDir* data = nullptr;
  /// The package, when it is not the sample game's as built.
  const TempDir* package = nullptr;
};

/// A player in front of the sample game's package, who waits in frames and touches through the real hit test.
///
/// A `path` names what is on show by element or class, each step somewhere inside the one before: "MessageDialog/btn0".
/// A wait that runs out prints the scenes, the locks and the last log lines, and ends the test. The test also fails for
/// a warning that it does not expect, a text key on the screen, and a touch lock left behind. A text that the game
/// lacks is a warning where it is looked up, so it is caught in a row drawn into a picture too; the screen's own search
/// catches the keys that layouts name and no lookup resolved.
class TestPlayer : public TestDisplay {
public:
  static constexpr double PATIENCE = 30;

  explicit TestPlayer(const Device& device = {});
  ~TestPlayer() override;

  LogCapture log;

  // Each waits until a finger can reach the element and it has come to rest.
  using TestDisplay::drag;
  using TestDisplay::tap;
  void tap(std::string_view path, SourcePlace at = SourcePlace::current());
  /// The button that bears this text.
  void tapText(std::string_view text, SourcePlace at = SourcePlace::current());
  void drag(std::string_view path, Point by, SourcePlace at = SourcePlace::current());

  /// Into the input that has the focus.
  void type(const std::string& text);
  void pressKey(Key key);

  /// Until it is on show, the screen is uncovered and touch input is free.
  Ref<DisplayObject> waitFor(std::string_view path, SourcePlace at = SourcePlace::current());
  /// The same for a text that holds this part.
  void waitForText(std::string_view part, SourcePlace at = SourcePlace::current());
  void waitUntilGone(std::string_view path, SourcePlace at = SourcePlace::current());
  void waitUntil(std::string_view what, const std::function<bool()>& condition,
                 SourcePlace at = SourcePlace::current());
  void wait(double seconds) { stepMillis(std::llround(seconds * 1000)); }

  /// The topmost on show, or null.
  Ref<DisplayObject> find(std::string_view path) const;
  bool sees(std::string_view part) const;
  /// Lets the screen settle for a moment and saves its picture for `./run shots`.
  void shot(const std::string& name);
  /// Lets the screen settle, then paints a second of frames: a screen on which nothing moves draws none of them.
  void expectStill(SourcePlace at = SourcePlace::current());

  /// Warnings and errors that hold this part are no failure, and there has to be one.
  void expectWarning(std::string_view part) { expected_.emplace_back(part); }
  /// For a test that provokes whatever it can.
  void allowAnyWarning() { anyWarning_ = true; }
  /// For a story that ends while the client waits.
  void allowLock() { anyLock_ = true; }

  std::string describe() const;

protected:
  /// The closing checks. A subclass runs them before it takes away what the client may still be waiting for.
  void endStory();

private:
  using Finder = std::function<std::vector<Ref<DisplayObject>>()>;

  Point waitForReach(std::string_view what, const Finder& candidates, SourcePlace at);
  void checkTexts(SourcePlace at) const;
  void checkLog() const;

  std::vector<std::string> expected_;
  bool anyWarning_ = false;
  bool anyLock_ = false;
  bool ended_ = false;
};

}  // namespace vyx
