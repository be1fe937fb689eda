/*
 * Runs the comment editor from opening to a saved text. Showing it loads the current comment, each
 * change rechecks the length, and deciding sends a cleaned copy to the server. An accepted answer
 * closes the editor and hands that copy to the save callback; any other answer leaves it open with
 * an error.
 */
#include "ui/social/EnterCommentUI.h"

#include "base/StringUtil.h"
#include "base/Utf.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;

constexpr std::int32_t COMMENT_ACCEPTED = 0;

}  // namespace

EnterCommentUI::EnterCommentUI(Ref<Sprite> display, SaveCallback callback)
    : UIBase(std::move(display)), callback_(std::move(callback)) {
  const auto panel = DisplayTreeUtil::get(*displaySprite, "dialogSprite");
  decide_ = DisplayTreeUtil::get<ContainerButton>(*panel, "btn0");
  input_ = DisplayTreeUtil::get<TextInput>(*panel, "comment");
  error_ = DisplayTreeUtil::get<ColorTextField>(*panel, "error");
  input_->setMaxChars(Servlet::PLAYERCOMMENT_LENGTH_MAX);
  input_->setBackgroundSkin(nullptr);
  input_->addEventListener(Event::CHANGE, bind([this] { checkLength(); }));
  decide_->addEventListener(Event::TRIGGERED, bind(&EnterCommentUI::decide));
  DisplayTreeUtil::get(*panel, "btn1")->addEventListener(Event::TRIGGERED, bind(&EnterCommentUI::hide));
  displaySprite->setVisible(false);
}

void EnterCommentUI::show() {
  displaySprite->setVisible(true);
  // Undoes the untouchable state that `hide` leaves behind.
  displaySprite->setTouchable(true);
  input_->setText(UserDataWrapper::wrapper().getProfileComment());
  error_->setText("");
  decide_->setEnabled(true);
  startTween("show");
}

bool EnterCommentUI::checkLength() {
  const std::size_t length = utf::length16(input_->text());
  const bool fits = length >= Servlet::PLAYERCOMMENT_LENGTH_MIN && length <= Servlet::PLAYERCOMMENT_LENGTH_MAX;
  error_->setText(fits ? std::string() : GameSetting::getUIText("option.player.comment.length"));
  decide_->setEnabled(fits);
  return fits;
}

void EnterCommentUI::decide() {
  if (!checkLength()) return;
  const std::string cleaned = deleteBR(input_->text());
  // Locked until the answer arrives, so a second tap cannot send the comment again. `onAnswer`
  // unlocks it whatever the result.
  decide_->setEnabled(false);
  // The answer handler holds its own copy of the sent text, so the callback gets what the server
  // judged even if the input has changed since.
  HttpConnector::main().sendRequest(PacketUtil::createWithObject(Servlet::GENERAL_INPUT_COMMENT, cleaned),
                                    bind([this, cleaned](const Value& answer) { onAnswer(answer, cleaned); }));
}

void EnterCommentUI::onAnswer(const Value& answer, const std::string& cleaned) {
  decide_->setEnabled(true);
  // An answer that is no array, or whose first element is no integer, counts as not accepted.
  if (answer.isArray() && answer.getOr(0).integerOr(-1) == COMMENT_ACCEPTED) {
    hide();
    callback_(cleaned);
    return;
  }
  error_->setText(GameSetting::getUIText("friend.message.badword"));
}

void EnterCommentUI::hide() {
  input_->clearFocus();
  // While it fades, its shade is no longer in the way of the profile under it.
  displaySprite->setTouchable(false);
  // The sprite turns invisible only once the tween has ended; doing it earlier would cut the fade
  // short.
  startTween("hide", false, bind([this] { displaySprite->setVisible(false); }));
}

std::string EnterCommentUI::deleteBR(std::string_view text) {
  // Both characters are removed, so a "\r\n" pair leaves nothing behind and the words around it
  // join without a space.
  std::string cleaned = StringUtil::removeAll(StringUtil::removeAll(text, "\n"), "\r");
  return StringUtil::replaceAll(cleaned, "\xEF\xBC\x81", "!");
}

}  // namespace vyx
