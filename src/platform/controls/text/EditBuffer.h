#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace vyx {

/// A text under the user's hands: its caret, its selection and the rules for what may be typed. Positions count
/// characters, so a surrogate pair is never split.
class EditBuffer {
public:
  /// In UTF-16 units; 0 for no limit.
  int maxChars = 0;
  /// The characters that may be typed, such as "a-zA-Z0-9"; empty for all. After "^" come those that may not, and "\"
  /// takes the next character as it stands.
  std::string restriction;
  bool multiline = false;

  const std::u32string& text() const { return text_; }
  /// Takes it whatever the rules, and puts the caret at its end.
  void setText(std::u32string text);

  std::size_t caret() const { return caret_; }
  std::size_t selectionBegin() const { return std::min(anchor_, caret_); }
  std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
  bool hasSelection() const { return anchor_ != caret_; }
  std::u32string selectedText() const { return text_.substr(selectionBegin(), selectionEnd() - selectionBegin()); }
  void moveCaret(std::size_t position, bool extendsSelection = false);
  void selectAll();

  /// Puts as much of it as the rules allow in the selection's place.
  void insert(std::u32string_view typed);
  /// The selection, or else the character before or after the caret.
  void eraseBackward();
  void eraseForward();

private:
  void replaceSelection(std::u32string_view characters);

  std::u32string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
};

}  // namespace vyx
