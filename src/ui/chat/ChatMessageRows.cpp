/*
 * Fills the rows of a message thread: the bubbles, and the date headings over each day. Both
 * renderers copy their layout once in initialize and refill that same copy in commitData, so
 * nothing from the previous item may be left standing. Icons come through callbacks that can run
 * after a refill, so commitData raises generation_ first and showIcon's callbacks compare it
 * before they touch the row. The tap listeners are added once and read sender_ and link_ at the
 * time of the tap, which is why commitData has to keep both in step with the message on show.
 */
#include "ui/chat/ChatMessageRows.h"

#include "base/Date.h"
#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/storage/LocalMessageData.h"
#include "layout/BookImageCreator.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ImageButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/WebViewDialog.h"
#include "ui/chat/IChatControl.h"

namespace vyx {
namespace {

// The sender id that gets the game master's atlas icon, and the only one whose text is searched
// for web addresses.
constexpr std::int32_t GAME_MASTER = -1;
/// Between the text and the edge of its bubble, above and below.
constexpr double BUBBLE_MARGIN = 14;

}  // namespace

void ChatMessageItemRenderer::initialize() {
  row_ = extractor_->duplicateAll<Sprite>();
  icon_ = DisplayTreeUtil::get<ImageButton>(*row_, "icon");
  bubble_ = DisplayTreeUtil::get<ContainerButton>(*row_, "messageSprite");
  message_ = DisplayTreeUtil::get<ColorTextField>(*bubble_, "message");
  stamp_ = DisplayTreeUtil::get<Image>(*row_, "stamp");
  mat_ = DisplayTreeUtil::get(*row_, "mat");
  playerName_ = DisplayTreeUtil::get<ColorTextField>(*row_, "playerName");
  time_ = DisplayTreeUtil::get<ColorTextField>(*row_, "time");
  icon_->setStopPropagation(true);
  icon_->addEventListener(Event::TRIGGERED, bind([this] { control_.showUserProfile(sender_); }));
  bubble_->setTouchMovedCancel(true);
  bubble_->setStopPropagation(true);
  bubble_->addEventListener(Event::TRIGGERED, bind([this](Event& event) {
                              event.stopPropagation();
                              if (!link_.empty()) WebViewDialog::show(link_);
                            }));
  // Stays hidden until commitData has a message to put into it.
  row_->setVisible(false);
  addChild(row_);
}

void ChatMessageItemRenderer::commitData() {
  // Raised before the null check, so that emptying the row also makes its pending icon loads
  // stale.
  ++generation_;
  const LocalMessageData* message = data().get<LocalMessageData>();
  if (!message) return row_->setVisible(false);
  sender_ = message->sender;
  const bool own = message->sender == me_;
  row_->setVisible(false);
  mat_->setVisible(!own);
  playerName_->setVisible(!own);
  if (!own) playerName_->setText(plainText(message->senderName));
  TweenAnimator::startItself(row_, own ? "self" : "other");
  row_->setVisible(true);

  // The row may have shown a link before. Without this reset, another writer's bubble would still
  // open the earlier address.
  link_.clear();
  bubble_->setTouchable(false);
  if (message->sender == GAME_MASTER) {
    const std::vector<std::string> urls = StringUtil::findUrls(message->message);
    if (!urls.empty()) {
      // A bubble opens one address only: with two in the text, the first is taken.
      link_ = urls.front();
      bubble_->setTouchable(true);
    }
  }
  // A message without a text still gets its own bubble, empty, and not the last one that the row showed.
  message_->setText(plainText(message->message));
  stamp_->setScale(0);
  // Has to follow setText, because the bubble is sized from the field that now holds the new text:
  // a field 40 high gives 40 + 2 * 14 = 68.
  bubble_->setHeight(message_->height() + 2 * BUBBLE_MARGIN);
  time_->setText(TimeZoneUtil::getDateHHmm(message->receivedSecs));
  showIcon(*message, own);
}

// Hides the icon before asking for the new one, so the former writer's book is not seen beside
// this message while the texture loads. The game master's icon stays untouchable, and so does the
// player's own; only another writer's icon leads to a profile.
void ChatMessageItemRenderer::showIcon(const LocalMessageData& message, bool own) {
  icon_->setVisible(false);
  icon_->setTouchable(false);
  const int asked = generation_;
  const auto stillShown = [this, asked] { return generation_ == asked && !isDisposed(); };
  if (message.sender == GAME_MASTER) {
    TextureCollector::loadTexture("chat0@ico_gm", bind([this, stillShown](const Ref<Texture>& texture) {
                                    if (!texture || !stillShown()) return;
                                    icon_->setTopImage(texture);
                                    icon_->setVisible(true);
                                  }),
                                  TextureCollector::CACHEMODE_GLOBAL);
    return;
  }
  const Ref<BookDef> def = GameSetting::getBook(control_.getBookIdAtTarget(message.sender));
  // A writer whose book is unknown shows no icon at all.
  if (!def) return;
  BookImageCreator::createIconTexture(def, bind([this, stillShown, own](const Ref<Texture>& texture) {
                                        if (!texture || !stillShown()) return;
                                        icon_->setTopImage(texture);
                                        icon_->setTouchable(!own);
                                        icon_->setVisible(true);
                                      }),
                                      false, false);
}

void ChatMessageItemRenderer::onDispose() {
  // The fields are null if the row is disposed before initialize has run.
  for (const auto& field : {message_, playerName_, time_})
    if (field) field->dispose();
  ItemRenderer::onDispose();
}

// Dates

std::string DateHeaderRenderer::dateText(const std::string& key) {
  // The parts are compared as strings, so a key needs the same zero padding as getDateYYmmDDDoW
  // gives. For "2024-05-03-5" on another day, "05" and "03" go into the format and "5" picks
  // "%chat.date.dayOfWeek5". A key with fewer than four parts is shown as it is.
  const std::vector<std::string> parts = StringUtil::split(key, "-");
  if (parts.size() < 4) return key;
  const std::string today = TimeZoneUtil::getDateYYmmDDDoW(TimeZoneUtil::epochMillisToOffsetSecs());
  const std::vector<std::string> now = StringUtil::split(today, "-");
  if (now.size() >= 3 && parts[0] == now[0] && parts[1] == now[1] && parts[2] == now[2])
    return GameSetting::getUIText("%chat.date.toDay");
  return StringUtil::format(GameSetting::getUIText("%chat.date.mmddDayOfWeek"), parts[1], parts[2],
                            GameSetting::getUIText("%chat.date.dayOfWeek" + parts[3]));
}

void DateHeaderRenderer::initialize() {
  const auto copy = extractor_->duplicateAll<Sprite>();
  text_ = DisplayTreeUtil::get<ColorTextField>(*copy, "text_date");
  addChild(copy);
}

// Whether the date is today is judged when the heading is filled.
void DateHeaderRenderer::commitData() {
  const std::string* key = data().get<std::string>();
  setVisible(key != nullptr);
  if (key) text_->setText(dateText(*key));
}

}  // namespace vyx
