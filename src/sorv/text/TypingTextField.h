#pragma once

#include <optional>
#include <string>

#include "sorv/text/ColorTextField.h"

namespace vyx {

/// Reveals its text character by character, on game time, while it is on the stage. A new text shows nothing until
/// `startText`.
class TypingTextField : public ColorTextField {
public:
  VYX_PROPERTIES;

  /// As a speed: everything at once.
  static constexpr double SHOW_ALL = -1;

  using ColorTextField::ColorTextField;

  /// From the first character, at `typingSpeed` unless another speed is given. The callback comes once, on the frame
  /// after the text is complete or typing was stopped.
  void startText(double speed = 0, Action callback = {});
  /// From where it stands.
  void restartText(double speed = 0, Action callback = {});
  void stopText() { typing_ = false; }
  /// Stops typing.
  void setText(std::string_view text) override;
  /// Stops typing, and keeps what is shown for `restartText`.
  void addText(std::string_view value);

  /// In characters a second. "SPD" codes change it as they are reached.
  double typingSpeed() const { return typingSpeed_; }
  void setTypingSpeed(double speed) { typingSpeed_ = currentSpeed_ = speed; }
  /// Played whenever characters appear.
  void setSoundEffectName(std::string name) { soundEffectName_ = std::move(name); }

  bool getTyping() const { return typing_; }
  void setTyping(bool value) { typing_ = value; }
  /// The last character shown: empty before the first, none once typing has ended.
  std::optional<std::string> getTypingWord() const;
  /// The wait between the last character shown and the next, in characters.
  int getTypingWaitCount() const;

  void updateValuesFrom(const ColorTextField& from) override;
  void setAutoSize(TextAutoSize /*value*/) override {}

protected:
  void fillBatch(double width, double height) override;
  void onDispose() override;

private:
  void onEnterFrame();
  void countCharacters();
  void showAll();
  void requestStep();
  void lookAhead();
  void dropLayout();
  int recordCount() const { return static_cast<int>(charLocations_.size()); }
  const CharLocationInfo& record(int index) const;

  CharLocations charLocations_;
  Action typingCallBack_;
  std::string soundEffectName_;
  double typingSpeed_ = 4;
  double currentSpeed_ = 0;
  /// Of the record that was looked at last.
  double markedSpeed_ = 0;
  std::uint32_t lastCountTick_ = 0;
  int numShowChars_ = 0;
  /// The time since the start, in characters: those shown and those waited.
  int charCounter_ = 0;
  /// Of the first record that is not shown.
  int waitCount_ = 0;
  bool started_ = false;
  bool typing_ = false;
  bool laidOut_ = false;
  bool stepped_ = false;
};

}  // namespace vyx
