/*
 * Draws the rows of the address list, the recently met players and the recent chats, and the
 * headings of the address list. ChatRow holds the common path: initialize copies the layout and
 * hands it to bindRow, where a subclass finds its fields and connects its buttons through report.
 * After that, commitData refills the same copy for each new address. Icon callbacks ask
 * stillShowing before they draw, and its answer rests on generation_, so a commitData must raise
 * generation_ before it asks for an icon. AddressHeaderRenderer stands apart from this and takes
 * only a text and a colour from its data.
 */
#include "ui/chat/ChatRows.h"

#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "base/Utf.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "layout/BookImageCreator.h"
#include "layout/TextureCollector.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/chat/IChatControl.h"

namespace vyx {
namespace {

constexpr std::uint32_t NAME_COLOR = 0x4C4C4C;
// For the name of a guild or room row whose address is negative.
constexpr std::uint32_t PLACEHOLDER_COLOR = 0x808080;
constexpr int COMMENT_LENGTH = 18;

}  // namespace

void ChatRow::showBookIcon(const Ref<Image>& icon, std::int32_t bookId, const Callback<bool()>& stillWanted) {
  const Ref<BookDef> def = GameSetting::getBook(bookId);
  icon->setVisible(false);
  if (!def) return;
  // A static function has no row to tie the callback to. The callback holds the image itself, and
  // stillWanted is what keeps a late texture from landing on a row that has moved on to another
  // address.
  BookImageCreator::createIconTexture(def, bindStatic([icon, stillWanted](const Ref<Texture>& texture) {
                                        if (!texture || !stillWanted()) return;
                                        icon->setTexture(texture);
                                        icon->setVisible(true);
                                      }),
                                      false, false);
}

// The image stays hidden until its texture is there, and for good if the load gives null, so an
// old icon never stands in for the new one.
void ChatRow::showAtlasIcon(const Ref<Image>& icon, const std::string& name, const Callback<bool()>& stillWanted) {
  icon->setVisible(false);
  TextureCollector::loadTexture(name, bindStatic([icon, stillWanted](const Ref<Texture>& texture) {
                                  if (!texture || !stillWanted()) return;
                                  icon->setTexture(texture);
                                  icon->setVisible(true);
                                }),
                                TextureCollector::CACHEMODE_GLOBAL);
}

ChatRow::ChatRow(Ref<SpriteExtractor> extractor, IChatControl& control, TapCallback onTap)
    : control_(control), extractor_(std::move(extractor)), onTap_(std::move(onTap)) {}

// Runs bindRow once for each renderer, so the listeners added there do not pile up when the row is
// filled again. The fields that it finds are null before this.
void ChatRow::initialize() {
  const auto copy = extractor_->duplicateAll<Sprite>();
  addChild(copy);
  bindRow(*copy);
}

// The name is copied into a string because the view might not outlive this call. The address is
// looked up at the tap and not here, so the report carries what the row shows at that moment.
void ChatRow::report(const Ref<ContainerButton>& button, std::string_view process) {
  button->setStopPropagation(true);
  button->addEventListener(Event::TRIGGERED, Object::bind([this, process = std::string(process)] {
                             if (const Ref<AddressData> shown = address()) onTap_({process, shown});
                           }));
}

Ref<AddressData> ChatRow::address() const {
  AddressData* shown = data().get<AddressData>();
  return shown ? Ref<AddressData>(shown) : nullptr;
}

// Remembers the present generation and answers false once the row is gone, disposed or filled
// again: asked at 3, it turns false when commitData raises the count to 4. The weak reference
// keeps a pending load from holding the row alive, and the cast is needed to make one from a const
// method.
Callback<bool()> ChatRow::stillShowing() const {
  const Weak<ChatRow> self(const_cast<ChatRow*>(this));
  const int asked = generation_;
  return bindStatic([self, asked] {
    const Ref<ChatRow> row = self.lock();
    return row && !row->isDisposed() && row->generation_ == asked;
  });
}

// Address rows

std::string AddressItemRenderer::shortComment(const std::string& comment) {
  // A comment of 18 stays whole, while one of 19 is cut to 18 and gets the dots, so it ends up
  // longer than the limit, at 21.
  if (utf::length16(comment) <= COMMENT_LENGTH) return comment;
  return std::string(utf::substr16(comment, 0, COMMENT_LENGTH)) + "...";
}

void AddressItemRenderer::bindRow(Sprite& copy) {
  chat_ = DisplayTreeUtil::get<ContainerButton>(copy, "btn_chat");
  command_ = DisplayTreeUtil::get<ContainerButton>(copy, "btn");
  name_ = DisplayTreeUtil::get<ColorTextField>(*chat_, "name");
  comment_ = DisplayTreeUtil::get<ColorTextField>(*chat_, "comment");
  // Both buttons have a child named "icon", so each is looked up inside its own button.
  icon_ = DisplayTreeUtil::get<Image>(*chat_, "icon");
  commandIcon_ = DisplayTreeUtil::get<Image>(*command_, "icon");
  commandText_ = DisplayTreeUtil::get<ColorTextField>(*command_, "txt");
  notice_ = DisplayTreeUtil::get(copy, "notice");
  num_ = DisplayTreeUtil::get<ColorTextField>(*notice_, "num");
  chat_->setTouchMovedCancel(true);
  report(chat_, CHAT_START);
  report(command_, COMMAND);
}

// Call it only after generation_ has been raised for this fill, since the icon's check is taken
// here.
void AddressItemRenderer::showCommand(const std::string& icon, const std::string& label) {
  command_->setVisible(true);
  commandText_->setText(GameSetting::getUIText(label));
  showAtlasIcon(commandIcon_, icon, stillShowing());
}

void AddressItemRenderer::commitData() {
  ++generation_;
  const Ref<AddressData> shown = address();
  setVisible(static_cast<bool>(shown));
  if (!shown) return;
  std::string name = plainText(shown->getName());
  // Back to the plain state first: the branches below mostly switch things on, and a reused row
  // would otherwise keep the grey name, badge or button of its last address.
  name_->setColor(NAME_COLOR);
  notice_->setVisible(false);
  comment_->setVisible(false);
  command_->setVisible(false);
  const int unread = control_.getNumNewMessage(shown->getMessageType(), shown->getAddress());
  const bool placeholder = shown->getAddress() < 0;
  // The operator's row shows its unread count in the badge and has no command button. Other rows
  // carry the count in the name: with 3 unread, "Ann" becomes "Ann(3)".
  if (!asPlayer_ && shown->isOperator()) {
    showAtlasIcon(icon_, "chat0@ico_gm", stillShowing());
    notice_->setVisible(unread > 0);
    num_->setText(std::to_string(unread));
    name_->setText(name);
    return;
  }
  // With asPlayer_ set, both this test and the one before it are skipped, so the row is always
  // drawn as a player.
  if (!asPlayer_ && (shown->isGuild() || shown->isChatGuild())) {
    showAtlasIcon(icon_, shown->isGuild() ? "chat0@ico_union" : "chat0@ico_room", stillShowing());
    if (placeholder) name_->setColor(PLACEHOLDER_COLOR);
    // A guild row has a command only while its address is negative, whereas a room row always has
    // one: join for a negative address, leave for any other.
    if (shown->isGuild() && placeholder) showCommand("chat0@ico_search", "%chat.address.btn.search");
    if (shown->isChatGuild())
      showCommand(placeholder ? "chat0@ico_join" : "chat0@ico_leave",
                  placeholder ? "%chat.address.btn.join" : "%chat.address.btn.leave");
  } else {
    showBookIcon(icon_, control_.getBookIdAtTarget(shown->getAddress()), stillShowing());
    const std::string& comment = shown->getComment();
    // An empty comment is replaced by the default text, which is cut by the same rule. The cut
    // comes before plainText, so the limit counts the text as it is stored.
    comment_->setText(
        plainText(shortComment(comment.empty() ? GameSetting::getUIText("option.player.comment.def") : comment)));
    comment_->setVisible(true);
    showCommand("chat0@ico_detail", "%chat.address.btn.detail");
  }
  if (unread > 0) name += "(" + std::to_string(unread) + ")";
  name_->setText(name);
}

void AddressItemRenderer::onDispose() {
  if (name_) name_->dispose();
  ChatRow::onDispose();
}

// Recent chats

void RecentChatItemRenderer::bindRow(Sprite& copy) {
  const auto button = DisplayTreeUtil::get<ContainerButton>(copy, "btn_chat");
  name_ = DisplayTreeUtil::get<ColorTextField>(*button, "name");
  time_ = DisplayTreeUtil::get<ColorTextField>(*button, "time");
  log_ = DisplayTreeUtil::get<ColorTextField>(*button, "log");
  icon_ = DisplayTreeUtil::get<Image>(*button, "icon");
  // Here the badge lies inside the button, while in the address rows it lies beside it.
  notice_ = DisplayTreeUtil::get(*button, "notice");
  num_ = DisplayTreeUtil::get<ColorTextField>(*notice_, "num");
  button->setTouchMovedCancel(true);
  report(button, CHAT_START);
}

std::string RecentChatItemRenderer::logText(const AddressData& address) {
  if (address.messageCount() == 0) return GameSetting::getUIText("%chat.recent.notLoaded");
  return plainText(address.getNewestMessage());
}

void RecentChatItemRenderer::commitData() {
  ++generation_;
  const Ref<AddressData> shown = address();
  setVisible(static_cast<bool>(shown));
  if (!shown) return;
  name_->setText(plainText(shown->getName()));
  // Only a friend's conversation has a book to show. The other case has to hide the icon itself,
  // because showBookIcon, which would do so, is not called.
  if (shown->isFriend()) {
    showBookIcon(icon_, control_.getBookIdAtTarget(shown->getAddress()), stillShowing());
  } else {
    icon_->setVisible(false);
  }
  // A time of 0 means that there is no newest message to date, so the field is left blank instead
  // of showing the hour of the epoch.
  time_->setText(shown->getNewestMessageSec() > 0 ? TimeZoneUtil::getDateHHmm(shown->getNewestMessageSec()) : "");
  // One line at the row's own size: a long last line is cut, as the address rows cut a long comment.
  log_->setTextCutToFit(logText(*shown));
  const int unread = control_.getNumNewMessage(shown->getMessageType(), shown->getAddress());
  notice_->setVisible(unread > 0);
  num_->setText(std::to_string(unread));
}

void RecentChatItemRenderer::onDispose() {
  // Disposal can come before initialize has bound the fields, so each is checked for null.
  for (const auto& field : {name_, time_, log_, num_})
    if (field) field->dispose();
  ChatRow::onDispose();
}

// Headers

void AddressHeaderRenderer::initialize() {
  const auto copy = extractor_->duplicateAll<Sprite>();
  mat_ = DisplayTreeUtil::get<Quad>(*copy, "mat");
  text_ = DisplayTreeUtil::get<ColorTextField>(*copy, "text");
  addChild(copy);
}

void AddressHeaderRenderer::commitData() {
  const AddressHeader* header = data().get<AddressHeader>();
  // Without a header the row is hidden and keeps its old text and colour, which the next fill
  // overwrites.
  setVisible(header != nullptr);
  if (!header) return;
  text_->setText(header->text);
  mat_->setColor(header->color);
}

}  // namespace vyx
