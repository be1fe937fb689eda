#include "platform/controls/text/TextInput.h"

#include <algorithm>

#include "platform/display/input/TouchEvent.h"
#include "platform/display/input/TouchProcessor.h"

namespace vyx {
namespace {

constexpr std::string_view EDITOR_EVENTS[] = {Event::CHANGE,
                                              TextEditor::ENTER,
                                              TextEditor::FOCUS_IN,
                                              TextEditor::FOCUS_OUT,
                                              TextEditor::SOFT_KEYBOARD_ACTIVATE,
                                              TextEditor::SOFT_KEYBOARD_DEACTIVATE};

template <auto Getter>
auto getOfEditor(const TextInput& input) {
  return std::invoke(Getter, input.editor());
}

template <auto Setter, class Value>
void setOfEditor(TextInput& input, Value value) {
  std::invoke(Setter, input.editor(), value);
}

template <auto Getter, auto Setter>
Property editorProperty(std::string_view name) {
  using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), TextEditor&>>;
  return property<&getOfEditor<Getter>, &setOfEditor<Setter, Value>>(name);
}

}  // namespace

const PropertyList& TextInput::classProperties() {
  using E = TextEditor;
  static const PropertyList list(
      Control::classProperties(),
      {
          editorProperty<&E::text, &E::setText>("text"),
          editorProperty<&E::maxChars, &E::setMaxChars>("maxChars"),
          editorProperty<&E::restrict, &E::setRestrict>("restrict"),
          editorProperty<&E::multiline, &E::setMultiline>("multiline"),
          editorProperty<&E::displayAsPassword, &E::setDisplayAsPassword>("displayAsPassword"),
          editorProperty<&E::fontFamily, &E::setFontFamily>("fontFamily"),
          editorProperty<&E::fontSize, &E::setFontSize>("fontSize"),
          editorProperty<&E::color, &E::setColor>("color"),
          editorProperty<&E::bold, &E::setBold>("bold"),
          editorProperty<&E::textAlign, &E::setTextAlign>("textAlign"),
          editorProperty<&E::verticalAlign, &E::setVerticalAlign>("verticalAlign"),
          property<&TextInput::backgroundSkin, &TextInput::setBackgroundSkin>("backgroundSkin"),
          property<&TextInput::typicalText, &TextInput::setTypicalText>("typicalText"),
          VYX_PADDING_PROPERTIES(TextInput),
      });
  return list;
}

TextInput::TextInput() {
  adopt(make<TextEditor>());
  addEventListener(TouchEvent::TOUCH, bind(&TextInput::onTouch));
  TouchProcessor::observers().add(bind(&TextInput::onAnyTouch));
}

void TextInput::adopt(const Ref<TextEditor>& editor) {
  editor_ = editor;
  addChild(editor);
  for (const std::string_view type : EDITOR_EVENTS) {
    editor->addEventListener(type, bind([this, type] { dispatchEventWith(type); }));
  }
  invalidate();
}

void TextInput::setTextEditorFactory(const Callback<Ref<TextEditor>()>& factory) {
  const Ref<TextEditor> editor = factory();
  const bool hadFocus = hasFocus();
  editor->inherit(*editor_);
  editor_->removeFromParent(true);
  adopt(editor);
  if (hadFocus) setFocus();
}

void TextInput::setFocus() {
  if (!isEnabled()) return;
  if (stage()) validate();
  editor_->setFocus();
}

void TextInput::setBackgroundSkin(const Ref<DisplayObject>& skin) {
  if (background_.set(*this, skin)) invalidate();
}

void TextInput::setIsEnabled(bool value) {
  if (!value) clearFocus();
  Control::setIsEnabled(value);
}

void TextInput::draw() {
  const Point needed = editor_->measureText(typicalText_) + padding_.total();
  const Point natural = background_.naturalSize();
  setMeasuredSize({std::max(needed.x, natural.x), std::max(needed.y, natural.y)});
  background_.place(ownArea());
  const Rect inside = padding_.inside(actualSize());
  editor_->setPosition(inside.x, inside.y);
  editor_->setSize(inside.width, inside.height);
  editor_->validate();
}

void TextInput::onTouch(Event& event) {
  const Touch* touch = event.as<TouchEvent>().getTouch(*this);
  if (!touch || touch->cancelled || !isEnabled()) return;
  const Point point = touch->getLocation(*editor_);
  if (touch->phase == TouchPhase::Began) {
    editor_->moveCaretTo(point);
    if (touch->tapCount > 1 && hasFocus()) editor_->selectAll();
  } else if (touch->phase == TouchPhase::Moved && hasFocus() && touch->tapCount < 2) {
    editor_->moveCaretTo(point, true);
  } else if (touch->phase == TouchPhase::Ended && ownArea().contains(touch->getLocation(*this))) {
    setFocus();
  }
}

void TextInput::onAnyTouch(const Touch& /*touch*/, DisplayObject* under) {
  if (under && hasFocus() && !under->isWithin(this)) clearFocus();
}

TextArea::TextArea() {
  editor().setMultiline(true);
  editor().setVerticalAlign(VAlign::Top);
}

}  // namespace vyx
