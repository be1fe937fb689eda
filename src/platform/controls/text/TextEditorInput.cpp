// How an editor takes the focus, the keys and the typed text.

#include <algorithm>

#include "base/Utf.h"
#include "platform/controls/text/TextEditor.h"
#include "platform/display/Display.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/host/Input.h"
#include "platform/host/Window.h"

namespace vyx {
namespace {

struct State {
  Weak<TextEditor> focused;
};

Weak<TextEditor>& focused() {
  return runLong<State>().focused;
}

bool isShown(const DisplayObject* object) {
  while (object && object->visible()) object = object->parent();
  return object == nullptr;
}

}  // namespace

bool TextEditor::hasFocus() const {
  return focused().get() == this;
}

void TextEditor::setFocus() {
  awaitsStage_ = !stage();
  if (awaitsStage_ || hasFocus() || isDisposed()) return;
  if (focused()) focused()->clearFocus();
  focused() = this;
  addEventListener(Event::ENTER_FRAME, bind(&TextEditor::onFocusedFrame));
  Input::onText().add(bind(&TextEditor::onTyped));
  Input::onKeyDown().add(bind(&TextEditor::onKey));
  takeInEdit();
  reportCaret();
  dispatchEventWith(FOCUS_IN);
  dispatchEventWith(SOFT_KEYBOARD_ACTIVATE);
}

void TextEditor::clearFocus() {
  awaitsStage_ = false;
  if (!hasFocus()) return;
  focused() = nullptr;
  reportedCaret_.reset();
  removeEventListener(Event::ENTER_FRAME, bind(&TextEditor::onFocusedFrame));
  Input::onText().remove(bind(&TextEditor::onTyped));
  Input::onKeyDown().remove(bind(&TextEditor::onKey));
  Window::stopTextInput();
  // What the player sees in the field is what a tap on the button next to it is meant to send.
  buffer_.insert(std::exchange(composition_, {}));
  buffer_.moveCaret(buffer_.caret());
  takeInEdit();
  dispatchEventWith(SOFT_KEYBOARD_DEACTIVATE);
  dispatchEventWith(FOCUS_OUT);
}

void TextEditor::onFocusedFrame(Event& event) {
  if (!isShown(this)) return clearFocus();
  const bool wasLit = caretIsLit();
  blinkTime_ += event.as<EnterFrameEvent>().passedTime();
  if (caretIsLit() != wasLit) setRequiresRedraw();
  validate();
  reportCaret();
}

/// The input method shows its candidates there.
void TextEditor::reportCaret() {
  const Rect caret = Display::toNative(getTransformationMatrix(nullptr).apply(caretArea()));
  if (std::exchange(reportedCaret_, caret) != caret) Window::startTextInput(caret);
}

void TextEditor::moveCaretTo(Point point, bool extendsSelection) {
  if (!composition_.empty()) return;
  validate();
  buffer_.moveCaret(field_.positionAt({point.x * laidOutScale_.x, point.y * laidOutScale_.y}), extendsSelection);
  takeInEdit();
}

void TextEditor::selectAll() {
  buffer_.selectAll();
  takeInEdit();
}

void TextEditor::onTyped(const TypedInput& typed) {
  const std::u32string characters = utf::decode(typed.text);
  composition_ = typed.composing ? characters : U"";
  compositionCaret_ = std::min<std::size_t>(std::max(typed.caret, 0), composition_.size());
  if (!typed.composing) buffer_.insert(characters);
  takeInEdit();
}

void TextEditor::onKey(KeyInput& input) {
  // The keys belong to the input method while it composes.
  if (!composition_.empty()) return;
  switch (input.key) {
    case Key::BACKSPACE: buffer_.eraseBackward(); break;
    case Key::DELETE: buffer_.eraseForward(); break;
    case Key::SELECT_ALL: buffer_.selectAll(); break;
    case Key::PASTE: buffer_.insert(utf::decode(Window::clipboard())); break;
    case Key::COPY: copySelection(); break;
    case Key::CUT:
      if (copySelection()) buffer_.eraseBackward();
      break;
    case Key::ENTER:
      if (!multiline()) return dispatchEventWith(ENTER);
      buffer_.insert(U"\n");
      break;
    default: moveCaretByKey(input);
  }
  takeInEdit();
}

bool TextEditor::copySelection() const {
  if (masked_ || !buffer_.hasSelection()) return false;
  Window::setClipboard(utf::encode(buffer_.selectedText()));
  return true;
}

void TextEditor::moveCaretByKey(const KeyInput& input) {
  validate();
  const std::size_t caret = buffer_.caret();
  const Rect mark = field_.caretAt(caret);
  const Point middle = mark.center();
  const bool collapses = buffer_.hasSelection() && !input.shift;
  std::size_t position = caret;
  switch (input.key) {
    case Key::LEFT: position = collapses ? buffer_.selectionBegin() : caret - std::min<std::size_t>(caret, 1); break;
    case Key::RIGHT: position = collapses ? buffer_.selectionEnd() : caret + 1; break;
    case Key::UP: position = field_.positionAt({middle.x, middle.y - mark.height}); break;
    case Key::DOWN: position = field_.positionAt({middle.x, middle.y + mark.height}); break;
    case Key::HOME: position = field_.positionAt({-HUGE_VAL, middle.y}); break;
    case Key::END: position = field_.positionAt({HUGE_VAL, middle.y}); break;
    default: return;
  }
  buffer_.moveCaret(position, input.shift);
}

}  // namespace vyx
