/*
 * Drives the party room's fold-out menu: it opens and closes the panel and sends chat lines and
 * stamps to the server. Chat and stamps each have their own flag, which a send clears and a timer
 * on the scene's juggler sets again. The timer does not wait for the server's answer.
 */
#include "scene/matching/CommunityMenu.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/matching/MatchingScene.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundManager.h"
#include "ui/MessageDialog.h"

namespace vyx {

using Servlet = VyxServletConstants;

// textInput_ is looked up through the member displaySprite_, since the parameter has already been
// moved from. This relies on displaySprite_ being declared before textInput_ in the class.
CommunityMenu::CommunityMenu(Ref<Sprite> displaySprite, MatchingScene& scene)
    : displaySprite_(std::move(displaySprite)),
      scene_(scene),
      textInput_(DisplayTreeUtil::get<TextInput>(*displaySprite_, "message")) {
  textInput_->setMaxChars(MAX_CHARS);
  DisplayTreeUtil::get(*displaySprite_, "btn_remark")
      ->addEventListener(Event::TRIGGERED, bind(&CommunityMenu::sendChat));
  for (int i = 0; i < STAMPS; ++i) {
    DisplayTreeUtil::get(*displaySprite_, "btn_stamp" + std::to_string(i))
        ->addEventListener(Event::TRIGGERED, bind([this, i] { sendEmotion(i); }));
  }
}

void CommunityMenu::switchMenu() {
  shown_ = !shown_;
  // While it folds in, its stamps and its input are no longer in the way of the room under it.
  displaySprite_->setTouchable(shown_);
  if (shown_) {
    displaySprite_->setVisible(true);
    TweenAnimator::startItself(displaySprite_, "show", true);
  } else {
    textInput_->clearFocus();
    TweenAnimator::startItself(displaySprite_, "hide", true, bind([this] {
                                 // The player may reopen the menu while it is still folding in;
                                 // the check keeps the end of the old tween from hiding the
                                 // reopened menu.
                                 if (!shown_) displaySprite_->setVisible(false);
                               }));
  }
}

void CommunityMenu::hideMenu() {
  if (shown_) switchMenu();
}

// The rule holds milliseconds and the juggler takes seconds: 3000 becomes 3. Without a rule the
// pause is 0.
double CommunityMenu::interval() const {
  const Ref<RuleDef>& rule = GameSetting::rule();
  return rule ? rule->matchingChatAndEmotionIntervalTime * 0.001 : 0;
}

void CommunityMenu::sendChat() {
  const std::string text = StringUtil::trim(textInput_->text());
  // A line of nothing but blanks is cleared from the input and neither sent nor counted against
  // the interval.
  if (text.empty()) return textInput_->setText("");
  if (!chatSendabled_) return;
  chatSendabled_ = false;
  scene_.juggler->delayCall(bind([this] { chatSendabled_ = true; }), interval());
  HttpConnector::main().sendRequest(
      PacketUtil::createWithObject(Servlet::GENERAL_MATCHING_CHAT, Value(text)), bind([this](const Value& answer) {
        // No answer counts as refused, though the player is not told so.
        const bool accepted = answer.integerOr(0) != 0;
        if (accepted) {
          // The input is emptied only on acceptance, so a refused line stays there for the player
          // to change.
          textInput_->setText("");
        } else if (!answer.isNull()) {
          MessageDialog::show(MessageDialog::TYPE_MESSAGE_CHECK, GameSetting::getUIText("friend.message.badword"), {});
        }
        SoundManager::playEffect("message_send");
      }));
}

// The index runs from 0 to STAMPS - 1, as bound to the buttons in the constructor. A stamp sent
// too early is dropped, not queued.
void CommunityMenu::sendEmotion(int index) {
  if (!emotionSendabled_) return;
  emotionSendabled_ = false;
  scene_.juggler->delayCall(bind([this] { emotionSendabled_ = true; }), interval());
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Servlet::GENERAL_EMOTION_MATCHING_ROOM, index), {});
}

void CommunityMenu::onDispose() {
  // The buttons belong to the sprite, which is handed in from outside, so their listeners into
  // this menu are taken off here.
  DisplayTreeUtil::get(*displaySprite_, "btn_remark")->removeEventListeners(Event::TRIGGERED);
  for (int i = 0; i < STAMPS; ++i)
    DisplayTreeUtil::get(*displaySprite_, "btn_stamp" + std::to_string(i))->removeEventListeners(Event::TRIGGERED);
}

}  // namespace vyx
