/*
 * Carries a typed message from a text field to the chat control and closes once the control
 * reports success. show() and hide() start a tween and end in setForcus(), which sets visibility,
 * focus and the flag behind isShown(). send() locks touch input and passes on the trimmed text;
 * sendSuccessCallback() releases that lock, then either keeps the text after a refusal or empties
 * the field and hides the panel.
 */
#include "ui/chat/InputPanel.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/text/TextInput.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/CustomTextEditor.h"
#include "ui/MessageDialog.h"
#include "ui/chat/ChatRows.h"
#include "ui/chat/IChatControl.h"

namespace vyx {
namespace {

/// The design's size; the panel's field is large enough for the longest message at this size.
constexpr double FONT_SIZE = 24;

}  // namespace

InputPanel::InputPanel(Ref<Sprite> display, IChatControl& control) : UIBase(std::move(display)), control_(control) {
  panel_ = DisplayTreeUtil::get(*displaySprite, "sprite");
  input_ = DisplayTreeUtil::get<TextInput>(*panel_, "textInput");
  icon_ = DisplayTreeUtil::get<Image>(*panel_, "icon");
  const int maxChars = GameSetting::def()->rule->maxChatInputChars;
  input_->setVerticalAlign(VAlign::Top);
  input_->setBackgroundSkin(nullptr);
  input_->setMaxChars(maxChars);
  input_->setTypicalText(StringUtil::format(GameSetting::getUIText("%chat.input.maxChars"), maxChars));
  input_->setTextEditorFactory(bindStatic([]() -> Ref<TextEditor> {
    auto editor = make<CustomTextEditor>();
    editor->setFontSize(FONT_SIZE);
    editor->setTextAlign(HAlign::Left);
    editor->setMultiline(true);
    return editor;
  }));
  input_->addEventListener(TextEditor::SOFT_KEYBOARD_ACTIVATE,
                           bind([this] { input_->editor().setTextAlign(HAlign::Left); }));
  DisplayTreeUtil::get(*panel_, "btn_send")->addEventListener(Event::TRIGGERED, bind(&InputPanel::send));
  DisplayTreeUtil::get(*panel_, "btn_cancel")->addEventListener(Event::TRIGGERED, bind(&InputPanel::hide));
  icon_->setVisible(false);
  // Starts hidden without a tween, whatever visibility the layout gave the sprite.
  setForcus(false);
}

void InputPanel::show() {
  displaySprite->setVisible(true);
  displaySprite->setTouchable(true);
  // When no tween starts, its closing step runs here at once, or the field would not get the
  // focus. While the tween plays, isShown() still answers false.
  if (!TweenAnimator::startItself(displaySprite, "show", false, bind([this] { setForcus(true); }))) setForcus(true);
}

void InputPanel::hide() {
  // On its way out the panel and its dim layer are done with touches: a tap while they fade is meant for the thread.
  displaySprite->setTouchable(false);
  if (!TweenAnimator::startItself(displaySprite, "hide", false, bind([this] { setForcus(false); }))) setForcus(false);
}

void InputPanel::setForcus(bool on) {
  shown_ = on;
  displaySprite->setVisible(on);
  if (!on) return input_->clearFocus();
  input_->setFocus();
  // The wrapper is asked only once user data exists; without data or a leader the icon gets book
  // id 0.
  const Ref<BookData> leader = UserDataWrapper::data() ? UserDataWrapper::wrapper().getCurrentLeaderBook() : nullptr;
  ChatRow::showBookIcon(icon_, leader ? leader->bookId : 0, bindStatic([] { return true; }));
}

void InputPanel::send() {
  if (input_->text().empty()) return;
  const std::string text = StringUtil::trim(input_->text());
  if (text.empty()) return;
  // Both checks for blank text return before this lock, so "   " does not leave touches blocked.
  // sendSuccessCallback() has to unlock with the same owner key.
  Engine::lockTouchInput(OwnerKey(this));
  control_.sendMessage(text, bind(&InputPanel::sendSuccessCallback));
}

void InputPanel::sendSuccessCallback(bool ok) {
  Engine::unlockTouchInput(OwnerKey(this));
  if (!ok) {
    MessageDialog::showWithoutCallback(MessageDialog::TYPE_MESSAGE_CHECK,
                                       GameSetting::getUIText("friend.message.badword"));
    return;
  }
  input_->setText("");
  hide();
}

}  // namespace vyx
